// Section 3 and the key's name wherever the page names it.
import { $, setText } from "../dom.js";
import { engine, state, tables } from "../state.js";
import { hex } from "./values.js";

/** Fills the key list from the engine's key table; the option values are the decimal codes. */
export function renderKeyList() {
    const list = $("key-list");
    for (const key of tables().keys) {
        const option = document.createElement("option");
        option.value = String(key.code);
        option.textContent = `${key.name} (${hex(key.code)})`;
        list.appendChild(option);
    }
}

export function renderKey() {
    const code = engine.settings.showIndicatorKey;
    const name = engine.plugin.keyName(code);
    setText($("key-current"), `${name || "no key"} (${hex(code)})`);
    setText($("key-hint"), name || "the key");
    setText($("box-hint"), `hold ${name || "the show key"} to see it`);
    /** @type {HTMLSelectElement} */ ($("key-list")).value = String(code);
    setText($("key-capture"), state.capturingKey ? "now press it… (Esc cancels)" : "press the key you want…");
}

/** The note under the key: how the key was chosen, or why not. @param {string} text */
export function renderKeyNote(text) {
    setText($("key-note"), text);
}

/** The words for a key captured from the keyboard. @param {number} code */
export const capturedNote = (code) => `${engine.plugin.keyName(code)} is Windows key code ${hex(code)}.`;

/** The words for Esc during capture: nothing changed. */
export const cancelledNote = () => "Cancelled: the show key is still " +
    `${engine.plugin.keyName(engine.settings.showIndicatorKey) || "as it was"}.`;

/** The words for a key the browser reports without a Windows code. @param {{code: string, key: string}} event */
export const unknownKeyNote = (event) => `The browser reports that key as "${event.code || event.key}", which has ` +
    "no Windows key code here: choose it from the list.";
