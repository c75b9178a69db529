// The page's state: `state` holds what the player chose, `engine` what the
// plug-in's code answered for it. Views read both, with the reads below;
// only actions.js changes `state`, each action by its change, and game.js
// takes the plug-in's answers into `engine`. The exceptions are what each
// frame reads afresh and no value depends on: the keys held and the hold
// button, which the page's events set directly, and what the frame loop
// itself keeps.
import * as host from "./engine_host.js";
import { sameBytes } from "./bytes.js";
import { isDown } from "./rules/keys.js";
import { settingsProblems } from "./rules/settings_problems.js";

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
/** @typedef {import("./folder_check/status.js").Status} Status */
/**
 * A game folder's check: the facts gathered from the folder and the
 * findings the rules raise from them, before words.
 * @typedef {{facts: import("./folder_check/types.js").Facts, raised: import("./folder_check/types.js").Raised[]}} FolderChecked
 */
/**
 * The game folder's check as the page shows it.
 * @typedef {object} FolderState
 * @property {Status} status what the status line says
 * @property {Status} statusBefore the status line's before the folder chooser opened, which a cancel puts back
 * @property {Status} copyStatus what the copy button's status says
 * @property {boolean} busy whether a check is reading a folder now, its findings not yet shown
 * @property {FolderChecked | null} last the last check that ended, none while one reads
 * @property {import("./folder_check/types.js").Folder | null} picked the game folder Save may write into
 * @property {FileSystemDirectoryHandle | null} pickedHandle the folder the picker gave, which "check again" reads afresh
 * @property {boolean} helpReportShown whether the help report stands on the page to be selected, as the browser
 *     would not copy it
 */
/**
 * How the show key was chosen, by its kind and what it names: captured from
 * the keyboard or the mouse (by its place on a US keyboard where the browser
 * gave no code), the question whether the left button is meant, Esc that
 * left `code` as it was, a key the browser reports with no Windows code.
 * @typedef {{kind: "captured" | "capturedByPosition" | "cancelled", code: number} | {kind: "leftButtonAsk"} |
 *     {kind: "unknown", key: string}} KeyNote
 */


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
    /** @type {ImageBitmap | null} the screenshot the player chose last, kept while the background list shows the scene */
    screenshot: null,
    /** @type {"scene" | "screenshot"} what the screen shows behind the battery */
    background: "scene",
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
    /**
     * The settings the last action, an arrow key on the battery, changed:
     * the outline says them for a screen reader, which announces nothing of
     * fields that change unfocused. Empty after any other action.
     * @type {SettingMember[]}
     */
    stepped: [],
    /** the file Save wrote last, while the values in use are still the ones it wrote; "" otherwise */
    savedText: "",
    /** @type {FolderState} */
    folder: { status: null, statusBefore: null, copyStatus: null, busy: false, last: null, picked: null, pickedHandle: null,
              helpReportShown: false },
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
    /** whether the plug-in's loop has stopped, which the page says once */
    stopped: false,
    /** @type {Problem[]} why nothing at all would show with the values in use */
    problems: [],
    /** @type {Problem[]} why nothing at all would show with the file as it was opened */
    fileProblems: [],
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

/** The engine's static tables. */
export const tables = () => host.pageTables();

/** What the settings problems ask of the engine: its key names, its float text and its table of the settings. */
const answers = () => ({ keyName: (/** @type {number} */ code) => engine.plugin.keyName(code),
                         floatText: (/** @type {number} */ value) => engine.plugin.floatText(value),
                         settingFields: host.pageTables().settings });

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

/** Whether the show key is held on the page, by the button or the keyboard. */
export function showKeyHeld() {
    return state.holdButton || (engine.settings !== null && isDown(state.pressedKeys, engine.settings.showIndicatorKey));
}

/** Whether the page holds edits that no Save has written: leaving the page would lose them. */
export function unsavedEdits() {
    return state.edited && state.fileBytes !== state.savedBytes;
}

/** Whether "back to my file" would change anything: edits, or the sample standing in for the player's file. */
export function changedSinceOpened() {
    if (state.myFile && !state.opened) return true;
    return !(state.fileBytes && state.openedBytes && sameBytes(state.fileBytes, state.openedBytes));
}
