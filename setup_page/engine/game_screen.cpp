#include "setup_page/engine/game_screen.h"

#include <algorithm>

ScreenBox screenBoxOf(const DrawGeometry& request, int width, int height) {
    const float boxWidth = request.sizeX * static_cast<float>(width);
    const float boxHeight = request.sizeY * request.aspectRatio * static_cast<float>(height);
    return {request.posX * static_cast<float>(width) - request.centreX * boxWidth,
            request.posY * static_cast<float>(height) - request.centreY * boxHeight, boxWidth, boxHeight};
}

bool requestShows(std::uint32_t drawnAt, std::uint32_t now, int timeMs) {
    return now - drawnAt < static_cast<std::uint32_t>(std::max(timeMs, 0));
}

bool takesThePlaceOf(int newId, int newInstance, int oldId, int oldInstance) {
    return newId == oldId && newInstance == oldInstance;
}

bool drawnBefore(int levelA, int orderA, int levelB, int orderB) {
    return levelA != levelB ? levelA < levelB : orderA < orderB;
}

float shownOpacity(float alpha) {
    return std::clamp(alpha, 0.0f, 1.0f);
}
