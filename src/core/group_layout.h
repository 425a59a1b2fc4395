#pragma once
// Where the documents' barcode groups put a symbol, in the groups' own units: one point at
// 100 %. The writer lays groups out by these and the self-check reads them back by them.

namespace kt {

inline constexpr double GroupModule = 0.94;     // a module's width
inline constexpr double GroupFirstBarX = 10.2;  // the leading edge of the first bar
inline constexpr double GroupRowPitch = 85;     // from one row's group to the next
// From a row's bar tops down: EAN-13's data bars end at 64.77 (22.85 mm at 100 %), the
// digits' baseline lies at 73.6427, and the row's ink ends at 76 with the round digits'
// overshoot.
inline constexpr double GroupDataBarHeight = 64.77;
inline constexpr double GroupBaselineDrop = 73.6427;
inline constexpr double GroupRowHeight = 76;
// A digit's advance in the layout's 12 px face, 13.096 to 19.644.
inline constexpr double GroupDigitAdvance = 6.548;

}  // namespace kt
