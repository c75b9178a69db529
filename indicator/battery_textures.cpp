#include "indicator/battery_textures.h"

#include <cstring>
#include <string_view>

#include "host/image_check.h"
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

BatteryTexture createTextureFromPluginFolder(std::string relativePath) {
    // Plain concatenation, in place: no separator added, none converted.
    relativePath.insert(0, pluginDirectory());
    // The host has no error for an image it cannot load: it ends the game.
    if (!imageFileLoadable(relativePath.c_str())) return {};
    return {createTexture(relativePath.c_str()), true};
}

void loadBatteryTextures() {
    BatteryTextureSet& set = batteryTextureSet;
    for (const BatteryImage& image : batteryImages) {
        set.*image.texture = createTextureFromPluginFolder(image.path);
    }
    set.currentTexture = set.texture100;
}
