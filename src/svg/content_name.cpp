#include "svg/content_name.h"

#include <cstdint>

namespace kt {

Text contentName(std::string_view content)
{
    // FNV-1a: stable across builds and platforms, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : content) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    constexpr std::string_view HexDigits = "0123456789abcdef";
    Text name = "kt-";
    for (int shift = 28; shift >= 0; shift -= 4)
        name += HexDigits[(hash >> shift) & 0xF];
    return name;
}

}  // namespace kt
