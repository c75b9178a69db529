#include "setup_page/engine/decimal_comma.h"

#include <algorithm>

namespace {

bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::string> commaAsPoint(std::string_view text) {
    // The white space the settings reader skips before a number.
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    const std::string_view sign = text.front() == '+' || text.front() == '-' ? text.substr(0, 1) : std::string_view{};
    text.remove_prefix(sign.size());
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view whole = text.substr(0, comma), fraction = text.substr(comma + 1);
    if (fraction.empty() || !allDigits(whole) || !allDigits(fraction)) return std::nullopt;
    return std::string(sign) + (whole.empty() ? "0" : std::string(whole)) + "." + std::string(fraction);
}
