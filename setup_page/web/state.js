// The page's state and the world it gives the plug-in: the working
// directory's one file, the images beside the plug-in, the clock, the keys held, the battery and the screen.
// `state` holds what the player chose; `engine` what the plug-in's code
// answered for it. Views read both; only dispatch changes them, each action
// by its change here, and each dispatch ends in one call of the listener that
// main.js sets, which renders the views once. The exceptions are what each
// frame reads afresh and no value depends on: the keys held, the hold button
// and the screenshot, which the page's events set directly, and what the
// frame loop itself keeps (runFrame). What the views show of the engine's
// answers is taken in here as it changes, so that no view calls the engine.
import * as host from "./engine_host.js";
import { sameBytes } from "./bytes.js";
import { COMMON_SIZES, commonSizesOff, fitPosition, hasShape, isCommonSize, screenSide, withShape } from "./rules/layout.js";
import { isDown } from "./rules/keys.js";
import { keyEntry, meantKey, settingsProblems } from "./rules/settings_problems.js";

/** @typedef {import("../engine/engine").Settings} Settings */
/** @typedef {import("../engine/engine").EngineSettingsReport} SettingsReport */
/** @typedef {import("../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("../engine/engine").SettingMember} SettingMember */
/** @typedef {import("./engine_host.js").Plugin} Plugin */
/** @typedef {import("./rules/settings_problems.js").Problem} Problem */
/**
 * Five values as the page shows them: each as the plug-in writes it (the
 * key's code, the numbers' shortest text that reads back as the same
 * float), and the key's name ("" for none).
 * @typedef {{texts: Record<SettingMember, string>, keyName: string}} ValueTexts
 */
/** @typedef {{name: string, message: string}} ErrorFacts an exception as the browser gave it: its name and its message */
/**
 * Something the page says, before words: a catalog entry and its values,
 * which the views say in the language of the moment. `error` is put in as
 * the value "error" (its message, or, with `errorWhole`, the whole of it as
 * the browser writes an exception); `problems`, why nothing would show, as
 * the value "problems", one sentence each.
 * @typedef {{code: string, params?: Record<string, string | number>, error?: ErrorFacts, errorWhole?: boolean,
 *     problems?: Problem[]}} Said
 */
/**
 * How the show key was chosen, by its kind and what it names: captured from
 * the keyboard or the mouse (by its place on a US keyboard where the browser
 * gave no code), the question whether the left button is meant, Esc that
 * left `code` as it was, a key the browser reports with no Windows code.
 * @typedef {{kind: "captured" | "capturedByPosition" | "cancelled", code: number} | {kind: "leftButtonAsk"} |
 *     {kind: "unknown", key: string}} KeyNote
 */

// Where the page's plug-in believes it lies; only its folder matters, for
// the images' paths.
const MODULE_FOLDER = "C:\\Games\\Grand Theft Auto V\\";

/** @type {(relativePath: string) => Uint8Array | null} the page's images, by their paths below the plug-in's folder */
let imageBelowPlugin = () => null;
// Ten minutes of uptime when the page opens, so the indicator starts hidden.
const clockStart = 600000 - performance.now();
export const tick = () => Math.floor(performance.now() + clockStart);

