// Prints what the plug-in's reader stores for "Tallowmark.xml" in the current
// directory, each float as its bit pattern, so that other readers (the setup
// page) can be compared with it exactly.
//
//   tallowmark_read_settings    ->  {"<member>": 114, "<member>": "3d4ccccd", ...}
// with the members the settings table names, in its order.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "settings/settings.h"

int main() {
    loadSettings();
    std::printf("{");
    for (const SettingField& field : settingFields) {
        std::printf("%s\"%s\": ", &field != settingFields ? ", " : "", field.member);
        if (field.form == SettingForm::integer) {
            std::printf("%d", indicatorSettings.*field.integer);
        } else {
            std::printf("\"%08x\"", std::bit_cast<std::uint32_t>(indicatorSettings.*field.decimal));
        }
    }
    std::printf("}\n");
    return 0;
}
