#include "tools/bench/trivial_host.h"

#include "host/plugin_module.h"
#include "host/script_hook.h"
#include "plugin/indicator_loop.h"

namespace bench {

Script script;

namespace {

struct Done {};

DWORD tick = 0;
int passes = 0;
BYTE percent = 47;
UINT64 slots[2] = {0, 0x3FE38E39};  // 1.7777778f
char pluginImage;

DWORD tickStep() {
    // Hidden and visible passes: one frame at 60 fps. Band changes: the battery
    // interval, so that every pass samples a new charge.
    return script.kind == PassKind::bandChange ? 10000 : 16;
}

}  // namespace

void runPasses() {
    tick = 600000;
    passes = 0;
    try {
        runIndicatorLoop();
    } catch (const Done&) {
    }
}

}  // namespace bench

using bench::script;

HMODULE pluginModule() {
    return reinterpret_cast<HMODULE>(&bench::pluginImage);
}

extern "C" {

DWORD WINAPI GetTickCount() {
    return bench::tick;
}

SHORT WINAPI GetAsyncKeyState(int) {
    return script.kind == bench::PassKind::hidden ? SHORT{0} : static_cast<SHORT>(0x8000);
}

BOOL WINAPI GetSystemPowerStatus(LPSYSTEM_POWER_STATUS status) {
    if (script.kind == bench::PassKind::bandChange) bench::percent = bench::percent == 47 ? 83 : 47;
    status->BatteryLifePercent = bench::percent;
    return 1;
}

DWORD WINAPI GetModuleFileNameA(HMODULE, LPSTR name, DWORD size) {
    const char path[] = "C:\\Games\\GTAV\\Tallowmark.asi";
    DWORD i = 0;
    for (; i + 1 < size && path[i] != '\0'; ++i) name[i] = path[i];
    name[i] = '\0';
    return i;
}

void scriptRegister(HMODULE, void (*)()) {}
void scriptUnregister(void (*)()) {}

void scriptWait(DWORD) {
    ++bench::passes;
    if (bench::passes == script.warmupPasses && script.onStart) script.onStart();
    if (bench::passes == script.warmupPasses + script.measuredPasses) {
        if (script.onStop) script.onStop();
        throw bench::Done{};
    }
    bench::tick += bench::tickStep();
}

int createTexture(const char*) {
    static int next = 1;
    return next++;
}

void drawTexture(int, int, int, int, float, float, float, float, float, float, float, float, float, float, float,
                 float) {}

void nativeInit(UINT64) {}
void nativePush64(UINT64) {}
PUINT64 nativeCall() {
    return bench::slots;
}

}  // extern "C"
