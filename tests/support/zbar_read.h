#pragma once
// zbar's reading of a render, as a second opinion on the verifier's own: the codes it reads,
// each an add-on's digits after its symbol's as zbar gives them.

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

// What zbar reads on pixels (0x00RRGGBB, row by row), seen by their luminance as a scanner
// with white light would; add-ons of two and five digits enabled.
std::vector<std::string> zbarRead(const std::uint32_t* pixels, int width, int height);

}  // namespace kt
