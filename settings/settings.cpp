#include "settings/settings.h"

#include <string>

#include <tinyxml2.h>

#include "settings/number_forms.h"

constinit IndicatorSettings indicatorSettings;

const tinyxml2::XMLElement* settingsBlock(const tinyxml2::XMLDocument& document) {
    return document.FirstChildElement("SETTINGS");
}

const tinyxml2::XMLElement* settingElement(const tinyxml2::XMLElement* parent, const char* name) {
    return parent != nullptr ? parent->FirstChildElement(name) : nullptr;
}

const tinyxml2::XMLText* settingText(const tinyxml2::XMLElement* element) {
    const tinyxml2::XMLNode* first = element != nullptr ? element->FirstChild() : nullptr;
    return first != nullptr ? first->ToText() : nullptr;
}

namespace {

// The text of setting `name` under `parent`, copied; empty when there is none.
std::string childText(const tinyxml2::XMLElement* parent, const char* name) {
    const tinyxml2::XMLText* text = settingText(settingElement(parent, name));
    const char* value = text != nullptr ? text->Value() : nullptr;
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

void storeSettings(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* settings = settingsBlock(document);
    for (const SettingField& field : settingFields) {
        const std::string text = childText(settings, field.element);
        if (field.form == SettingForm::integer) {
            indicatorSettings.*field.integer = parseIntegerForm(text).value_or(0);
        } else {
            indicatorSettings.*field.decimal = parseFloatForm(text).value_or(0.0f);
        }
    }
}

void loadSettings() {
    // Runs on the host's script thread inside the game: nothing may escape.
    // A value that cannot be had stays 0; the others are still read.
    try {
        tinyxml2::XMLDocument document;
        // The parse result is not needed: on an error the tree holds what was
        // complete before it, and every look-up copes with what is missing.
        document.LoadFile(settingsFileName);
        storeSettings(document);
    } catch (...) {
        // Only running out of memory can get here; the fields keep what was stored.
    }
}
