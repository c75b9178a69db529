// Fuzzes the settings reader: the parse, the element look-ups and both number
// conversions, as loadSettings runs them, on arbitrary file contents.
#include <cstddef>
#include <cstdint>

#include <tinyxml2.h>

#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tinyxml2::XMLDocument document;
    // LoadFile reads the whole file and parses it exactly like this.
    document.Parse(reinterpret_cast<const char*>(data), size);
    indicatorSettings = IndicatorSettings{};
    storeSettings(document);
    return 0;
}
