#include "svg/family_group.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/family_pattern.h"
#include "core/group_layout.h"
#include "core/number_text.h"
#include "svg/digit_outlines.h"

namespace kt {

namespace {

// The EAN-13 layout, in the groups' units (a point at 100 %), gives the others' measures.
constexpr double UnitsPerMm = GroupDataBarHeight / Ean13.barHeightMm;
constexpr double DigitDrop = GroupBaselineDrop - GroupDataBarHeight;  // bars' bottom to baseline
constexpr double ModuleWidth = GroupModule;
constexpr double RowBelowBaseline = GroupRowHeight - GroupBaselineDrop;
constexpr double DigitAdvance = GroupDigitAdvance;
// UPC's number system and check digit stand outside the bars, smaller.
constexpr double SmallDigitScale = 8.0 / 12;
constexpr std::string_view SmallDigitSize = "8px";
// How far a digit reaches above its baseline, as measured on the face, and the light room
// left between an add-on's digits and its bars.
constexpr double DigitHeight = 8.4;
constexpr double AddOnDigitClearance = ModuleWidth;
// A light margin mark fills seven modules, the margin right of EAN-13 that it was drawn for.
constexpr int MarkModules = 7;
constexpr std::string_view GroupEnd = "</g>";

struct Layout {
    double dataBar;   // height of the data bars
    double guardBar;  // of the guards, and of the bars that reach down as far
    double baseline;  // of the digits under the bars
    double addOnTop;  // of an add-on's bars, which end level with the guards
};

Layout layoutOf(const Symbology& symbol)
{
    const double dataBar = symbol.barHeightMm * UnitsPerMm;
    const double guardBar = symbol.guardBarHeightMm * UnitsPerMm;
    // EAN-13's add-on is 21.90 mm to its 22.85; a shorter symbol's is shorter by as much.
    const double addOnBar = dataBar * AddOnBarHeightMm / Ean13.barHeightMm;
    return {dataBar, guardBar, dataBar + DigitDrop, guardBar - addOnBar};
}

double moduleX(int module) { return GroupFirstBarX + (module - 1) * ModuleWidth; }

// A digit centred on the symbol character that starts at module.
double digitOver(int module) { return moduleX(module) + (7 * ModuleWidth - DigitAdvance) / 2; }

struct DigitPlace {
    double x;
    bool small;
};

// Where each digit of a code stands, EAN-13's aside: under the symbol it encodes, or, for
// UPC's number system and check digits, outside the bars with a module's room.
std::vector<DigitPlace> digitPlaces(SymbolKind kind)
{
    const Symbology& symbol = facts(kind);
    const DigitPlace before{moduleX(1) - ModuleWidth - DigitAdvance * SmallDigitScale, true};
    const DigitPlace after{moduleX(symbol.modules + 1) + ModuleWidth, true};
    const auto under = [](std::initializer_list<int> modules, std::vector<DigitPlace> places) {
        for (const int module : modules)
            places.push_back({digitOver(module), false});
        return places;
    };
    switch (kind) {
    case SymbolKind::Ean8:
        return under({4, 11, 18, 25, 37, 44, 51, 58}, {});
    case SymbolKind::UpcA: {
        std::vector<DigitPlace> places = under({11, 18, 25, 32, 39, 51, 58, 65, 72, 79}, {before});
        places.push_back(after);
        return places;
    }
    case SymbolKind::UpcE: {
        std::vector<DigitPlace> places = under({4, 11, 18, 25, 32, 39}, {before});
        places.push_back(after);
        return places;
    }
    default:
        return {};
    }
}

// One character: a digit, '<' or '>', as text in the face, or as a use of its outline.
void appendGlyph(Text& out, const GroupStyle& style, double x, double baseline, char c,
                 bool small = false)
{
    const double scale = small ? SmallDigitScale : 1;
    if (style.digits == DigitForm::Outlines) {
        // '<' is the outline of '>' turned about the middle of its cell.
        const bool mirrored = c == '<';
        const double a = mirrored ? -scale : scale;
        const double left = mirrored ? x + DigitAdvance * scale : x;
        out += "<use xlink:href=\"" + outlineReference(mirrored ? '>' : c)
               + "\" transform=\"matrix(" + doubleToText(a) + " 0 0 " + doubleToText(scale) + ' '
               + doubleToText(left) + ' ' + doubleToText(baseline) + ")\"/>";
        return;
    }
    out += "<text transform=\"matrix(1 0 0 1 " + doubleToText(x) + ' ' + doubleToText(baseline) + ')';
    // Without the size class the attribute sets the size, in every reader.
    out += small ? Text("\" class=\"st0 st1\" font-size=\"") + Text(SmallDigitSize) + "\">"
                 : Text("\" class=\"st0 st1 st2\">");
    out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : Text(1, c);
    out += "</text>";
}

// The bars of modules, whose first module is firstModule of the group, each as high as
// heightOf its first module says, narrowed by reduction.
template <typename Height>
void appendBars(Text& out, std::string_view modules, int firstModule, double top,
                const GroupStyle& style, Height heightOf)
{
    const double reduction = style.barReduction;
    // Outlines carry no class that a host's style could match.
    const std::string_view rect =
        style.digits == DigitForm::Outlines ? "<rect x=\"" : "<rect class=\"st0\" x=\"";
    for (std::size_t i = 0; i < modules.size();) {
        const std::size_t end = std::min(modules.find('0', i), modules.size());
        if (end > i) {
            const int module = firstModule + static_cast<int>(i);
            out += Text(rect) + doubleToText(moduleX(module) + reduction / 2)
                   + "\" y=\"" + doubleToText(top) + "\" width=\""
                   + doubleToText(static_cast<double>(end - i) * ModuleWidth - reduction)
                   + "\" height=\"" + doubleToText(heightOf(module)) + "\"/>";
        }
        i = std::max(end, i + 1);
    }
}

int addOnFirstModule(SymbolKind kind) { return facts(kind).modules + AddOnGapModules + 1; }

// The main symbol of every kind but EAN-13, with its digits and marks.
void appendMainSymbol(Text& out, const FamilyCode& code, double top, const GroupStyle& style)
{
    const Symbology& symbol = facts(code.kind);
    const Layout layout = layoutOf(symbol);
    appendBars(out, familyModules(code.kind, code.code), 1, top, style,
               [&](int module) {
                   return symbol.isLongBar(module - 1) ? layout.guardBar : layout.dataBar;
               });
    const std::vector<DigitPlace> places = digitPlaces(code.kind);
    for (std::size_t i = 0; i < places.size() && i < code.code.size(); ++i)
        appendGlyph(out, style, places[i].x, top + layout.baseline, code.code[i], places[i].small);
    // UPC's margins hold its outer digits, and carry no marks.
    if (!style.quietZoneMark || code.kind != SymbolKind::Ean8)
        return;
    appendGlyph(out, style, moduleX(1) - symbol.leftLightMargin * ModuleWidth,
                top + layout.baseline, '<');
    if (code.addOn.empty())
        appendGlyph(out, style, moduleX(symbol.modules + 1) + MarkModules * ModuleWidth - DigitAdvance,
                    top + layout.baseline, '>');
}

void appendAddOn(Text& out, const FamilyCode& code, double top, const GroupStyle& style)
{
    const Layout layout = layoutOf(facts(code.kind));
    const int first = addOnFirstModule(code.kind);
    appendBars(out, addOnModules(code.addOn), first, top + layout.addOnTop, style,
               [&](int) { return layout.guardBar - layout.addOnTop; });
    const double baseline = top + layout.addOnTop - AddOnDigitClearance;
    const int symbolPitch = 7 + AddOnSeparatorModules;
    for (std::size_t i = 0; i < code.addOn.size(); ++i)
        appendGlyph(out, style,
                    digitOver(first + AddOnStartModules + static_cast<int>(i) * symbolPitch),
                    baseline, code.addOn[i]);
    if (style.quietZoneMark) {
        const int end = first + addOnModules(static_cast<int>(code.addOn.size()));
        appendGlyph(out, style, moduleX(end) + MarkModules * ModuleWidth - DigitAdvance, baseline,
                    '>');
    }
}

}  // namespace

Text buildFamilyGroup(const FamilyCode& code, std::optional<int> row, const GroupStyle& style)
{
    const double top = (static_cast<double>(row.value_or(0)) - 1) * GroupRowPitch;
    Text group;
    if (code.kind == SymbolKind::Ean13) {
        // The window's group; an add-on's mark takes the place of its own.
        GroupStyle mainStyle = style;
        mainStyle.quietZoneMark = style.quietZoneMark && code.addOn.empty();
        std::array<char, BarcodeGroupRoom> room;
        const std::size_t size = writeBarcodeGroup(room.data(), code.code, 0, row, mainStyle);
        group.assign(room.data(), size - GroupEnd.size());
    } else {
        group = "<g>";
        // Outlines are no text: the title keeps the code for whoever selects the group.
        if (style.digits == DigitForm::Outlines)
            group += "<title>" + code.code + "</title>";
        appendMainSymbol(group, code, top, style);
    }
    if (!code.addOn.empty())
        appendAddOn(group, code, top, style);
    return group += GroupEnd;
}

GroupBounds familyBounds(SymbolKind kind, int addOnDigits, const GroupStyle& style)
{
    if (kind == SymbolKind::Ean13 && addOnDigits == 0)
        return Ean13GroupBounds;
    const Symbology& symbol = facts(kind);
    const Layout layout = layoutOf(symbol);
    GroupBounds bounds{moduleX(1) - symbol.leftLightMargin * ModuleWidth,
                       moduleX(symbol.modules + 1) + symbol.rightLightMargin * ModuleWidth, 0,
                       layout.baseline + RowBelowBaseline};
    if (addOnDigits > 0) {
        const int end = addOnFirstModule(kind) + addOnModules(addOnDigits);
        const int margin = style.quietZoneMark ? MarkModules : AddOnRightMarginModules;
        bounds.right = moduleX(end) + margin * ModuleWidth;
        bounds.top = std::min(0.0, layout.addOnTop - AddOnDigitClearance - DigitHeight);
    }
    return bounds;
}

}  // namespace kt
