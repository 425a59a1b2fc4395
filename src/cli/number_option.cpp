#include "cli/number_option.h"

#include <QRegularExpression>

#include "core/text.h"

namespace kt::cli {

std::optional<double> parseNumberOption(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\z)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double value = textToNumber(text.toStdString());
    // Beyond these the fraction-dropping conversion wraps around.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return value;
}

}  // namespace kt::cli
