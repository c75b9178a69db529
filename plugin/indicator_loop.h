// The per-frame loop that polls the show key and the battery and decides
// whether the indicator is drawn, and how opaque.
#pragma once

// Runs one pass per game frame, forever: polls the key at most every 5 ms, the
// battery at most every 10000 ms, draws while fewer than 3000 ms have passed
// since the key was last seen down, then yields with scriptWait(0).
[[noreturn]] void runIndicatorLoop();
