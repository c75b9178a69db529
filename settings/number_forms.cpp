#include "settings/number_forms.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fast_float/fast_float.h>

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Skips leading white space and an optional sign; reports whether it was '-'.
std::string_view skipSpaceAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return text.substr(i);
}

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - from;
}

}  // namespace

IntegerScan scanInteger(std::string_view text) {
    IntegerScan scan;
    std::string_view rest = skipSpaceAndSign(text, scan.negative);
    if (rest.size() >= 3 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X') && isHexDigit(rest[2])) {
        scan.base = 16;
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest[0] == '0') {
        // A lone "0x" with no hex digit after it is the number 0 followed by
        // an 'x', as the C library reads it.
        scan.base = 8;
    }
    std::size_t length = 0;
    while (length < rest.size() &&
           (scan.base == 16 ? isHexDigit(rest[length])
                            : isDigit(rest[length]) && (scan.base == 10 || rest[length] <= '7'))) {
        ++length;
    }
    scan.digits = rest.substr(0, length);
    scan.end = length == 0 ? 0 : static_cast<std::size_t>(rest.data() - text.data()) + length;
    return scan;
}

FloatScan scanFloat(std::string_view text) {
    FloatScan scan;
    const std::string_view rest = skipSpaceAndSign(text, scan.negative);
    std::size_t length = countDigits(rest, 0);
    scan.digits = length;
    if (length < rest.size() && rest[length] == '.') {
        const std::size_t fraction = countDigits(rest, length + 1);
        scan.digits += fraction;
        length += 1 + fraction;
    }
    scan.nonzero = rest.substr(0, length).find_first_of("123456789") != std::string_view::npos;
    if (scan.digits > 0 && length < rest.size() && (rest[length] == 'e' || rest[length] == 'E')) {
        std::size_t exponentStart = length + 1;
        if (exponentStart < rest.size() && (rest[exponentStart] == '+' || rest[exponentStart] == '-')) {
            ++exponentStart;
        }
        const std::size_t exponentDigits = countDigits(rest, exponentStart);
        if (exponentDigits > 0) {
            length = exponentStart + exponentDigits;
        }
    }
    scan.number = rest.substr(0, length);
    scan.end = scan.digits == 0 ? 0 : static_cast<std::size_t>(rest.data() - text.data()) + length;
    return scan;
}

std::optional<std::int32_t> parseIntegerForm(std::string_view text) {
    const IntegerScan scan = scanInteger(text);
    if (scan.digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(scan.digits.data(), scan.digits.data() + scan.digits.size(), magnitude, scan.base);
    constexpr std::uint64_t maxPositive = 2147483647u;
    if (error != std::errc() || magnitude > maxPositive + (scan.negative ? 1 : 0)) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(scan.negative ? -value : value);
}

std::optional<float> parseFloatForm(std::string_view text) {
    // The number is scanned here, so that the conversion sees exactly the
    // characters that belong to it and nothing it might read more
    // generously (hexadecimal, inf, nan).
    const FloatScan scan = scanFloat(text);
    if (scan.digits == 0) {
        return std::nullopt;
    }
    // fast_float rounds exactly as a correct strtod does, in every build and
    // without the C library's locale, but reports overflow as infinity and
    // underflow as zero: those are the range errors here.
    double value = 0.0;
    const char* const last = scan.number.data() + scan.number.size();
    const auto [end, error] =
        fast_float::from_chars(scan.number.data(), last, value, fast_float::chars_format::general);
    if (error != std::errc() || end != last || std::isinf(value) || (value == 0.0 && scan.nonzero)) {
        return std::nullopt;
    }
    return static_cast<float>(scan.negative ? -value : value);
}
