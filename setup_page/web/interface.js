// A small scripting interface for tests and power users: window.tallowmark.
// It is installed as the page's script starts, so that `ready` can be
// awaited at once; every other member works once `ready` has resolved.
import { dispatch, setCharge, setFile } from "./actions.js";
import { readAside } from "./game.js";
import { engine, state, tables } from "./state.js";
import { withMessages } from "./words/report.js";

/** @typedef {import("../engine/engine").Settings} Settings */
/** @typedef {import("../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("./engine_host.js").Box} Box */

/**
 * What the interface needs of the page beyond the state.
 * @typedef {object} PageParts
 * @property {Promise<void>} ready resolved once the engine is loaded
 * @property {() => Promise<{findings: {code: string, message: string, path: string}[], text: string}>} folderReport
 * @property {() => string} warnings the off-screen warning as shown
 */

/** @param {PageParts} parts */
export function installInterface(parts) {
    /** @type {any} */ (window).tallowmark = {
        ready: parts.ready,
        /** The five values the plug-in stores for a file's bytes. @param {Uint8Array} [bytes] */
        readSettings: (bytes) => readAside(bytes || null, (plugin) => plugin.settings()),
        /** The page's description of a file: per setting the text found and the reasons. @param {Uint8Array} [bytes] */
        report: (bytes) => readAside(bytes || null, (plugin) => withMessages(plugin.report())),
        /** @param {number} code */
        keyName: (code) => engine.plugin.keyName(code),
        /** Loads a file as if the player had dropped it on the page; named as the plug-in's file unless named. @param {Uint8Array} bytes @param {string} [name] */
        load: (bytes, name) => setFile(bytes, name || tables().settingsFileName),
        settings: () => ({ ...engine.settings }),
        /** @param {Partial<Settings>} values */
        setSettings: (values) => dispatch({ type: "values", values }),
        fileText: () => engine.fileText,
        /** @param {number} width @param {number} height */
        setScreen: (width, height) => dispatch({ type: "screen", width, height }),
        /** As the slider: a fresh load, which samples the charge at once. @param {number} percent */
        setCharge: (percent) => setCharge(percent),
        /** @param {boolean} down */
        hold: (down) => { state.holdButton = down; },
        phase: () => ({ ...engine.phase }),
        lastDraw: () => (engine.lastDraw ? { ...engine.lastDraw } : null),
        /** Where the game would draw the image for the current settings, in screen pixels. */
        drawBox: () => (engine.probeBoxes ? { ...engine.probeBoxes.here } : null),
        warnings: () => parts.warnings(),
        /** The findings of the game folder checked last, through either way in, and the help-thread text. */
        folderReport: () => parts.folderReport(),
    };
}
