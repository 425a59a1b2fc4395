#pragma once
// The busy cursor for the length of one command: shown when the command starts and taken
// away however it ends, with a message, a refusal or an early return.

#include "toolkit/toolkit.h"

namespace kt {

class BusyCursor {
public:
    explicit BusyCursor(Toolkit& ui)
        : ui_(ui)
    {
        ui_.beginBusy();
    }
    ~BusyCursor() { ui_.endBusy(); }

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Toolkit& ui_;
};

}  // namespace kt
