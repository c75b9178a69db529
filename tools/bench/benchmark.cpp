// The plug-in's per-frame and start-up cost, with trivial substitutes behind it.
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
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <valgrind/callgrind.h>

#include "indicator/battery_textures.h"
#include "settings/settings.h"
#include "tools/bench/trivial_host.h"
#include "tools/simhost/library_load_state.h"

namespace fs = std::filesystem;

namespace {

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

bool parseKind(const char* text, bench::PassKind& kind) {
    if (std::strcmp(text, "hidden") == 0) kind = bench::PassKind::hidden;
    else if (std::strcmp(text, "visible") == 0) kind = bench::PassKind::visible;
    else if (std::strcmp(text, "band-change") == 0) kind = bench::PassKind::bandChange;
    else return false;
    return true;
}

// Start-up as scriptMain runs it, with the sample settings in the current directory.
long measureStartup() {
    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / "tallowmark-benchmark";
    fs::create_directories(folder);
    fs::copy_file(TALLOWMARK_SOURCE_DIR "/release/Tallowmark.xml", folder / "Tallowmark.xml",
                  fs::copy_options::overwrite_existing);
    fs::current_path(folder);
    restoreLibraryLoadState();
    markStart();
    loadSettings();
    loadBatteryTextures();
    markStop();
    fs::current_path(previous);
    fs::remove_all(folder);
    return allocationsAtStop - allocationsAtStart;
}

double allocationsPerPass(bench::PassKind kind, int passes) {
    restoreLibraryLoadState();
    loadBatteryTextures();
    bench::script = {kind, 10, passes, markStart, markStop};
    bench::runPasses();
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
        std::printf("allocations hidden %.3f\n", allocationsPerPass(bench::PassKind::hidden, 10000));
        std::printf("allocations visible %.3f\n", allocationsPerPass(bench::PassKind::visible, 10000));
        std::printf("allocations band-change %.3f\n", allocationsPerPass(bench::PassKind::bandChange, 10000));
        return 0;
    }
    bench::PassKind kind{};
    if (argc == 4 && std::strcmp(argv[1], "passes") == 0 && parseKind(argv[2], kind)) {
        restoreLibraryLoadState();
        loadBatteryTextures();
        bench::script = {kind, 10, std::atoi(argv[3]), markStart, markStop};
        bench::runPasses();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "startup") == 0) {
        measureStartup();
        return 0;
    }
    std::fprintf(stderr, "usage: tallowmark_benchmark allocations | passes KIND N | startup\n");
    return 2;
}
