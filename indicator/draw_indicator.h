// Choosing the battery image for the current charge and drawing it.
#pragma once

#include <cstdint>

// Battery charge in per cent as Windows last reported it (0 to 100, 255 for no
// reading), the charge drawIndicator shows. 100 until the first successful
// sample; written only by the indicator loop.
extern std::uint8_t batteryPercent;

// Returns the texture id for `percent` by bands (91 and above: 100 image,
// 81-90: 90, ..., 6-10: 10, 1-5: 05; 0 keeps the present image), and records
// the choice. A percentage equal to the last one returns the present id.
int selectBatteryTexture(std::uint8_t percent);

// Queries the screen aspect ratio and issues one drawTexture for the image of
// batteryPercent with the settings' geometry and `opacity`, unclamped.
// Needs loadBatteryTextures to have run.
void drawIndicator(float opacity);
