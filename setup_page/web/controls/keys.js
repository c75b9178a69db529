// Section 3's controls: the key list, capturing a key from the keyboard or
// a mouse button, and the keys held on the page, which the plug-in reads
// each frame.
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";
import { engine, state, tables } from "../state.js";
import { ESCAPE, LEFT_BUTTON, isDown, keyReader, mouseButtonCode } from "../rules/keys.js";

export function setUpKeys() {
    const readKey = keyReader(tables().keys);
    const list = /** @type {HTMLSelectElement} */ ($("key-list"));
    const capture = $("key-capture");
    list.addEventListener("change", () => dispatch({ type: "chooseKey", code: Number(list.value), note: null }));
    capture.addEventListener("click", () => dispatch({ type: "startKeyCapture" }));
    $("key-left").addEventListener("click", () => {
        dispatch({ type: "chooseKey", code: LEFT_BUTTON, note: { kind: "captured", code: LEFT_BUTTON } });
        capture.focus();
    });
    // Capture ends when the button loses the focus, so that keys typed
    // elsewhere afterwards never become the show key.
    capture.addEventListener("blur", () => {
        if (state.capturingKey) dispatch({ type: "endKeyCapture" });
    });
    window.addEventListener("keydown", (event) => {
        const { code, byPosition } = readKey(event);
        if (state.capturingKey) {
            event.preventDefault();
            // Esc cancels: in the game it opens the pause menu, so it makes a
            // poor show key (the list still offers it, and says so).
            const showKey = engine.settings.showIndicatorKey;
            if (code === ESCAPE) dispatch({ type: "endKeyCapture", note: { kind: "cancelled", code: showKey } });
            else if (code === 0) {
                dispatch({ type: "chooseKey", code: showKey, note: { kind: "unknown", key: event.code || event.key } });
            } else dispatch({ type: "chooseKey", code, note: { kind: byPosition ? "capturedByPosition" : "captured", code } });
            return;
        }
        if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
        if (code !== 0) state.pressedKeys.add(code);
        if (engine.settings && code !== 0 && isDown(new Set([code]), engine.settings.showIndicatorKey)) {
            event.preventDefault();
        }
    });
    window.addEventListener("keyup", (event) => { state.pressedKeys.delete(readKey(event).code); });
    window.addEventListener("blur", () => state.pressedKeys.clear());

    // While the page waits for a key, a mouse button pressed anywhere is the
    // key: taken as it goes down, and the rest of that click (the focus
    // moving, a context menu, the back and forward buttons' navigation) is
    // the page's, so nothing else happens. The left button, which also
    // chooses everything on the page, is taken only when the player says so.
    let clickTaken = false;
    window.addEventListener("pointerdown", (event) => {
        clickTaken = false;
        if (!state.capturingKey || event.pointerType !== "mouse") return;
        const code = mouseButtonCode(event.button);
        if (code === 0) return;
        event.stopPropagation();
        clickTaken = true;
        if (code !== LEFT_BUTTON) dispatch({ type: "chooseKey", code, note: { kind: "captured", code } });
        else dispatch({ type: "askLeftButton" });
    }, true);
    for (const type of ["mousedown", "mouseup", "click", "auxclick", "contextmenu", "pointerup"]) {
        window.addEventListener(type, (event) => {
            if (!clickTaken) return;
            event.preventDefault();
            event.stopPropagation();
            // The focus goes to the question once the click is over.
            if (type === "mouseup" && state.confirmingLeftButton) $("key-left").focus();
        }, true);
    }
    window.addEventListener("keydown", () => { clickTaken = false; }, true);
}
