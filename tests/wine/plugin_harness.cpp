/*
 * Loads a plug-in into this process and runs the host's frames around it, writing what happens to
 * the record. The setters change file-level values, and the scripted functions hand those values
 * to the plug-in once loadPlugin has pointed its import table at them. Redirection must follow
 * loading, because the table belongs to the mapped module. runFrames advances the scripted tick,
 * whereas runFramesFor follows the real clock and leaves that tick alone.
 */
#include "plugin_harness.h"

#include <cstring>

#include "stand_in_host.h"

namespace harness {

namespace {

HMODULE plugin = nullptr;
// Shared by both frame runners and not reset on load or unload, so numbering continues across a
// reload.
int frame = 0;
DWORD scriptedTick = 0;
SHORT scriptedKeyState = 0;
BOOL scriptedPowerResult = 1;
BYTE scriptedPercent = 100;

DWORD WINAPI scriptedGetTickCount() {
    recordLine("GetTickCount -> %lu", static_cast<unsigned long>(scriptedTick));
    return scriptedTick;
}

SHORT WINAPI scriptedGetAsyncKeyState(int key) {
    // Going through unsigned short stops sign extension: a state of 0x8000 prints as 8000, not
    // ffff8000.
    recordLine("GetAsyncKeyState key=%d -> %04x", key,
               static_cast<unsigned>(static_cast<unsigned short>(scriptedKeyState)));
    return scriptedKeyState;
}

BOOL WINAPI scriptedGetSystemPowerStatus(LPSYSTEM_POWER_STATUS status) {
    recordLine("GetSystemPowerStatus -> %d percent=%u", scriptedPowerResult, scriptedPercent);
    // Every field but the percentage holds 0x5A bytes, so a plug-in that relies on another field
    // reads a recognisable filler, not a plausible zero.
    std::memset(status, 0x5A, sizeof *status);
    status->BatteryLifePercent = scriptedPercent;
    return scriptedPowerResult;
}

DWORD WINAPI recordedGetModuleFileNameA(HMODULE module, LPSTR name, DWORD size) {
    const DWORD length = GetModuleFileNameA(module, name, size);
    recordLine("GetModuleFileNameA module=%p size=%lu -> %s", static_cast<void*>(module),
               static_cast<unsigned long>(size), length ? name : "");
    return length;
}

struct Redirect {
    const char* name;
    void* replacement;
    bool done;
};

// Rewrites the entries of `module`'s import address table for the named
// functions, whichever DLL they come from.
void redirectImports(HMODULE module, Redirect* redirects, int count) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
    for (; import->Name != 0; ++import) {
        // The two arrays run in parallel: the loader has overwritten FirstThunk with addresses, so
        // the names must be read through OriginalFirstThunk.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            for (int i = 0; i < count; ++i) {
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), redirects[i].name) != 0) continue;
                DWORD old;
                // The table's page may be read-only once loaded, so it is opened for the write and
                // its former protection put back.
                VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
                slots->u1.Function = reinterpret_cast<ULONG_PTR>(redirects[i].replacement);
                VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
                redirects[i].done = true;
            }
        }
    }
}

}  // namespace

HMODULE loadPlugin(const std::string& path, bool redirect) {
    plugin = LoadLibraryA(path.c_str());
    recordLine("loaded module=%p error=%lu", static_cast<void*>(plugin),
               plugin ? 0ul : static_cast<unsigned long>(GetLastError()));
    if (plugin == nullptr || !redirect) return plugin;
    Redirect redirects[] = {
        {"GetTickCount", reinterpret_cast<void*>(&scriptedGetTickCount), false},
        {"GetAsyncKeyState", reinterpret_cast<void*>(&scriptedGetAsyncKeyState), false},
        {"GetSystemPowerStatus", reinterpret_cast<void*>(&scriptedGetSystemPowerStatus), false},
        {"GetModuleFileNameA", reinterpret_cast<void*>(&recordedGetModuleFileNameA), false},
    };
    redirectImports(plugin, redirects, 4);
    // A 0 here means that no import of that name was found.
    for (const Redirect& r : redirects) recordLine("redirected %s=%d", r.name, r.done ? 1 : 0);
    return plugin;
}

void unloadPlugin() {
    recordLine("unload result=%d", FreeLibrary(plugin) ? 1 : 0);
    plugin = nullptr;
}

void setTick(DWORD tick) {
    scriptedTick = tick;
}

DWORD tick() {
    return scriptedTick;
}

void setKeyState(SHORT state) {
    scriptedKeyState = state;
}

void setPowerStatus(BOOL result, BYTE percent) {
    scriptedPowerResult = result;
    scriptedPercent = percent;
}

void runFrames(unsigned count, DWORD stepMs) {
    for (unsigned i = 0; i < count; ++i) {
        recordLine("frame %d", frame++);
        if (!runFrame()) {
            recordLine("no script registered");
            return;
        }
        // Stepping after the frame means that from tick 1000, three frames of 16 ms see 1000, 1016
        // and 1032, and leave 1048.
        scriptedTick += stepMs;
    }
}

void runFramesFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    // Unsigned subtraction keeps the elapsed time right even when the tick count wraps past zero.
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        recordLine("frame %d tick=%lu", frame++, static_cast<unsigned long>(GetTickCount()));
        if (!runFrame()) recordLine("no script registered");
        Sleep(15);
    }
}

}  // namespace harness