export const state = {
    /** @type {Uint8Array | null} the settings file the plug-in reads */
    fileBytes: null,
    /** the name of the file opened last, as the player's system names it; "" for the sample */
    fileName: "",
    /** the file's own name, which the plug-in must find */
    ownFileName: "",
    /** the game folder the file was read from by the folder check; "" otherwise */
    fileFolder: "",
    /** whether the player opened a file of their own (else the sample stands) */
    opened: false,
    /** @type {Uint8Array | null} the bytes of the file shown (the player's or the sample), before any edit */
    openedBytes: null,
    /**
     * The player's own file opened last, which "back to my file" puts back
     * even after "back to the sample settings"; null until one is opened.
     * @type {{bytes: Uint8Array, name: string, ownFileName: string, folder: string} | null}
     */
    myFile: null,
    edited: false,
    /** whether a changed size moves the other one with it, for the battery's 5:9 shape */
    keepShape: true,
    /** @type {Uint8Array | null} the file as the page saved it last: the values are saved while it is the file in use */
    savedBytes: null,
    /** the page's language, by its tag: the words of every view follow it */
    language: "en",
    screen: { width: 1920, height: 1080 },
    /**
     * How wide the screen shows on the page, in CSS pixels, as the browser's
     * layout last reported it (0 before its first report), so that a drag
     * step never waits for a layout.
     */
    shownWidth: 0,
    /** whether the screen is a size of the player's own ("custom") rather than one of the list's */
    customScreen: false,
    /** the custom size's two fields as typed, which may be out of range: then the screen stays as it was */
    customSize: { width: "1920", height: "1080" },
    /** @type {ImageBitmap | null} */
    screenshot: null,
    charge: 47,
    noReading: false,
    /** @type {{level: number} | null} the browser's BatteryManager, once chosen */
    battery: null,
    holdButton: false,
    /** @type {Set<number>} */
    pressedKeys: new Set(),
    capturingKey: false,
    /** @type {KeyNote | null} how the show key was chosen last, or why not, as the key view says it */
    keyNote: null,
    /** whether the page asks if the left mouse button, pressed while it waited for a key, is meant */
    confirmingLeftButton: false,
    /**
     * What the elements that say what just happened (what Save did, a
     * screenshot that was no image …) say, by the element's id: the parts
     * said one after the other, kept as codes, so that they are said in the
     * language of the moment; none for nothing.
     * @type {Map<string, Said[]>}
     */
    transient: new Map(),
    /** whether the last action was "fit" and no position fits every screen at this size: the warnings say so */
    tooLargeToFit: false,
    /** the file Save wrote last, while the values in use are still the ones it wrote; "" otherwise */
    savedText: "",
    /** whether the plug-in's loop has stopped, which the page says once */
    engineStopped: false,
};

export const engine = {
    /** @type {Plugin} the running load of the plug-in */
    plugin: /** @type {any} */ (null),
    /** @type {Settings} the five values it stores */
    settings: /** @type {any} */ (null),
    /** @type {DrawRequest | null} its draw request for them, with the key held */
    probeDraw: null,
    /** @type {SettingsReport} what the engine says about the file, in codes: the views say it in words */
    report: /** @type {any} */ (null),
    /** @type {SettingsReport} what it says about the file as it was opened, before the page's edits */
    fileReport: /** @type {any} */ (null),
    /** the sample's sizes as the file writes them, to suggest where a size is missing */
    sizeExamples: { sizeX: "", sizeY: "" },
    /** @type {Settings} the five values the plug-in stores for the file as it was opened */
    fileSettings: /** @type {any} */ (null),
    /** @type {DrawRequest[]} draw requests the game still shows, lowest first as it stacks them */
    requests: [],
    drawOrder: 0,
    /** @type {DrawRequest | null} */
    lastDraw: null,
    drewThisFrame: false,
    /** @type {{phase: "full" | "fading" | "hidden", alpha: number}} the last frame's, changed in place each frame */
    phase: { phase: "hidden", alpha: 0 },
    /** how visible the game shows the last frame's image (0 to 1), for the phase's words */
    phaseOpacity: 0,
    /**
     * Where the game shows each of `requests` on the screen, and how visible,
     * by the same index, as of the last frame; kept in the same arrays, so
     * that a frame makes no new array.
     * @type {{boxes: import("./engine_host.js").Box[], opacities: number[]}}
     */
    shownRequests: { boxes: [], opacities: [] },
    /** the file Save would write now, as the plug-in writes the values in use */
    fileText: "",
    /** the show key's name (the key table's English, "" for none) and its code as the file writes it */
    showKey: { name: "", codeText: "" },
    /** @type {ValueTexts} the values in use as the page shows them */
    valueTexts: { texts: { showIndicatorKey: "", sizeX: "", sizeY: "", posX: "", posY: "" }, keyName: "" },
    /** @type {ValueTexts} the values of the file as it was opened, as the page shows them */
    fileValueTexts: { texts: { showIndicatorKey: "", sizeX: "", sizeY: "", posX: "", posY: "" }, keyName: "" },
    /**
     * Where the game would show the draw request for the values in use: on
     * the page's screen, on a 1920x1080 one, and the common screens it
     * would not fit whole; null without a request.
     * @type {{here: import("./engine_host.js").Box, atHD: import("./engine_host.js").Box, commonOff: number[][]} | null}
     */
    probeBoxes: null,
    /** @type {Map<number, {name: string, codeText: string}>} the same for every key of the key table, by its code, once */
    keys: new Map(),
};

