// A DLL that imports what the plug-in imports: the eight host functions, a
// KERNEL32 and a USER32 function, and nothing of its own to export.
#include "host/script_hook.h"

namespace {

void script() {
    scriptWait(GetTickCount() + static_cast<DWORD>(GetAsyncKeyState(0)));
    nativeInit(1);
    nativePush64(2);
    const auto slot = static_cast<float>(*nativeCall());
    drawTexture(createTexture("x"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, slot, 0, 0, 0, 0);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) scriptRegister(module, script);
    if (reason == DLL_PROCESS_DETACH) scriptUnregister(script);
    return TRUE;
}
