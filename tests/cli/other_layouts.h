#pragma once
// Codes laid out as other generators lay them out: EAN-13 sheets, each code's bars one path, its
// digits texts of their own in another face, codes in a grid measured in millimetres, optionally
// each in a nested svg element of its own units; single codes of the family as GS1 draws them;
// documents of ours placed side by side on one page.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/check_digit.h"
#include "core/family_pattern.h"
#include "core/module_pattern.h"
#include "core/symbol.h"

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

// One code of the family as GS1 draws it, in millimetres: the guards, and UPC-A's outer
// symbols, five modules longer than the data bars; the digits in another face, their tops
// 0.26 mm up beside the data bars; EAN-13's leading digit and a '>' beside the guards; UPC's
// number system and check digit smaller, in the margins; an add-on's digits above its bars.
struct Gs1Code {
    SymbolKind kind = SymbolKind::Ean13;
    std::string code;   // with its check digit
    std::string addOn;  // "" for none
    double moduleMm = 0.33;
};

inline std::string gs1Layout(const Gs1Code& c)
{
    const Symbology& symbol = facts(c.kind);
    const double m = c.moduleMm, size = m / NominalModuleMm;
    const double dataBar = symbol.barHeightMm * size, guardBar = symbol.guardBarHeightMm * size;
    const double addOnTop = guardBar - AddOnBarHeightMm * size * symbol.barHeightMm
                                           / Ean13.barHeightMm;
    // The face's digits stand 0.729 of its size high and advance 0.636 of it, condensed here.
    const double digitHeight = 2.75 * size, font = digitHeight / 0.729;
    const double condensed = 0.8, advance = 0.636 * font * condensed;
    const double left = 14 * m, top = 2 + (c.addOn.empty() ? 0 : digitHeight);
    const double baseline = top + dataBar - 0.26 + digitHeight;
    std::string body;
    const auto bars = [&](const std::string& pattern, double x0, double y0,
                          const auto& height) {
        std::string path;
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            if (pattern[k] != '1' || (k > 0 && pattern[k - 1] == '1'))
                continue;
            const std::size_t end = std::min(pattern.find('0', k), pattern.size());
            const double h = height(static_cast<int>(k));
            path += "M" + number(x0 + static_cast<double>(k) * m) + " " + number(y0) + "h"
                    + number(static_cast<double>(end - k) * m) + "v" + number(h) + "h"
                    + number(-static_cast<double>(end - k) * m) + "z";
        }
        body += "<path d=\"" + path + "\"/>";
    };
    const auto glyph = [&](double x, double y, char d, double scale) {
        const std::string text = d == '>' ? "&gt;" : std::string(1, d);
        body += "<text transform=\"translate(" + number(x) + " " + number(y) + ") scale("
                + number(condensed * scale) + " " + number(scale) + ")\" font-size=\""
                + number(font) + "\">" + text + "</text>";
    };
    // A digit centred under the symbol character that starts at module.
    const auto under = [&](int module, char d) {
        glyph(left + (module + 3.5) * m - advance / 2, baseline, d, 1);
    };
    bars(familyModules(c.kind, c.code), left, top,
         [&](int k) { return symbol.isLongBar(k) ? guardBar : dataBar; });
    const double before = left - m, after = left + (symbol.modules + 1) * m;
    constexpr double Small = 0.75;
    const std::string& code = c.code;
    switch (c.kind) {
    case SymbolKind::Ean13:
        glyph(before - advance, baseline, code[0], 1);
        for (int i = 1; i < 13; ++i)
            under(3 + 7 * (i - 1) + (i > 6 ? 5 : 0), code[static_cast<std::size_t>(i)]);
        if (c.addOn.empty())
            glyph(after, baseline, '>', 1);
        break;
    case SymbolKind::Ean8:
        for (int i = 0; i < 8; ++i)
            under(3 + 7 * i + (i > 3 ? 5 : 0), code[static_cast<std::size_t>(i)]);
        break;
    case SymbolKind::UpcA:
        glyph(before - advance * Small, baseline, code[0], Small);
        for (int i = 1; i < 11; ++i)
            under(3 + 7 * i + (i > 5 ? 5 : 0), code[static_cast<std::size_t>(i)]);
        glyph(after, baseline, code[11], Small);
        break;
    case SymbolKind::UpcE:
        glyph(before - advance * Small, baseline, code[0], Small);
        for (int i = 1; i < 7; ++i)
            under(3 + 7 * (i - 1), code[static_cast<std::size_t>(i)]);
        glyph(after, baseline, code[7], Small);
        break;
    }
    double width = left + (symbol.modules + symbol.rightLightMargin + 4) * m;
    if (!c.addOn.empty()) {
        const double addOnLeft = left + (symbol.modules + AddOnGapModules) * m;
        bars(addOnModules(c.addOn), addOnLeft, top + addOnTop,
             [&](int) { return guardBar - addOnTop; });
        for (std::size_t i = 0; i < c.addOn.size(); ++i)
            glyph(addOnLeft + (AddOnStartModules + 9 * static_cast<double>(i) + 3.5) * m
                      - advance / 2,
                  top + addOnTop - m, c.addOn[i], 1);
        width = addOnLeft + (addOnModules(static_cast<int>(c.addOn.size()))
                             + AddOnRightMarginModules + 4) * m;
    }
    const double height = top + guardBar + digitHeight + 2;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width)
           + "mm\" height=\"" + number(height) + "mm\" viewBox=\"0 0 " + number(width) + " "
           + number(height) + "\" font-family=\"DejaVu Sans\">" + body + "</svg>";
}

// The numbers of an attribute of element, "12.5pt" read as 12.5.
inline std::vector<double> attributeNumbers(const std::string& element, const std::string& name)
{
    std::vector<double> numbers;
    std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos)
        return numbers;
    const char* text = element.c_str() + at + name.size() + 3;
    for (char* end = nullptr;; text = end) {
        const double value = std::strtod(text, &end);
        if (end == text)
            return numbers;
        numbers.push_back(value);
    }
}

// Documents of ours of one size set edge to edge in a row on one page, as an imposition
// places them: the drawing of each moved across by the width of those before it.
inline std::string sideBySide(const std::vector<std::string>& documents)
{
    std::string row;
    std::string head;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::string& document = documents[i];
        const std::size_t start = document.find("<svg");
        const std::size_t body = document.find('>', start) + 1;
        head = document.substr(start, body - start);
        const double width = attributeNumbers(head, "viewBox").at(2);
        row += "<g transform=\"translate(" + number(width * static_cast<double>(i)) + " 0)\">"
               + document.substr(body, document.rfind("</svg>") - body) + "</g>";
    }
    const std::vector<double> box = attributeNumbers(head, "viewBox");
    const double count = static_cast<double>(documents.size());
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
           + number(attributeNumbers(head, "width").at(0) * count) + "pt\" height=\""
           + number(attributeNumbers(head, "height").at(0)) + "pt\" viewBox=\""
           + number(box.at(0)) + " " + number(box.at(1)) + " " + number(box.at(2) * count) + " "
           + number(box.at(3)) + "\">" + row + "</svg>";
}

}  // namespace kt
