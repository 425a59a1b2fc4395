#include "svg/barcode_group.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "core/check_digit.h"
#include "core/group_layout.h"
#include "core/module_pattern.h"
#include "core/number_text.h"
#include "core/symbol.h"
#include "svg/digit_outlines.h"

namespace kt {

namespace {

// The guard bars' and the data bars' heights in points, as the layout writes them.
constexpr std::string_view LongBarHeight = "69.45";
constexpr std::string_view ShortBarHeight = "64.77";
constexpr int PatternLength = Ean13.modules + 1;  // and the light module after the bars
constexpr int DigitCount = Ean13.bodyLength + 1;  // and the check digit
// The '>' fills the light margin right of the bars, 7 modules wide, its right edge where the
// margin ends: one digit's advance of the layout (13.096 to 19.644) before that edge.
constexpr double MarkX =
    GroupFirstBarX + (Ean13.modules + Ean13.rightLightMargin) * GroupModule - GroupDigitAdvance;

// Left edges of the thirteen digits as the layout was drawn; fixed texts, not computed.
constexpr std::array<std::string_view, DigitCount> DigitX = {
    "-7.629395e-05", "13.096",  "19.644",  "26.192",  "32.7401", "39.2881", "45.8362",
    "57.0613",       "63.6094", "70.1574", "76.7054", "83.2535", "89.8015",
};

// Whether the bar starting at each module, 0 the first, belongs to a guard: looked up, as
// a group is written in a few hundred nanoseconds.
constexpr std::array<bool, PatternLength> LongBarAt = [] {
    std::array<bool, PatternLength> table{};
    for (int m = 0; m < PatternLength; ++m)
        table[static_cast<std::size_t>(m)] = Ean13.isGuardBar(m);
    return table;
}();

// A piece of markup padded to a fixed size, so that writing it is one copy of known size;
// the bytes past its end are overwritten by the next piece. A group is some 170 pieces,
// and copies of variable size would cost most of its time.
struct Piece {
    static constexpr std::size_t Capacity = 64;
    std::array<char, Capacity> bytes{};
    std::size_t size = 0;

