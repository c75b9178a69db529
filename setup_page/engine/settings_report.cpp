#include "setup_page/engine/settings_report.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include <tinyxml2.h>

#include "settings/number_forms.h"
#include "settings/settings.h"
#include "setup_page/engine/keys.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void reasonsForKey(std::string_view text, std::vector<Reason>& reasons) {
    const std::optional<std::int32_t> value = parseIntegerForm(text);
    const IntegerScan scan = scanInteger(text);
    const std::string_view number = trimmed(text.substr(0, scan.end));
    if (!value) {
        if (scan.end == 0) {
            reasons.push_back({"no-digits", "No number: the key is a Windows key code such as 0x72 (F3), so it "
                                            "reads as 0."});
        } else {
            reasons.push_back({"out-of-range", quoted(number) + " is outside the range of a key code, so it reads "
                                                                "as 0."});
        }
        return;
    }
    // The scan counts the octal prefix's 0 among the digits: a lone "0" is
    // just zero, anything longer is a number the player may have meant in
    // decimal.
    if (scan.base == 8 && scan.digits.size() > 1) {
        reasons.push_back({"octal", "A leading 0 means octal: " + quoted(number) + " is " + std::to_string(*value) +
                                        ". Write it without the 0, or in hexadecimal after 0x."});
    }
    const std::string_view rest = trimmed(text.substr(scan.end));
    if (!rest.empty()) {
        if (scan.base == 8 && scan.digits == "0" && isDigit(rest.front())) {
            reasons.push_back({"octal", "A leading 0 means octal, and " + quoted(rest.substr(0, 1)) +
                                            " is no octal digit: the number ends before it and reads as 0."});
        } else {
            reasons.push_back({"ignored-text", "Only " + quoted(number) + " is read; " + quoted(rest) +
                                                   " after it is ignored."});
        }
    }
    if (keyName(*value)[0] == '\0') {
        reasons.push_back({"no-such-key", "Key code " + std::to_string(*value) + " names no key on a Windows "
                                                                                "keyboard or mouse."});
    }
}

void reasonsForNumber(std::string_view name, std::string_view text, std::vector<Reason>& reasons) {
    const std::optional<float> value = parseFloatForm(text);
    const std::size_t length = scanFloat(text).end;
    const std::string_view number = trimmed(text.substr(0, length));
    const std::string_view rest = trimmed(text.substr(length));
    if (!value) {
        if (length == 0) {
            reasons.push_back({"no-digits", "No number, so it reads as 0. Write a decimal number such as 0.05."});
        } else {
            reasons.push_back({"out-of-range", quoted(number) + " is too large or too close to 0 to be held, so it "
                                                                "reads as 0."});
        }
        return;
    }
    if (!rest.empty() && rest.front() == ',' && rest.size() > 1 && isDigit(rest[1])) {
        reasons.push_back({"decimal-comma", "A decimal comma: only " + quoted(number) +
                                                " is read. Write the number with a full stop, such as " +
                                                std::string(number) + "." + std::string(rest.substr(1)) + "."});
    } else if (!rest.empty()) {
        reasons.push_back({"ignored-text", "Only " + quoted(number) + " is read; " + quoted(rest) +
                                               " after it is ignored."});
    }
    if (name.starts_with("SIZE") && *value <= 0.0f) {
        reasons.push_back({"no-size", "A size of 0 or less: the image has no area and nothing shows."});
    }
    if (name.starts_with("POS") && (*value < 0.0f || *value > 1.0f)) {
        reasons.push_back({"off-screen", "Outside 0 to 1: the image's centre lies off the screen."});
    }
}

// What the reader finds for `name` under `settings`, through the reader's own
// look-ups, and why it reads 0 or something surprising.
// `unreadable` is the reason when the file cannot be read as text at all.
SettingReport describe(const tinyxml2::XMLElement* settings, const char* name, bool isKey, const char* unreadable) {
    SettingReport report;
    report.name = name;
    std::vector<Reason>& reasons = report.reasons;
    const tinyxml2::XMLElement* element = settingElement(settings, name);
    const tinyxml2::XMLText* text = settingText(element);
    if (settings == nullptr && unreadable != nullptr) {
        reasons.push_back({"file-unreadable", unreadable});
    } else if (settings == nullptr) {
        reasons.push_back({"no-settings", "There is no <SETTINGS> element at the top of the file, so every value "
                                          "reads as 0."});
    } else if (element == nullptr) {
        reasons.push_back({"no-element", std::string("No <") + name + "> inside <SETTINGS> (names are "
                                                                       "case-sensitive), so it reads as 0."});
    } else if (text == nullptr) {
        report.found = true;
        const tinyxml2::XMLNode* first = element->FirstChild();
        if (first == nullptr) {
            reasons.push_back({"empty", "The element is empty, so it reads as 0."});
        } else {
            const bool comment = first->ToComment() != nullptr;
            reasons.push_back({comment ? "comment-first" : "element-first",
                               std::string(comment ? "A comment" : "An element") +
                                   " comes before the value: only text that comes first is read, so it reads "
                                   "as 0. Put the number first."});
        }
    } else {
        report.found = true;
        report.text = text->Value() != nullptr ? text->Value() : "";
        if (trimmed(report.text).empty()) {
            reasons.push_back({"no-digits", "No text, so it reads as 0."});
        } else if (isKey) {
            reasonsForKey(report.text, reasons);
        } else {
            reasonsForNumber(name, report.text, reasons);
        }
    }
    return report;
}

}  // namespace

