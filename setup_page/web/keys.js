// The show key: the list of keys, key capture, and the keys held on the page.
// Every code and name comes from the engine's key table.

let keyByBrowserCode = new Map();

// The Windows virtual-key code of a browser key event. Letters and digits
// follow the keyboard layout, as Windows' codes do (they are the upper-case
// character), except on the numpad; other keys go by their position.
function virtualKey(event) {
    if (!event.code.startsWith("Numpad") && /^[a-z0-9]$/i.test(event.key)) {
        return event.key.toUpperCase().charCodeAt(0);
    }
    return keyByBrowserCode.get(event.code) || 0;
}

const hex = (code) => `0x${(code >>> 0).toString(16).toUpperCase()}`;

function renderKey() {
    const code = engine.settings.showIndicatorKey;
    const name = engine.plugin.keyName(code);
    $("key-current").textContent = `${name || "no key"} (${hex(code)})`;
    $("key-hint").textContent = name || "the key";
    $("box-hint").textContent = `hold ${name || "the show key"} to see it`;
    $("key-list").value = String(code);
}

function setKey(code, how) {
    $("key-note").textContent = how || "";
    setValues({ showIndicatorKey: code });
}

function setUpKeys() {
    const list = $("key-list");
    const keys = engine.plugin.keys();
    keyByBrowserCode = new Map(keys.flatMap((key) => key.browserCodes.map((code) => [code, key.code])));
    for (const key of keys) {
        const option = document.createElement("option");
        option.value = String(key.code);
        option.textContent = `${key.name} (${hex(key.code)})`;
        list.appendChild(option);
    }
    list.addEventListener("change", () => setKey(Number(list.value), ""));
    $("key-capture").addEventListener("click", () => {
        state.capturingKey = true;
        $("key-capture").textContent = "now press it… (Esc cancels)";
    });
    // Capture ends when the button loses the focus, so that keys typed
    // elsewhere afterwards never become the show key.
    $("key-capture").addEventListener("blur", () => {
        if (!state.capturingKey) return;
        state.capturingKey = false;
        $("key-capture").textContent = "press the key you want…";
    });
    window.addEventListener("keydown", (event) => {
        const code = virtualKey(event);
        if (state.capturingKey) {
            event.preventDefault();
            state.capturingKey = false;
            $("key-capture").textContent = "press the key you want…";
            // Esc cancels: in the game it opens the pause menu, so it makes a
            // poor show key (the list still offers it).
            if (code !== 0 && code === keyByBrowserCode.get("Escape")) {
                $("key-note").textContent = "Cancelled: the show key is still " +
                    `${engine.plugin.keyName(engine.settings.showIndicatorKey) || "as it was"}.`;
                return;
            }
            if (code === 0) {
                setKey(engine.settings.showIndicatorKey, `The browser reports that key as ` +
                       `"${event.code || event.key}", which has no Windows key code here: choose it from the list.`);
            } else {
                setKey(code, `${engine.plugin.keyName(code)} is Windows key code ${hex(code)}.`);
            }
            return;
        }
        if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
        if (code !== 0) state.pressedKeys.add(code);
        if (engine.settings && code === engine.settings.showIndicatorKey) event.preventDefault();
    });
    window.addEventListener("keyup", (event) => state.pressedKeys.delete(virtualKey(event)));
    window.addEventListener("blur", () => state.pressedKeys.clear());
}
