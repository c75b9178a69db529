#include "setup_page/engine/settings_report.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <tinyxml2.h>

#include "settings/number_forms.h"
#include "settings/settings.h"
#include "setup_page/engine/decimal_comma.h"
#include "setup_page/engine/keys.h"
#include "setup_page/engine/settings_file.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The key named by a text such as "F3", "f3", "VK_F3" or "Space": the
// names the page's key table gives, with or without Windows' "VK_"; 0 when
// the text names none.
std::int32_t keyNamedBy(std::string_view text) {
    if (text.size() > 3 && sameIgnoringCase(text.substr(0, 3), "VK_")) text.remove_prefix(3);
    if (text.empty()) return 0;
    for (const Key& key : keys) {
        if (sameIgnoringCase(key.name, text)) return key.code;
    }
    return 0;
}

void reasonsForKey(std::string_view text, std::vector<Reason>& reasons) {
    const std::optional<std::int32_t> value = parseIntegerForm(text);
    const IntegerScan scan = scanInteger(text);
    const std::string_view number = trimmed(text.substr(0, scan.end));
    if (!value) {
        if (scan.end == 0) {
            // A key written by its name is the commonest slip: offer its code.
            const std::int32_t named = keyNamedBy(trimmed(text));
            if (named != 0) {
                reasons.push_back({"no-digits", {"key-name", {{"text", std::string(trimmed(text))},
                                                             {"name", keyName(named)}, {"code", keyCodeText(named)},
                                                             {"value", std::to_string(named)}}}});
            } else {
                reasons.push_back({"no-digits", {"key-no-digits", {}}});
            }
        } else {
            reasons.push_back({"out-of-range", {"key-out-of-range", {{"number", std::string(number)}}}});
        }
        return;
    }
    // The scan counts the octal prefix's 0 among the digits: a lone "0" is
    // just zero, anything longer is a number the player may have meant in
    // decimal.
    if (scan.base == 8 && scan.digits.size() > 1) {
        reasons.push_back({"octal", {"octal-value", {{"number", std::string(number)},
                                                     {"value", std::to_string(*value)}}}});
    }
    const std::string_view rest = trimmed(text.substr(scan.end));
    if (!rest.empty()) {
        if (scan.base == 8 && scan.digits == "0" && isDigit(rest.front())) {
            reasons.push_back({"octal", {"octal-stops", {{"digit", std::string(rest.substr(0, 1))}}}});
        } else {
            reasons.push_back({"ignored-text", {"ignored-text", {{"number", std::string(number)},
                                                                 {"rest", std::string(rest)}}}});
        }
    }
    if (keyName(*value)[0] == '\0') {
        reasons.push_back({"no-such-key", {"no-such-key", {{"value", std::to_string(*value)}}}});
    }
    // Decimal digits that were meant as hexadecimal ("72" for F3's 0x72):
    // said where the hexadecimal reading names a key. Not for a negative
    // number: key codes are 1 to 254, so "-5" names no key in any base, and
    // 0x5 would be a key the file never meant.
    if (scan.base == 10 && *value >= 0 && rest.empty() && !scan.digits.empty() && scan.digits.size() <= 4) {
        const std::optional<std::int32_t> asHex = parseIntegerForm("0x" + std::string(scan.digits));
        if (asHex && *asHex != *value && keyName(*asHex)[0] != '\0') {
            const char* name = keyName(*value);
            reasons.push_back({"hex-meant", {name[0] != '\0' ? "hex-meant" : "hex-meant-no-key",
                                             {{"number", std::string(number)}, {"name", name},
                                              {"code", keyCodeText(*asHex)}, {"hexName", keyName(*asHex)},
                                              {"value", std::to_string(*asHex)}}}});
        }
    }
}

// A fraction as the page suggests it: at most four decimals, in the
// shortest text that reads back as the same float.
std::string fractionText(double fraction) {
    return shortestFloatText(static_cast<float>(std::round(fraction * 1e4) / 1e4));
}

