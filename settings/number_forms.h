// The two number forms of the settings file, independent of the C and C++
// locale (a decimal comma in the player's regional settings changes nothing).
#pragma once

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

// How many characters of `text` the integer form reads (leading white space,
// sign, prefix and digits); 0 when it finds no digit.
std::size_t integerFormLength(std::string_view text);

// How many characters of `text` the float form reads (leading white space,
// sign, digits, fraction and exponent); 0 when it finds no digit.
std::size_t floatFormLength(std::string_view text);
