#include "app/qt_toolkit.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/main_window.h"
#include "app/print_window.h"
#include "app/wait_cursor.h"
#include "app/window_place.h"

namespace kt {

void QtToolkit::openPrintWindowModally(const std::function<void()>& fill)
{
    PrintWindow window(window_, *this, window_.svgState());
    window.setWindowModality(Qt::ApplicationModal);
    window.move(centredWindowPlace(QGuiApplication::primaryScreen()->geometry(),
                                   PrintWindow::OuterSize));
    printWindow_ = &window;
    fill();
    const WaitCursorPause pause;
    window.exec();
}

void QtToolkit::closePrintWindow()
{
    if (!printWindow_)
        return;
    // The handler that asks is still running inside the window.
    QMetaObject::invokeMethod(
        printWindow_, [window = printWindow_] { window->close(); }, Qt::QueuedConnection);
}

}  // namespace kt
