// From a browser's key or mouse event to a Windows virtual-key code, by the
// engine's key table.

/** @typedef {import("../../engine/engine").PageTables["keys"]} Keys */

/** The key that cancels key capture: Esc. */
export const ESCAPE = 0x1B;
/** The left mouse button, which the page takes only when the player confirms it. */
export const LEFT_BUTTON = 0x01;

// The code either side of Shift, Ctrl and Alt holds down, with Windows'
// codes for its left and right side.
/** @type {Map<number, [number, number]>} */
const SIDES = new Map([[0x10, [0xA0, 0xA1]], [0x11, [0xA2, 0xA3]], [0x12, [0xA4, 0xA5]]]);

// What browsers give as the key code while an input method has the key.
const INPUT_METHOD = 229;

/**
 * The Windows code of a key event, and whether it was taken from the key's
 * position rather than from the code the player's layout gives it; code 0
 * when neither names a key.
 * @typedef {{code: number, byPosition: boolean}} KeyRead
 */

/** @typedef {{keyCode: number, location: number, code: string, key: string}} KeyEventFields */

/**
 * Reads key events by the engine's key table. A key is the code the
 * player's layout gives it (KeyboardEvent.keyCode: on Windows, in Chromium,
 * exactly the code Windows gives the game; on a German layout Ö is 0xC0
 * and ß 0xDB, where their US positions are ; and -), with KeyboardEvent.location
 * telling the left side of Shift, Ctrl and Alt from the right. Only where
 * the browser gives no code (0, or 229 while an input method has the key),
 * or one no key of its kind has, does the key's position stand in for it, as
 * a US keyboard has it.
 * @param {Keys} keys
 * @returns {(event: KeyEventFields) => KeyRead}
 */
export function keyReader(keys) {
    const known = new Set(keys.map((key) => key.code));
    const byPosition = new Map(keys.flatMap((key) => key.browserCodes.map((code) => /** @type {[string, number]} */ ([code, key.code]))));
    return (event) => {
        const code = event.keyCode;
        if (code !== 0 && code !== INPUT_METHOD && known.has(code) && !typedCharacterCode(event)) {
            const sides = SIDES.get(code);
            return { code: sides && (event.location === 1 || event.location === 2) ? sides[event.location - 1] : code,
                     byPosition: false };
        }
        const atPosition = byPosition.get(event.code) || 0;
        return { code: atPosition, byPosition: atPosition !== 0 };
    };
}

/**
 * Whether the event's key code is one Firefox makes from the character a key
 * types (`-` as 173, `#` as 163, `^` as 160): those lie among Windows' codes
 * for the sides of Shift, Ctrl and Alt and for the browser and media keys
 * (0xA0 to 0xB7), which no key that types a character has.
 * @param {KeyEventFields} event
 */
function typedCharacterCode(event) {
    const typesCharacter = [...event.key].length === 1 || event.key === "Dead";
    return typesCharacter && event.keyCode >= 0xA0 && event.keyCode <= 0xB7;
}

/**
 * Whether Windows has the key `code` down while the keys `held` are: a key
 * held, and the code either side of Shift, Ctrl or Alt holds while one side is.
 * @param {ReadonlySet<number>} held @param {number} code
 */
export function isDown(held, code) {
    const sides = SIDES.get(code);
    return held.has(code) || (sides !== undefined && sides.some((side) => held.has(side)));
}

// MouseEvent.button, in its order: left, middle, right, back, forward.
const MOUSE_BUTTONS = [0x01, 0x04, 0x02, 0x05, 0x06];

/** The Windows code of a mouse button (MouseEvent.button), or 0. @param {number} button */
export const mouseButtonCode = (button) => MOUSE_BUTTONS[button] ?? 0;
