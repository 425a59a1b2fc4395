#include "app/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kt {

namespace {

int depth = 0;  // begun and not yet ended
int pausedAt = 0;  // the depth at which the innermost pause began; above it, the cursor waits
bool shown = false;

void showWhatIsDue()
{
    const bool due = depth > pausedAt;
    if (due == shown)
        return;
    if (due)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    shown = due;
}

}  // namespace

void beginWaitCursor()
{
    ++depth;
    showWhatIsDue();
}

void endWaitCursor()
{
    --depth;
    showWhatIsDue();
}

WaitCursorPause::WaitCursorPause()
    : outerPausedAt_(pausedAt)
{
    pausedAt = depth;
    showWhatIsDue();
}

WaitCursorPause::~WaitCursorPause()
{
    pausedAt = outerPausedAt_;
    showWhatIsDue();
}

}  // namespace kt