// How many pixels of a 1920x1080 screen make 1 of the setting: SIZE_Y is a
// part of the screen's width too (the game scales it by the aspect ratio),
// so only POS_Y counts the screen's height.
double pixelsPerUnit(const SettingField& field) {
    return std::string_view(field.element) == "POS_Y" ? 1080.0 : 1920.0;
}

void reasonsForNumber(const SettingField& field, std::string_view text, std::vector<Reason>& reasons) {
    const SettingRole role = field.role;
    const std::optional<float> value = parseFloatForm(text);
    const std::size_t length = scanFloat(text).end;
    const std::string_view number = trimmed(text.substr(0, length));
    const std::string_view rest = trimmed(text.substr(length));
    if (!value) {
        if (length == 0) {
            reasons.push_back({"no-digits", {"number-no-digits", {}}});
        } else {
            reasons.push_back({"out-of-range", {"number-out-of-range", {{"number", std::string(number)}}}});
        }
        return;
    }
    // A decimal comma where the page's fields would take one: the reading
    // stops at the comma, and the text they would write instead is offered.
    // Other text after a comma ("1,5e3", "1,5px") is left out as any other.
    const std::optional<std::string> fixed = commaAsPoint(text);
    if (fixed && text.substr(length, 1) == ",") {
        reasons.push_back({"decimal-comma", {"decimal-comma", {{"number", std::string(number)}, {"fixed", *fixed}}}});
    } else if (rest == "%") {
        // A per cent sign: the player wrote the percentage the value stands for.
        reasons.push_back({"ignored-text", {"percent-written", {{"number", std::string(number)},
                                                                {"fraction", fractionText(*value / 100.0)}}}});
    } else if (sameIgnoringCase(rest, "px")) {
        reasons.push_back({"ignored-text", {"pixels-written", {{"number", std::string(number)},
                                                               {"fraction",
                                                                fractionText(*value / pixelsPerUnit(field))}}}});
    } else if (!rest.empty()) {
        reasons.push_back({"ignored-text", {"ignored-text", {{"number", std::string(number)},
                                                             {"rest", std::string(rest)}}}});
    }
    // A size above 1 is wider than the screen: a percentage written as it is.
    if (role == SettingRole::size && rest.empty() && *value > 1.0f) {
        reasons.push_back({"screen-widths", {"size-screen-widths", {{"number", std::string(number)},
                                                                    {"fraction", fractionText(*value / 100.0)}}}});
    }
    if (role == SettingRole::size && *value <= 0.0f) reasons.push_back({"no-size", {"no-size", {}}});
    if (role == SettingRole::position && (*value < 0.0f || *value > 1.0f)) {
        reasons.push_back({"off-screen", {"off-screen", {}}});
    }
}

// What the reader finds for `field` under `settings`, through the reader's own
// look-ups, and why it reads 0 or something surprising.
// `unreadable` is the reason when the file cannot be read as text at all.
SettingReport describe(const tinyxml2::XMLElement* settings, const SettingField& field, const char* unreadable) {
    const char* name = field.element;
    SettingReport report;
    report.name = name;
    std::vector<Reason>& reasons = report.reasons;
    const tinyxml2::XMLElement* element = settingElement(settings, name);
    const tinyxml2::XMLText* text = settingText(element);
    if (settings == nullptr && unreadable != nullptr) {
        reasons.push_back({"file-unreadable", {unreadable, {}}});
    } else if (settings == nullptr) {
        reasons.push_back({"no-settings", {"no-settings", {}}});
    } else if (element == nullptr) {
        // Another spelling of the name is the likely slip: say which.
        const tinyxml2::XMLElement* other = nullptr;
        for (const tinyxml2::XMLElement* child = settings->FirstChildElement(); child != nullptr && other == nullptr;
             child = child->NextSiblingElement()) {
            if (sameIgnoringCase(child->Name(), name)) other = child;
        }
        if (other != nullptr) {
            reasons.push_back({"no-element", {"no-element-other-case", {{"name", name}, {"written", other->Name()}}}});
        } else {
            reasons.push_back({"no-element", {"no-element", {{"name", name}}}});
        }
    } else if (text == nullptr) {
        report.found = true;
        const tinyxml2::XMLNode* first = element->FirstChild();
        if (first == nullptr) {
            reasons.push_back({"empty", {"empty", {}}});
        } else {
            const bool comment = first->ToComment() != nullptr;
            reasons.push_back({comment ? "comment-first" : "element-first",
                               {comment ? "comment-first" : "element-first", {}}});
        }
    } else {
        report.found = true;
        report.text = text->Value() != nullptr ? text->Value() : "";
        if (trimmed(report.text).empty()) {
            reasons.push_back({"no-digits", {"blank", {}}});
        } else if (field.form == SettingForm::integer) {
            reasonsForKey(report.text, reasons);
        } else {
            reasonsForNumber(field, report.text, reasons);
        }
    }
    return report;
}

