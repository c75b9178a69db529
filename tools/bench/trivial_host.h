// Substitutes for the host and Windows that do as little as possible, so the
// benchmark measures the plug-in's own code.
#pragma once

#include <cstdint>

#include "windows_api.h"

namespace bench {

enum class PassKind { hidden, visible, bandChange };

// Set up by the driver before each run.
struct Script {
    PassKind kind = PassKind::hidden;
    int warmupPasses = 0;
    int measuredPasses = 0;
    // Called at the wait that starts and at the wait that ends the measured passes.
    void (*onStart)() = nullptr;
    void (*onStop)() = nullptr;
};

extern Script script;

// Runs the indicator loop under `script` and returns after its passes.
void runPasses();

}  // namespace bench
