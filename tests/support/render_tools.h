#pragma once
// The programs that draw documents and read their codes back in the tests that use real ones.

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kt {

// Whether rsvg-convert and zbarimg, and the further programs named, can be run; scripts/setup
// installs them all.
inline bool toolsPresent(std::initializer_list<std::string_view> further = {})
{
    std::string command = "command -v rsvg-convert >/dev/null && command -v zbarimg >/dev/null";
    for (const std::string_view program : further)
        command.append(" && command -v ").append(program).append(" >/dev/null");
    return std::system(command.c_str()) == 0;
}

}  // namespace kt
