// Prints what the plug-in's reader stores for "Tallowmark.xml" in the current
// directory, each float as its bit pattern, so that other readers (the setup
// page) can be compared with it exactly.
//
//   tallowmark_read_settings    ->  {"showIndicatorKey": 114, "sizeX": "3d4ccccd", ...}
#include <bit>
#include <cstdint>
#include <cstdio>

#include "settings/settings.h"

namespace {

unsigned bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

int main() {
    loadSettings();
    const IndicatorSettings& s = indicatorSettings;
    std::printf(R"({"showIndicatorKey": %d, "sizeX": "%08x", "sizeY": "%08x", "posX": "%08x", "posY": "%08x"})"
                "\n",
                s.showIndicatorKey, bits(s.sizeX), bits(s.sizeY), bits(s.posX), bits(s.posY));
    return 0;
}
