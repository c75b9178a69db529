// Control functions of the stand-in ScriptHookV.dll, for the runner.
#pragma once

extern "C" {
// Appends one printf-formatted line to the call record.
__declspec(dllimport) void standInRecordf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Runs the registered script until its next scriptWait; false if none is registered.
__declspec(dllimport) bool standInRunFrame();
// The float the aspect-ratio native returns, in the low four bytes of its slot.
__declspec(dllimport) void standInSetAspectRatio(float ratio);
// Writes the call record to `path`, one call a line.
__declspec(dllimport) bool standInWriteLog(const char* path);
}
