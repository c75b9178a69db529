// The report as the page's JavaScript reads it: {"file": {"status", "code",
// "words", "params"}, "settings": [{"name", "found", "text", "reasons":
// [{"code", "words", "params"}]}, ...]}, where "words" names the message in
// the page's catalogs and "params" ({"name": "value"}) its values.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "indicator/battery_textures.h"
#include "settings/settings.h"
#include "setup_page/engine/keys.h"
#include "setup_page/engine/settings_report.h"

std::string reportJson(const SettingsReport& report);

// What the page asks for once: {"settings": [{"element", "member", "form":
// "integer"|"decimal", "role": "key"|"size"|"position", "offset"}], "settingsFileName", "pluginFileName",
// "images": [{"path", "percent"}, ...], "imageCheck": {"headSize", "tailSize"},
// "keys": [{"code", "name", "browserCodes": [...], "use"}]}. "offset" is the
// setting's byte offset in IndicatorSettings, where the page reads and writes
// its value; "images" are the plug-in's, in its order, each with the lowest
// charge above which it shows (255 is "no reading"); "imageCheck" says how
// many bytes of a file's head and tail the image check reads.
struct PageTables {
    std::span<const SettingField> settings;
    const char* settingsFileName;
    const char* pluginFileName;
    std::span<const BatteryImage> images;
    std::span<const Key> keys;
    std::uint32_t powerSampleMs;  // how often the plug-in's loop samples the battery
};
std::string pageTablesJson(const PageTables& tables);
