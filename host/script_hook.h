// The Script Hook V operations the plug-in calls. In the Windows build they
// bind to ScriptHookV.dll through host/ScriptHookV.def (the host exports them
// under MSVC-decorated names); natively, tests and tools link substitutes.
#pragma once

#include <cstdint>

#include "windows_api.h"
#include "windows_layout.h"

extern "C" {
// Asks the host to run `script` on its script thread; `module` is the plug-in's own.
void scriptRegister(HMODULE module, void (*script)());
// Asks the host to stop running `script`.
void scriptUnregister(void (*script)());
// Yields to the game; with 0 it returns at the next frame.
void scriptWait(DWORD ms);
// Loads the image at `path` (zero-terminated, ANSI) and returns an id for drawTexture.
int createTexture(const char* path);
// Shows texture `id` for `timeMs` from now. Sizes are fractions of the screen width,
// centre in texture space, position the screen fraction of the image centre.
void drawTexture(int id, int instance, int level, int timeMs, float sizeX, float sizeY,
                 float centreX, float centreY, float posX, float posY, float rotation,
                 float aspectRatio, float red, float green, float blue, float alpha);
// A native call: init with the hash, push each argument slot, call; the result
// slots stay readable until the next native call.
void nativeInit(UINT64 hash);
void nativePush64(UINT64 value);
PUINT64 nativeCall();
}

// The one native the plug-in calls, GET_ASPECT_RATIO(BOOL physicalAspect):
// one argument, a float result.
inline constexpr UINT64 getAspectRatioHash = 0xF1307EF624A80D87;