// Opens the settings file once: the parser reads it into `document` as the
// plug-in's reader does (tinyxml2's LoadFile), then its bytes are read from
// the same open file for the checks on its form. A file that cannot be
// opened is "not found", as LoadFile says, and has no bytes.
tinyxml2::XMLError readSettingsFile(tinyxml2::XMLDocument& document, std::string& bytes) {
    std::FILE* file = std::fopen(settingsFileName, "rb");
    if (file == nullptr) return tinyxml2::XML_ERROR_FILE_NOT_FOUND;
    const tinyxml2::XMLError result = document.LoadFile(file);
    std::rewind(file);
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
    std::fclose(file);
    return result;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// UTF-16, as Notepad's "Unicode" saves it: a byte-order mark, or the zero
// bytes between the characters of "<".
bool isUtf16(std::string_view bytes) {
    return startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF") ||
           (bytes.size() >= 2 && ((bytes[0] == '<' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] == '<')));
}

// The file's text from its first character that is not white space, after a
// UTF-8 byte-order mark.
std::string_view textStart(std::string_view bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return trimmed(bytes);
}

// Not a text file at all (an image, an archive, a program): a zero byte, or
// something other than '<' first after white space and a UTF-8 mark.
bool isNotText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return true;
    const std::string_view rest = textStart(bytes);
    return !rest.empty() && rest.front() != '<';
}

// A web page saved under the settings file's name: an HTML document's
// declaration or root element first.
bool isWebPage(std::string_view bytes) {
    const std::string_view rest = textStart(bytes);
    return sameIgnoringCase(rest.substr(0, 14), "<!doctype html") || sameIgnoringCase(rest.substr(0, 5), "<html");
}

// A UTF-16 file's text as UTF-8, little- or big-endian as its mark or its
// first "<" says; the mark itself left out. A lone surrogate becomes U+FFFD.
std::string utf8OfUtf16(std::string_view bytes) {
    bool bigEndian = startsWith(bytes, "\xFE\xFF") || (bytes.size() >= 2 && bytes[0] == '\0');
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF")) bytes.remove_prefix(2);
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<std::uint32_t>(a << 8 | b) : static_cast<std::uint32_t>(b << 8 | a);
    };
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | c >> 12);
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | c >> 18);
            text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// The rows of a UTF-16 file: what each setting holds, read from the file as
// UTF-8 would be, each with why the plug-in still reads 0 there.
void describeUtf16(std::string_view bytes, std::vector<SettingReport>& rows) {
    const std::string text = utf8OfUtf16(bytes);
    tinyxml2::XMLDocument decoded;
    decoded.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* settings = settingsBlock(decoded);
    for (const SettingField& field : settingFields) {
        SettingReport row = describe(settings, field, "unreadable-as-saved");
        const std::string_view held = trimmed(row.text);
        row.reasons = {held.empty() ? Reason{"file-unreadable", {"unreadable-as-saved", {}}}
                                    : Reason{"file-unreadable", {"unreadable-utf-16", {{"text", std::string(held)}}}}};
        rows.push_back(std::move(row));
    }
}

