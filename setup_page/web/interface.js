// A small scripting interface for tests and power users: window.tallowmark.

let resolveReady;
const ready = new Promise((resolve) => { resolveReady = resolve; });

window.tallowmark = {
    ready,
    // The five values the plug-in stores for a file's bytes (a Uint8Array).
    readSettings: (bytes) => readAside(bytes || null, (plugin) => plugin.settings()),
    // The page's description of a file: per setting the text found and the reasons.
    report: (bytes) => readAside(bytes || null, (plugin) => plugin.report()),
    keyName: (code) => engine.plugin.keyName(code),
    // Loads a file as if the player had dropped it on the page.
    load: (bytes, name) => setFile(bytes, name || "a file"),
    settings: () => Object.assign({}, engine.settings),
    setSettings: (values) => setValues(values),
    fileText: () => engine.plugin.fileText(engine.settings),
    setScreen: (width, height) => setScreen(width, height),
    // As the slider: a fresh load, which samples the charge at once.
    setCharge: (percent) => {
        state.battery = null;
        state.noReading = percent === 255;
        if (percent !== 255) state.charge = percent;
        restart();
    },
    hold: (down) => { state.holdButton = down; },
    phase: () => Object.assign({}, engine.phase),
    lastDraw: () => (engine.lastDraw ? Object.assign({}, engine.lastDraw) : null),
    // Where the game would draw the image for the current settings, in screen pixels.
    drawBox: () => (engine.probeDraw ? boxAt(engine.probeDraw, state.screen.width, state.screen.height) : null),
    warnings: () => $("warnings").textContent,
    // The findings of the game folder checked last, through either way in.
    folderReport: async () => {
        await folderCheck.done;
        return { findings: (folderCheck.findings || []).map((f) => Object.assign({}, f)) };
    },
};
