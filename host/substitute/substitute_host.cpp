#include "host/substitute/substitute_host.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <string_view>
#include <utility>

#include "host/image_check.h"
#include "host/plugin_module.h"

namespace substitute {

Record record;

namespace {

struct FrameLimitReached {};

struct Controls {
    std::deque<DWORD> queuedTicks;
    DWORD tick = 0;
    SHORT keyState = 0;
    BOOL powerResult = 1;
    BYTE powerPercent = 100;
    std::string moduleFileName = "C:\\Games\\GTAV\\Tallowmark.asi";
    bool moduleFileNameFails = false;
    // Looked up by view, so that a check allocates nothing.
    std::set<std::string, std::less<>> unloadableImages;
    std::function<int(const std::string&)> textureIdFor;  // empty: 1000, 1001, ...
    int texturesCreated = 0;
    std::function<void(int)> onFrame;
    int frameLimit = -1;
    bool recording = true;
    void (*registeredScript)() = nullptr;
    UINT64 resultSlots[3] = {};
};

Controls controls;

// Any address distinct from the null handle of the game's executable will do.
char pluginImage;

void note(const char* call) {
    if (controls.recording) record.calls.emplace_back(call);
}

}  // namespace

void startAfresh() {
    record = Record{};
    controls = Controls{};
    setAspectRatio(16.0f / 9.0f);
}

void setTick(DWORD tick) {
    controls.queuedTicks.clear();
    controls.tick = tick;
}

void queueTicks(std::initializer_list<DWORD> ticks) {
    controls.queuedTicks.insert(controls.queuedTicks.end(), ticks);
}

void setKeyState(SHORT state) {
    controls.keyState = state;
}

void setPowerStatus(BOOL result, BYTE percent) {
    controls.powerResult = result;
    controls.powerPercent = percent;
}

void setAspectRatio(float ratio) {
    controls.resultSlots[0] = 0xDEADBEEF00000000ull | std::bit_cast<std::uint32_t>(ratio);
}

void setModuleFileName(std::string name) {
    controls.moduleFileName = std::move(name);
    controls.moduleFileNameFails = false;
}

void setModuleFileNameFails() {
    controls.moduleFileNameFails = true;
}

void setImageFileLoadable(std::string path, bool loadable) {
    if (loadable) {
        controls.unloadableImages.erase(path);
    } else {
        controls.unloadableImages.insert(std::move(path));
    }
}

void setTextureIds(std::function<int(const std::string&)> textureIdFor) {
    controls.textureIdFor = std::move(textureIdFor);
}

void onFrame(std::function<void(int)> callback) {
    controls.onFrame = std::move(callback);
}

void stopAfterFrames(int frames) {
    controls.frameLimit = frames;
}

void runScript(void (*script)()) {
    try {
        script();
    } catch (const FrameLimitReached&) {
    }
}

void runFrames(int frames, void (*script)()) {
    stopAfterFrames(frames);
    runScript(script);
}

void (*registeredScript())() {
    return controls.registeredScript;
}

void setRecording(bool on) {
    controls.recording = on;
}

HMODULE pluginModuleHandle() {
    return reinterpret_cast<HMODULE>(&pluginImage);
}

}  // namespace substitute

using substitute::controls;
using substitute::note;
using substitute::record;

HMODULE pluginModule() {
    return substitute::pluginModuleHandle();
}

extern "C" {

DWORD WINAPI GetTickCount() {
    note("GetTickCount");
    if (!controls.queuedTicks.empty()) {
        controls.tick = controls.queuedTicks.front();
        controls.queuedTicks.pop_front();
    }
    return controls.tick;
}

SHORT WINAPI GetAsyncKeyState(int key) {
    note("GetAsyncKeyState");
    if (controls.recording) record.polledKeys.push_back(key);
    return controls.keyState;
}

BOOL WINAPI GetSystemPowerStatus(LPSYSTEM_POWER_STATUS status) {
    note("GetSystemPowerStatus");
    std::memset(status, 0x5A, sizeof *status);
    if (controls.powerResult) status->BatteryLifePercent = controls.powerPercent;
    return controls.powerResult;
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR name, DWORD size) {
    note("GetModuleFileNameA");
    if (controls.recording) record.moduleQueries.push_back({module, size});
    if (controls.moduleFileNameFails || size == 0) return 0;
    // As Windows does it: a name that does not fit is cut to size - 1
    // characters and a zero, and the call returns size.
    const std::size_t length = controls.moduleFileName.size();
    const std::size_t copied = std::min<std::size_t>(length, size - 1);
    std::memcpy(name, controls.moduleFileName.data(), copied);
    name[copied] = '\0';
    return length < size ? static_cast<DWORD>(length) : size;
}

void scriptRegister(HMODULE module, void (*script)()) {
    note("scriptRegister");
    if (controls.recording) record.registrations.emplace_back(module, script);
    controls.registeredScript = script;
}

void scriptUnregister(void (*script)()) {
    note("scriptUnregister");
    if (controls.recording) record.unregistrations.push_back(script);
    if (controls.registeredScript == script) controls.registeredScript = nullptr;
}

void scriptWait(DWORD ms) {
    note(ms == 0 ? "scriptWait(0)" : "scriptWait(nonzero)");
    ++record.frames;
    if (controls.onFrame) controls.onFrame(record.frames);
    if (controls.frameLimit >= 0 && record.frames >= controls.frameLimit) throw substitute::FrameLimitReached{};
}

int createTexture(const char* path) {
    note("createTexture");
    // What Script Hook V does with an image it cannot load: it ends the game.
    if (controls.unloadableImages.contains(std::string_view(path))) {
        std::fprintf(stderr, "fatal error: directx texture creation failed %s\n", path);
        std::fflush(stderr);
        std::_Exit(substitute::gameEndedExitCode);
    }
    // The default ids make no string of the path, so that start-up allocates
    // only what the plug-in itself does.
    const int id = controls.textureIdFor ? controls.textureIdFor(path) : 1000 + controls.texturesCreated;
    ++controls.texturesCreated;
    if (controls.recording) record.texturePaths.emplace_back(path);
    return id;
}

void drawTexture(int id, int instance, int level, int timeMs, float sizeX, float sizeY, float centreX,
                 float centreY, float posX, float posY, float rotation, float aspectRatio, float red,
                 float green, float blue, float alpha) {
    note("drawTexture");
    if (controls.recording) {
        record.draws.push_back({id, instance, level, timeMs, sizeX, sizeY, centreX, centreY, posX, posY,
                                rotation, aspectRatio, red, green, blue, alpha});
    }
}

void nativeInit(UINT64 hash) {
    note("nativeInit");
    if (controls.recording) record.nativeInits.push_back(hash);
}

void nativePush64(UINT64 value) {
    note("nativePush64");
    if (controls.recording) record.nativePushes.push_back(value);
}

PUINT64 nativeCall() {
    note("nativeCall");
    return controls.resultSlots;
}

}  // extern "C"

bool imageFileLoadable(const char* path) {
    note("imageFileLoadable");
    if (controls.recording) record.imageChecks.emplace_back(path);
    return !controls.unloadableImages.contains(std::string_view(path));
}
