#include "setup_page/engine/keys.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Letters and digits are their upper-case ASCII codes. The browser codes are
// the key's position (KeyboardEvent.code): the page takes a key by the code
// the player's layout gives it (KeyboardEvent.keyCode, on Windows Windows'
// own) and goes by the position only where the browser gives no such code,
// as while an input method is on; so a position stands for the key that lies
// there on a US keyboard. Left and right Shift, Ctrl and Alt have codes of
// their own (0xA0 to 0xA5), which the plug-in tells apart, and the positions
// stand for those; the code either side holds down (0x10 to 0x12) is still a
// key a player can choose from the list. Mouse buttons, Clear and a few
// others reach no page as keys; they are still keys a player can choose.
//
// `use` names what the key does in the game on foot or in Windows before the
// game, for the page's note on it (a code of the page's catalogs: key.use.*).
constexpr std::array keyTable = std::to_array<Key>({
    {0x01, "Left mouse button", "", "attack"},
    {0x02, "Right mouse button", "", "aim"},
    {0x03, "Break", ""},
    {0x04, "Middle mouse button", "", "phone"},
    {0x05, "Mouse button 4", ""},
    {0x06, "Mouse button 5", ""},
    {0x08, "Backspace", "Backspace"},
    {0x09, "Tab", "Tab", "weaponWheel"},
    {0x0C, "Clear", ""},
    {0x0D, "Enter", "Enter NumpadEnter"},
    {0x10, "Shift", "", "sprintEither"},
    {0x11, "Ctrl", "", "stealthEither"},
    {0x12, "Alt", "", "characterWheelEither"},
    {0x13, "Pause", "Pause"},
    {0x14, "Caps Lock", "CapsLock"},
    {0x15, "Kana / Hangul", "KanaMode"},
    {0x19, "Kanji / Hanja", ""},
    {0x1B, "Esc", "Escape", "pause"},
    {0x1C, "Convert", "Convert"},
    {0x1D, "No convert", "NonConvert"},
    {0x20, "Space", "Space", "jump"},
    {0x21, "Page Up", "PageUp"},
    {0x22, "Page Down", "PageDown"},
    {0x23, "End", "End"},
    {0x24, "Home", "Home"},
    {0x25, "Left arrow", "ArrowLeft"},
    {0x26, "Up arrow", "ArrowUp", "phone"},
    {0x27, "Right arrow", "ArrowRight"},
    {0x28, "Down arrow", "ArrowDown"},
    {0x2C, "Print Screen", "PrintScreen", "screenshot"},
    {0x2D, "Insert", "Insert"},
    {0x2E, "Delete", "Delete"},
    {0x2F, "Help", "Help"},
    {0x30, "0", "Digit0"},
    {0x31, "1", "Digit1"},
    {0x32, "2", "Digit2"},
    {0x33, "3", "Digit3"},
    {0x34, "4", "Digit4"},
    {0x35, "5", "Digit5"},
    {0x36, "6", "Digit6"},
    {0x37, "7", "Digit7"},
    {0x38, "8", "Digit8"},
    {0x39, "9", "Digit9"},
    {0x41, "A", "KeyA", "move"},
    {0x42, "B", "KeyB"},
    {0x43, "C", "KeyC", "lookBehind"},
    {0x44, "D", "KeyD", "move"},
    {0x45, "E", "KeyE", "context"},
    {0x46, "F", "KeyF", "vehicle"},
    {0x47, "G", "KeyG", "grenade"},
    {0x48, "H", "KeyH"},
    {0x49, "I", "KeyI"},
    {0x4A, "J", "KeyJ"},
    {0x4B, "K", "KeyK"},
    {0x4C, "L", "KeyL"},
    {0x4D, "M", "KeyM"},
    {0x4E, "N", "KeyN"},
    {0x4F, "O", "KeyO"},
    {0x50, "P", "KeyP", "pause"},
    {0x51, "Q", "KeyQ", "cover"},
    {0x52, "R", "KeyR", "reload"},
    {0x53, "S", "KeyS", "move"},
    {0x54, "T", "KeyT"},
    {0x55, "U", "KeyU"},
    {0x56, "V", "KeyV", "camera"},
    {0x57, "W", "KeyW", "move"},
    {0x58, "X", "KeyX"},
    {0x59, "Y", "KeyY"},
    {0x5A, "Z", "KeyZ"},
    {0x5B, "Left Windows", "MetaLeft", "startMenu"},
    {0x5C, "Right Windows", "MetaRight", "startMenu"},
    {0x5D, "Menu", "ContextMenu"},
    {0x5F, "Sleep", "Sleep"},
    {0x60, "Numpad 0", "Numpad0"},
    {0x61, "Numpad 1", "Numpad1"},
    {0x62, "Numpad 2", "Numpad2"},
    {0x63, "Numpad 3", "Numpad3"},
    {0x64, "Numpad 4", "Numpad4"},
    {0x65, "Numpad 5", "Numpad5"},
    {0x66, "Numpad 6", "Numpad6"},
    {0x67, "Numpad 7", "Numpad7"},
    {0x68, "Numpad 8", "Numpad8"},
    {0x69, "Numpad 9", "Numpad9"},
    {0x6A, "Numpad *", "NumpadMultiply"},
    {0x6B, "Numpad +", "NumpadAdd"},
    {0x6C, "Numpad separator", ""},
    {0x6D, "Numpad -", "NumpadSubtract"},
    {0x6E, "Numpad .", "NumpadDecimal"},
    {0x6F, "Numpad /", "NumpadDivide"},
    {0x70, "F1", "F1"},
    {0x71, "F2", "F2"},
    {0x72, "F3", "F3"},
    {0x73, "F4", "F4"},
    {0x74, "F5", "F5", "character"},
    {0x75, "F6", "F6", "character"},
    {0x76, "F7", "F7", "character"},
    {0x77, "F8", "F8"},
    {0x78, "F9", "F9"},
    {0x79, "F10", "F10"},
    {0x7A, "F11", "F11"},
    {0x7B, "F12", "F12"},
    {0x7C, "F13", "F13"},
    {0x7D, "F14", "F14"},
    {0x7E, "F15", "F15"},
    {0x7F, "F16", "F16"},
    {0x80, "F17", "F17"},
    {0x81, "F18", "F18"},
    {0x82, "F19", "F19"},
    {0x83, "F20", "F20"},
    {0x84, "F21", "F21"},
    {0x85, "F22", "F22"},
    {0x86, "F23", "F23"},
    {0x87, "F24", "F24"},
    {0x90, "Num Lock", "NumLock"},
    {0x91, "Scroll Lock", "ScrollLock"},
    {0xA0, "Left Shift", "ShiftLeft", "sprint"},
    {0xA1, "Right Shift", "ShiftRight"},
    {0xA2, "Left Ctrl", "ControlLeft", "stealth"},
    {0xA3, "Right Ctrl", "ControlRight"},
    {0xA4, "Left Alt", "AltLeft", "characterWheel"},
    {0xA5, "Right Alt", "AltRight"},
    {0xA6, "Browser back", "BrowserBack"},
    {0xA7, "Browser forward", "BrowserForward"},
    {0xA8, "Browser refresh", "BrowserRefresh"},
    {0xA9, "Browser stop", "BrowserStop"},
    {0xAA, "Browser search", "BrowserSearch"},
    {0xAB, "Browser favourites", "BrowserFavorites"},
    {0xAC, "Browser home", "BrowserHome"},
    {0xAD, "Volume mute", "AudioVolumeMute"},
    {0xAE, "Volume down", "AudioVolumeDown"},
    {0xAF, "Volume up", "AudioVolumeUp"},
    {0xB0, "Next track", "MediaTrackNext"},
    {0xB1, "Previous track", "MediaTrackPrevious"},
    {0xB2, "Stop media", "MediaStop"},
    {0xB3, "Play/Pause media", "MediaPlayPause"},
    {0xB4, "Start mail", "LaunchMail"},
    {0xB5, "Select media", "MediaSelect"},
    {0xB6, "Start application 1", "LaunchApp1"},
    {0xB7, "Start application 2", "LaunchApp2"},
    {0xBA, ";", "Semicolon"},
    {0xBB, "=", "Equal"},
    {0xBC, ",", "Comma"},
    {0xBD, "-", "Minus"},
    {0xBE, ".", "Period"},
    {0xBF, "/", "Slash"},
    {0xC0, "`", "Backquote"},
    {0xDB, "[", "BracketLeft"},
    {0xDC, "\\", "Backslash"},
    {0xDD, "]", "BracketRight"},
    {0xDE, "'", "Quote"},
    {0xDF, "OEM 8", ""},
    {0xE2, "< > (beside left Shift)", "IntlBackslash"},
});

static_assert(std::ranges::is_sorted(keyTable, {}, &Key::code), "the table is in the order of the codes");

}  // namespace

const std::span<const Key> keys{keyTable};

const char* keyName(std::int32_t code) {
    const auto key = std::ranges::lower_bound(keyTable, code, {}, &Key::code);
    return key != keyTable.end() && key->code == code ? key->name : "";
}

std::string keyCodeText(std::int32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, code < 0 ? "-0x%X" : "0x%X",
                  static_cast<unsigned>(code < 0 ? -static_cast<std::int64_t>(code) : code));
    return text;
}
