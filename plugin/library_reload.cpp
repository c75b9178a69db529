#include "plugin/library_reload.h"

#include "host/substitute/substitute_host.h"
#include "indicator/battery_textures.h"
#include "indicator/draw_indicator.h"
#include "settings/settings.h"

namespace {

// What the plug-in's process-wide values hold when the library is loaded.
// They are constant-initialised, so they hold these values before any dynamic
// initialisation runs, this copy's included.
struct LoadTimeValues {
    std::uint8_t batteryPercent;
    IndicatorSettings settings;
    BatteryTextureSet textures;
};
const LoadTimeValues loadTime{batteryPercent, indicatorSettings, batteryTextureSet};

}  // namespace

void putBackLoadTimeValues() {
    batteryPercent = loadTime.batteryPercent;
    indicatorSettings = loadTime.settings;
    batteryTextureSet = loadTime.textures;
    cachedPluginDirectory.clear();
}

void loadLibraryAgain() {
    putBackLoadTimeValues();
    substitute::startAfresh();
}
