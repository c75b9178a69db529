// Loads a real Tallowmark.asi beside the stand-in host, inside this process,
// and drives it frame by frame. With `redirect`, the plug-in's imports of
// GetTickCount, GetAsyncKeyState and GetSystemPowerStatus answer from the
// values set here and GetModuleFileNameA is recorded on its way to Windows;
// without it, Windows answers everything. The plug-in carries no test hooks:
// the redirection rewrites its import address table after loading.
#pragma once

#include <windows.h>

#include <string>

namespace harness {

// LoadLibrary the plug-in at `path` (recorded as "loaded module=... error=...").
HMODULE loadPlugin(const std::string& path, bool redirect);
// FreeLibrary the plug-in loaded last (recorded as "unload result=...").
void unloadPlugin();

void setTick(DWORD tick);
DWORD tick();
void setKeyState(SHORT state);
void setPowerStatus(BOOL result, BYTE percent);

// Runs `count` frames ("frame N" before each), adding `stepMs` to the tick
// after each; stops early, recording "no script registered", without a script.
void runFrames(unsigned count, DWORD stepMs);

// Runs frames on Windows' own clock for `milliseconds`, about 60 a second,
// handling this thread's window messages before each (which is where Wine
// takes in key events). Each frame is recorded as "frame N tick=T", T read
// just before the script runs; a frame without a script as "no script registered".
void runFramesFor(DWORD milliseconds);

}  // namespace harness
