// The eleven battery textures, created once at start-up from the folder
// "battery_textures" beside the plug-in library.
#pragma once

#include <cstdint>
#include <string>

struct BatteryTextureSet {
    // Ids exactly as createTexture returned them, one per image.
    int textureId05 = 0;
    int textureId10 = 0;
    int textureId20 = 0;
    int textureId30 = 0;
    int textureId40 = 0;
    int textureId50 = 0;
    int textureId60 = 0;
    int textureId70 = 0;
    int textureId80 = 0;
    int textureId90 = 0;
    int textureId100 = 0;
    // The id drawIndicator draws: textureId100 once loaded.
    int currentTextureId = 0;
    // The percentage of the last choice. 100 matches currentTextureId after
    // loading, so the first frame draws the 100 image without a new choice.
    std::uint8_t lastDrawnPercent = 100;
};

// The eleven images, from the emptiest to the fullest: each shows the charges
// above the one before it up to its own percentage; the last also shows every
// charge above it (255 is "no reading").
struct BatteryImage {
    std::uint8_t percent;
    int BatteryTextureSet::*textureId;
    const char* path;  // relative to the plug-in's folder
};
inline constexpr BatteryImage batteryImages[] = {
    {5, &BatteryTextureSet::textureId05, "battery_textures/battery-05.png"},
    {10, &BatteryTextureSet::textureId10, "battery_textures/battery-10.png"},
    {20, &BatteryTextureSet::textureId20, "battery_textures/battery-20.png"},
    {30, &BatteryTextureSet::textureId30, "battery_textures/battery-30.png"},
    {40, &BatteryTextureSet::textureId40, "battery_textures/battery-40.png"},
    {50, &BatteryTextureSet::textureId50, "battery_textures/battery-50.png"},
    {60, &BatteryTextureSet::textureId60, "battery_textures/battery-60.png"},
    {70, &BatteryTextureSet::textureId70, "battery_textures/battery-70.png"},
    {80, &BatteryTextureSet::textureId80, "battery_textures/battery-80.png"},
    {90, &BatteryTextureSet::textureId90, "battery_textures/battery-90.png"},
    {100, &BatteryTextureSet::textureId100, "battery_textures/battery-100.png"},
};

extern BatteryTextureSet batteryTextureSet;

// The plug-in's folder with its trailing backslash; empty until found.
extern std::string cachedPluginDirectory;

// The folder of the plug-in library, ending with a backslash (the whole module
// name if it has none). Queries Windows only while the cache is empty; an
// empty result is not cached, so the next call asks again.
std::string pluginDirectory();

// Creates a texture from the plug-in folder joined with `relativePath` by plain
// concatenation, and returns createTexture's id unexamined.
int createTextureFromPluginFolder(std::string relativePath);

// Creates the eleven textures in the order of batteryImages, stores their ids
// and makes the 100 image current. Runs once, before the first draw.
void loadBatteryTextures();
