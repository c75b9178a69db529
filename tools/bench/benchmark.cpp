// The plug-in's per-frame and start-up cost, with the native substitute behind
// it and its recording off.
//
//   tallowmark_benchmark allocations        heap allocations per pass and at start-up
//   tallowmark_benchmark passes KIND N      N passes of KIND (hidden, visible, band-change)
//                                           between callgrind's start and stop markers
//   tallowmark_benchmark startup            loadSettings and loadBatteryTextures likewise
//
// scripts/benchmark.sh runs the instruction counts under callgrind and prints the table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include <valgrind/callgrind.h>

#include "host/substitute/substitute_host.h"
#include "host/substitute/working_folder.h"
#include "indicator/battery_textures.h"
#include "plugin/indicator_loop.h"
#include "plugin/library_reload.h"
#include "settings/settings.h"

namespace {

enum class PassKind { hidden, visible, bandChange };

constexpr int warmupPasses = 10;

long allocations = 0;
long allocationsAtStart = 0;
long allocationsAtStop = 0;

void markStart() {
    allocationsAtStart = allocations;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
}

void markStop() {
    CALLGRIND_STOP_INSTRUMENTATION;
    allocationsAtStop = allocations;
}

bool parseKind(const char* text, PassKind& kind) {
    if (std::strcmp(text, "hidden") == 0) kind = PassKind::hidden;
    else if (std::strcmp(text, "visible") == 0) kind = PassKind::visible;
    else if (std::strcmp(text, "band-change") == 0) kind = PassKind::bandChange;
    else return false;
    return true;
}

// Start-up as scriptMain runs it, with the sample settings in the current directory.
long measureStartup() {
    std::ifstream in(TALLOWMARK_SOURCE_DIR "/release/Tallowmark.xml", std::ios::binary);
    const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const substitute::WorkingFolder folder("benchmark");
    folder.write(sample);
    loadLibraryAgain();
    substitute::setRecording(false);
    markStart();
    loadSettings();
    loadBatteryTextures();
    markStop();
    return allocationsAtStop - allocationsAtStart;
}

// Runs the loop for `passes` measured passes of `kind` after a few to warm up.
void runPasses(PassKind kind, int passes) {
    loadLibraryAgain();
    loadBatteryTextures();
    substitute::setRecording(false);
    // Hidden and visible passes: one frame at 60 fps. Band changes: the
    // battery interval, so that every pass samples a new charge.
    const bool bandChange = kind == PassKind::bandChange;
    const DWORD step = bandChange ? 10000 : 16;
    constexpr DWORD startTick = 600000;
    substitute::setTick(startTick);
    substitute::setKeyState(kind == PassKind::hidden ? SHORT{0} : static_cast<SHORT>(0x8000));
    substitute::setPowerStatus(1, 47);
    substitute::onFrame([passes, bandChange, step](int frame) {
        if (frame == warmupPasses) markStart();
        if (frame == warmupPasses + passes) markStop();
        if (bandChange) substitute::setPowerStatus(1, frame % 2 == 0 ? 47 : 83);
        substitute::setTick(startTick + static_cast<DWORD>(frame) * step);
    });
    substitute::runFrames(warmupPasses + passes, runIndicatorLoop);
}

double allocationsPerPass(PassKind kind, int passes) {
    runPasses(kind, passes);
    return static_cast<double>(allocationsAtStop - allocationsAtStart) / passes;
}

}  // namespace

// Every heap allocation of the process goes through here and is counted.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "allocations") == 0) {
        const long startup = measureStartup();
        std::printf("allocations startup %ld\n", startup);
        std::printf("allocations hidden %.3f\n", allocationsPerPass(PassKind::hidden, 10000));
        std::printf("allocations visible %.3f\n", allocationsPerPass(PassKind::visible, 10000));
        std::printf("allocations band-change %.3f\n", allocationsPerPass(PassKind::bandChange, 10000));
        return 0;
    }
    PassKind kind{};
    if (argc == 4 && std::strcmp(argv[1], "passes") == 0 && parseKind(argv[2], kind)) {
        runPasses(kind, std::atoi(argv[3]));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "startup") == 0) {
        measureStartup();
        return 0;
    }
    std::fprintf(stderr, "usage: tallowmark_benchmark allocations | passes KIND N | startup\n");
    return 2;
}