/**
 * The name and code text of the key `code`: the show key's, or one of the
 * key table's (the keys the page lists and captures).
 * @param {number} code
 */
export const keyTexts = (code) => (engine.settings && code === engine.settings.showIndicatorKey ? engine.showKey
    : engine.keys.get(code) ?? { name: "", codeText: "" });

/** @type {() => void} */
let listener = () => {};
/** Sets what runs after every dispatch: main.js renders the views. @param {() => void} render */
export function onChange(render) {
    listener = render;
}

/**
 * The screen rectangle of a request as the plug-in would make it on a
 * width x height screen: the same request, with the aspect ratio it would
 * query there.
 * @param {DrawRequest} request @param {number} width @param {number} height
 */
export function boxAt(request, width, height) {
    return engine.plugin.screenBox(request, width, height, Math.fround(width / height));
}

/** What the settings problems ask of the engine: its key names, its float text and its table of the settings. */
const answers = () => ({ keyName: (/** @type {number} */ code) => engine.plugin.keyName(code),
                         floatText: (/** @type {number} */ value) => engine.plugin.floatText(value),
                         settingFields: host.pageTables().settings });

/** Why nothing at all would show with the values in use. */
export const problemsNow = () => settingsProblems(engine.report, engine.settings, answers(), engine.sizeExamples);

/** Why nothing at all would show with the file as it was opened. */
export const fileProblems = () => state.edited
    ? settingsProblems(engine.fileReport, engine.fileSettings, answers(), engine.sizeExamples) : problemsNow();

/**
 * Why nothing at all would show with `values`, the plug-in's for a file
 * that `report` describes (one read aside).
 * @param {SettingsReport} report @param {Settings} values
 */
export const problemsWith = (report, values) => settingsProblems(report, values, answers(), engine.sizeExamples);

/** The facts of an exception, kept to be said in any language. @param {unknown} error @returns {ErrorFacts} */
export const errorFacts = (error) => (error instanceof Error ? { name: error.name, message: error.message }
    : { name: "", message: String(error) });

/** The charge the plug-in samples: the browser's battery, "no reading" (255) or the slider's. */
export function chargeNow() {
    if (state.battery) return Math.round(state.battery.level * 100);
    return state.noReading ? 255 : state.charge;
}

// The last charge other than 0 that the plug-in sampled: at 0 % it keeps
// the image of that band, so a fresh load at 0 reads it first.
let chargeBefore = state.charge;

// While a fresh load at 0 % reads the charge shown before: its first frame
// runs as if the load had come 10 seconds (one battery sample) earlier.
let primingCharge = false;
const POWER_SAMPLE_MS = 10000;

/** Whether the show key is held on the page, by the button or the keyboard. */
export function showKeyHeld() {
    return state.holdButton || (engine.settings !== null && isDown(state.pressedKeys, engine.settings.showIndicatorKey));
}

/**
 * Keeps the items `keep` accepts, in their order, in the array itself: the
 * requests change each frame, and a frame makes no new array.
 * @template T @param {T[]} items @param {(item: T) => boolean} keep
 */
function keepOnly(items, keep) {
    let kept = 0;
    for (const item of items) if (keep(item)) items[kept++] = item;
    items.length = kept;
}

