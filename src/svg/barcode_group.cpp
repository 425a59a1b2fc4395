#include "svg/barcode_group.h"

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
    // '<rect class="st0" x="X" y="' for a bar starting at module k, indexed k - 1.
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

// A nonzero reduction moves both edges of every bar in by half of it.
GroupPieces makeGroupPieces(double barReduction = 0)
{
    GroupPieces pieces;
    for (int k = 1; k <= PatternLength; ++k) {
        const double left = (k - 1) * GroupModule + GroupFirstBarX;
        const auto x = static_cast<float>(barReduction == 0 ? left : left + barReduction / 2);
        pieces.rectHead[k - 1] = Piece("<rect class=\"st0\" x=\"" + singleToText(x) + "\" y=\"");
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
    pieces.markHead = Piece("<text transform=\"matrix(1 0 0 1 "
                            + singleToText(static_cast<float>(MarkX)) + ' ');
    return pieces;
}

const GroupPieces& groupPieces()
{
    static const GroupPieces pieces = makeGroupPieces();
    return pieces;
}

// Pieces for each reduction asked for; a run asks for one.
const GroupPieces& groupPieces(double barReduction)
{
    if (barReduction == 0)
        return groupPieces();
    static std::mutex lock;
    static std::map<double, std::unique_ptr<const GroupPieces>> made;
    const std::scoped_lock held(lock);
    auto& pieces = made[barReduction];
    if (!pieces)
        pieces = std::make_unique<const GroupPieces>(makeGroupPieces(barReduction));
    return *pieces;
}

// Two tags, at most one bar in two modules of three pieces each, thirteen digits of five,
// the mark's three; the last piece's padding needs room as well.
constexpr std::size_t MaxPieces = 2 + PatternLength / 2 * 3 + DigitCount * 5 + 3;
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

}  // namespace

std::size_t writeBarcodeGroup(char* room, std::string_view body, int shift,
                              std::optional<int> row)
{
    return writeBarcodeGroup(room, body, shift, row, GroupStyle{});
}

std::size_t writeBarcodeGroup(char* room, std::string_view body, int shift,
                              std::optional<int> row, const GroupStyle& style)
{
    const GroupPieces& pieces = groupPieces(style.barReduction);
    body = body.substr(0, Ean13.bodyLength);
    const int checkDigit = computeCheckDigit(body);
    const Text pattern = buildModulePattern(body, checkDigit);

    const double top =
        static_cast<double>(shift) + (static_cast<double>(row.value_or(0)) - 1) * GroupRowPitch;
    const Piece topText(doubleToText(top));
    const Piece baselineText(doubleToText(top + GroupBaselineDrop));
    static const Piece groupStart("<g>");
    static const Piece groupEnd("</g>");

    GroupWriter group(room);
    group.put(groupStart);
    const Bars bars(pattern);
    for (int i = 0; i < bars.count; ++i) {
        group.put(pieces.rectHead[bars.first[i] - 1]);
        group.put(topText);
        group.put(pieces.rectTail[bars.closer[i] - bars.first[i]][LongBarAt[bars.first[i] - 1]]);
    }

    for (int i = 0; i < DigitCount; ++i) {
        group.put(pieces.textHead[i]);
        group.put(baselineText);
        group.put(i == 0 ? pieces.firstDigitClasses : pieces.digitClasses);
        if (i == Ean13.bodyLength)
            group.put(pieces.digit['0' + checkDigit]);
        else if (i < static_cast<int>(body.size()))
            group.put(pieces.digit[static_cast<unsigned char>(body[i])]);
        group.put(pieces.digitEnd);
    }
    if (style.quietZoneMark) {
        group.put(pieces.markHead);
        group.put(baselineText);
        group.put(pieces.markEnd);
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
