#pragma once
// The numbers of the command line, read one way by every option. The window reads whatever
// its fields hold and makes the best of it; a script's typing error is refused instead,
// before it can produce nothing.

#include <QString>

#include <variant>

namespace kt::cli {

enum class NumberFault {
    NotANumber,  // anything but a plain decimal number, spaces around it included
    TooSmall,    // not 0, yet too close to 0 for a double: it would read as 0
    TooLarge,    // beyond every double, or beyond the range the option asks for
};

// A plain decimal number: an optional sign, digits with an optional point, an optional
// exponent (e or E, or d or D as the window reads it). -0 is 0.
std::variant<double, NumberFault> readNumberOption(const QString& text);

// A number that is whole in the 32-bit range once its fraction is dropped, as the window
// drops it.
std::variant<double, NumberFault> readIntegerOption(const QString& text);

// Why an option's value is refused: a value too small to represent is named so; any other
// fault gets the option's own words, which give the values it takes.
QString numberRefusal(const QString& option, const QString& text, NumberFault fault,
                      const QString& otherwise);

}  // namespace kt::cli
