#pragma once
// The faces the digits under the bars are set in, in documents and in the preview.

#include <string_view>

namespace kt {

// The face the layout was drawn for.
inline constexpr std::string_view WantedDigitFace = "OCR-B 10 BT";
// Where that face is missing: the free OCR-B face at 90 %, whose digits then fit the room
// under the data bars. The package installs it.
inline constexpr std::string_view StandInDigitFace = "Korvane OCR-B";

// The digits' size: their em in the groups' units, one point each at 100 %.
inline constexpr int DigitSizeUnits = 12;

}  // namespace kt