/** @returns {import("./engine_host.js").World} */
function world() {
    return {
        file: () => state.fileBytes,
        // The plug-in joins its folder and each image's relative path.
        image: (path) => (path.startsWith(MODULE_FOLDER) ? imageBelowPlugin(path.slice(MODULE_FOLDER.length)) : null),
        tick: () => (primingCharge ? tick() - POWER_SAMPLE_MS : tick()),
        keyDown: (code) => isDown(state.pressedKeys, code) || (state.holdButton && engine.settings !== null &&
                                                            code === engine.settings.showIndicatorKey),
        power: () => ({ ok: true, percent: primingCharge ? chargeBefore : chargeNow() }),
        aspectRatio: () => Math.fround(state.screen.width / state.screen.height),
        // Asked for after the load has read the engine's tables.
        get moduleFileName() { return MODULE_FOLDER + host.pageTables().pluginFileName; },
        onDraw: (request) => {
            const plugin = engine.plugin, requests = engine.requests;
            request.order = engine.drawOrder++;
            keepOnly(requests, (r) => !plugin.takesThePlaceOf(request, r));
            // Kept in the order the game stacks them, so that no frame sorts.
            let at = requests.length;
            while (at > 0 && plugin.drawnBefore(request, /** @type {DrawRequest} */ (requests[at - 1]))) at--;
            requests.splice(at, 0, request);
            engine.lastDraw = request;
            engine.drewThisFrame = true;
        },
    };
}

// Whether the next refresh takes the 5:9 shape from a file just opened.
let shapeFromFile = true;

/** @param {Settings} values @returns {ValueTexts} */
function textsOf(values) {
    const plugin = engine.plugin;
    return {
        texts: { showIndicatorKey: plugin.keyCodeText(values.showIndicatorKey), sizeX: plugin.floatText(values.sizeX),
                 sizeY: plugin.floatText(values.sizeY), posX: plugin.floatText(values.posX), posY: plugin.floatText(values.posY) },
        keyName: plugin.keyName(values.showIndicatorKey),
    };
}

// Takes in what the plug-in now answers. Until the page edits the values,
// the file's own report is the report.
function refresh() {
    engine.settings = engine.plugin.settings();
    engine.probeDraw = engine.plugin.probe();
    const probe = engine.probeDraw;
    engine.probeBoxes = probe && { here: boxAt(probe, state.screen.width, state.screen.height),
                                   atHD: boxAt(probe, 1920, 1080), commonOff: commonSizesOff(probe, boxAt) };
    engine.report = engine.plugin.report();
    engine.fileText = engine.plugin.fileText(engine.settings);
    engine.valueTexts = textsOf(engine.settings);
    engine.showKey = { name: engine.valueTexts.keyName, codeText: engine.valueTexts.texts.showIndicatorKey };
    if (!state.edited) {
        engine.fileReport = engine.report;
        engine.fileSettings = engine.settings;
        engine.fileValueTexts = engine.valueTexts;
    }
    // Save's status goes once the values it spoke of are no longer the ones in use.
    if (state.savedText && engine.fileText !== state.savedText) {
        state.savedText = "";
        state.transient.set("save-status", []);
    }
    if (shapeFromFile) {
        // The 5:9 shape is kept only where the file's own sizes have it.
        shapeFromFile = false;
        state.keepShape = hasShape(engine.settings.sizeX, engine.settings.sizeY);
    }
}

/**
 * Compiles the engine and starts the plug-in on the sample settings, with
 * the page's images beside it.
 * @param {Uint8Array<ArrayBuffer>} module @param {Uint8Array} sample
 * @param {(relativePath: string) => Uint8Array | null} images the image at a path below the plug-in's folder, or null
 */
export async function startEngine(module, sample, images) {
    imageBelowPlugin = images;
    await host.compile(module);
    state.fileBytes = state.openedBytes = sample;
    restart();
    for (const { code } of host.pageTables().keys) {
        engine.keys.set(code, { name: engine.plugin.keyName(code), codeText: engine.plugin.keyCodeText(code) });
    }
    const sampleValues = readAside(sample, (p) => p.settings());
    engine.sizeExamples = { sizeX: engine.plugin.floatText(sampleValues.sizeX),
                            sizeY: engine.plugin.floatText(sampleValues.sizeY) };
}

/** The engine's static tables. */
export const tables = () => host.pageTables();

/**
 * A fresh load of the plug-in, as the game starts it: it reads the file and
 * samples the battery on its first frame.
 */
