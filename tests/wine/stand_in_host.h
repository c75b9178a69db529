// Control functions of the stand-in ScriptHookV.dll, named as the native
// substitute names its own.
#pragma once

extern "C" {
// Appends one printf-formatted line to the call record.
__declspec(dllimport) void recordLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The call record so far, one call a line.
__declspec(dllimport) const char* recordText();
// Runs the registered script until its next scriptWait; false if none is registered.
__declspec(dllimport) bool runFrame();
// The float the aspect-ratio native returns, in the low four bytes of its slot.
__declspec(dllimport) void setAspectRatio(float ratio);
// Forgets the record, the script and its fiber, as a freshly started host.
__declspec(dllimport) void loadHostAgain();
}
