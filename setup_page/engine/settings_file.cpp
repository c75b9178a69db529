#include "setup_page/engine/settings_file.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "settings/number_forms.h"
#include "setup_page/engine/keys.h"

std::string shortestFloatText(float value) {
    // Printed at increasing precision until the reader's own conversion gives
    // back the same bits; nine significant digits always do.
    char text[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const std::optional<float> back = parseFloatForm(text);
        if (back && std::bit_cast<std::uint32_t>(*back) == std::bit_cast<std::uint32_t>(value)) break;
    }
    return text;
}

namespace {

std::string element(const char* name, const std::string& text) {
    return std::string("  <") + name + ">" + text + "</" + name + ">";
}

}  // namespace

std::string settingsFileText(const IndicatorSettings& values) {
    const std::int32_t key = values.showIndicatorKey;
    char keyText[16];
    std::snprintf(keyText, sizeof keyText, key < 0 ? "-0x%X" : "0x%X",
                  static_cast<unsigned>(key < 0 ? -static_cast<std::int64_t>(key) : key));
    const std::string name = keyName(key);
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!--
  Tallowmark settings, written by Tallowmark-setup.html. Keep this file in
  the game's working directory: the folder that holds GTA5.exe, for a normal
  launch.

  SHOW_INDICATOR_KEY  Windows virtual-key code of the key that shows the
                      battery while held: hexadecimal after 0x (0x72 is F3).
  SIZE_X, SIZE_Y      width and height of the image. Decimal numbers with a
                      full stop (0.05, never 0,05). SIZE_X is a fraction of the
                      screen width; SIZE_Y a fraction of the screen height that
                      the game scales by the aspect ratio.
  POS_X, POS_Y        where the image's centre sits: 0.0 is the left or top
                      edge, 1.0 the right or bottom edge.

  Changes take effect the next time the game starts.
-->
<SETTINGS>
)";
    text += element(settingNames[0], keyText);
    text += name.empty() ? "  <!-- names no key -->\n" : "  <!-- " + name + " -->\n";
    const float numbers[] = {values.sizeX, values.sizeY, values.posX, values.posY};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        text += element(settingNames[i + 1], shortestFloatText(numbers[i])) + "\n";
    }
    text += "</SETTINGS>\n";
    return text;
}
