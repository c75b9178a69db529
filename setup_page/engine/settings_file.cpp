#include "setup_page/engine/settings_file.h"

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

}  // namespace

std::string settingsFileText(const IndicatorSettings& values) {
    // The sample's own head, its comment included, so that a saved file and
    // the shipped one explain the settings in the same words.
    std::string text =
#include "sample_head.inc"
        ;
    text += "<SETTINGS>\n";
    for (const SettingField& field : settingFields) {
        if (field.form == SettingForm::integer) {
            const std::int32_t key = values.*field.integer;
            const std::string name = keyName(key);
            text += element(field.element, keyCodeText(key));
            text += name.empty() ? "  <!-- not a key: holding it shows nothing -->\n" : "  <!-- " + name + " -->\n";
        } else {
            text += element(field.element, shortestFloatText(values.*field.decimal)) + "\n";
        }
    }
    text += "</SETTINGS>\n";
    return text;
}
