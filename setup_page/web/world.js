// The page's state and the world it gives the plug-in: the working
// directory's one file, the clock, the keys held, the battery and the screen.
// `state` holds what the player chose; `engine` what the plug-in's code
// answered for it.

const MODULE_FILE_NAME = "C:\\Games\\Grand Theft Auto V\\Tallowmark.asi";
// Ten minutes of uptime when the page opens, so the indicator starts hidden.
const clockStart = 600000 - performance.now();
const tick = () => Math.floor(performance.now() + clockStart);
const $ = (id) => document.getElementById(id);

const SAMPLE_NAME = "the sample settings";

const state = {
    fileBytes: null,  // the settings file the plug-in reads
    fileName: SAMPLE_NAME,
    edited: false,
    screen: { width: 1920, height: 1080 },
    screenshot: null,
    charge: 47,
    noReading: false,
    battery: null,  // the browser's BatteryManager, once chosen
    holdButton: false,
    pressedKeys: new Set(),
    capturingKey: false,
};

const engine = {
    plugin: null,      // the running load of the plug-in
    settings: null,    // the five values it stores
    probeDraw: null,   // its draw request for them, with the key held
    report: null,      // what the page says about the file
    requests: [],      // draw requests the game still shows
    drawOrder: 0,
    lastDraw: null,
    drewThisFrame: false,
    phase: { phase: "hidden", alpha: 0 },
};

function chargeNow() {
    if (state.battery) return Math.round(state.battery.level * 100);
    return state.noReading ? 255 : state.charge;
}

// What the plug-in's world answers, from the page's state; `file()` gives the
// working directory's one file, the settings file (null: none).
function world(file) {
    return {
        file,
        tick,
        keyDown: (code) => state.pressedKeys.has(code) || (state.holdButton && engine.settings !== null &&
                                                            code === engine.settings.showIndicatorKey),
        power: () => ({ ok: true, percent: chargeNow() }),
        aspectRatio: () => Math.fround(state.screen.width / state.screen.height),
        moduleFileName: MODULE_FILE_NAME,
        onDraw: (request) => {
            request.order = engine.drawOrder++;
            engine.requests = engine.requests.filter((r) => !engine.plugin.takesThePlaceOf(request, r));
            engine.requests.push(request);
            engine.lastDraw = request;
            engine.drewThisFrame = true;
        },
    };
}

// A file for the plug-in's reader to read for a moment in place of the
// page's own (null: no file); undefined the rest of the time.
let fileAside;

// Takes in what the plug-in now answers, and shows it.
function refresh() {
    engine.settings = engine.plugin.settings();
    engine.probeDraw = engine.plugin.probe();
    engine.report = engine.plugin.report();
    renderReport();
    renderNumbers();
    renderKey();
    renderBox();
    renderWarnings();
    setText($("saved-text"), engine.plugin.fileText(engine.settings));
}

// A fresh load of the plug-in, as the game starts it: it reads the file and
// samples the battery on its first frame.
function restart() {
    if (engine.plugin) engine.plugin.unload();
    engine.requests = [];
    engine.lastDraw = null;
    engine.plugin = TallowmarkHost.load(world(() => (fileAside !== undefined ? fileAside : state.fileBytes)));
    engine.plugin.runFrame();
    refresh();
}

// Asks the running plug-in `question` while its reader has read `bytes`
// (null: no file) in place of the page's file, then has it read the page's
// file again.
function readAside(bytes, question) {
    fileAside = bytes;
    try {
        engine.plugin.readAgain();
        return question(engine.plugin);
    } finally {
        fileAside = undefined;
        engine.plugin.readAgain();
    }
}

function setFile(bytes, name) {
    state.fileBytes = bytes;
    state.fileName = name;
    state.edited = false;
    $("sample-note").hidden = name !== SAMPLE_NAME;
    restart();
}

// Writes the values into a file as the page saves it, optionally with one
// element's text as the player typed it, and has the running plug-in read it.
function setValues(values, typed) {
    const next = Object.assign({}, engine.settings, values);
    let text = engine.plugin.fileText(next);
    if (typed) {
        const escaped = typed.text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
        const open = `<${typed.name}>`, close = `</${typed.name}>`;
        const start = text.indexOf(open) + open.length;
        text = text.slice(0, start) + escaped + text.slice(text.indexOf(close, start));
    }
    state.fileBytes = new TextEncoder().encode(text);
    state.edited = true;
    engine.plugin.readAgain();
    refresh();
}
