// The settings file "Tallowmark.xml": the show key and the image geometry.
#pragma once

#include <cstdint>

struct IndicatorSettings {
    std::int32_t showIndicatorKey = 0;  // Windows virtual-key code
    float sizeX = 0.0f;                 // image width, fraction of the screen width
    float sizeY = 0.0f;                 // image height, fraction of the screen
    float posX = 0.0f;                  // image centre, fraction of the screen width
    float posY = 0.0f;                  // image centre, fraction of the screen height
};

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
class XMLText;
}  // namespace tinyxml2

// How a setting's text becomes its value.
enum class SettingForm : std::uint8_t {
    integer,  // C's integer forms: decimal, 0x hexadecimal, leading-0 octal
    decimal,  // a decimal number with a full stop
};

// What a setting's value is to the image.
enum class SettingRole : std::uint8_t {
    key,       // the key that shows it
    size,      // a side of the image; 0 or less draws nothing
    position,  // where its centre lies on the screen, 0 to 1
};

// One setting: its element inside <SETTINGS>, the member of IndicatorSettings
// that stores it (named as the setup page names it), its form and its role.
struct SettingField {
    const char* element;
    const char* member;
    SettingForm form;
    SettingRole role;
    std::int32_t IndicatorSettings::*integer;  // for SettingForm::integer, else null
    float IndicatorSettings::*decimal;         // for SettingForm::decimal, else null
};

// The settings, in the order the reader stores them and the file lists them.
// Every reader, writer and report of the file goes by this table.
inline constexpr SettingField settingFields[] = {
    {"SHOW_INDICATOR_KEY", "showIndicatorKey", SettingForm::integer, SettingRole::key,
     &IndicatorSettings::showIndicatorKey, nullptr},
    {"SIZE_X", "sizeX", SettingForm::decimal, SettingRole::size, nullptr, &IndicatorSettings::sizeX},
    {"SIZE_Y", "sizeY", SettingForm::decimal, SettingRole::size, nullptr, &IndicatorSettings::sizeY},
    {"POS_X", "posX", SettingForm::decimal, SettingRole::position, nullptr, &IndicatorSettings::posX},
    {"POS_Y", "posY", SettingForm::decimal, SettingRole::position, nullptr, &IndicatorSettings::posY},
};

// Each setting stores its value in the member its form names, and only there.
static_assert([] {
    for (const SettingField& field : settingFields) {
        if ((field.form == SettingForm::integer) != (field.integer != nullptr)) return false;
        if ((field.form == SettingForm::decimal) != (field.decimal != nullptr)) return false;
    }
    return true;
}());

// The settings file's name, in the current directory.
inline constexpr const char* settingsFileName = "Tallowmark.xml";

// Zero until loadSettings stores the file's values; never range-checked.
extern IndicatorSettings indicatorSettings;

// The element the reader takes the values from: the document's first
// <SETTINGS> element at the top level; null when there is none.
const tinyxml2::XMLElement* settingsBlock(const tinyxml2::XMLDocument& document);

// The element the reader takes a value from: the first child element `name`
// of `parent`; null when there is none or `parent` is null.
const tinyxml2::XMLElement* settingElement(const tinyxml2::XMLElement* parent, const char* name);

// The text the reader converts: the element's first child when that is
// character data (plain or CDATA); null otherwise, so that a value behind a
// comment or a child element is not read. (tinyxml2's GetText would skip
// comments.) Null for a null element.
const tinyxml2::XMLText* settingText(const tinyxml2::XMLElement* element);

// Stores the five values found in a parsed settings document, in file order,
// each right after its own conversion; a value that cannot be had stores 0.
// The document may be empty or hold what a failed parse left. Throws nothing
// but std::bad_alloc.
void storeSettings(const tinyxml2::XMLDocument& document);

// Reads "Tallowmark.xml" from the current directory and stores the five values,
// each right after its own conversion. A value that cannot be had (no file, no
// element, no text, no number, out of range) leaves its field 0. Throws nothing.
void loadSettings();
