// One load of the plug-in, as the loader attaches the library: a fresh
// instance with the world's imports, and a driver that runs the never-ending
// loop one frame at a time. scriptWait unwinds the loop to the page
// (Asyncify) and the next frame rewinds it. Between frames the same instance
// answers what depends on this load (the values it stores, its report, the
// draw request it would make); the pure queries answer on their own instance.
import { instantiate } from "./instance.js";
import { memoryAccess } from "./memory.js";
import { envImports, HostExit, wasiImports } from "./imports.js";
import * as queries from "./queries.js";

/** @typedef {import("../../engine/engine").EngineExports} EngineExports */
/** @typedef {import("../../engine/engine").EngineSettingsReport} EngineSettingsReport */
/** @typedef {import("../../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("./imports.js").World} World */
/** @typedef {import("./imports.js").Script} Script */
/** @typedef {import("../../engine/engine").EngineLoad} EngineLoad */
/** @typedef {import("../../engine/engine").EngineQueries} EngineQueries */

/**
 * The host's side of the registered script: its function, the Asyncify
 * state of its loop, the textures it created, and the draw taken aside.
 * @param {World} world @param {() => EngineExports} exportsOf
 */
function scriptHost(world, exportsOf) {
    const run = {
        /** @type {number | null} */
        script: null,
        resuming: false,
        started: false,
        unwound: 0,  // the Asyncify buffer of the loop's last unwind
        /** @type {DrawRequest | null | undefined} while probing: the request taken aside */
        probed: undefined,
    };
    /** @type {string[]} */
    const textures = [];
    /** @type {Script} */
    const script = {
        register: (fn) => { run.script = fn; },
        unregister: (fn) => { if (run.script === fn) run.script = null; },
        wait: () => {
            const ex = exportsOf();
            if (run.resuming) {
                ex.asyncify_stop_rewind();
                run.resuming = false;
                return;
            }
            run.unwound = ex.asyncifyBuffer();
            ex.asyncify_start_unwind(run.unwound);
        },
        // As Script Hook V: a path that is not an image it can load ends the
        // game, with its message; it never answers an id for one.
        texture: (path) => {
            const file = world.image(path);
            if (!file || !queries.fileLoadable(file)) throw new HostExit(`fatal error: directx texture creation failed ${path}`);
            textures.push(path);
            return textures.length;
        },
        texturePath: (id) => textures[id - 1] || "",
        draw: (request) => {
            if (run.probed !== undefined) run.probed = request;
            else world.onDraw(request);
        },
    };
    return { run, script };
}

/**
 * Loads the plug-in once, as the loader attaches the library.
 * @param {World} world
 * @returns {EngineLoad}
 */
export function load(world) {
    /** @type {EngineExports} */
    let ex = /** @type {any} */ (null);
    const memory = memoryAccess(() => ex.memory);
    const { run, script } = scriptHost(world, () => ex);
    ex = instantiate(envImports(world, memory, script), wasiImports(memory, {
        settingsFileName: () => queries.pageTables().settingsFileName,
        file: () => world.file(),
        image: (path) => world.image(path),
    }));
    ex._initialize();
    const settingsAddress = ex.settingsAddress();
    /** @type {unknown} */
    let stopped = null;
    /** @type {EngineSettingsReport | null} the report of the file as the reader read it last, once asked for */
    let lastReport = null;
    // The loader attaches the library with its module handle.
    ex.DllMain(0x10000, 1, 0);

    /** Runs the registered script until its next scriptWait. False once there is no script or the module has stopped. */
    const runFrame = () => {
        if (stopped !== null || run.script === null) return false;
        try {
            if (run.started) {
                run.resuming = true;
                ex.asyncify_start_rewind(run.unwound);
            }
            run.started = true;
            const fn = /** @type {() => void} */ (ex.__indirect_function_table.get(run.script));
            fn();
            ex.asyncify_stop_unwind();
            return true;
        } catch (error) {
            stopped = error;
            return false;
        }
    };

    return {
        ...pureQueries,
        runFrame,
        stopped: () => stopped,
        /** The five values the plug-in stores. */
        settings: () => queries.settingsRecord(memory, settingsAddress),
        /** The plug-in's reader once more, on the file the world now holds, with the report on what it read. */
        readAgain() {
            lastReport = /** @type {EngineSettingsReport} */ (JSON.parse(memory.cString(ex.readSettingsAndReport())));
        },
        /**
         * The report on the file as the reader read it last.
         * @returns {EngineSettingsReport}
         */
        report() {
            lastReport ??= /** @type {EngineSettingsReport} */ (JSON.parse(memory.cString(ex.settingsReport())));
            return lastReport;
        },
        /**
         * The draw request the loop would make now with the key held, taken aside instead of drawn.
         * @returns {DrawRequest | null}
         */
        probe() {
            run.probed = null;
            try {
                ex.probeDraw();
                return run.probed;
            } finally {
                run.probed = undefined;
            }
        },
        unload() {
            ex.DllMain(0x10000, 0, 0);
            run.script = null;
        },
    };
}

// The pure queries, also reachable through a load as the page has always
// asked them; they answer on the queries' own instance.
/** @type {EngineQueries} */
const pureQueries = {
    keyName: queries.keyName,
    keyCodeText: queries.keyCodeText,
    fileText: queries.fileText,
    commaAsPoint: queries.commaAsPoint,
    floatText: queries.floatText,
    screenBox: queries.screenBox,
    requestShows: queries.requestShows,
    takesThePlaceOf: queries.takesThePlaceOf,
    drawnBefore: queries.drawnBefore,
    shownOpacity: queries.shownOpacity,
    imageLoadable: queries.imageLoadable,
    peHeadSize: queries.peHeadSize,
    peResourceRange: queries.peResourceRange,
    peVersion: queries.peVersion,
};

/** @typedef {EngineLoad} Plugin */
