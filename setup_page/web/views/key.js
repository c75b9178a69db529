// Section 3: the key list, the show key and how it was chosen.
import { $, setText } from "../dom.js";
import { engine, keyTexts, state, tables } from "../state.js";
import { LEFT_BUTTON } from "../rules/keys.js";
import { keyLabel, say, sentences } from "../words/say.js";

/** Fills the key list from the engine's key table; the option values are the decimal codes. */
export function renderKeyList() {
    const list = $("key-list");
    list.textContent = "";
    for (const key of tables().keys) {
        const option = document.createElement("option");
        option.value = String(key.code);
        option.textContent = say("key.option", { name: keyLabel(key.name), code: keyTexts(key.code).codeText });
        list.appendChild(option);
    }
}

/** What each key does in the game or in Windows, by its code, from the engine's key table. @type {Map<number, string> | null} */
let uses = null;

/**
 * The note on what the key does in the game on foot, or in Windows before
 * the game sees it; "" for a key that does nothing else.
 * @param {number} code @param {string} name
 */
function useNote(code, name) {
    uses ??= new Map(tables().keys.filter((key) => key.use !== "").map((key) => [key.code, key.use]));
    const use = uses.get(code);
    return use ? say(`key.use.${use}`, { name }) : "";
}

/**
 * How the key was chosen last, or why not, in the page's language now; ""
 * when nothing is to be said.
 * @param {import("../state.js").KeyNote | null} note
 */
function noteWords(note) {
    if (!note) return "";
    if (note.kind === "unknown") return say("key.unknown", { key: note.key });
    if (note.kind === "leftButtonAsk") {
        const name = keyLabel(keyTexts(LEFT_BUTTON).name);
        return sentences([say("key.leftButtonAsk", { name }), useNote(LEFT_BUTTON, name)]);
    }
    const key = keyTexts(note.code);
    const name = keyLabel(key.name);
    if (note.kind === "cancelled") return name ? say("key.cancelled", { name }) : say("key.cancelledNoKey");
    return say(note.kind === "capturedByPosition" ? "key.capturedByPosition" : "key.captured",
               { name, code: key.codeText });
}

export function renderKey() {
    const code = engine.settings.showIndicatorKey;
    const name = keyLabel(engine.showKey.name);
    setText($("key-current"), say("key.current", { name: name || say("key.noKey"), code: engine.showKey.codeText }));
    setText($("key-hint-words"), say("try.orHold"));
    setText($("key-hint"), name || say("try.theKey"));
    /** @type {HTMLSelectElement} */ ($("key-list")).value = String(code);
    setText($("key-capture"), state.capturingKey ? say("key.capturing") : say("key.capture"));
    $("key-left").hidden = !state.confirmingLeftButton;
    const use = state.confirmingLeftButton ? "" : useNote(code, name);
    setText($("key-note"), sentences([noteWords(state.keyNote), use]));
}
