#pragma once
// The application-wide wait cursor. Long commands nest (save runs verify and copy), so the
// cursor is counted; a modal box or dialog pauses it, because a wait cursor over an OK button
// tells the user to wait for something that waits for them.

namespace kt {

void beginWaitCursor();
void endWaitCursor();

// The wait cursor for the life of one long operation of the window itself (a paste).
class WaitCursor {
public:
    WaitCursor() { beginWaitCursor(); }
    ~WaitCursor() { endWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The normal cursor for the life of a modal box, dialog or window; a command run from inside
// it shows the wait cursor again while it works.
class WaitCursorPause {
public:
    WaitCursorPause();
    ~WaitCursorPause();
    WaitCursorPause(const WaitCursorPause&) = delete;
    WaitCursorPause& operator=(const WaitCursorPause&) = delete;

private:
    int outerPausedAt_;
};

}  // namespace kt