function restart() {
    if (engine.plugin) engine.plugin.unload();
    engine.requests = [];
    engine.lastDraw = null;
    engine.plugin = host.load(world());
    const charge = chargeNow();
    if (charge === 0) {
        // The game's plug-in, running on, would have shown the band before
        // the charge fell to 0 and keep it: this load samples that charge
        // first (a draw request, as a frame with the key held makes it,
        // chooses its band), then 0 one sample later.
        primingCharge = true;
        try {
            engine.plugin.runFrame();
            engine.plugin.probe();
        } finally {
            primingCharge = false;
        }
        engine.requests = [];
        engine.lastDraw = null;
    } else {
        chargeBefore = charge;
    }
    engine.plugin.runFrame();
    refresh();
}

/**
 * Asks `question` of the plug-in's reader and report on `bytes` (null: no
 * file), a file other than the page's; the running plug-in is left as it is.
 * @template T
 * @param {Uint8Array | null} bytes
 * @param {(answers: host.FileAnswers) => T} question
 * @returns {T}
 */
export function readAside(bytes, question) {
    return question(host.readFileAside(bytes));
}

/**
 * Stands `bytes` in as the player's file, shown as `name` ("" for the
 * sample), and starts the plug-in afresh on it. `fileName` is the file's own
 * name, which the page holds to the one the plug-in reads; `folder` the game
 * folder it was read from, if the folder check read it.
 * @param {Uint8Array} bytes @param {string} name @param {string} [fileName] @param {string} [folder]
 */
function openFile(bytes, name, fileName = name, folder = "") {
    state.fileBytes = state.openedBytes = bytes;
    state.fileName = name;
    state.ownFileName = fileName;
    state.fileFolder = folder;
    state.opened = name !== "";
    if (state.opened) state.myFile = { bytes, name, ownFileName: fileName, folder };
    state.edited = false;
    shapeFromFile = true;
    restart();
}

/**
 * Puts back the player's file opened last, as it was opened (the sample's
 * settings where the player opened none).
 */
function revert() {
    state.keyNote = null;
    const mine = state.myFile;
    if (mine) openFile(mine.bytes, mine.name, mine.ownFileName, mine.folder);
    else if (state.openedBytes) openFile(state.openedBytes, "");
}

/** The sample's settings in place of the player's file, as "back to the sample settings" puts them. @param {Uint8Array} sample */
function backToSample(sample) {
    state.keyNote = null;
    openFile(sample, "");
}

/** The page waits for a key to press, from a note-less start. */
function startKeyCapture() {
    state.capturingKey = true;
    state.confirmingLeftButton = false;
    state.keyNote = null;
}

/** The page stops waiting for a key, with a note on why (else the note as it was). @param {KeyNote | null} [note] */
function endKeyCapture(note = state.keyNote) {
    state.capturingKey = false;
    state.keyNote = note;
}

/** The left mouse button was pressed while the page waited: it asks whether that is meant. */
function askLeftButton() {
    state.capturingKey = false;
    state.confirmingLeftButton = true;
    state.keyNote = { kind: "leftButtonAsk" };
}

/** A new show key, with the note on how it was chosen. @param {number} code @param {KeyNote | null} note */
function chooseKey(code, note) {
    state.capturingKey = false;
    state.confirmingLeftButton = false;
    state.keyNote = note;
    setValues({ showIndicatorKey: code });
}

/** Whether the page holds edits that no Save has written: leaving the page would lose them. */
export function unsavedEdits() {
    return state.edited && state.fileBytes !== state.savedBytes;
}

/** The key the file meant, from the file's own report, where it wrote a name or hexadecimal without 0x. */
function fixKey() {
    const meant = meantKey(keyEntry(engine.fileReport, host.pageTables().settings));
    const code = meant ? Number(meant.value) : 0;
    if (code > 0) setValues({ showIndicatorKey: code });
}

/**
 * Moves the battery to the position nearest its own where it shows whole
 * on this screen and every common one; where none is, the warnings say so.
 */
function fit() {
    const probe = engine.probeDraw;
    if (!probe) return;
    const fitted = fitPosition(probe, [[state.screen.width, state.screen.height], ...COMMON_SIZES], boxAt);
    if (fitted) setValues(fitted);
    else state.tooLargeToFit = true;
}

/** Notes that Save wrote the values in use, as `text`. @param {string} text */
function markSaved(text) {
    state.savedBytes = state.fileBytes;
    state.savedText = text;
}

