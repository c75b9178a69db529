// Presenting a simulated game: a labelled contact sheet and a printed timeline.
#pragma once

#include <cstdio>

#include "tools/simulated_game/simulated_game.h"

// The captured screens side by side, at most three a row, each scaled to 640
// pixels wide and labelled with its moment after the key's release.
RgbaImage contactSheet(const SimulatedGameResult& result);

// The screen, the charge, the textures and the frames where the indicator
// changed between full, fading and hidden, with the opacity passed.
void printTimeline(std::FILE* out, const SimulatedGame& game, const SimulatedGameResult& result);
