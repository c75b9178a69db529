// Fuzzes both number forms against the C library in the C locale: the integer
// form against strtol with base 0 (range: signed 32-bit), the float form
// against strtod narrowed to float, on every input in the forms both define
// (no hexadecimal, infinity or NaN spellings for floats), and the length each
// form reads against the C library's end pointer. A mismatch aborts.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "settings/number_forms.h"

namespace {

std::optional<std::int32_t> referenceInteger(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    if (end == text.c_str()) return std::nullopt;
    if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Whether strtod would read a form the float form does not define.
bool outsideSharedForms(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::strchr(" \t\n\v\f\r", text[i]) != nullptr && text[i] != '\0') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size()) return false;
    const char c = text[i];
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return true;
    return c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
}

std::optional<float> referenceFloat(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    // glibc also reports ERANGE for results that are subnormal but not zero;
    // only overflow and a nonzero number that became zero are range errors.
    if (errno == ERANGE && (std::isinf(value) || value == 0.0)) return std::nullopt;
    return static_cast<float>(value);
}

[[noreturn]] void mismatch(const char* form, const std::string& text) {
    std::fprintf(stderr, "%s form disagrees with the C library on \"%s\"\n", form, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The C functions stop at a zero byte; the settings text never holds one.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));

    if (parseIntegerForm(text) != referenceInteger(text)) mismatch("integer", text);
    // Both forms read exactly as many characters as the C library does.
    char* end = nullptr;
    std::strtoll(text.c_str(), &end, 0);
    if (scanInteger(text).end != static_cast<std::size_t>(end - text.c_str())) mismatch("integer length", text);

    if (!outsideSharedForms(text)) {
        std::strtod(text.c_str(), &end);
        if (scanFloat(text).end != static_cast<std::size_t>(end - text.c_str())) mismatch("float length", text);
        const std::optional<float> ours = parseFloatForm(text);
        const std::optional<float> reference = referenceFloat(text);
        const bool same = ours.has_value() == reference.has_value() &&
                          (!ours || std::memcmp(&*ours, &*reference, sizeof(float)) == 0);
        if (!same) mismatch("float", text);
    }
    return 0;
}
