// The script the host runs, and the library entry that registers it.
#pragma once

#include "windows_api.h"

// Loads the settings, then the battery textures, then runs the indicator loop;
// never returns. Runs on the host's script thread.
void scriptMain();

// Library entry: registers scriptMain with the host on process attach and
// unregisters it on process detach; always returns 1.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
