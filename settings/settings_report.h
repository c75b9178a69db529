// What the setup page tells a player about a settings file: for each value,
// the text found and, where the plug-in reads 0 or something surprising, why;
// the names of key codes; and a settings file written so that the plug-in
// reads back exactly the values given. Not part of the plug-in itself.
#pragma once

#include <cstdint>
#include <string>

extern "C" {

// Reads "Tallowmark.xml" from the current directory as loadSettings does and
// describes it as JSON: {"file": {...}, "settings": [{"name", "found",
// "text", "reasons": [{"code", "message"}]}, ...]}. The values themselves are
// what loadSettings stores. The text stays valid until the next call.
const char* settingsReport();

// The name of Windows virtual-key code `key` ("F3", "Numpad 0"), or "" when
// the code names no key.
const char* keyName(std::int32_t key);

// A settings file in the sample's commented layout holding these values: the
// key in hexadecimal with its name in a comment, each number in the shortest
// form that the plug-in reads back as exactly the same float. Valid until the
// next call.
const char* settingsFileText(std::int32_t key, float sizeX, float sizeY, float posX, float posY);
}

// The shortest decimal text that the settings reader turns into exactly `value`.
std::string shortestFloatText(float value);
