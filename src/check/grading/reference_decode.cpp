#include "check/grading/reference_decode.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/check_digit.h"
#include "core/family_pattern.h"
#include "core/module_pattern.h"

namespace kt::check {

namespace {

constexpr int CharacterModules = 7;
constexpr std::size_t CharacterElements = 4;
constexpr std::size_t HalfCharacters = 6;
constexpr std::size_t GuardElements = 3;
constexpr std::size_t CentreElements = 5;
constexpr std::size_t Ean13Elements = 2 * GuardElements + CentreElements
                                      + 2 * HalfCharacters * CharacterElements;
// Where the halves begin in the module pattern: after the start guard, after the centre.
constexpr std::size_t LeftStart = 3;
constexpr std::size_t RightStart = LeftStart + HalfCharacters * CharacterModules + 5;

using Widths = std::array<int, CharacterElements>;

struct Character {
    int digit = 0;
    bool evenParity = false;  // set B
    Widths widths{};
};

Widths runsOf(std::string_view modules)
{
    Widths widths{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (i > 0 && modules[i] != modules[i - 1])
            ++k;
        ++widths[k];
    }
    return widths;
}

// The symbol characters, read off the writer's own module patterns so that the two share
// one table: left-half characters in sets A and B, right-half ones in set C.
struct Characters {
    std::vector<Character> left;
    std::vector<Character> right;
    std::array<std::string, 10> parities;  // 'A' or 'B' of each left character, by first digit
};

const Characters& characters()
{
    static const Characters table = [] {
        Characters t;
        for (int d = 0; d <= 9; ++d) {
            const Text body = "0" + Text(11, static_cast<char>('0' + d));
            const Text pattern = buildModulePattern(body, d);
            const Widths c = runsOf(std::string_view(pattern).substr(RightStart, 7));
            t.left.push_back({d, false, runsOf(std::string_view(pattern).substr(LeftStart, 7))});
            t.left.push_back({d, true, {c[3], c[2], c[1], c[0]}});
            t.right.push_back({d, false, c});
        }
        const Text zeros = buildModulePattern("000000000000", 0);
        for (int first = 0; first <= 9; ++first) {
            const Text pattern = buildModulePattern(Text(1, char('0' + first)) + "00000000000", 0);
            for (std::size_t k = 0; k < HalfCharacters; ++k) {
                const std::size_t at = LeftStart + k * CharacterModules;
                t.parities[first] += pattern.compare(at, 7, zeros, at, 7) == 0 ? 'A' : 'B';
            }
        }
        return t;
    }();
    return table;
}

struct Read {
    const Character* character = nullptr;
    double margin = 0;
};

// One character from its four element widths; barsFirst on the right half.
Read readCharacter(const double* w, const std::vector<Character>& set, bool barsFirst)
{
    const double total = w[0] + w[1] + w[2] + w[3];
    if (total <= 0)
        return {};
    const double unit = total / CharacterModules;
    const double e1 = (w[0] + w[1]) / unit;
    const double e2 = (w[1] + w[2]) / unit;
    const long n1 = std::lround(e1);
    const long n2 = std::lround(e2);
    // The thresholds lie halfway between whole modules, so a nominal measurement stands
    // half a module from the nearer one: that is the full margin.
    double margin = std::min(0.5 - std::abs(e1 - n1), 0.5 - std::abs(e2 - n2)) / 0.5;
    std::vector<const Character*> matches;
    for (const Character& c : set) {
        if (c.widths[0] + c.widths[1] == n1 && c.widths[1] + c.widths[2] == n2)
            matches.push_back(&c);
    }
    if (matches.empty())
        return {};
    if (matches.size() == 1)
        return {matches.front(), margin};
    // Two characters share their measurements (1 and 7, 2 and 8): their bars' width tells
    // them apart, with the threshold halfway between theirs. Their bars differ by two modules,
    // so here a nominal width stands a whole module from the threshold, not half of one.
    const std::size_t b = barsFirst ? 0 : 1;
    const auto bars = [&](const Character* c) { return c->widths[b] + c->widths[b + 2]; };
    const double measured = (w[b] + w[b + 2]) / unit;
    const double threshold = (bars(matches[0]) + bars(matches[1])) / 2.0;
    const double reach = std::abs(bars(matches[0]) - threshold);
    const Character* nearer =
        std::abs(measured - bars(matches[0])) < std::abs(measured - bars(matches[1]))
            ? matches[0] : matches[1];
    return {nearer, std::min(margin, std::abs(measured - threshold) / reach)};
}

}  // namespace

std::vector<int> elementModules(std::string_view modules)
{
    std::vector<int> widths;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (i == 0 || modules[i] != modules[i - 1])
            widths.push_back(0);
        ++widths.back();
    }
    return widths;
}

std::optional<CharacterRead> readSymbolCharacter(const double* widths, bool leftHalf)
{
    const Characters& table = characters();
    const Read read = readCharacter(widths, leftHalf ? table.left : table.right, !leftHalf);
    if (!read.character)
        return std::nullopt;
    return CharacterRead{read.character->digit, read.character->evenParity, read.margin};
}

LineDecode decodeEan13(const std::vector<double>& widths)
{
    LineDecode result;
    if (widths.size() != Ean13Elements)
        return result;
    const Characters& table = characters();
    std::string parity, digits;
    double decodability = 1;
    for (std::size_t k = 0; k < 2 * HalfCharacters; ++k) {
        const bool right = k >= HalfCharacters;
        const std::size_t at = GuardElements + k * CharacterElements + (right ? CentreElements : 0);
        const Read read = readCharacter(&widths[at], right ? table.right : table.left, right);
        if (!read.character)
            return result;
        decodability = std::min(decodability, read.margin);
        digits += static_cast<char>('0' + read.character->digit);
        if (!right)
            parity += read.character->evenParity ? 'B' : 'A';
    }
    std::optional<int> first;
    for (int d = 0; d <= 9; ++d) {
        if (table.parities[static_cast<std::size_t>(d)] == parity)
            first = d;
    }
    if (!first)
        return result;
    const std::string text = static_cast<char>('0' + *first) + digits;
    if (computeCheckDigit(text.substr(0, 12)) != text[12] - '0')
        return result;
    return {true, text, std::max(0.0, decodability),
            elementModules(familyModules(SymbolKind::Ean13, text)), {}};
}

}  // namespace kt::check
