#pragma once
// Check digits and module patterns of EAN-8, UPC-A, UPC-E and EAN-13, and of the add-ons of
// two and five digits. Patterns are strings of '1' (dark) and '0' (light) modules from the
// first module of the start guard to the last of the end guard. A byte that is not a decimal
// digit counts 0; callers read codes through readFamilyCode, which lets only digits in.

#include <string_view>

#include "core/symbol.h"
#include "core/text.h"

namespace kt {

// The check digit of a body of facts(kind).bodyLength digits. UPC-E's is that of the
// UPC-A code it stands for.
int familyCheckDigit(SymbolKind kind, std::string_view body);

// The eleven digits of the UPC-A body that a UPC-E body (number system, six digits) stands
// for, zeros restored.
Text upcEToUpcA(std::string_view body);

// The sets of UPC-E's six symbols, 'A' odd and 'B' even parity, that its number system (0 or
// 1) and its check digit choose.
Text upcEParity(int numberSystem, int checkDigit);

// The modules of a whole code: its body followed by its check digit.
Text familyModules(SymbolKind kind, std::string_view code);

// The modules of an add-on of two or five digits, from its start guard to its last symbol.
Text addOnModules(std::string_view addOn);

}  // namespace kt
