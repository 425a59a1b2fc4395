#include "app/qt_toolkit.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "app/main_window.h"
#include "app/print_window.h"
#include "app/qt_colour.h"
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

void QtToolkit::setSwatchColour(Control swatch, std::optional<Colour> colour)
{
    auto* button = qobject_cast<QPushButton*>(widget(swatch));
    if (!button)
        return;
    if (!colour) {
        button->setStyleSheet(QString());
        return;
    }
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                                         "black; }")
                              .arg(toQColor(*colour).name()));
}

std::optional<Colour> QtToolkit::askColour(Colour initial)
{
    QWidget* owner = printWindow_ ? static_cast<QWidget*>(printWindow_) : &window_;
    const WaitCursorPause pause;
    const QColor chosen = QColorDialog::getColor(toQColor(initial), owner, QStringLiteral("油墨"));
    return chosen.isValid() ? std::optional(fromQColor(chosen)) : std::nullopt;
}

}  // namespace kt
