#include "svg/digit_outlines.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "core/digit_face.h"
#include "core/number_text.h"
#include "svg/content_name.h"

namespace kt {

namespace {

struct GlyphOutline {
    char character;
    std::string_view commands;  // M, L and Q take one, one and two points; Z none
    std::span<const double> points;  // x, y in font units, y up
};

#include "svg/digit_outlines.inc"

// The path data of one glyph at the digits' size, y down as in the groups.
Text pathData(const GlyphOutline& glyph)
{
    constexpr double Scale = static_cast<double>(DigitSizeUnits) / OutlineUnitsPerEm;
    Text data;
    std::size_t at = 0;
    const auto point = [&] {
        data += doubleToText(glyph.points[at] * Scale);
        data += ' ';
        data += doubleToText((0 - glyph.points[at + 1]) * Scale);  // never "-0"
        at += 2;
    };
    for (const char command : glyph.commands) {
        data += command;
        if (command == 'Q') {
            point();
            data += ' ';
        }
        if (command != 'Z')
            point();
    }
    assert(at == glyph.points.size());
    return data;
}

// The end of a path's id: the digit itself, "gt" for the mark.
Text glyphName(char c) { return c == '>' ? Text("gt") : Text(1, c); }

const GlyphOutline* findOutline(char c)
{
    const auto found = std::ranges::find(GlyphOutlines, c, &GlyphOutline::character);
    return found == std::end(GlyphOutlines) ? nullptr : found;
}

struct Outlines {
    Text idPrefix;  // named after the paths, so that documents with the same ones share them
    Text defs;
};

Outlines makeOutlines()
{
    Text paths;
    for (const GlyphOutline& glyph : GlyphOutlines)
        paths += pathData(glyph) + '\n';
    Outlines outlines{contentName(paths) + '-', "<defs>"};
    for (const GlyphOutline& glyph : GlyphOutlines)
        outlines.defs += "<path id=\"" + outlines.idPrefix + glyphName(glyph.character)
                         + "\" d=\"" + pathData(glyph) + "\"/>";
    outlines.defs += "</defs>";
    return outlines;
}

const Outlines& outlines()
{
    static const Outlines made = makeOutlines();
    return made;
}

}  // namespace

bool hasOutlines(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return findOutline(c) != nullptr; });
}

const Text& outlineDefs() { return outlines().defs; }

Text outlineReference(char c)
{
    assert(findOutline(c));
    return "#" + outlines().idPrefix + glyphName(c);
}

}  // namespace kt
