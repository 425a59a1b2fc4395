#pragma once
// A line of a code list read as a code of the EAN/UPC family, with its add-on: the one place
// that decides whether a line fits a symbology. Everything after it trusts the digits.

#include <string_view>
#include <variant>

#include "core/symbol.h"
#include "core/text.h"

namespace kt {

struct FamilyCode {
    SymbolKind kind = SymbolKind::Ean13;
    Text code;   // the body and its check digit, computed afresh
    Text addOn;  // empty, or two or five digits
};

// Why a line does not fit.
enum class CodeFault {
    Length,        // not the body's digits, nor the body's and a check digit
    NotDigit,      // something other than a decimal digit in the code
    NumberSystem,  // UPC-E with a number system other than 0 or 1
    NotSuppressed, // UPC-E whose UPC-A number suppresses its zeros to another body
    AddOn,         // an add-on that is not two or five digits
};

struct CodeRefusal {
    CodeFault fault = CodeFault::Length;
    // For NotSuppressed: the body as the line writes it, and the one that stands for its
    // UPC-A number.
    Text body = {};
    Text suppressed = {};
};

// line: one line of the list, spaces kept. An add-on follows the code after a '+', or after
// a space when what stands before that space is a whole code; other spaces are dropped.
std::variant<FamilyCode, CodeRefusal> readFamilyCode(SymbolKind kind, std::string_view line);

// The code as a line of a verified list: "code" or "code+addOn".
Text familyCodeText(const FamilyCode& code);

}  // namespace kt
