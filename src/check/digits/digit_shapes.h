#pragma once
// The shapes of the digits of the face documents set them in, drawn by the renderer at a
// given height, for reading digits drawn as outlines.

#include "check/digits/glyph_reading.h"

namespace kt::check {

// The ten digits in the documents' digit face, each heightPixels high on the render; all
// blank when the renderer cannot draw them.
const DigitShapes& digitFaceShapes(int heightPixels);

}  // namespace kt::check
