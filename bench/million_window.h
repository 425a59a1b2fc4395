#pragma once
// The main window as the window benches drive it: its sequence fields set for zero-padded,
// verified codes, so that one click makes a list of a million lines, the yardstick that a
// busy machine slows as much as the work timed beside it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <chrono>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "app/qt_toolkit.h"
#include "commands/clear.h"

namespace kt {

inline constexpr int Million = 1'000'000;

inline double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class MillionWindow {
public:
    MillionWindow()
    {
        window_.show();
        field(Control::PrefixEdit, "69012");
        field(Control::StepEdit, "1");
        static_cast<QCheckBox*>(window_.control(Control::ZeroPadCheck))->setChecked(true);
        static_cast<QCheckBox*>(window_.control(Control::SyncVerifyCheck))->setChecked(true);
    }

    // Values first to first + count - 1, as new or added lines.
    void sequence(int first, int count, bool replace)
    {
        field(Control::StartEdit, std::to_string(first));
        field(Control::EndEdit, std::to_string(first + count - 1));
        click(replace ? Control::NewSequenceButton : Control::AddSequenceButton);
    }

    void click(Control control)
    {
        static_cast<QAbstractButton*>(window_.control(control))->click();
        QApplication::processEvents();
    }

    void clear()
    {
        clearCodeList(window_.toolkit());
        QApplication::processEvents();
    }

    Text list() { return window_.toolkit().editText(Control::CodeListEdit); }
    MainWindow& main() { return window_; }

private:
    void field(Control control, const std::string& text)
    {
        static_cast<QLineEdit*>(window_.control(control))->setText(QString::fromStdString(text));
    }

    MainWindow window_;
};

}  // namespace kt
