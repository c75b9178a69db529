#include "host/plugin_module.h"

// The linker places __ImageBase at the start of this very image, so its
// address is the plug-in's module handle without storing anything at load.
extern "C" IMAGE_DOS_HEADER __ImageBase;

HMODULE pluginModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}
