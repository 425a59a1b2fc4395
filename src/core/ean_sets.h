#pragma once
// The symbol characters that every code of the EAN/UPC family is built from.

#include <array>
#include <string_view>

namespace kt {

// Left-hand odd-parity symbols: SetC with every module inverted.
inline constexpr std::array<std::string_view, 10> SetA = {
    "0001101", "0011001", "0010011", "0111101", "0100011",
    "0110001", "0101111", "0111011", "0110111", "0001011"};

// Left-hand even-parity symbols: SetC read backwards.
inline constexpr std::array<std::string_view, 10> SetB = {
    "0100111", "0110011", "0011011", "0100001", "0011101",
    "0111001", "0000101", "0010001", "0001001", "0010111"};

// Right-hand symbols, also used for the check digit.
inline constexpr std::array<std::string_view, 10> SetC = {
    "1110010", "1100110", "1101100", "1000010", "1011100",
    "1001110", "1010000", "1000100", "1001000", "1110100"};

// The symbol of digit in the set that a parity letter names: 'A' odd, anything else even.
constexpr std::string_view leftSymbol(char parity, int digit)
{
    return parity == 'A' ? SetA[digit] : SetB[digit];
}

}  // namespace kt
