// The one way the page's events change the state: an action, by its type,
// changes `state` (with the fresh load of the plug-in or the read it needs,
// through game.js), and each dispatch ends in one call of the listener that
// main.js sets, which renders the views once.
import {
    COMMON_SIZES, draggedValues, fitPosition, hasShape, isCommonSize, screenSide, steppedValues, withShape,
} from "./rules/layout.js";
import { keyEntry, meantKey } from "./rules/settings_problems.js";
import { boxAt, compileGame, freshLoad, readAgain, takeFixedAnswers } from "./game.js";
import { engine, state, tables } from "./state.js";
import { STATUS } from "./folder_check/status.js";

/** @typedef {import("../engine/engine").Settings} Settings */
/** @typedef {import("../engine/engine").SettingMember} SettingMember */
/** @typedef {import("./state.js").KeyNote} KeyNote */
/** @typedef {import("./state.js").Said} Said */
/** @typedef {import("./state.js").Status} Status */
/** @typedef {import("./state.js").FolderChecked} FolderChecked */
/** @typedef {import("./folder_check/types.js").Folder} Folder */

/** @type {() => void} */
let listener = () => {};
/** Sets what runs after every dispatch: main.js renders the views. @param {() => void} render */
export function onChange(render) {
    listener = render;
}

/**
 * Compiles the engine and starts the plug-in on the sample settings, with
 * the page's images beside it.
 * @param {Uint8Array<ArrayBuffer>} module @param {Uint8Array} sample
 * @param {(relativePath: string) => Uint8Array | null} images the image at a path below the plug-in's folder, or null
 */
export async function startEngine(module, sample, images) {
    await compileGame(module, images);
    state.fileBytes = state.openedBytes = sample;
    freshLoad();
    takeFixedAnswers(sample);
    keepShapeOfFile();
}

// The 5:9 shape is kept only where the file's own sizes have it.
function keepShapeOfFile() {
    state.keepShape = hasShape(engine.settings.sizeX, engine.settings.sizeY);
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
    freshLoad();
    keepShapeOfFile();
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

/** The key the file meant, from the file's own report, where it wrote a name or hexadecimal without 0x. */
function fixKey() {
    const meant = meantKey(keyEntry(engine.fileReport, tables().settings));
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

/**
 * One arrow key on the battery: moves it by `by` pixels of a 1920x1080
 * screen along `step`, or with `resize` resizes it, and notes the settings
 * that changed.
 * @param {[number, number]} step @param {number} by @param {boolean} resize
 */
function stepBattery(step, by, resize) {
    const before = engine.settings;
    setValues(steppedValues(before, step, by, resize, state.keepShape));
    state.stepped = tables().settings.map((s) => s.member).filter((member) => engine.settings[member] !== before[member]);
}

/**
 * A screenshot chosen as the background, which sets the screen's size as
 * the player's own.
 * @param {ImageBitmap} image
 */
function useScreenshot(image) {
    state.screenshot = image;
    state.background = "screenshot";
    state.transient.set("background-status", []);
    setScreen(image.width, image.height, "custom");
}

/** Notes that Save wrote the values in use, as `text`. @param {string} text */
function markSaved(text) {
    state.savedBytes = state.fileBytes;
    state.savedText = text;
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
    readAgain();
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
    freshLoad();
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
    freshLoad();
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
    freshLoad();
}

/** Uses the browser's battery from now on. @param {{level: number}} battery */
function useBattery(battery) {
    state.battery = battery;
    freshLoad();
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
 *     {type: "fixKey"} | {type: "fit"} |
 *     {type: "step", step: [number, number], by: number, resize: boolean} |
 *     {type: "background", background: "scene" | "screenshot"} | {type: "screenshot", image: ImageBitmap} |
 *     {type: "folderStatus", status: Status} | {type: "folderChooser", open: boolean} |
 *     {type: "folderChecking", status: Status} | {type: "folderChecked", checked: FolderChecked, status: Status} |
 *     {type: "folderFailed", status: Status} | {type: "folderCleared", status: Status} |
 *     {type: "folderPicked", folder: Folder | null, handle: FileSystemDirectoryHandle | null} |
 *     {type: "folderCopy", status: Status, helpReportShown: boolean} | {type: "batteryLevel"} |
 *     {type: "drag", drag: {start: Settings, box: import("./engine_host.js").Box, resize: boolean}, dx: number, dy: number}
 *     } Action
 */

/**
 * The folder check's changes: its status line, a check that starts, ends
 * with its findings, fails or finds no files, the folder Save may write
 * into, and the help report's copy.
 * @type {{[T in Extract<Action["type"], `folder${string}`>]: (action: Extract<Action, {type: T}>) => void}}
 */
const folderChanges = {
    folderStatus: (a) => { state.folder.status = a.status; },
    // The chooser opens: the browser lists the whole folder first; a cancel puts back what was said.
    folderChooser: (a) => {
        const folder = state.folder;
        if (a.open) [folder.statusBefore, folder.status] = [folder.status, STATUS.reading()];
        else folder.status = folder.statusBefore;
    },
    folderChecking: (a) => {
        Object.assign(state.folder, { status: a.status, busy: true, last: null, copyStatus: null, helpReportShown: false });
    },
    folderChecked: (a) => { Object.assign(state.folder, { status: a.status, busy: false, last: a.checked }); },
    folderFailed: (a) => { Object.assign(state.folder, { status: a.status, busy: false }); },
    folderCleared: (a) => {
        Object.assign(state.folder, { status: a.status, busy: false, last: null, picked: null, pickedHandle: null });
    },
    folderPicked: (a) => { Object.assign(state.folder, { picked: a.folder, pickedHandle: a.handle }); },
    folderCopy: (a) => { Object.assign(state.folder, { copyStatus: a.status, helpReportShown: a.helpReportShown }); },
};

/** @type {{[T in Action["type"]]: (action: Extract<Action, {type: T}>) => void}} each action's change */
const changes = {
    language: (a) => { state.language = a.tag; },
    say: (a) => { state.transient.set(a.id, a.said); },
    shownWidth: (a) => { state.shownWidth = a.width; },
    screen: (a) => setScreen(a.width, a.height, a.from),
    typeScreenSize: (a) => typeScreenSize(a.side, a.text),
    charge: (a) => chooseCharge(a.percent, a.noReading),
    battery: (a) => useBattery(a.battery),
    // The browser's battery reports a new level, which the plug-in samples as
    // it comes: nothing to change, only to show.
    batteryLevel: () => {},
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
    step: (a) => stepBattery(a.step, a.by, a.resize),
    background: (a) => { state.background = a.background === "screenshot" && state.screenshot ? "screenshot" : "scene"; },
    screenshot: (a) => useScreenshot(a.image),
    ...folderChanges,
    // The box dragged (dx, dy) screen pixels from where the drag started.
    drag: (a) => setValues(draggedValues(a.drag, a.dx, a.dy, state.screen, state.keepShape)),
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
    state.stepped = [];
    change(action);
    // Save's status goes once the values it spoke of are no longer the ones in use.
    if (state.savedText && engine.fileText !== state.savedText) {
        state.savedText = "";
        state.transient.set("save-status", []);
    }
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

