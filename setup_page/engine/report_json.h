// The report as the page's JavaScript reads it: {"file": {"status", "code",
// "words", "params"}, "settings": [{"name", "found", "text", "reasons":
// [{"code", "words", "params"}]}, ...]}, where "words" names the message in
// the page's catalogs and "params" ({"name": "value"}) its values.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "setup_page/engine/keys.h"
#include "setup_page/engine/settings_report.h"

std::string reportJson(const SettingsReport& report);

// A setting as the page reads it from the settings record: its element, the
// page's name, its form and its byte offset in IndicatorSettings.
struct PageSetting {
    const char* element;
    const char* member;
    SettingForm form;
    SettingRole role;
    int offset;
};

// What the page asks for once: {"settings": [{"element", "member", "form":
// "integer"|"decimal", "role": "key"|"size"|"position", "offset"}], "settingsFileName", "pluginFileName",
// "images": [path, ...], "keys": [{"code", "name", "browserCodes": [...]}]}.
struct PageTables {
    std::vector<PageSetting> settings;
    const char* settingsFileName;
    const char* pluginFileName;
    std::vector<const char*> images;
    std::span<const Key> keys;
};
std::string pageTablesJson(const PageTables& tables);
