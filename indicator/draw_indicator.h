// Choosing the battery image for the current charge and drawing it.
#pragma once

#include <cstdint>

#include "indicator/battery_textures.h"

// Battery charge in per cent as Windows last reported it (0 to 100, 255 for no
// reading), the charge drawIndicator shows. 100 until the first successful
// sample; written only by the indicator loop.
extern std::uint8_t batteryPercent;

// Returns the texture for `percent` by bands (91 and above: 100 image,
// 81-90: 90, ..., 6-10: 10, 1-5: 05; 0 keeps the present image), created or
// not, and records the choice. A percentage equal to the last one returns the
// present texture.
const BatteryTexture& selectBatteryTexture(std::uint8_t percent);

// For the image of batteryPercent, if it was created: queries the screen
// aspect ratio and issues one drawTexture with the settings' geometry and
// `opacity`, unclamped. Without that image it asks the host nothing.
// Needs loadBatteryTextures to have run.
void drawIndicator(float opacity);
