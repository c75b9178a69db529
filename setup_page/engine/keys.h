// The Windows virtual-key codes the setup page knows: each with the name a
// player sees, the browser's KeyboardEvent.code values (key positions) that
// stand for it where a browser gives no key code of its own, and what it does
// in the game or in Windows. The page's key list, its key capture, its notes
// on keys and the report all speak from here.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Key {
    std::int32_t code;        // Windows virtual-key code
    const char* name;         // "F3", "Numpad 0", "Left mouse button"
    const char* browserCodes; // space-separated KeyboardEvent.code values; "" when no position stands for it
    const char* use = "";     // what it does in GTA V on foot or in Windows ("sprint", "pause" …); "" for nothing
};

// Every named key, in the order of their codes.
extern const std::span<const Key> keys;

// The name of virtual-key code `code`, or "" when the code names no key.
const char* keyName(std::int32_t code);

// A key code as the settings file writes it: hexadecimal after 0x ("0x72"),
// a minus sign first for a negative code ("-0x5").
std::string keyCodeText(std::int32_t code);
