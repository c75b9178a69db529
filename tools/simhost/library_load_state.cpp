#include "tools/simhost/library_load_state.h"

#include "indicator/battery_textures.h"
#include "plugin/indicator_loop.h"
#include "settings/settings.h"

void restoreLibraryLoadState() {
    batteryPercent = 100;
    indicatorSettings = IndicatorSettings{};
    batteryTextureSet = BatteryTextureSet{};
    cachedPluginDirectory.clear();
}
