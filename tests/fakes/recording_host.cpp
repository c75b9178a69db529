#include "tests/fakes/recording_host.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/plugin_module.h"

namespace fake {

Host host;

namespace {

struct PassBudgetSpent {};

// Any address distinct from the null handle of the game's executable will do.
char pluginImage;

}  // namespace

HMODULE pluginModuleHandle() {
    return reinterpret_cast<HMODULE>(&pluginImage);
}

void reset() {
    host = Host{};
    host.textureIdFor = [](const std::string&) { return 1000 + static_cast<int>(host.texturePaths.size()); };
    setAspectRatio(16.0f / 9.0f);
}

void setAspectRatio(float ratio) {
    host.resultSlots[0] = 0xDEADBEEF00000000ull | std::bit_cast<std::uint32_t>(ratio);
}

void runPasses(int passes, void (*entry)()) {
    host.passBudget = passes;
    try {
        entry();
    } catch (const PassBudgetSpent&) {
    }
}

}  // namespace fake

using fake::host;

HMODULE pluginModule() {
    return fake::pluginModuleHandle();
}

extern "C" {

DWORD WINAPI GetTickCount() {
    host.calls.emplace_back("GetTickCount");
    if (!host.scriptedTicks.empty()) {
        host.tick = host.scriptedTicks.front();
        host.scriptedTicks.pop_front();
    }
    return host.tick;
}

SHORT WINAPI GetAsyncKeyState(int key) {
    host.calls.emplace_back("GetAsyncKeyState");
    host.polledKeys.push_back(key);
    return host.keyState;
}

BOOL WINAPI GetSystemPowerStatus(LPSYSTEM_POWER_STATUS status) {
    host.calls.emplace_back("GetSystemPowerStatus");
    // Every other field holds a marker, so that only the charge byte matters.
    std::memset(status, 0x5A, sizeof *status);
    if (host.powerResult) {
        status->BatteryLifePercent = host.powerPercent;
    }
    return host.powerResult;
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR name, DWORD size) {
    host.calls.emplace_back("GetModuleFileNameA");
    host.moduleQueries.push_back(module);
    if (size == 0) return 0;
    // Windows copies at most size - 1 characters and a terminating zero.
    const std::size_t copied = std::min<std::size_t>(host.moduleFileName.size(), size - 1);
    std::memcpy(name, host.moduleFileName.data(), copied);
    name[copied] = '\0';
    return static_cast<DWORD>(copied);
}

void scriptRegister(HMODULE module, void (*script)()) {
    host.calls.emplace_back("scriptRegister");
    host.registrations.emplace_back(module, script);
}

void scriptUnregister(void (*script)()) {
    host.calls.emplace_back("scriptUnregister");
    host.unregistrations.push_back(script);
}

void scriptWait(DWORD ms) {
    host.calls.emplace_back(ms == 0 ? "scriptWait(0)" : "scriptWait(nonzero)");
    ++host.passes;
    if (host.onFrame) host.onFrame(host.passes);
    if (host.passes >= host.passBudget) throw fake::PassBudgetSpent{};
}

int createTexture(const char* path) {
    host.calls.emplace_back("createTexture");
    const int id = host.textureIdFor(path);
    host.texturePaths.emplace_back(path);
    return id;
}

void drawTexture(int id, int instance, int level, int timeMs, float sizeX, float sizeY,
                 float centreX, float centreY, float posX, float posY, float rotation,
                 float aspectRatio, float red, float green, float blue, float alpha) {
    host.calls.emplace_back("drawTexture");
    host.draws.push_back({id, instance, level, timeMs, sizeX, sizeY, centreX, centreY, posX, posY,
                          rotation, aspectRatio, red, green, blue, alpha});
}

void nativeInit(UINT64 hash) {
    host.calls.emplace_back("nativeInit");
    host.nativeInits.push_back(hash);
}

void nativePush64(UINT64 value) {
    host.calls.emplace_back("nativePush64");
    host.nativePushes.push_back(value);
}

PUINT64 nativeCall() {
    host.calls.emplace_back("nativeCall");
    return host.resultSlots;
}

}  // extern "C"