/** Whether "back to my file" would change anything: edits, or the sample standing in for the player's file. */
export function changedSinceOpened() {
    if (state.myFile && !state.opened) return true;
    return !(state.fileBytes && state.openedBytes && sameBytes(state.fileBytes, state.openedBytes));
}

/**
 * Writes the values into a file as the page saves it, optionally with one
 * element's text as the player typed it, and has the running plug-in read it.
 * @param {Partial<Settings>} values
 * @param {{name: string, text: string}} [typed]
 */
function setValues(values, typed) {
    const text = engine.plugin.fileText({ ...engine.settings, ...values }, typed);
    state.fileBytes = new TextEncoder().encode(text);
    state.edited = true;
    engine.plugin.readAgain();
    refresh();
}

/**
 * A number field's text as the player typed it, into the file as the page
 * writes it (a decimal comma as the full stop, which the fields' note then
 * says), for the setting `element` that the plug-in stores as `member`.
 * While the shape is kept, a typed size moves the other one with it, unless
 * it reads as 0 or less.
 * @param {string} element @param {SettingMember} member @param {string} text
 */
function typeNumber(element, member, text) {
    const pointed = engine.plugin.commaAsPoint(text);
    state.transient.set("numbers-note", [pointed !== null
        ? { code: "numbers.commaTaken", params: { typed: text.trim(), number: pointed } } : { code: "numbers.note" }]);
    const typed = { name: element, text: pointed ?? text };
    setValues({}, typed);
    const value = engine.settings[member];
    if ((member === "sizeX" || member === "sizeY") && state.keepShape && value > 0) {
        setValues(withShape(member, value, true), typed);
    }
}

/**
 * Sets the screen's size, which the plug-in reads at load: one of the
 * list's, the player's own (a screenshot's), or, from the interface, the
 * player's own where it is none of the list's or the custom fields are in
 * use. The custom fields show the player's own.
 * @param {number} width @param {number} height @param {"list" | "custom" | "other"} [from]
 */
function setScreen(width, height, from = "other") {
    state.screen = { width, height };
    state.customScreen = from === "custom" ||
        (from === "other" && (state.customScreen || !isCommonSize(width, height)));
    if (state.customScreen) state.customSize = { width: String(width), height: String(height) };
    restart();
}

/**
 * The player's own size, as the custom fields hold it (or shows those
 * fields, without `side`): the screen takes it once both sides are in range.
 * @param {"width" | "height"} [side] @param {string} [text]
 */
function typeScreenSize(side, text) {
    state.customScreen = true;
    if (side) state.customSize = { ...state.customSize, [side]: text ?? "" };
    const width = screenSide(state.customSize.width), height = screenSide(state.customSize.height);
    if (width === null || height === null) return;
    state.screen = { width, height };
    restart();
}

/**
 * Sets the charge the plug-in samples (255: no reading, the slider's
 * percentage kept), with a fresh load that samples it at once.
 * @param {number} percent
 */
export function setCharge(percent) {
    dispatch(percent === 255 ? { type: "charge", percent: state.charge, noReading: true }
        : { type: "charge", percent, noReading: false });
}

/**
 * The charge as the page's controls choose it: the slider's percentage, or
 * no reading; a fresh load samples it at once.
 * @param {number} percent @param {boolean} noReading
 */
function chooseCharge(percent, noReading) {
    state.battery = null;
    state.charge = percent;
    state.noReading = noReading;
    restart();
}

/** Uses the browser's battery from now on. @param {{level: number}} battery */
function useBattery(battery) {
    state.battery = battery;
    restart();
}

/** Where and how visible the game shows each request still showing, into the same arrays. */
function placeRequests() {
    const { boxes, opacities } = engine.shownRequests, requests = engine.requests, plugin = engine.plugin;
    const { width, height } = state.screen;
    for (let i = 0; i < requests.length; i++) {
        const request = /** @type {DrawRequest} */ (requests[i]);
        boxes[i] = plugin.screenBox(request, width, height);
        opacities[i] = plugin.shownOpacity(request.alpha);
    }
    boxes.length = opacities.length = requests.length;
}

/**
 * Runs one frame of the plug-in's loop and keeps what it drew; returns the
 * engine's stop on the first frame that finds it stopped, else null.
 */
