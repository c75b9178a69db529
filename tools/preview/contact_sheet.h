// Presenting a simulation: a labelled contact sheet and a printed timeline.
#pragma once

#include <cstdio>

#include "tools/simhost/simulated_host.h"

// The captured screens side by side, at most three a row, each scaled to 640
// pixels wide and labelled with its moment after the key's release.
RgbaImage contactSheet(const SimulationResult& result);

// The screen, the charge, the textures and the frames where the indicator
// changed between full, fading and hidden, with the opacity passed.
void printTimeline(std::FILE* out, const Simulation& simulation, const SimulationResult& result);
