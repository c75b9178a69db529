// Recording substitutes for the eight host operations, the four Windows
// functions and the plug-in's module handle. Tests script what they return
// through `fake::host` and read back every call in order.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/script_hook.h"

namespace fake {

struct DrawCall {
    int id, instance, level, timeMs;
    float sizeX, sizeY, centreX, centreY, posX, posY, rotation, aspectRatio;
    float red, green, blue, alpha;
};

struct Host {
    // Every call by name, in order ("GetTickCount", "drawTexture", ...).
    std::vector<std::string> calls;

    // GetTickCount pops `scriptedTicks` first, then returns `tick`.
    std::deque<DWORD> scriptedTicks;
    DWORD tick = 0;

    SHORT keyState = 0;
    std::vector<int> polledKeys;

    BOOL powerResult = 1;
    BYTE powerPercent = 100;

    // What GetModuleFileNameA writes, truncated as Windows truncates it.
    std::string moduleFileName = "C:\\Games\\GTAV\\Tallowmark.asi";
    std::vector<HMODULE> moduleQueries;

    // createTexture returns textureIdFor(path) and records the path.
    std::function<int(const std::string&)> textureIdFor;
    std::vector<std::string> texturePaths;

    std::vector<UINT64> nativeInits;
    std::vector<UINT64> nativePushes;
    UINT64 resultSlots[3] = {};
    std::vector<DrawCall> draws;

    std::vector<std::pair<HMODULE, void (*)()>> registrations;
    std::vector<void (*)()> unregistrations;

    // scriptWait calls onFrame(pass) and ends the run once `passBudget` passes are done.
    int passes = 0;
    int passBudget = 0;
    std::function<void(int pass)> onFrame;
};

extern Host host;

// The handle pluginModule() returns: distinct from the game's (null) handle.
HMODULE pluginModuleHandle();

// Puts every substitute back to its starting state.
void reset();

// Makes nativeCall's first slot carry `ratio` in its low four bytes and
// unrelated bits in the high four, so that a wrong read shows.
void setAspectRatio(float ratio);

// Calls `entry` (which never returns) and ends it after `passes` loop passes.
void runPasses(int passes, void (*entry)());

}  // namespace fake
