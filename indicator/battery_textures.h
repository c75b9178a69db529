// The eleven battery textures, created once at start-up from the folder
// "battery_textures" beside the plug-in library, each only if its file is an
// image the host can load: the host ends the game on one it cannot.
#pragma once

#include <cstdint>
#include <string>

// One image as the host holds it. Any id is the host's own and valid, so
// whether the image was created at all is a record of its own.
struct BatteryTexture {
    int id = 0;
    bool created = false;
};

struct BatteryTextureSet {
    // Ids exactly as createTexture returned them, one per image; not created
    // where the file was missing or not an image the host can load.
    BatteryTexture texture05;
    BatteryTexture texture10;
    BatteryTexture texture20;
    BatteryTexture texture30;
    BatteryTexture texture40;
    BatteryTexture texture50;
    BatteryTexture texture60;
    BatteryTexture texture70;
    BatteryTexture texture80;
    BatteryTexture texture90;
    BatteryTexture texture100;
    // The texture drawIndicator draws: texture100 once loaded.
    BatteryTexture currentTexture;
    // The percentage of the last choice. 100 matches currentTexture after
    // loading, so the first frame draws the 100 image without a new choice.
    std::uint8_t lastDrawnPercent = 100;
};

// The eleven images, from the emptiest to the fullest: each shows the charges
// above the one before it up to its own percentage; the last also shows every
// charge above it (255 is "no reading").
struct BatteryImage {
    std::uint8_t percent;
    BatteryTexture BatteryTextureSet::*texture;
    const char* path;  // relative to the plug-in's folder
};
inline constexpr BatteryImage batteryImages[] = {
    {5, &BatteryTextureSet::texture05, "battery_textures/battery-05.png"},
    {10, &BatteryTextureSet::texture10, "battery_textures/battery-10.png"},
    {20, &BatteryTextureSet::texture20, "battery_textures/battery-20.png"},
    {30, &BatteryTextureSet::texture30, "battery_textures/battery-30.png"},
    {40, &BatteryTextureSet::texture40, "battery_textures/battery-40.png"},
    {50, &BatteryTextureSet::texture50, "battery_textures/battery-50.png"},
    {60, &BatteryTextureSet::texture60, "battery_textures/battery-60.png"},
    {70, &BatteryTextureSet::texture70, "battery_textures/battery-70.png"},
    {80, &BatteryTextureSet::texture80, "battery_textures/battery-80.png"},
    {90, &BatteryTextureSet::texture90, "battery_textures/battery-90.png"},
    {100, &BatteryTextureSet::texture100, "battery_textures/battery-100.png"},
};

extern BatteryTextureSet batteryTextureSet;

// The plug-in's folder with its trailing backslash; empty until found.
extern std::string cachedPluginDirectory;

// The folder of the plug-in library, ending with a backslash (the whole module
// name if it has none). Queries Windows only while the cache is empty; an
// empty result is not cached, so the next call asks again.
std::string pluginDirectory();

// Joins the plug-in folder and `relativePath` by plain concatenation and, if
// the file there is an image the host can load (imageFileLoadable), creates a
// texture of it; createTexture's id is kept unexamined. Otherwise the host is
// not asked and the result says so.
BatteryTexture createTextureFromPluginFolder(std::string relativePath);

// Creates the eleven textures in the order of batteryImages, stores them and
// makes the 100 image current. Runs once, before the first draw.
void loadBatteryTextures();
