#include "settings/settings.h"

#include <string>

#include <tinyxml2.h>

#include "settings/number_forms.h"

constinit IndicatorSettings indicatorSettings;

namespace {

// The text of the first child element `name` of `parent`, copied; empty when
// there is no such element or it has no text. The text is the element's first
// child when that is character data (plain or CDATA): a value behind a comment
// or a child element is not read. (tinyxml2's GetText would skip comments.)
std::string childText(const tinyxml2::XMLElement* parent, const char* name) {
    if (parent == nullptr) return {};
    const tinyxml2::XMLElement* element = parent->FirstChildElement(name);
    if (element == nullptr) return {};
    const tinyxml2::XMLNode* first = element->FirstChild();
    const tinyxml2::XMLText* text = first != nullptr ? first->ToText() : nullptr;
    const char* value = text != nullptr ? text->Value() : nullptr;
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

void storeSettings(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* settings = document.FirstChildElement("SETTINGS");
    IndicatorSettings& s = indicatorSettings;
    s.showIndicatorKey = parseIntegerForm(childText(settings, "SHOW_INDICATOR_KEY")).value_or(0);
    s.sizeX = parseFloatForm(childText(settings, "SIZE_X")).value_or(0.0f);
    s.sizeY = parseFloatForm(childText(settings, "SIZE_Y")).value_or(0.0f);
    s.posX = parseFloatForm(childText(settings, "POS_X")).value_or(0.0f);
    s.posY = parseFloatForm(childText(settings, "POS_Y")).value_or(0.0f);
}

void loadSettings() {
    // Runs on the host's script thread inside the game: nothing may escape.
    // A value that cannot be had stays 0; the others are still read.
    try {
        tinyxml2::XMLDocument document;
        // The parse result is not needed: on an error the tree holds what was
        // complete before it, and every look-up copes with what is missing.
        document.LoadFile("Tallowmark.xml");
        storeSettings(document);
    } catch (...) {
        // Only running out of memory can get here; the fields keep what was stored.
    }
}
