// The settings file the setup page saves: the sample's commented layout with
// the values given, written so that the plug-in reads back exactly them.
#pragma once

#include <string>

#include "settings/settings.h"

// The file for `values`: the key in hexadecimal with its name in a comment,
// each number in the shortest form the reader turns into the same float.
std::string settingsFileText(const IndicatorSettings& values);

// The shortest decimal text that the settings reader turns into exactly `value`.
std::string shortestFloatText(float value);
