#include "plugin/library_entry.h"

#include "host/script_hook.h"
#include "indicator/battery_textures.h"
#include "plugin/indicator_loop.h"
#include "settings/settings.h"

void scriptMain() {
    loadSettings();
    loadBatteryTextures();
    runIndicatorLoop();
}

// Runs on the loader's thread, under the loader lock: it only registers or
// unregisters and touches none of the plug-in's state.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        scriptRegister(module, scriptMain);
    } else if (reason == DLL_PROCESS_DETACH) {
        scriptUnregister(scriptMain);
    }
    return 1;
}