// The report on a file the parser has read into `document` with `result`,
// whose bytes are `bytes`.
SettingsReport describeFile(const tinyxml2::XMLDocument& document, tinyxml2::XMLError result,
                            const std::string& bytes) {
    SettingsReport report;
    const char* unreadable = nullptr;
    const tinyxml2::XMLElement* settings = settingsBlock(document);
    if (result == tinyxml2::XML_ERROR_FILE_NOT_FOUND || result == tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED ||
        result == tinyxml2::XML_ERROR_FILE_READ_ERROR) {
        report.status = report.code = "missing";
        report.message = {"file-missing", {{"file", settingsFileName}}};
    } else if (settings == nullptr && isWebPage(bytes)) {
        // Well-formed or not, a page holds no <SETTINGS> at its top, so the
        // plug-in reads 0 throughout.
        report.status = "damaged";
        report.code = "not-settings";
        report.message = {"file-web-page", {{"file", settingsFileName}}};
        unreadable = "unreadable-not-settings";
    } else if (result != tinyxml2::XML_SUCCESS) {
        report.status = "damaged";
        if (isUtf16(bytes)) {
            report.code = "utf-16";
            report.message = {"file-utf-16", {}};
            unreadable = "unreadable-as-saved";
        } else if (result == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) {
            report.code = "empty";
            report.message = {"file-empty", {}};
            unreadable = "unreadable-empty";
        } else if (isNotText(bytes)) {
            report.code = "not-settings";
            report.message = {"file-not-settings", {{"file", settingsFileName}}};
            unreadable = "unreadable-not-settings";
        } else {
            // The parser keeps only elements it saw end, so a fault inside
            // the <SETTINGS> block loses all of it.
            report.code = "damaged";
            const std::string line = std::to_string(document.ErrorLineNum());
            report.message = {settings != nullptr ? "file-broken-after" : "file-broken-before", {{"line", line}}};
            if (settings == nullptr) unreadable = "unreadable-broken";
        }
    }
    const tinyxml2::XMLElement* second = settings != nullptr ? settings->NextSiblingElement("SETTINGS") : nullptr;
    if (second != nullptr && report.message.words[0] == '\0') {
        report.code = "second-settings";
        const int first = settings->GetLineNum(), next = second->GetLineNum();
        report.message = first == next ? Message{"second-same-line", {}}
                                       : Message{"second-on-line", {{"first", std::to_string(first)},
                                                                    {"next", std::to_string(next)}}};
    }
    if (std::string_view(report.code) == "utf-16") {
        describeUtf16(bytes, report.settings);
        return report;
    }
    for (const SettingField& field : settingFields) {
        report.settings.push_back(describe(settings, field, unreadable));
        // What a second block holds for the setting, which the plug-in leaves out.
        const tinyxml2::XMLText* ignored = second != nullptr ? settingText(settingElement(second, field.element))
                                                             : nullptr;
        const std::string_view held = ignored != nullptr && ignored->Value() != nullptr ? trimmed(ignored->Value())
                                                                                         : std::string_view{};
        if (!held.empty()) {
            report.settings.back().reasons.push_back(
                {"second-settings", {"second-holds", {{"text", std::string(held)},
                                                      {"line", std::to_string(second->GetLineNum())}}}});
        }
    }
    return report;
}

}  // namespace

SettingsReport reportOnSettingsFile() {
    tinyxml2::XMLDocument document;
    std::string bytes;
    const tinyxml2::XMLError result = readSettingsFile(document, bytes);
    return describeFile(document, result, bytes);
}

SettingsReport readAndReportOnSettingsFile() {
    tinyxml2::XMLDocument document;
    std::string bytes;
    const tinyxml2::XMLError result = readSettingsFile(document, bytes);
    storeSettings(document);
    return describeFile(document, result, bytes);
}
