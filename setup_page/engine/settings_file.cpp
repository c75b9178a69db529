#include "setup_page/engine/settings_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "settings/number_forms.h"
#include "setup_page/engine/keys.h"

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

namespace {

std::string element(const char* name, const std::string& text) {
    return std::string("  <") + name + ">" + text + "</" + name + ">";
}

// `text` as character data: the markup's own characters as references, so
// that the parser gives back exactly `text`.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

// The comment after the key's element: the key's name, or that it is none.
std::string keyComment(std::int32_t key) {
    const std::string name = keyName(key);
    return name.empty() ? "  <!-- not a key: holding it shows nothing -->\n" : "  <!-- " + name + " -->\n";
}

// The file, with `typed`'s element (where there is one) holding its text.
std::string fileText(const IndicatorSettings& values, const TypedText* typed) {
    // The sample's own head, its comment included, so that a saved file and
    // the shipped one explain the settings in the same words.
    std::string text =
#include "sample_head.inc"
        ;
    text += "<SETTINGS>\n";
    for (const SettingField& field : settingFields) {
        const bool isTyped = typed != nullptr && typed->element == field.element;
        if (field.form == SettingForm::integer) {
            // A typed key is named as the plug-in reads it from the text.
            const std::int32_t key =
                isTyped ? parseIntegerForm(typed->text).value_or(0) : values.*field.integer;
            text += element(field.element, isTyped ? escaped(typed->text) : keyCodeText(key));
            text += keyComment(key);
        } else {
            text += element(field.element,
                            isTyped ? escaped(typed->text) : shortestFloatText(values.*field.decimal)) + "\n";
        }
    }
    text += "</SETTINGS>\n";
    return text;
}

}  // namespace

std::string settingsFileText(const IndicatorSettings& values) {
    return fileText(values, nullptr);
}

std::optional<std::string> settingsFileText(const IndicatorSettings& values, const TypedText& typed) {
    const bool known = std::ranges::any_of(settingFields, [&](const SettingField& field) {
        return typed.element == field.element;
    });
    if (!known) return std::nullopt;
    return fileText(values, &typed);
}
