// The two number forms of the settings file, independent of the C and C++
// locale (a decimal comma in the player's regional settings changes nothing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Integer form: leading white space, an optional sign, then hexadecimal after
// 0x or 0X, octal after a leading 0, decimal otherwise, up to the first
// character that is not a digit of the base. Empty when no digit is found or
// the value lies outside the signed 32-bit range.
std::optional<std::int32_t> parseIntegerForm(std::string_view text);

// Float form: leading white space, an optional sign, decimal digits with an
// optional full stop and fraction, and an exponent only when digits follow the
// e. Converted at double precision, then narrowed to float. Empty when no digit
// is found, beyond the double range, or nonzero but converting to zero.
std::optional<float> parseFloatForm(std::string_view text);

// What the integer form reads of a text: its sign, its base (16 after 0x, 8
// after a leading 0, else 10) and its digits, the longest run of digits of
// that base after the prefix.
struct IntegerScan {
    bool negative = false;
    int base = 10;
    std::string_view digits;
    std::size_t end = 0;  // characters read: white space, sign, prefix, digits; 0 without a digit
};
IntegerScan scanInteger(std::string_view text);

// What the float form reads of a text: its sign and the number itself
// (digits, an optional full stop and fraction, an exponent only when digits
// follow the e), and whether the mantissa has a digit other than 0.
struct FloatScan {
    bool negative = false;
    std::string_view number;
    std::size_t digits = 0;  // of the mantissa
    bool nonzero = false;
    std::size_t end = 0;  // characters read, white space and sign included; 0 without a digit
};
FloatScan scanFloat(std::string_view text);
