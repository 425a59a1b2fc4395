#pragma once
// One code as one SVG group: a filled rectangle for every bar and a text element for every
// digit under the bars, in a numbered row or at the stacked place.

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/text.h"

namespace kt {

// The group of the first 12 bytes of body. shift moves it down; row is 1-based, and without
// a row the group lies at the stacked place, one row pitch above row 1.
Text buildBarcodeGroup(std::string_view body, int shift = 0, std::optional<int> row = {});

// The same group appended to out, for writers that stream many codes into one text.
void appendBarcodeGroup(Text& out, std::string_view body, int shift = 0,
                        std::optional<int> row = {});

// The room that writeBarcodeGroup needs: a group takes some 3 KB, but it is written in
// pieces padded to 64 bytes, of which a group has at most 215.
inline constexpr std::size_t BarcodeGroupRoom = 216 * 64;

// The same group written at room, which has BarcodeGroupRoom bytes; returns its size. For
// writers of very long lists that keep their own output buffer.
std::size_t writeBarcodeGroup(char* room, std::string_view body, int shift = 0,
                              std::optional<int> row = {});

// How the digits under the bars are drawn: as text in the digit face, or as outlines of its
// glyphs that need no face.
enum class DigitForm { Text, Outlines };

// What a group may carry for a press beyond the window's: narrower bars, and the '>' that
// marks the light margin right of the bars. The default is the window's group.
struct GroupStyle {
    // In units of the group: every bar loses this much of its width, half on each side, so
    // that bar centres and the symbol's width stay.
    double barReduction = 0;
    bool quietZoneMark = false;
    // The digits as uses of the outlines in the head's <defs> (outlineDefs) instead of text,
    // under a <title> of the code, and no classes that a host's style could match: a body
    // must hold digits only (hasOutlines), or its other characters are left out.
    DigitForm digits = DigitForm::Text;
};

// Whether body's group draws every byte of it in style: outlines exist for digits alone, and
// a group of any other byte in outlines would leave that byte out.
bool drawsWholeBody(std::string_view body, const GroupStyle& style);

// The group of body in that style.
std::size_t writeBarcodeGroup(char* room, std::string_view body, int shift,
                              std::optional<int> row, const GroupStyle& style);
void appendBarcodeGroup(Text& out, std::string_view body, int shift, std::optional<int> row,
                        const GroupStyle& style);

}  // namespace kt
