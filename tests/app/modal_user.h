#pragma once
// Plays the user in a window that opens modal over the main window: waits till it holds the
// focus, acts, and closes it if the user left it open, so that a failing test does not hang.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "app/control_tag.h"

namespace kt {

// The user types into the focused field: wait till the window is active and holds the focus,
// which a loaded machine gives it a while after the window shows.
inline bool waitForFocusIn(QWidget& window)
{
    return QTest::qWaitFor([&window] {
        const QWidget* focus = QApplication::focusWidget();
        return window.isActiveWindow() && focus && focus->window() == &window;
    });
}

// Plays the user the next time a Window opens modal over owner.
template <typename Window>
void whileModalOpen(QWidget& owner, std::function<void(Window&)> user)
{
    auto* poll = new QTimer(&owner);
    QObject::connect(poll, &QTimer::timeout, [poll, user] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        poll->deleteLater();
        poll->stop();
        EXPECT_TRUE(waitForFocusIn(*window));
        user(*window);
        QTimer::singleShot(1000, window, &QWidget::close);
    });
    poll->start(10);
}

template <typename Widget>
Widget& controlOf(const QWidget& window, Control control)
{
    auto* widget = qobject_cast<Widget*>(findControl(window, control));
    EXPECT_NE(widget, nullptr);
    return *widget;
}

}  // namespace kt
