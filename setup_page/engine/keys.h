// The Windows virtual-key codes the setup page knows: each with the name a
// player sees and the browser's KeyboardEvent.code values that stand for it.
// The page's key list, its key capture and the report all speak from here.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Key {
    std::int32_t code;        // Windows virtual-key code
    const char* name;         // "F3", "Numpad 0", "Left mouse button"
    const char* browserCodes; // space-separated KeyboardEvent.code values; "" when no page sees the key
};

// Every named key, in the order of their codes.
extern const std::span<const Key> keys;

// The name of virtual-key code `code`, or "" when the code names no key.
const char* keyName(std::int32_t code);

// A key code as the settings file writes it: hexadecimal after 0x ("0x72"),
// a minus sign first for a negative code ("-0x5").
std::string keyCodeText(std::int32_t code);
