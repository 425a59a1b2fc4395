#include "cli/number_option.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

#include "core/text.h"

namespace kt::cli {

std::variant<double, NumberFault> readNumberOption(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\z)"));
    if (!number.match(text).hasMatch())
        return NumberFault::NotANumber;
    QByteArray ascii = text.toLatin1();
    ascii.replace('d', 'e').replace('D', 'e');
    const double value = std::strtod(ascii.constData(), nullptr);
    if (std::isinf(value))
        return NumberFault::TooLarge;
    static const QRegularExpression exponent(QStringLiteral("[eEdD]"));
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    const bool writesZero = !text.section(exponent, 0, 0).contains(nonZeroDigit);
    if (value == 0 && !writesZero)
        return NumberFault::TooSmall;
    return value + 0.0;  // -0 is 0
}

std::variant<double, NumberFault> readIntegerOption(const QString& text)
{
    const std::variant<double, NumberFault> read = readNumberOption(text);
    if (std::holds_alternative<NumberFault>(read))
        return read;
    // As the window reads it; beyond these the fraction-dropping conversion wraps around.
    const double value = textToNumber(text.toStdString()) + 0.0;
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return NumberFault::TooLarge;
    return value;
}

QString numberRefusal(const QString& option, const QString& text, NumberFault fault,
                      const QString& otherwise)
{
    if (fault == NumberFault::TooSmall)
        return QStringLiteral("--%1 '%2' is too small to represent; write 0 for none")
            .arg(option, text);
    return otherwise;
}

}  // namespace kt::cli
