#include <QApplication>

#include <cfenv>

#include "app/digit_face.h"
#include "app/main_window.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Round to nearest, exceptions masked, 64-bit significand for intermediates, whatever
    // the toolkit's start-up left behind.
    std::fesetenv(FE_DFL_ENV);
    kt::loadDigitFace();

    kt::MainWindow window;
    window.show();
    application.exec();
    return 0;
}
