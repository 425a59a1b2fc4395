#pragma once
// Zero suppression: the UPC-E body that stands for a UPC-A number. GS1 allows one symbol per
// number, so of the UPC-E bodies whose zeros restore to the same UPC-A number only the one
// that suppression gives is a code; the others would scan as a second name of that number.
// Bodies are ASCII digits; the expansion, UPC-E to UPC-A, is upcEToUpcA in family_pattern.h.

#include <optional>
#include <string_view>

#include "core/text.h"

namespace kt {

// The UPC-E body (number system and six digits) of an eleven-digit UPC-A body, or nothing
// when it has no UPC-E form: not eleven digits, a number system other than 0 or 1, or its
// zeros not where one of the four cases wants them.
std::optional<Text> upcAToUpcE(std::string_view upcA);

// The one UPC-E body that stands for the same UPC-A number as body (number system 0 or 1,
// six digits), or nothing for another number system. It is body itself when body is a code.
std::optional<Text> suppressedUpcE(std::string_view body);

// Whether a UPC-E body is the zero-suppressed form of its UPC-A number, the only form GS1
// allows: what a reader of lines or of symbols asks before it takes a UPC-E code.
bool isSuppressedUpcE(std::string_view body);

}  // namespace kt
