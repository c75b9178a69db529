// Loads the stand-in host and a real Tallowmark.asi and drives the plug-in
// frame by frame from a scenario file, recording every call.
//
//   runner.exe SCENARIO LOG
//
// Scenario lines (one command each, # starts a comment):
//   load PATH            LoadLibrary the plug-in, then redirect its imports
//   unload               FreeLibrary the plug-in
//   tick N               the tick GetTickCount returns
//   key STATE            the state GetAsyncKeyState returns (e.g. 0x8000)
//   power OK PERCENT     GetSystemPowerStatus's result and charge byte
//   aspect RATIO         the aspect-ratio native's float
//   frames N STEP        run N frames, adding STEP ms to the tick after each
//   mark TEXT            a line in the record, to find places in it
//
// The plug-in's imports of GetTickCount, GetAsyncKeyState and
// GetSystemPowerStatus are redirected to scripted values by rewriting its
// import address table after loading; GetModuleFileNameA is recorded and then
// answered by Windows. The plug-in itself carries no test hooks.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stand_in_host.h"

namespace {

DWORD scriptedTick = 0;
SHORT scriptedKeyState = 0;
BOOL scriptedPowerResult = 1;
BYTE scriptedPercent = 100;

DWORD WINAPI scriptedGetTickCount() {
    standInRecordf("GetTickCount -> %lu", static_cast<unsigned long>(scriptedTick));
    return scriptedTick;
}

SHORT WINAPI scriptedGetAsyncKeyState(int key) {
    standInRecordf("GetAsyncKeyState key=%d -> %04x", key, static_cast<unsigned>(static_cast<unsigned short>(scriptedKeyState)));
    return scriptedKeyState;
}

BOOL WINAPI scriptedGetSystemPowerStatus(LPSYSTEM_POWER_STATUS status) {
    standInRecordf("GetSystemPowerStatus -> %d percent=%u", scriptedPowerResult, scriptedPercent);
    std::memset(status, 0x5A, sizeof *status);
    status->BatteryLifePercent = scriptedPercent;
    return scriptedPowerResult;
}

DWORD WINAPI recordedGetModuleFileNameA(HMODULE module, LPSTR name, DWORD size) {
    const DWORD length = GetModuleFileNameA(module, name, size);
    standInRecordf("GetModuleFileNameA module=%p size=%lu -> %s", static_cast<void*>(module),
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
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            for (int i = 0; i < count; ++i) {
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), redirects[i].name) != 0) continue;
                DWORD old;
                VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
                slots->u1.Function = reinterpret_cast<ULONG_PTR>(redirects[i].replacement);
                VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
                redirects[i].done = true;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: runner SCENARIO LOG\n");
        return 2;
    }
    FILE* scenario = std::fopen(argv[1], "r");
    if (scenario == nullptr) {
        std::fprintf(stderr, "runner: cannot open %s\n", argv[1]);
        return 2;
    }

    HMODULE plugin = nullptr;
    char lineBuffer[1024];
    int frame = 0;
    while (std::fgets(lineBuffer, sizeof lineBuffer, scenario) != nullptr) {
        std::string text(lineBuffer);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        const std::string command = text.substr(0, text.find(' '));
        const std::string rest = text.size() > command.size() ? text.substr(command.size() + 1) : "";

        if (command == "load") {
            plugin = LoadLibraryA(rest.c_str());
            standInRecordf("loaded module=%p error=%lu", static_cast<void*>(plugin),
                   plugin ? 0ul : static_cast<unsigned long>(GetLastError()));
            if (plugin == nullptr) break;
            Redirect redirects[] = {
                {"GetTickCount", reinterpret_cast<void*>(&scriptedGetTickCount), false},
                {"GetAsyncKeyState", reinterpret_cast<void*>(&scriptedGetAsyncKeyState), false},
                {"GetSystemPowerStatus", reinterpret_cast<void*>(&scriptedGetSystemPowerStatus), false},
                {"GetModuleFileNameA", reinterpret_cast<void*>(&recordedGetModuleFileNameA), false},
            };
            redirectImports(plugin, redirects, 4);
            for (const Redirect& r : redirects) standInRecordf("redirected %s=%d", r.name, r.done ? 1 : 0);
        } else if (command == "unload") {
            standInRecordf("unload result=%d", FreeLibrary(plugin) ? 1 : 0);
            plugin = nullptr;
        } else if (command == "tick") {
            scriptedTick = static_cast<DWORD>(std::strtoul(rest.c_str(), nullptr, 0));
        } else if (command == "key") {
            scriptedKeyState = static_cast<SHORT>(std::strtol(rest.c_str(), nullptr, 0));
        } else if (command == "power") {
            unsigned ok = 0, percent = 0;
            std::sscanf(rest.c_str(), "%u %u", &ok, &percent);
            scriptedPowerResult = static_cast<BOOL>(ok);
            scriptedPercent = static_cast<BYTE>(percent);
        } else if (command == "aspect") {
            standInSetAspectRatio(std::strtof(rest.c_str(), nullptr));
        } else if (command == "frames") {
            unsigned count = 0, step = 0;
            std::sscanf(rest.c_str(), "%u %u", &count, &step);
            for (unsigned i = 0; i < count; ++i) {
                standInRecordf("frame %d", frame++);
                if (!standInRunFrame()) {
                    standInRecordf("no script registered");
                    break;
                }
                scriptedTick += step;
            }
        } else if (command == "mark") {
            standInRecordf("mark %s", rest.c_str());
        } else {
            std::fprintf(stderr, "runner: unknown command %s\n", command.c_str());
            return 2;
        }
    }
    std::fclose(scenario);
    standInRecordf("runner done");
    return standInWriteLog(argv[2]) ? 0 : 1;
}