    Piece() = default;
    explicit Piece(std::string_view text) : size(text.size())
    {
        assert(text.size() <= Capacity);
        std::memcpy(bytes.data(), text.data(), text.size());
    }
};

// Everything of a group that does not depend on the code or the row, formed once.
struct GroupPieces {
    // '<rect class="st0" x="X" y="' for a bar starting at module k, indexed k - 1; without
    // the class for outlines.
    std::array<Piece, PatternLength> rectHead;
    // '" width="W" height="H"/>' for a bar of n modules, indexed [n][long].
    std::array<std::array<Piece, 2>, PatternLength + 1> rectTail;
    // '<text transform="matrix(1 0 0 1 X ' for digit i, indexed i - 1.
    std::array<Piece, DigitCount> textHead;
    // ')" class="st0 st1 st2">' after the first digit's baseline, with a space before ">"
    // after the others'.
    Piece firstDigitClasses{")\" class=\"st0 st1 st2\">"};
    Piece digitClasses{")\" class=\"st0 st1 st2\" >"};
    Piece digitEnd{" </text>"};
    // What each byte of the body becomes inside its text element.
    std::array<Piece, 256> digit;
    // The quiet zone mark: its head before the baseline, and what follows it.
    Piece markHead;
    Piece markEnd{")\" class=\"st0 st1 st2\" >&gt;</text>"};
    // Outlines: '<use xlink:href="#ID" x="X" y="' for digit i showing d, indexed [i - 1][d],
    // and for the mark; what closes them; the title around the code.
    std::array<std::array<Piece, 10>, DigitCount> useHead;
    Piece markUseHead;
    Piece useEnd{"\"/>"};
    Piece titleStart{"<title>"};
    Piece titleEnd{"</title>"};
};

// A digit's element holds one byte of the body. Markup bytes are escaped, and bytes that
// cannot stand alone in well-formed output become "?": control bytes other than the tab,
// and any byte of 0x80 or above, which here is always half of a double-byte character.
Piece digitPiece(unsigned char byte)
{
    switch (byte) {
    case '<':
        return Piece("&lt;");
    case '>':
        return Piece("&gt;");
    case '&':
        return Piece("&amp;");
    default:
        if ((byte < 0x20 && byte != '\t') || byte >= 0x80)
            return Piece("?");
        const char c = static_cast<char>(byte);
        return Piece(std::string_view(&c, 1));
    }
}

Piece useHead(char glyph, std::string_view x)
{
    return Piece(
        joinTexts({"<use xlink:href=\"", outlineReference(glyph), "\" x=\"", x, "\" y=\""}));
}

// A nonzero reduction moves both edges of every bar in by half of it.
GroupPieces makeGroupPieces(double barReduction, bool outlines)
{
    GroupPieces pieces;
    const std::string_view rectStart = outlines ? "<rect x=\"" : "<rect class=\"st0\" x=\"";
    for (int k = 1; k <= PatternLength; ++k) {
        const double left = (k - 1) * GroupModule + GroupFirstBarX;
        const auto x = static_cast<float>(barReduction == 0 ? left : left + barReduction / 2);
        pieces.rectHead[k - 1] = Piece(Text(rectStart) + singleToText(x) + "\" y=\"");
    }
    for (int n = 1; n <= PatternLength; ++n) {
        const double nominal = n * GroupModule;
        const Text width = "\" width=\""
                           + doubleToText(barReduction == 0 ? nominal : nominal - barReduction)
                           + "\" height=\"";
        pieces.rectTail[n][0] = Piece(width + Text(ShortBarHeight) + "\"/>");
        pieces.rectTail[n][1] = Piece(width + Text(LongBarHeight) + "\"/>");
    }
    for (std::size_t i = 0; i < DigitX.size(); ++i)
        pieces.textHead[i] = Piece("<text transform=\"matrix(1 0 0 1 " + Text(DigitX[i]) + ' ');
    for (int byte = 0; byte < 256; ++byte)
        pieces.digit[byte] = digitPiece(static_cast<unsigned char>(byte));
    const Text markX = singleToText(static_cast<float>(MarkX));
    pieces.markHead = Piece("<text transform=\"matrix(1 0 0 1 " + markX + ' ');
    for (std::size_t i = 0; i < DigitX.size(); ++i)
        for (int d = 0; d < 10; ++d)
            pieces.useHead[i][d] = useHead(static_cast<char>('0' + d), DigitX[i]);
    pieces.markUseHead = useHead('>', markX);
    return pieces;
}

const GroupPieces& groupPieces()
{
    static const GroupPieces pieces = makeGroupPieces(0, false);
    return pieces;
}

// Pieces for each style asked for; a run asks for one.
const GroupPieces& groupPieces(const GroupStyle& style)
{
    const bool outlines = style.digits == DigitForm::Outlines;
    if (style.barReduction == 0 && !outlines)
        return groupPieces();
    static std::mutex lock;
    static std::map<std::pair<double, bool>, std::unique_ptr<const GroupPieces>> made;
    const std::scoped_lock held(lock);
    auto& pieces = made[{style.barReduction, outlines}];
    if (!pieces)
        pieces = std::make_unique<const GroupPieces>(makeGroupPieces(style.barReduction, outlines));
    return *pieces;
}

// Two tags, at most one bar in two modules of three pieces each, thirteen digits of five,
// the mark's three; or, for outlines, a title of fifteen and digits of three. The last
// piece's padding needs room as well.
constexpr std::size_t MaxPieces =
    2 + PatternLength / 2 * 3 + std::max(DigitCount * 5, 2 + DigitCount + DigitCount * 3) + 3;
static_assert(BarcodeGroupRoom >= (MaxPieces + 1) * Piece::Capacity);

// Writes a group piece by piece into room for the largest one.
class GroupWriter {
public:
    explicit GroupWriter(char* room) : room_(room) {}

    void put(const Piece& piece)
    {
        std::memcpy(room_ + size_, piece.bytes.data(), Piece::Capacity);
        size_ += piece.size;
    }
    std::size_t size() const { return size_; }

private:
    char* room_;
    std::size_t size_ = 0;
};

// The bars of a module pattern: a bar is a run of "1" modules, closed by the next module of
// any other kind; a bar still open at the end is not a bar. Found without a branch per
// module, as the modules of a code are as good as random.
struct Bars {
    std::array<int, PatternLength / 2 + 1> first;  // 1-based module where each bar starts
    std::array<int, PatternLength / 2 + 1> closer;  // module of the "0" that ends it
    int count = 0;

    explicit Bars(std::string_view pattern)
    {
        pattern = pattern.substr(0, PatternLength);
        // Counted in locals: a member could be overwritten through the arrays, as far as the
        // compiler knows, and would be read back from memory on every module.
        int starts = 0;
        int closed = 0;
        bool dark = false;
        for (int k = 1; k <= static_cast<int>(pattern.size()); ++k) {
            const bool nowDark = pattern[k - 1] == '1';
            first[starts] = k;
            closer[closed] = k;
            starts += nowDark && !dark;
            closed += dark && !nowDark;
            dark = nowDark;
        }
        count = closed;
    }
};

// The bytes shown under the bars: the body's, the check digit last. A short body leaves the
// places after it empty.
struct Shown {
    std::array<unsigned char, DigitCount> bytes{};
    std::size_t bodyLength;

