// The page's one entry to the plug-in's own code, compiled to WebAssembly.
// The boundary lives in engine/: the imports (the Script Hook V operations,
// the Windows functions and WASI's file system, imports.js), one load of the
// plug-in and its frame driver (driver.js), and the pure queries on their
// own long-lived instance (queries.js). Only those modules read the module's
// memory; whole values cross here: a settings record, a report, a draw
// request, a text. Runs in a browser and in Node alike: it touches no document.

export { HostExit } from "./engine/imports.js";
export { load } from "./engine/driver.js";
export { compile, pageTables } from "./engine/queries.js";
import { readFile } from "./engine/queries.js";

/** @typedef {import("./engine/imports.js").World} World */
/** @typedef {import("../engine/engine").Box} Box */
/** @typedef {import("./engine/driver.js").Plugin} Plugin */
/** @typedef {import("../engine/engine").FileAnswers} FileAnswers */

/**
 * The plug-in's reader and report on `bytes` (null: no file), a file other
 * than the one in use: asked on the queries' own instance, so the running
 * load is left as it is.
 * @param {Uint8Array | null} bytes
 * @returns {FileAnswers}
 */
export function readFileAside(bytes) {
    const { settings, report } = readFile(bytes);
    return { settings: () => settings, report: () => report };
}
