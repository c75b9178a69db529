#include "settings/settings_report.h"

#include <bit>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include <tinyxml2.h>

#include "settings/number_forms.h"

namespace {

struct Reason {
    const char* code;
    std::string message;
};

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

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
    const std::size_t length = integerFormLength(text);
    const std::string_view number = trimmed(text.substr(0, length));
    if (!value) {
        if (length == 0) {
            reasons.push_back({"no-digits", "No number: the key is a Windows key code such as 0x72 (F3), so it "
                                            "reads as 0."});
        } else {
            reasons.push_back({"out-of-range", quoted(number) + " is outside the range of a key code, so it reads "
                                                                "as 0."});
        }
        return;
    }
    std::string_view digits = number;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    const bool hex = digits.size() > 1 && (digits[1] == 'x' || digits[1] == 'X');
    if (!hex && digits.size() > 1 && digits.front() == '0') {
        reasons.push_back({"octal", "A leading 0 means octal: " + quoted(number) + " is " + std::to_string(*value) +
                                        ". Write it without the 0, or in hexadecimal after 0x."});
    }
    const std::string_view rest = trimmed(text.substr(length));
    if (!rest.empty()) {
        if (!hex && digits == "0" && isDigit(rest.front())) {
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

void reasonsForNumber(const char* name, std::string_view text, std::vector<Reason>& reasons) {
    const std::optional<float> value = parseFloatForm(text);
    const std::size_t length = floatFormLength(text);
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
    const std::string_view field = name;
    if (field.rfind("SIZE", 0) == 0 && *value <= 0.0f) {
        reasons.push_back({"no-size", "A size of 0 or less: the image has no area and nothing shows."});
    }
    if (field.rfind("POS", 0) == 0 && (*value < 0.0f || *value > 1.0f)) {
        reasons.push_back({"off-screen", "Outside 0 to 1: the image's centre lies off the screen."});
    }
}

// What the reader finds for `name` under `settings`, and why it reads 0 or
// something surprising. The same look-ups as the reader: the first such
// element, whose first child must be text.
void describe(std::string& out, const tinyxml2::XMLElement* settings, const char* name, bool isKey) {
    std::vector<Reason> reasons;
    bool found = false;
    std::string text;
    const tinyxml2::XMLElement* element = settings != nullptr ? settings->FirstChildElement(name) : nullptr;
    if (settings == nullptr) {
        reasons.push_back({"no-settings", "There is no <SETTINGS> element at the top of the file, so every value "
                                          "reads as 0."});
    } else if (element == nullptr) {
        reasons.push_back({"no-element", std::string("No <") + name + "> inside <SETTINGS> (names are "
                                                                       "case-sensitive), so it reads as 0."});
    } else {
        found = true;
        const tinyxml2::XMLNode* first = element->FirstChild();
        const tinyxml2::XMLText* textNode = first != nullptr ? first->ToText() : nullptr;
        if (first == nullptr) {
            reasons.push_back({"empty", "The element is empty, so it reads as 0."});
        } else if (textNode == nullptr) {
            const bool comment = first->ToComment() != nullptr;
            reasons.push_back({comment ? "comment-first" : "element-first",
                               std::string(comment ? "A comment" : "An element") +
                                   " comes before the value: only text that comes first is read, so it reads "
                                   "as 0. Put the number first."});
        } else {
            text = textNode->Value() != nullptr ? textNode->Value() : "";
            if (trimmed(text).empty()) {
                reasons.push_back({"no-digits", "No text, so it reads as 0."});
            } else if (isKey) {
                reasonsForKey(text, reasons);
            } else {
                reasonsForNumber(name, text, reasons);
            }
        }
    }
    out += "{\"name\":";
    appendJsonString(out, name);
    out += found ? ",\"found\":true,\"text\":" : ",\"found\":false,\"text\":";
    appendJsonString(out, text);
    out += ",\"reasons\":[";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        out += i == 0 ? "{\"code\":" : ",{\"code\":";
        appendJsonString(out, reasons[i].code);
        out += ",\"message\":";
        appendJsonString(out, reasons[i].message);
        out += '}';
    }
    out += "]}";
}

std::string reportText;
std::string fileText;

}  // namespace

const char* settingsReport() {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError result = document.LoadFile("Tallowmark.xml");
    reportText = "{\"file\":{\"status\":";
    if (result == tinyxml2::XML_ERROR_FILE_NOT_FOUND || result == tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED ||
        result == tinyxml2::XML_ERROR_FILE_READ_ERROR) {
        appendJsonString(reportText, "missing");
        reportText += ",\"message\":";
        appendJsonString(reportText, "No Tallowmark.xml in the game's working directory: every value reads as 0.");
    } else if (result != tinyxml2::XML_SUCCESS) {
        appendJsonString(reportText, "damaged");
        reportText += ",\"message\":";
        appendJsonString(reportText, std::string("The file is not well-formed XML (") + document.ErrorStr() +
                                         "). What comes before the fault is still read.");
    } else {
        appendJsonString(reportText, "ok");
        reportText += ",\"message\":\"\"";
    }
    reportText += "},\"settings\":[";
    const tinyxml2::XMLElement* settings = document.FirstChildElement("SETTINGS");
    describe(reportText, settings, "SHOW_INDICATOR_KEY", true);
    for (const char* name : {"SIZE_X", "SIZE_Y", "POS_X", "POS_Y"}) {
        reportText += ',';
        describe(reportText, settings, name, false);
    }
    reportText += "]}";
    return reportText.c_str();
}

const char* keyName(std::int32_t key) {
    static char letter[2];
    static char function[4];
    static char numpad[10];
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        letter[0] = static_cast<char>(key);
        return letter;
    }
    if (key >= 0x70 && key <= 0x87) {
        std::snprintf(function, sizeof function, "F%d", key - 0x70 + 1);
        return function;
    }
    if (key >= 0x60 && key <= 0x69) {
        std::snprintf(numpad, sizeof numpad, "Numpad %d", key - 0x60);
        return numpad;
    }
    switch (key) {
        case 0x01: return "Left mouse button";
        case 0x02: return "Right mouse button";
        case 0x04: return "Middle mouse button";
        case 0x05: return "Mouse button 4";
        case 0x06: return "Mouse button 5";
        case 0x08: return "Backspace";
        case 0x09: return "Tab";
        case 0x0C: return "Clear";
        case 0x0D: return "Enter";
        case 0x10: return "Shift";
        case 0x11: return "Ctrl";
        case 0x12: return "Alt";
        case 0x13: return "Pause";
        case 0x14: return "Caps Lock";
        case 0x1B: return "Esc";
        case 0x20: return "Space";
        case 0x21: return "Page Up";
        case 0x22: return "Page Down";
        case 0x23: return "End";
        case 0x24: return "Home";
        case 0x25: return "Left arrow";
        case 0x26: return "Up arrow";
        case 0x27: return "Right arrow";
        case 0x28: return "Down arrow";
        case 0x2C: return "Print Screen";
        case 0x2D: return "Insert";
        case 0x2E: return "Delete";
        case 0x5B: return "Left Windows";
        case 0x5C: return "Right Windows";
        case 0x5D: return "Menu";
        case 0x6A: return "Numpad *";
        case 0x6B: return "Numpad +";
        case 0x6D: return "Numpad -";
        case 0x6E: return "Numpad .";
        case 0x6F: return "Numpad /";
        case 0x90: return "Num Lock";
        case 0x91: return "Scroll Lock";
        case 0xA0: return "Left Shift";
        case 0xA1: return "Right Shift";
        case 0xA2: return "Left Ctrl";
        case 0xA3: return "Right Ctrl";
        case 0xA4: return "Left Alt";
        case 0xA5: return "Right Alt";
        case 0xBA: return ";";
        case 0xBB: return "=";
        case 0xBC: return ",";
        case 0xBD: return "-";
        case 0xBE: return ".";
        case 0xBF: return "/";
        case 0xC0: return "`";
        case 0xDB: return "[";
        case 0xDC: return "\\";
        case 0xDD: return "]";
        case 0xDE: return "'";
        default: return "";
    }
}

