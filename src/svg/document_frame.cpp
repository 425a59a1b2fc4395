#include "svg/document_frame.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/digit_face.h"
#include "core/group_layout.h"
#include "core/symbol.h"

namespace kt {

namespace {

// The layout of the groups, in their units.
constexpr double StackedTop = -GroupRowPitch;  // the stacked place lies one pitch above row 1

constexpr double PixelsPerPoint = 4.0 / 3.0;  // CSS: 96 px and 72 pt to the inch

// Fixed, "." whatever the locale, trailing zeros dropped.
Text numberText(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    Text text(buffer.data(), result.ptr);
    if (text.find('.') != Text::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? Text("0") : text;
}

}  // namespace

// The light margins the symbol needs to scan lie inside the page.
const GroupBounds Ean13GroupBounds = {
    GroupFirstBarX - Ean13.leftLightMargin * GroupModule,
    GroupFirstBarX + (Ean13.modules + Ean13.rightLightMargin) * GroupModule,
    0,
    GroupRowHeight,
};

Text documentHead(DocumentExtent extent, double magnification, std::string_view ink)
{
    return documentHead(extent, magnification, Ean13GroupBounds, ink);
}

Text documentHead(DocumentExtent extent, double magnification, const GroupBounds& bounds,
                  std::string_view ink)
{
    const double top = (extent.stacked ? StackedTop : 0) + bounds.top;
    const int rows = extent.stacked ? 1 : std::max(extent.lastRow, 1);
    const double height = (rows - 1) * GroupRowPitch + bounds.bottom - bounds.top;
    const double width = bounds.right - bounds.left;
    const double points = magnification;
    const double pixels = magnification * PixelsPerPoint;

    Text head;
    head += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    head += numberText(width * points, 6);
    head += "pt\" height=\"";
    head += numberText(height * points, 6);
    head += "pt\" viewBox=\"";
    head += numberText(bounds.left * pixels, 6);
    head += ' ';
    head += numberText(top * pixels, 6);
    head += ' ';
    head += numberText(width * pixels, 6);
    head += ' ';
    head += numberText(height * pixels, 6);
    const Text faces = joinTexts({"'", WantedDigitFace, "','", StandInDigitFace, "'"});
    head += "\"><style type=\"text/css\"> .st0{fill:";
    head += ink;
    head += ";} .st1{font-family:";
    head += faces;
    head += ";} .st2{font-size:12px;}</style><g transform=\"scale(";
    head += numberText(pixels, 10);
    // The style's values again, for programs that ignore style classes and paint the groups
    // black in a default face and size otherwise; where the classes apply, they win with the
    // same values.
    head += ")\" fill=\"";
    head += ink;
    head += "\" font-family=\"";
    head += faces;
    head += "\" font-size=\"12px\">";
    return head;
}

}  // namespace kt