namespace {

// The file's bytes as the plug-in's reader would open them; empty when it
// cannot be opened (the report then says "missing" from the parser's answer).
std::string fileBytes(const char* name) {
    std::string bytes;
    if (std::FILE* file = std::fopen(name, "rb")) {
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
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

// Not a text file at all (an image, an archive, a program): a zero byte, or
// something other than '<' first after white space and a UTF-8 mark.
bool isNotText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return true;
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::string_view rest = trimmed(bytes);
    return !rest.empty() && rest.front() != '<';
}

}  // namespace

SettingsReport reportOnSettingsFile() {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError result = document.LoadFile(settingsFileName);
    SettingsReport report;
    const char* unreadable = nullptr;
    if (result == tinyxml2::XML_ERROR_FILE_NOT_FOUND || result == tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED ||
        result == tinyxml2::XML_ERROR_FILE_READ_ERROR) {
        report.status = report.code = "missing";
        report.message = "No Tallowmark.xml in the game's working directory: every value reads as 0.";
    } else if (result != tinyxml2::XML_SUCCESS) {
        report.status = "damaged";
        const std::string bytes = fileBytes(settingsFileName);
        if (isUtf16(bytes)) {
            report.code = "utf-16";
            report.message = "The file is saved as UTF-16 (Notepad calls it \"Unicode\"), which the plug-in cannot "
                             "read, so every value reads as 0. To mend it, save it again as UTF-8: in Notepad, Save "
                             "As, Encoding UTF-8.";
            unreadable = "The plug-in cannot read the file as it is saved (see above), so this reads as 0.";
        } else if (result == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) {
            report.code = "empty";
            report.message = "The file is empty, so every value reads as 0. Save a new one from this page.";
            unreadable = "The file is empty, so this reads as 0.";
        } else if (isNotText(bytes)) {
            report.code = "not-settings";
            report.message = "This is not a settings file: it holds no XML text, so every value reads as 0. Choose "
                             "Tallowmark.xml, or save a new one from this page.";
            unreadable = "This is not a settings file (see above), so this reads as 0.";
        } else {
            report.code = "damaged";
        }
    }
    const tinyxml2::XMLElement* settings = settingsBlock(document);
    if (std::string_view(report.code) == "damaged") {
        // The parser keeps only elements it saw end, so a fault inside the
        // <SETTINGS> block loses all of it.
        const std::string line = std::to_string(document.ErrorLineNum());
        report.message =
            settings != nullptr
                ? "The file stops being well-formed XML on line " + line + ", after the <SETTINGS> block: the "
                  "block is read, the rest is not."
                : "The file stops being well-formed XML on line " + line + ", before the <SETTINGS> block ends, so "
                  "the plug-in reads nothing from it and every value reads as 0. Check that every <NAME> has its "
                  "</NAME>, or save a new file from this page.";
        unreadable = "The <SETTINGS> block is broken (see above), so this reads as 0.";
    }
    const tinyxml2::XMLElement* second = settings != nullptr ? settings->NextSiblingElement("SETTINGS") : nullptr;
    if (second != nullptr && report.message.empty()) {
        report.code = "second-settings";
        const int first = settings->GetLineNum(), next = second->GetLineNum();
        report.message = first == next ? "Only the first <SETTINGS> block is read; the second one after it is "
                                         "ignored. Keep one block."
                                       : "Only the first <SETTINGS> block is read, the one on line " +
                                             std::to_string(first) + "; the one on line " + std::to_string(next) +
                                             " is ignored. Keep one block.";
    }
    for (const SettingField& field : settingFields) {
        report.settings.push_back(describe(settings, field.element, field.form == SettingForm::integer, unreadable));
    }
    return report;
}
