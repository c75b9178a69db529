// The parts of the plug-in's outside world that the browser build keeps in
// the module: the module handle and the native call's result slots. Every
// other host and Windows function is an import that the page implements.
#include <bit>

#include "host/plugin_module.h"
#include "host/script_hook.h"

extern "C" {
// The page's answer to the one native the plug-in calls, the screen aspect
// ratio (the page checks the hash that nativeInit passed).
float pageNativeFloatResult();
}

// Where the page's Asyncify driver saves the loop's stack while it waits for
// the next frame (scriptWait unwinds to the page and rewinds on resume).
extern "C" {
alignas(16) unsigned char asyncifyData[16384];
}

namespace {

char pluginImage;
UINT64 resultSlots[3];

}  // namespace

HMODULE pluginModule() {
    return reinterpret_cast<HMODULE>(&pluginImage);
}

// libc++abi for WebAssembly cannot throw. The plug-in's code throws nothing,
// and the library throws only on failures such as running out of memory; such
// a throw stops the module with a trap, which the page catches and reports,
// instead of running on in a broken state.
extern "C" {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the C++ ABI's names
[[noreturn]] void* __cxa_allocate_exception(unsigned long) {
    __builtin_trap();
}
// NOLINTNEXTLINE(bugprone-reserved-identifier)
[[noreturn]] void __cxa_throw(void*, void*, void (*)(void*)) {
    __builtin_trap();
}
}

// Lives here, not in the page, because the plug-in reads the result through
// the pointer it returns, which must point into the module's memory.
PUINT64 nativeCall() {
    resultSlots[0] = std::bit_cast<std::uint32_t>(pageNativeFloatResult());
    return resultSlots;
}
