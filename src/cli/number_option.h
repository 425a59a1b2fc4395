#pragma once
// The numbers of the command line. The window reads whatever its fields hold and makes the
// best of it; a script's typing error is refused instead, before it can produce nothing.

#include <QString>

#include <optional>

namespace kt::cli {

// A decimal number, as the window reads it (sign, point and exponent allowed), that is whole
// in the 32-bit range once its fraction is dropped. Nothing for any other text.
std::optional<double> parseNumberOption(const QString& text);

}  // namespace kt::cli
