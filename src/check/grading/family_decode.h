#pragma once
// The reference decodes of EAN-8, UPC-A and UPC-E, by the edge measurements of EAN-13's.

#include <vector>

#include "check/grading/reference_decode.h"
#include "core/symbol.h"

namespace kt::check {

LineDecode decodeEan8(const std::vector<double>& widths);
// Twelve digits: EAN-13's decode of a leading zero, which UPC-A leaves out.
LineDecode decodeUpcA(const std::vector<double>& widths);
// Eight digits: the number system, six digits and the check digit.
LineDecode decodeUpcE(const std::vector<double>& widths);

ReferenceDecode referenceDecode(SymbolKind kind);

}  // namespace kt::check
