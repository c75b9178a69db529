// The simulated game: the plug-in's own code behind the native substitute,
// with a 60 fps clock, a show key held for a chosen time, a chosen battery
// charge, textures loaded from the PNG files the plug-in asks for, and draw
// requests rendered onto a screen image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/png/png_image.h"

struct SimulatedGame {
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::uint8_t chargePercent = 47;
    double keyHeldSeconds = 1.0;
    // Moments after the key's release at which the screen is captured.
    std::vector<double> moments = {0.0, 1.0, 2.25, 2.75, 3.0};
    // Unix folder that holds battery_textures/; the plug-in sees it as a
    // Windows module path with backslashes.
    std::string pluginFolder;
    // "Tallowmark.xml" to read; the run copies it into a folder of its own
    // and makes that the current directory.
    std::string settingsFile;
    // Screen background, scaled to the screen; empty for the built-in one.
    RgbaImage background;
};

struct FrameRecord {
    double secondsAfterRelease;
    bool keyDown;
    bool drawn;
    int textureId;
    float alpha;
};

struct Capture {
    double moment;
    std::size_t frameIndex;  // into SimulatedGameResult::frames
    FrameRecord frame;
    RgbaImage screen;
};

struct SimulatedGameResult {
    std::vector<FrameRecord> frames;
    std::vector<Capture> captures;
    std::vector<std::string> texturePaths;  // as the plug-in asked for them
    std::vector<bool> textureLoaded;
    float aspectRatio = 0;
    // Where the last request put the image on the screen, in pixels.
    float boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
};

// Loads the plug-in afresh (library entry, then the registered script) and
// runs it until the last moment has been captured.
SimulatedGameResult playSimulatedGame(const SimulatedGame& setup);

// The neutral background used when none is given: sky, skyline and street.
RgbaImage builtInBackground(int width, int height);

// Scales `image` to `width` x `height` (area average when shrinking, bilinear when growing).
RgbaImage scaled(const RgbaImage& image, int width, int height);
