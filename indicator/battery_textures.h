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

// Creates the eleven textures from 05 to 100, stores their ids and makes the
// 100 image current. Runs once, before the first draw.
void loadBatteryTextures();
