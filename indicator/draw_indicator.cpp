#include "indicator/draw_indicator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "host/script_hook.h"
#include "indicator/battery_textures.h"
#include "settings/settings.h"

constinit std::uint8_t batteryPercent = 100;

namespace {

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

// The texture of each charge from 0 to 100, made from batteryImages when
// compiling: the first image whose percentage is at or above the charge, and
// for 0, which has no image of its own, the present one. A band change looks
// its texture up instead of walking the images.
static_assert(std::ranges::adjacent_find(batteryImages, std::ranges::greater_equal{}, &BatteryImage::percent) ==
                      std::ranges::end(batteryImages) &&
                  batteryImages[std::size(batteryImages) - 1].percent == 100,
              "the images run from the emptiest to the 100 image");
using TextureMember = BatteryTexture BatteryTextureSet::*;
constexpr std::array<TextureMember, 101> textureTableOfCharge() {
    std::array<TextureMember, 101> table{};
    table[0] = &BatteryTextureSet::currentTexture;
    std::size_t image = 0;
    for (std::size_t charge = 1; charge < table.size(); ++charge) {
        while (batteryImages[image].percent < charge) ++image;
        table[charge] = batteryImages[image].texture;
    }
    return table;
}
constexpr std::array<TextureMember, 101> textureOfCharge = textureTableOfCharge();

const BatteryTexture& bandTexture(std::uint8_t percent) {
    const BatteryTextureSet& set = batteryTextureSet;
    if (percent < textureOfCharge.size()) return set.*textureOfCharge[percent];
    // Each band shows the image named after its upper bound; 101 to 255
    // (255 is "no reading") fall in the top band.
    return set.texture100;
}

}  // namespace

const BatteryTexture& selectBatteryTexture(std::uint8_t percent) {
    BatteryTextureSet& set = batteryTextureSet;
    if (percent != set.lastDrawnPercent) {
        // One move of the whole record, padding and all: a copy member by
        // member takes twice the instructions on this path.
        std::memcpy(&set.currentTexture, &bandTexture(percent), sizeof set.currentTexture);
        set.lastDrawnPercent = percent;
    }
    return set.currentTexture;
}

void drawIndicator(float opacity) {
    const BatteryTexture& texture = selectBatteryTexture(batteryPercent);
    // A band without its image shows nothing, as a hidden pass does: never
    // another band's image, which would show a wrong charge.
    if (!texture.created) return;
    const float aspectRatio = queryAspectRatio();
    const IndicatorSettings& s = indicatorSettings;
    drawTexture(texture.id, drawInstance, drawLevel, drawTimeMs, s.sizeX, s.sizeY, 0.5f, 0.5f,
                s.posX, s.posY, 0.0f, aspectRatio, 1.0f, 1.0f, 1.0f, opacity);
}
