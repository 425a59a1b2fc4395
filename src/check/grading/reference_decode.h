#pragma once
// A symbology's reference decode: what a verifier reads from the widths of the elements
// that the global threshold gives, and by how wide a margin it reads them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::check {

struct LineDecode {
    bool decoded = false;
    std::string text;          // every character, check digit included, when decoded
    double decodability = 0;   // 0 to 1: the smallest margin of any measurement
    std::vector<int> modules;  // each element's nominal width, bar first, when decoded
    // A UPC-E code whose body is not the zero-suppressed form of its UPC-A number: the code
    // that is.
    std::string suppressedForm;
};

// The widths in modules of the elements of a module string, its first element first.
std::vector<int> elementModules(std::string_view modules);

// Element widths, bar first, in any unit.
using ReferenceDecode = std::function<LineDecode(const std::vector<double>&)>;

// One symbol character read from its four element widths by the measurements below: its
// digit, whether it is of the even-parity set B, and the margin 0 to 1 it was read by.
struct CharacterRead {
    int digit = 0;
    bool evenParity = false;
    double margin = 0;
};

// A left-half character (sets A and B, a space first), or a right-half one (set C, a bar
// first); nothing when no character has those measurements.
std::optional<CharacterRead> readSymbolCharacter(const double* widths, bool leftHalf);

// EAN-13 by edge-to-similar-edge measurements: the two of each symbol character, read in
// sevenths of its width, and its bars' width where two characters share those.
LineDecode decodeEan13(const std::vector<double>& widths);

}  // namespace kt::check
