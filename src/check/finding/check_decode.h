#pragma once
// Symbols read off the edges of one row by the distances between similar edges, with the
// reference decode's own tables, so that a bar's spread does not change what is read; and
// the add-ons read right of them.

#include <optional>
#include <span>
#include <string>

#include "core/symbol.h"

namespace kt::check {

// The code of a symbol of kind whose first bar's leading edge is edges[0], check digit
// included: EAN-13's thirteen digits for UPC-A too. Nothing when its elements are not such a
// code.
std::optional<std::string> decodeSymbol(SymbolKind kind, std::span<const double> edges);

// The digits of an add-on of five or two whose first bar's leading edge is edges[0], its
// module about module; nothing when its elements are not one.
std::optional<std::string> readAddOn(std::span<const double> edges, double module);

}  // namespace kt::check
