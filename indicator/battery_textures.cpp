#include "indicator/battery_textures.h"

#include <cstring>
#include <string_view>

#include "host/plugin_module.h"
#include "host/script_hook.h"

constinit BatteryTextureSet batteryTextureSet;
std::string cachedPluginDirectory;

namespace {

// MAX_PATH: Windows truncates a longer name to 259 characters and a zero.
constexpr DWORD moduleNameBufferSize = 260;

}  // namespace

std::string pluginDirectory() {
    if (!cachedPluginDirectory.empty()) {
        return cachedPluginDirectory;
    }
    char buffer[moduleNameBufferSize] = {};
    // The plug-in's own module, not the game's executable: the images lie
    // beside the .asi. The result is not examined; a failure leaves the buffer
    // empty, and an empty folder is simply not cached.
    GetModuleFileNameA(pluginModule(), buffer, moduleNameBufferSize);

    // strnlen keeps the scan inside the buffer even without a terminator.
    std::string_view name(buffer, strnlen(buffer, sizeof buffer));
    // Only the backslash separates folders in a Windows module name. The
    // folder keeps its trailing backslash so that relative paths join by
    // plain concatenation.
    const std::size_t lastSeparator = name.rfind('\\');
    if (lastSeparator != std::string_view::npos) {
        name = name.substr(0, lastSeparator + 1);
    }
    cachedPluginDirectory = name;
    return cachedPluginDirectory;
}

int createTextureFromPluginFolder(std::string relativePath) {
    // Plain concatenation, in place: no separator added, none converted.
    relativePath.insert(0, pluginDirectory());
    return createTexture(relativePath.c_str());
}

void loadBatteryTextures() {
    BatteryTextureSet& set = batteryTextureSet;
    set.textureId05 = createTextureFromPluginFolder("battery_textures/battery-05.png");
    set.textureId10 = createTextureFromPluginFolder("battery_textures/battery-10.png");
    set.textureId20 = createTextureFromPluginFolder("battery_textures/battery-20.png");
    set.textureId30 = createTextureFromPluginFolder("battery_textures/battery-30.png");
    set.textureId40 = createTextureFromPluginFolder("battery_textures/battery-40.png");
    set.textureId50 = createTextureFromPluginFolder("battery_textures/battery-50.png");
    set.textureId60 = createTextureFromPluginFolder("battery_textures/battery-60.png");
    set.textureId70 = createTextureFromPluginFolder("battery_textures/battery-70.png");
    set.textureId80 = createTextureFromPluginFolder("battery_textures/battery-80.png");
    set.textureId90 = createTextureFromPluginFolder("battery_textures/battery-90.png");
    set.textureId100 = createTextureFromPluginFolder("battery_textures/battery-100.png");
    set.currentTextureId = set.textureId100;
}
