#pragma once
// Where the documents' barcode groups put a symbol, in the groups' own units: one point at
// 100 %. The writer lays groups out by these and the self-check reads them back by them.

namespace kt {

inline constexpr double GroupModule = 0.94;     // a module's width
inline constexpr double GroupFirstBarX = 10.2;  // the leading edge of the first bar
inline constexpr double GroupRowPitch = 85;     // from one row's group to the next

}  // namespace kt
