// From a browser's key event to a Windows virtual-key code, by the engine's
// key table.

/** @typedef {import("../../engine/engine").PageTables["keys"]} Keys */

/**
 * The browser's KeyboardEvent.code values, each with the Windows code it stands for.
 * @param {Keys} keys
 * @returns {Map<string, number>}
 */
export function keysByBrowserCode(keys) {
    return new Map(keys.flatMap((key) => key.browserCodes.map((code) => /** @type {[string, number]} */ ([code, key.code]))));
}

/**
 * The Windows virtual-key code of a browser key event, or 0. Letters and
 * digits follow the keyboard layout, as Windows' codes do (they are the
 * upper-case character), except on the numpad; other keys go by their
 * position.
 * @param {{code: string, key: string}} event @param {Map<string, number>} byBrowserCode
 */
export function virtualKey(event, byBrowserCode) {
    if (!event.code.startsWith("Numpad") && /^[a-z0-9]$/i.test(event.key)) {
        return event.key.toUpperCase().charCodeAt(0);
    }
    return byBrowserCode.get(event.code) || 0;
}
