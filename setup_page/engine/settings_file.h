// The settings file the setup page saves: the sample's commented layout with
// the values given, written so that the plug-in reads back exactly them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

// The file for `values`: the key in hexadecimal with its name in a comment,
// each number in the shortest form the reader turns into the same float.
std::string settingsFileText(const IndicatorSettings& values);

// One setting's text as the player typed it in the page's field.
struct TypedText {
    std::string_view element;  // the setting's element, as settingFields names it
    std::string_view text;
};

// The file for `values` with `typed.element` holding `typed.text`, written so
// that the reader finds that text as it is (its markup characters escaped);
// the rest as settingsFileText(values) writes it. For the key, the comment
// names the key the plug-in reads from the typed text, or that it is none.
// Empty where `typed.element` names none of the settings.
std::optional<std::string> settingsFileText(const IndicatorSettings& values, const TypedText& typed);

// The shortest decimal text that the settings reader turns into exactly `value`.
std::string shortestFloatText(float value);
