#include "svg/print_controls.h"

#include <array>
#include <charconv>

#include "core/group_layout.h"

namespace kt {

namespace {

constexpr double MmPerPoint = 25.4 / 72;

// Fixed decimals with a "." whatever the locale.
Text fixed(double value, int decimals)
{
    std::array<char, 64> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, decimals);
    return Text(digits.data(), written.ptr);
}

}  // namespace

double moduleMm(double magnification) { return GroupModule * MmPerPoint * magnification / 100; }

bool reductionFits(const PrintControls& controls)
{
    return controls.barReductionMm >= 0
           && controls.barReductionMm < moduleMm(controls.magnification) / 2;
}

GroupStyle groupStyle(const PrintControls& controls)
{
    const double mmPerUnit = MmPerPoint * controls.magnification / 100;
    return GroupStyle{controls.barReductionMm / mmPerUnit, controls.quietZoneMark,
                      controls.digits};
}

Text printDescription(const PrintControls& controls)
{
    Text text = "<desc>Printed at " + fixed(controls.magnification, 1)
                + " % of nominal size, module " + fixed(moduleMm(controls.magnification), 4)
                + " mm; bar width reduction " + fixed(controls.barReductionMm, 3) + " mm";
    if (controls.quietZoneMark)
        text += "; quiet zone mark";
    if (controls.ink != DefaultInk)
        text += "; ink " + controls.ink;
    if (controls.digits == DigitForm::Outlines)
        text += "; digits as outlines";
    return text + "</desc>";
}

Text printHead(DocumentExtent extent, const PrintControls& controls, bool described)
{
    const Text head =
        documentHead(extent, controls.magnification / 100, controls.ink, controls.digits);
    return described ? withFirstChild(head, printDescription(controls)) : head;
}

std::optional<Text> inkColour(std::string_view text)
{
    constexpr std::size_t Length = 7;
    if (text.size() != Length || text[0] != '#')
        return std::nullopt;
    Text colour = "#";
    for (char c : text.substr(1)) {
        const char upper = c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
        if (!((upper >= '0' && upper <= '9') || (upper >= 'A' && upper <= 'F')))
            return std::nullopt;
        colour += upper;
    }
    return colour;
}

Text withFirstChild(std::string_view head, std::string_view element)
{
    const std::size_t rootEnd = head.find('>');
    if (rootEnd == std::string_view::npos)
        return Text(head);
    Text out(head.substr(0, rootEnd + 1));
    out += element;
    out += head.substr(rootEnd + 1);
    return out;
}

}  // namespace kt
