// The per-frame loop that polls the show key and the battery and decides
// whether the indicator is drawn, and how opaque.
#pragma once

#include <cstdint>

// How often the loop samples the battery: a new charge shows at most this
// long after Windows reports it.
inline constexpr std::uint32_t powerPollIntervalMs = 10000;

// Runs one pass per game frame, forever: polls the key at most every 5 ms, the
// battery at most every 10000 ms, draws while fewer than 3000 ms have passed
// since the key was last seen down, then yields with scriptWait(0).
[[noreturn]] void runIndicatorLoop();
