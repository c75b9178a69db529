// The parts of the plug-in's outside world that the browser build keeps in
// the module: the module handle, the native call (its hash, its result
// slots) and the buffer the page's Asyncify driver uses. Every other host and
// Windows function is an import that the page implements.
#include <bit>
#include <cstdint>

#include "host/plugin_module.h"
#include "host/script_hook.h"

extern "C" {
// The page's answer to the one native the plug-in calls: the screen's
// aspect ratio.
float pageAspectRatio();
}

namespace {

char pluginImage;
UINT64 nativeHash;
UINT64 resultSlots[3];

// Where the page's Asyncify driver saves the loop's stack while it waits for
// the next frame (scriptWait unwinds to the page and rewinds on resume): two
// words that bound the free space, then the space.
struct AsyncifyBuffer {
    std::uint32_t start;
    std::uint32_t end;
    alignas(16) unsigned char stack[16384];
};
AsyncifyBuffer asyncifyBuffer;

}  // namespace

// The Asyncify buffer, emptied for an unwind: the page passes its address to
// asyncify_start_unwind and, for the rewind, to asyncify_start_rewind.
extern "C" __attribute__((export_name("asyncifyBuffer"))) AsyncifyBuffer* emptiedAsyncifyBuffer() {
    asyncifyBuffer.start = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(asyncifyBuffer.stack));
    asyncifyBuffer.end = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(asyncifyBuffer.stack) +
                                                    sizeof asyncifyBuffer.stack);
    return &asyncifyBuffer;
}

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

void nativeInit(UINT64 hash) {
    nativeHash = hash;
}

// GET_ASPECT_RATIO's one argument (physical or not) makes no difference on
// a page: its screen's pixels are square.
void nativePush64(UINT64) {}

// Lives here, not in the page, because the plug-in reads the result through
// the pointer it returns, which must point into the module's memory. Any
// native but the one the plug-in calls answers 0.
PUINT64 nativeCall() {
    resultSlots[0] = nativeHash == getAspectRatioHash ? std::bit_cast<std::uint32_t>(pageAspectRatio()) : 0;
    return resultSlots;
}
