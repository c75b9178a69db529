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
}

// Zero until loadSettings stores the file's values; never range-checked.
extern IndicatorSettings indicatorSettings;

// Stores the five values found in a parsed settings document, in file order,
// each right after its own conversion; a value that cannot be had stores 0.
// The document may be empty or hold what a failed parse left. Throws nothing
// but std::bad_alloc.
void storeSettings(const tinyxml2::XMLDocument& document);

// Reads "Tallowmark.xml" from the current directory and stores the five values,
// each right after its own conversion. A value that cannot be had (no file, no
// element, no text, no number, out of range) leaves its field 0. Throws nothing.
void loadSettings();