export function runFrame() {
    engine.drewThisFrame = false;
    const plugin = engine.plugin;
    const ran = plugin.runFrame();
    const phase = engine.phase;
    if (!engine.drewThisFrame || !engine.lastDraw) {
        phase.phase = "hidden";
        phase.alpha = 0;
    } else {
        // The fade starts at 2.0 and passes 1.0 half-way; a 1.0 after
        // fading has begun still belongs to the fade.
        const fading = !showKeyHeld() && (engine.lastDraw.alpha !== 1 || phase.phase === "fading");
        phase.phase = fading ? "fading" : "full";
        phase.alpha = engine.lastDraw.alpha;
    }
    engine.phaseOpacity = plugin.shownOpacity(phase.alpha);
    const now = tick();
    keepOnly(engine.requests, (r) => plugin.requestShows(r, now));
    placeRequests();
    const stop = ran === false && !state.engineStopped ? plugin.stopped() : null;
    if (stop !== null) state.engineStopped = true;
    return stop;
}

/**
 * What an event of the page asks of the state, by its type.
 * @typedef {{type: "language", tag: string} | {type: "say", id: string, said: Said[]} |
 *     {type: "shownWidth", width: number} |
 *     {type: "screen", width: number, height: number, from?: "list" | "custom" | "other"} |
 *     {type: "typeScreenSize", side?: "width" | "height", text?: string} |
 *     {type: "charge", percent: number, noReading: boolean} | {type: "battery", battery: {level: number}} |
 *     {type: "file", bytes: Uint8Array, name: string, fileName?: string, folder?: string} | {type: "revert"} |
 *     {type: "sample", sample: Uint8Array} |
 *     {type: "values", values: Partial<Settings>, typed?: {name: string, text: string}} |
 *     {type: "number", element: string, member: SettingMember, text: string} |
 *     {type: "keepShape", keep: boolean} | {type: "startKeyCapture"} | {type: "endKeyCapture", note?: KeyNote | null} |
 *     {type: "askLeftButton"} | {type: "chooseKey", code: number, note: KeyNote | null} | {type: "saved", text: string} |
 *     {type: "fixKey"} | {type: "fit"}} Action
 */

/** @type {{[T in Action["type"]]: (action: Extract<Action, {type: T}>) => void}} each action's change */
const changes = {
    language: (a) => { state.language = a.tag; },
    say: (a) => { state.transient.set(a.id, a.said); },
    shownWidth: (a) => { state.shownWidth = a.width; },
    screen: (a) => setScreen(a.width, a.height, a.from),
    typeScreenSize: (a) => typeScreenSize(a.side, a.text),
    charge: (a) => chooseCharge(a.percent, a.noReading),
    battery: (a) => useBattery(a.battery),
    file: (a) => openFile(a.bytes, a.name, a.fileName, a.folder),
    revert: () => revert(),
    sample: (a) => backToSample(a.sample),
    values: (a) => setValues(a.values, a.typed),
    number: (a) => typeNumber(a.element, a.member, a.text),
    keepShape: (a) => { state.keepShape = a.keep; },
    startKeyCapture: () => startKeyCapture(),
    endKeyCapture: (a) => endKeyCapture(a.note),
    askLeftButton: () => askLeftButton(),
    chooseKey: (a) => chooseKey(a.code, a.note),
    saved: (a) => markSaved(a.text),
    fixKey: () => fixKey(),
    fit: () => fit(),
};

/**
 * The one way the page's events change the state: each action by the
 * change of its type, which only changes the state (with the fresh load or
 * the read it needs), then one render by the listener. What "fit" found
 * is said until the next action.
 * @param {Action} action
 */
export function dispatch(action) {
    const change = /** @type {(action: Action) => void} */ (changes[action.type]);
    state.tooLargeToFit = false;
    change(action);
    listener();
}

/**
 * Loads a file as if the player had opened it (the page's tests and the
 * interface); see the "file" action.
 * @param {Uint8Array} bytes @param {string} name @param {string} [fileName] @param {string} [folder]
 */
export function setFile(bytes, name, fileName, folder) {
    dispatch({ type: "file", bytes, name, fileName, folder });
}