    Shown(std::string_view body, int checkDigit) : bodyLength(body.size())
    {
        std::copy(body.begin(), body.end(), bytes.begin());
        bytes[Ean13.bodyLength] = static_cast<unsigned char>('0' + checkDigit);
    }
    bool present(int i) const
    {
        return i == Ean13.bodyLength || i < static_cast<int>(bodyLength);
    }
};

void putDigitTexts(GroupWriter& group, const GroupPieces& pieces, const Shown& shown,
                   const Piece& baselineText)
{
    for (int i = 0; i < DigitCount; ++i) {
        group.put(pieces.textHead[i]);
        group.put(baselineText);
        group.put(i == 0 ? pieces.firstDigitClasses : pieces.digitClasses);
        if (shown.present(i))
            group.put(pieces.digit[shown.bytes[i]]);
        group.put(pieces.digitEnd);
    }
}

// Only digits have uses; the writer's callers refuse bodies with other characters.
void putDigitUses(GroupWriter& group, const GroupPieces& pieces, const Shown& shown,
                  const Piece& baselineText)
{
    for (int i = 0; i < DigitCount; ++i) {
        const unsigned char byte = shown.bytes[i];
        if (!shown.present(i) || byte < '0' || byte > '9')
            continue;
        group.put(pieces.useHead[i][byte - '0']);
        group.put(baselineText);
        group.put(pieces.useEnd);
    }
}

}  // namespace

bool drawsWholeBody(std::string_view body, const GroupStyle& style)
{
    return style.digits != DigitForm::Outlines || hasOutlines(body);
}

std::size_t writeBarcodeGroup(char* room, std::string_view body, int shift,
                              std::optional<int> row)
{
    return writeBarcodeGroup(room, body, shift, row, GroupStyle{});
}

std::size_t writeBarcodeGroup(char* room, std::string_view body, int shift,
                              std::optional<int> row, const GroupStyle& style)
{
    const GroupPieces& pieces = groupPieces(style);
    body = body.substr(0, Ean13.bodyLength);
    const int checkDigit = computeCheckDigit(body);
    const Text pattern = buildModulePattern(body, checkDigit);
    const Shown shown(body, checkDigit);
    const bool outlines = style.digits == DigitForm::Outlines;

    const double top =
        static_cast<double>(shift) + (static_cast<double>(row.value_or(0)) - 1) * GroupRowPitch;
    const Piece topText(doubleToText(top));
    const Piece baselineText(doubleToText(top + GroupBaselineDrop));
    static const Piece groupStart("<g>");
    static const Piece groupEnd("</g>");

    GroupWriter group(room);
    group.put(groupStart);
    if (outlines) {
        group.put(pieces.titleStart);
        for (int i = 0; i < DigitCount; ++i)
            if (shown.present(i))
                group.put(pieces.digit[shown.bytes[i]]);
        group.put(pieces.titleEnd);
    }
    const Bars bars(pattern);
    for (int i = 0; i < bars.count; ++i) {
        group.put(pieces.rectHead[bars.first[i] - 1]);
        group.put(topText);
        group.put(pieces.rectTail[bars.closer[i] - bars.first[i]][LongBarAt[bars.first[i] - 1]]);
    }
    if (outlines)
        putDigitUses(group, pieces, shown, baselineText);
    else
        putDigitTexts(group, pieces, shown, baselineText);
    if (style.quietZoneMark) {
        group.put(outlines ? pieces.markUseHead : pieces.markHead);
        group.put(baselineText);
        group.put(outlines ? pieces.useEnd : pieces.markEnd);
    }
    group.put(groupEnd);
    return group.size();
}

void appendBarcodeGroup(Text& out, std::string_view body, int shift, std::optional<int> row)
{
    appendBarcodeGroup(out, body, shift, row, GroupStyle{});
}

void appendBarcodeGroup(Text& out, std::string_view body, int shift, std::optional<int> row,
                        const GroupStyle& style)
{
    // Left uninitialised: only what was written is read.
    std::array<char, BarcodeGroupRoom> room;
    out.append(room.data(), writeBarcodeGroup(room.data(), body, shift, row, style));
}

Text buildBarcodeGroup(std::string_view body, int shift, std::optional<int> row)
{
    Text group;
    appendBarcodeGroup(group, body, shift, row);
    return group;
}

}  // namespace kt
