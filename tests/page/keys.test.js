// Key capture by the engine's key table: a key is the code the player's
// layout gives it, as Windows reads it; the key's position only where the
// browser gives no such code. Mouse buttons and the sides of Shift, Ctrl and
// Alt as the plug-in's GetAsyncKeyState sees them.
import { test } from "node:test";
import assert from "node:assert/strict";

import { loadEngine } from "./engine_world.js";
import { isDown, keyReader, mouseButtonCode } from "../../setup_page/web/rules/keys.js";
import { en } from "../../setup_page/web/words/en.js";

const { tables } = loadEngine(null);
const readKey = keyReader(tables.keys);

test("a key is the code the player's layout gives it, each side of Shift, Ctrl and Alt its own", () => {
    /** @type {[string, number, number, string, string, number, boolean][]} */
    const rows = [
        // [what, keyCode, location, code, key, Windows code, taken from the position]
        ["F3", 0x72, 0, "F3", "F3", 0x72, false],
        ["a letter", 0x42, 0, "KeyB", "b", 0x42, false],
        ["Z on a German layout, where US has Y", 0x5A, 0, "KeyY", "z", 0x5A, false],
        ["German Ö, at the US ;", 0xC0, 0, "Semicolon", "ö", 0xC0, false],
        ["German -, at the US /", 0xBD, 0, "Slash", "-", 0xBD, false],
        ["German ß, at the US -", 0xDB, 0, "Minus", "ß", 0xDB, false],
        ["German #, at the US \\", 0xBF, 0, "Backslash", "#", 0xBF, false],
        ["German ^, a dead key", 0xDC, 0, "Backquote", "Dead", 0xDC, false],
        ["left Shift", 0x10, 1, "ShiftLeft", "Shift", 0xA0, false],
        ["right Shift", 0x10, 2, "ShiftRight", "Shift", 0xA1, false],
        ["left Ctrl", 0x11, 1, "ControlLeft", "Control", 0xA2, false],
        ["right Ctrl", 0x11, 2, "ControlRight", "Control", 0xA3, false],
        ["left Alt", 0x12, 1, "AltLeft", "Alt", 0xA4, false],
        ["right Alt (AltGr)", 0x12, 2, "AltRight", "AltGraph", 0xA5, false],
        ["Shift of a keyboard that names no side", 0x10, 0, "", "Shift", 0x10, false],
        ["Numpad 0 with Num Lock on", 0x60, 3, "Numpad0", "0", 0x60, false],
        ["Numpad 0 with Num Lock off is Insert to Windows", 0x2D, 3, "Numpad0", "Insert", 0x2D, false],
        ["Volume mute", 0xAD, 0, "AudioVolumeMute", "AudioVolumeMute", 0xAD, false],
        // No code of the layout's: the position stands in, as on a US keyboard.
        ["an input method has the key", 229, 0, "KeyK", "Process", 0x4B, true],
        ["no key code at all", 0, 0, "BracketLeft", "ü", 0xDB, true],
        ["no code, left Shift", 0, 1, "ShiftLeft", "Shift", 0xA0, true],
        // Firefox's own codes for keys that type a character, not Windows'.
        ["Firefox's - (173, Windows' Volume mute)", 173, 0, "Minus", "-", 0xBD, true],
        ["Firefox's ; (59, no Windows key)", 59, 0, "Semicolon", ";", 0xBA, true],
        ["Firefox's German ^ (160, Windows' left Shift)", 160, 0, "Backquote", "Dead", 0xC0, true],
        // Nothing names the key.
        ["a key of neither", 0, 0, "Fn", "Fn", 0, false],
        ["an unknown code of an unknown position", 0xFF, 0, "Lang3", "Unidentified", 0, false],
    ];
    for (const [what, keyCode, location, code, key, windows, byPosition] of rows) {
        assert.deepEqual(readKey({ keyCode, location, code, key }), { code: windows, byPosition }, what);
    }
});

test("a side of Shift, Ctrl or Alt held holds the code of either side, as Windows reports it", () => {
    /** @type {[number[], number, boolean][]} */
    const rows = [
        // [held, asked, down]
        [[0xA0], 0xA0, true], [[0xA0], 0x10, true], [[0xA1], 0x10, true], [[0xA1], 0xA0, false],
        [[0xA3], 0x11, true], [[0xA5], 0x12, true], [[0xA4], 0x11, false], [[0x10], 0xA0, false],
        [[0x10], 0x10, true], [[0x72], 0x72, true], [[], 0x10, false],
    ];
    for (const [held, asked, down] of rows) {
        assert.equal(isDown(new Set(held), asked), down, `${held.map((c) => c.toString(16))} asked 0x${asked.toString(16)}`);
    }
});

test("mouse buttons are Windows' codes: left, middle, right, back, forward", () => {
    assert.deepEqual([0, 1, 2, 3, 4, 5].map(mouseButtonCode), [0x01, 0x04, 0x02, 0x05, 0x06, 0]);
    for (const code of [0x01, 0x02, 0x04, 0x05, 0x06]) assert.ok(tables.keys.some((k) => k.code === code), String(code));
});

test("each key the game or Windows takes has its note in the catalogs", () => {
    const uses = new Set(tables.keys.map((key) => key.use).filter(Boolean));
    for (const use of uses) assert.ok(`key.use.${use}` in en, use);
    // And no note is left that no key uses.
    const notes = Object.keys(en).filter((code) => code.startsWith("key.use.")).map((code) => code.slice(8));
    assert.deepEqual(notes.filter((use) => !uses.has(use)), []);
});
