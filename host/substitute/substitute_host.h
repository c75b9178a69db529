// The native substitute of the plug-in's whole outside world: the eight host
// operations, the image file check, the four Windows functions and the
// plug-in's module handle.
// It answers from values set through the control functions below and records
// every call, for the tests, the simulated game and the benchmark alike.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/script_hook.h"

namespace substitute {

struct DrawCall {
    int id, instance, level, timeMs;
    float sizeX, sizeY, centreX, centreY, posX, posY, rotation, aspectRatio;
    float red, green, blue, alpha;
};

struct ModuleQuery {
    HMODULE module;
    DWORD size;
};

// What the plug-in called, in order. Only `frames` is kept while recording is off.
struct Record {
    std::vector<std::string> calls;  // by name: "GetTickCount", "drawTexture", ...
    std::vector<int> polledKeys;
    std::vector<ModuleQuery> moduleQueries;
    std::vector<std::string> imageChecks;  // paths imageFileLoadable was asked about
    std::vector<std::string> texturePaths;
    std::vector<UINT64> nativeInits;
    std::vector<UINT64> nativePushes;
    std::vector<DrawCall> draws;
    std::vector<std::pair<HMODULE, void (*)()>> registrations;
    std::vector<void (*)()> unregistrations;
    int frames = 0;  // scriptWait calls
};

extern Record record;

// Puts the substitute back as a new process finds it (the plug-in's own
// values are put back beside them, by plugin/library_reload.h):
//   tick 0, key up, power sample succeeding at 100 %, aspect ratio 16:9,
//   module "C:\Games\GTAV\Tallowmark.asi", every image file sound,
//   texture ids 1000, 1001, ..., no frame limit, recording on.
void startAfresh();

// GetTickCount returns the queued ticks one per call, then `tick` for good.
void setTick(DWORD tick);
void queueTicks(std::initializer_list<DWORD> ticks);

// GetAsyncKeyState's answer for any key.
void setKeyState(SHORT state);

// GetSystemPowerStatus's result and BatteryLifePercent; the other fields of
// the record hold a marker byte, so that only the charge can matter.
void setPowerStatus(BOOL result, BYTE percent);

// nativeCall's first result slot: `ratio` in its low four bytes, unrelated bits
// in its high four, so that reading more than the float shows.
void setAspectRatio(float ratio);

// What GetModuleFileNameA writes, truncated as Windows truncates it.
void setModuleFileName(std::string name);
// Makes GetModuleFileNameA fail: it returns 0 and writes nothing at all.
void setModuleFileNameFails();

// imageFileLoadable's answer for `path`: every path is a sound image unless
// set here. Like the real host, createTexture ends the process (the message
// on standard error, exit code gameEndedExitCode) when given a path set to
// false.
void setImageFileLoadable(std::string path, bool loadable);
inline constexpr int gameEndedExitCode = 3;

// createTexture returns textureIdFor(path).
void setTextureIds(std::function<int(const std::string& path)> textureIdFor);

// Called by every scriptWait with the number of frames so far, before the
// frame limit is checked: the place to change the tick or the key between frames.
void onFrame(std::function<void(int frame)> callback);

// The scriptWait that completes frame `frames` ends the run (see runScript).
void stopAfterFrames(int frames);

// Calls `script`, which never returns by itself, until the frame limit ends it.
void runScript(void (*script)());
// stopAfterFrames(frames), then runScript(script).
void runFrames(int frames, void (*script)());

// The script that the plug-in registered last, or null.
void (*registeredScript())();

// Off: nothing is recorded and no call allocates (frames are still counted).
void setRecording(bool on);

// The handle pluginModule() returns: distinct from the game's (null) handle.
HMODULE pluginModuleHandle();

}  // namespace substitute
