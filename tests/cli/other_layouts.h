#pragma once
// EAN-13 sheets laid out as other generators lay them out: each code's bars one path, its
// digits texts of their own in another face, codes in a grid measured in millimetres, optionally
// each in a nested svg element of its own units.

#include <cstdio>
#include <string>
#include <vector>

#include "core/check_digit.h"
#include "core/module_pattern.h"

namespace kt {

struct OtherLayout {
    int columns = 1;
    double moduleMm = 0.33;
    bool nested = false;  // each code in an svg element whose units are half millimetres
};

// The place of each code's first bar on the page, in mm, in the order written.
struct PlacedCode {
    std::string code;
    double xMm = 0;
    double yMm = 0;
};

inline std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// One code drawn in units of unit mm, its light margin's left edge at the origin.
inline std::string otherLayoutCode(const std::string& code, double moduleMm, double unit)
{
    const std::string pattern = buildModulePattern(code.substr(0, 12), code[12] - '0');
    const double m = moduleMm / unit;
    const double height = 22.85 * moduleMm / 0.33 / unit;
    std::string path;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] != '1' || (k > 0 && pattern[k - 1] == '1'))
            continue;
        const std::size_t end = std::min(pattern.find('0', k), pattern.size());
        path += "M" + number((11 + static_cast<double>(k)) * m) + " 0h"
                + number(static_cast<double>(end - k) * m) + "v" + number(height) + "h"
                + number(-static_cast<double>(end - k) * m) + "z";
    }
    // Each digit a text of its own, condensed to fit the seven modules it stands under.
    const double font = 12.5 * m;
    const double baseline = height + 10 * m;
    std::string digits;
    const auto digit = [&](double x, char d) {
        digits += "<text transform=\"translate(" + number(x * m) + " " + number(baseline)
                  + ") scale(0.75 1)\" font-size=\"" + number(font) + "\">" + d + "</text>";
    };
    digit(3, code[0]);
    for (int i = 1; i < 13; ++i)
        digit(11 + 3 + 7 * (i - 1) + (i > 6 ? 5 : 0), code[static_cast<std::size_t>(i)]);
    return "<path d=\"" + path + "\"/>" + digits;
}

inline std::string otherLayoutSheet(const std::vector<std::string>& codes,
                                    const OtherLayout& layout,
                                    std::vector<PlacedCode>* placed = nullptr)
{
    const double m = layout.moduleMm;
    const double cellWidth = (11 + 95 + 7) * m + 2;
    const double cellHeight = 22.85 * m / 0.33 + 14 * m + 3;
    const int rows = (static_cast<int>(codes.size()) + layout.columns - 1) / layout.columns;
    const double width = cellWidth * layout.columns, height = cellHeight * rows;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width)
                      + "mm\" height=\"" + number(height) + "mm\" viewBox=\"0 0 " + number(width)
                      + " " + number(height) + "\" font-family=\"DejaVu Sans\">";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double x = cellWidth * static_cast<double>(i % layout.columns);
        const double y = cellHeight * static_cast<double>(i / layout.columns);
        if (placed)
            placed->push_back({codes[i], x + 11 * m, y});
        if (layout.nested)
            svg += "<svg x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\""
                   + number(cellWidth) + "\" height=\"" + number(cellHeight) + "\" viewBox=\"0 0 "
                   + number(cellWidth * 2) + " " + number(cellHeight * 2) + "\">"
                   + otherLayoutCode(codes[i], m, 0.5) + "</svg>";
        else
            svg += "<g transform=\"translate(" + number(x) + " " + number(y) + ")\">"
                   + otherLayoutCode(codes[i], m, 1) + "</g>";
    }
    return svg + "</svg>";
}

// Thirteen digits of body and its check digit.
inline std::string withCheckDigit(const std::string& body)
{
    return body + static_cast<char>('0' + computeCheckDigit(body));
}

}  // namespace kt
