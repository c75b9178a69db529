#include "indicator/draw_indicator.h"

#include <bit>

#include "host/script_hook.h"
#include "indicator/battery_textures.h"
#include "settings/settings.h"

constinit std::uint8_t batteryPercent = 100;

namespace {

// GET_ASPECT_RATIO(BOOL physicalAspect): one argument, a float result.
constexpr UINT64 getAspectRatioHash = 0xF1307EF624A80D87;

// Instance 0 of the texture at draw level -9999, on screen for 75 ms: the loop
// renews it every frame, and it vanishes soon after the loop stops asking.
constexpr int drawInstance = 0;
constexpr int drawLevel = -9999;
constexpr int drawTimeMs = 75;

float queryAspectRatio() {
    nativeInit(getAspectRatioHash);
    nativePush64(0);  // its one argument: boolean false
    // The float result sits in the low four bytes of the first slot; the high
    // four are not part of it.
    const UINT64 slot = *nativeCall();
    return std::bit_cast<float>(static_cast<std::uint32_t>(slot));
}

int bandTexture(std::uint8_t percent) {
    const BatteryTextureSet& set = batteryTextureSet;
    if (percent == 0) return set.currentTextureId;  // 0 has no image of its own
    // Each band shows the image named after its upper bound; 101 to 255
    // (255 is "no reading") fall in the top band.
    for (const BatteryImage& image : batteryImages) {
        if (percent <= image.percent) return set.*image.textureId;
    }
    return set.textureId100;
}

}  // namespace

int selectBatteryTexture(std::uint8_t percent) {
    BatteryTextureSet& set = batteryTextureSet;
    if (percent == set.lastDrawnPercent) {
        return set.currentTextureId;
    }
    set.currentTextureId = bandTexture(percent);
    set.lastDrawnPercent = percent;
    return set.currentTextureId;
}

void drawIndicator(float opacity) {
    const float aspectRatio = queryAspectRatio();
    const int textureId = selectBatteryTexture(batteryPercent);
    const IndicatorSettings& s = indicatorSettings;
    drawTexture(textureId, drawInstance, drawLevel, drawTimeMs, s.sizeX, s.sizeY, 0.5f, 0.5f,
                s.posX, s.posY, 0.0f, aspectRatio, 1.0f, 1.0f, 1.0f, opacity);
}
