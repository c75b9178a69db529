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

/** @typedef {import("./engine/imports.js").World} World */
/** @typedef {import("./engine/queries.js").Box} Box */
/** @typedef {import("./engine/driver.js").Plugin} Plugin */
