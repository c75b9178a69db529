// The slice of the Windows API that the plug-in uses, declared for the builds
// that are not Windows: the native substitute implements these functions
// (host/substitute/), the setup page as the module's imports (host/browser/);
// the Windows build uses <windows.h> instead (host/windows/windows_api.h).
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using SHORT = std::int16_t;
using DWORD = std::uint32_t;  // 32 bits, as on Windows (unsigned long is 64 bits here)
using UINT64 = std::uint64_t;
using PUINT64 = UINT64*;
using LPVOID = void*;
using LPSTR = char*;

struct HINSTANCE__;  // NOLINT(bugprone-reserved-identifier): the name Windows uses
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

#define WINAPI

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// Laid out as Windows lays it out: the battery charge is the byte at offset 2.
struct SYSTEM_POWER_STATUS {
    BYTE ACLineStatus;
    BYTE BatteryFlag;
    BYTE BatteryLifePercent;
    BYTE SystemStatusFlag;
    DWORD BatteryLifeTime;
    DWORD BatteryFullLifeTime;
};
using LPSYSTEM_POWER_STATUS = SYSTEM_POWER_STATUS*;

extern "C" {
// Milliseconds since the system started; wraps to 0 after 2^32 - 1.
DWORD WINAPI GetTickCount();
// State of virtual key `key` now; bit 15 is set while the key is down.
SHORT WINAPI GetAsyncKeyState(int key);
// Fills `status`; nonzero on success, 0 on failure.
BOOL WINAPI GetSystemPowerStatus(LPSYSTEM_POWER_STATUS status);
// Writes the file name of `module` into `name` (at most `size` bytes, truncated to fit).
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR name, DWORD size);
}
