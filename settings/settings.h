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

// Zero until loadSettings stores the file's values; never range-checked.
extern IndicatorSettings indicatorSettings;

// Reads "Tallowmark.xml" from the current directory and stores the five values,
// each right after its own conversion. A value that cannot be had (no file, no
// element, no text, no number, out of range) leaves its field 0. Throws nothing.
void loadSettings();
