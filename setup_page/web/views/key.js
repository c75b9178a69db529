// Section 3 and the key's name wherever the page names it.
import { $, setText } from "../dom.js";
import { engine, state, tables } from "../state.js";
import { hex } from "./values.js";
import { say } from "../words/say.js";

/** Fills the key list from the engine's key table; the option values are the decimal codes. */
export function renderKeyList() {
    const list = $("key-list");
    list.textContent = "";
    for (const key of tables().keys) {
        const option = document.createElement("option");
        option.value = String(key.code);
        option.textContent = say("key.option", { name: key.name, code: hex(key.code) });
        list.appendChild(option);
    }
}

// The keys the game itself binds on foot by default: W, A, S, D, Space,
// Shift, Ctrl (either side), E, F, Q, R, Tab, Esc and the mouse buttons.
const GAME_KEYS = new Set([0x57, 0x41, 0x53, 0x44, 0x20, 0x10, 0xA0, 0xA1, 0x11, 0xA2, 0xA3, 0x45, 0x46, 0x51, 0x52,
                           0x09, 0x1B, 0x01, 0x02, 0x04, 0x05, 0x06]);

/** Whether the game acts on the key too. @param {number} code */
const gameUsesKey = (code) => GAME_KEYS.has(code);

/** How the key was chosen last, in words ("" when nothing is to be said), in the page's language now. */
let howChosen = () => "";

export function renderKey() {
    const code = engine.settings.showIndicatorKey;
    const name = engine.plugin.keyName(code);
    setText($("key-current"), say("key.current", { name: name || say("key.noKey"), code: hex(code) }));
    setText($("key-hint-words"), say("try.orHold"));
    setText($("key-hint"), name || say("try.theKey"));
    /** @type {HTMLSelectElement} */ ($("key-list")).value = String(code);
    setText($("key-capture"), state.capturingKey ? say("key.capturing") : say("key.capture"));
    const game = gameUsesKey(code) ? say("key.gameKey", { name }) : "";
    setText($("key-note"), [howChosen(), game].filter(Boolean).join(" "));
}

/**
 * How the key was chosen, or why not; shown with the key's own note, in the
 * page's language whenever it renders.
 * @param {() => string} note
 */
export function renderKeyNote(note) {
    howChosen = note;
    renderKey();
}

/** The words for a key captured from the keyboard. @param {number} code */
export function capturedNote(code) {
    const name = engine.plugin.keyName(code);
    return () => say("key.captured", { name, code: hex(code) });
}

/** The words for Esc during capture: nothing changed. */
export function cancelledNote() {
    const name = engine.plugin.keyName(engine.settings.showIndicatorKey);
    return () => (name ? say("key.cancelled", { name }) : say("key.cancelledNoKey"));
}

/** The words for a key the browser reports without a Windows code. @param {{code: string, key: string}} event */
export function unknownKeyNote(event) {
    const key = event.code || event.key;
    return () => say("key.unknown", { key });
}