std::string shortestFloatText(float value) {
    // Printed at increasing precision until the reader's own conversion gives
    // back the same bits; nine significant digits always do.
    char text[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const std::optional<float> back = parseFloatForm(text);
        if (back && std::bit_cast<std::uint32_t>(*back) == std::bit_cast<std::uint32_t>(value)) break;
    }
    return text;
}

const char* settingsFileText(std::int32_t key, float sizeX, float sizeY, float posX, float posY) {
    char keyText[16];
    std::snprintf(keyText, sizeof keyText, key < 0 ? "-0x%X" : "0x%X",
                  static_cast<unsigned>(key < 0 ? -static_cast<std::int64_t>(key) : key));
    const std::string name = keyName(key);
    fileText = R"(<?xml version="1.0" encoding="UTF-8"?>
<!--
  Tallowmark settings, written by Tallowmark-setup.html. Keep this file in
  the game's working directory: the folder that holds GTA5.exe, for a normal
  launch.

  SHOW_INDICATOR_KEY  Windows virtual-key code of the key that shows the
                      battery while held: hexadecimal after 0x (0x72 is F3).
  SIZE_X, SIZE_Y      width and height of the image. Decimal numbers with a
                      full stop (0.05, never 0,05). SIZE_X is a fraction of the
                      screen width; SIZE_Y a fraction of the screen height that
                      the game scales by the aspect ratio.
  POS_X, POS_Y        where the image's centre sits: 0.0 is the left or top
                      edge, 1.0 the right or bottom edge.

  Changes take effect the next time the game starts.
-->
<SETTINGS>
  <SHOW_INDICATOR_KEY>)";
    fileText += keyText;
    fileText += "</SHOW_INDICATOR_KEY>";
    fileText += name.empty() ? "  <!-- names no key -->" : "  <!-- " + name + " -->";
    fileText += "\n  <SIZE_X>" + shortestFloatText(sizeX) + "</SIZE_X>\n";
    fileText += "  <SIZE_Y>" + shortestFloatText(sizeY) + "</SIZE_Y>\n";
    fileText += "  <POS_X>" + shortestFloatText(posX) + "</POS_X>\n";
    fileText += "  <POS_Y>" + shortestFloatText(posY) + "</POS_Y>\n";
    fileText += "</SETTINGS>\n";
    return fileText.c_str();
}
