// The game the page runs the plug-in in: the working directory's one file,
// the images beside the plug-in, the clock, the keys held, the battery and
// the screen, all read from the state; each fresh load of the plug-in and
// each frame of its loop; and what the plug-in answers, taken into
// `engine` (state.js) as it changes, so that no view calls the engine.
// Changes of the state reach the game only through actions.js.
import * as host from "./engine_host.js";
import { commonSizesOff } from "./rules/layout.js";
import { isDown } from "./rules/keys.js";
import { chargeNow, engine, problemsWith, showKeyHeld, state } from "./state.js";

/** @typedef {import("../engine/engine").Settings} Settings */
/** @typedef {import("../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("./state.js").ValueTexts} ValueTexts */

// Where the page's plug-in believes it lies; only its folder matters, for
// the images' paths.
const MODULE_FOLDER = "C:\\Games\\Grand Theft Auto V\\";

/** @type {(relativePath: string) => Uint8Array | null} the page's images, by their paths below the plug-in's folder */
let imageBelowPlugin = () => null;
// Ten minutes of uptime when the page opens, so the indicator starts hidden.
const clockStart = 600000 - performance.now();
export const tick = () => Math.floor(performance.now() + clockStart);

// The last charge other than 0 that the plug-in sampled: at 0 % it keeps
// the image of that band, so a fresh load at 0 reads it first.
let chargeBefore = state.charge;

// While a fresh load at 0 % reads the charge shown before: its first frame
// runs as if the load had come one battery sample (the plug-in's own
// interval) earlier.
let primingCharge = false;

/**
 * The screen rectangle of a request as the plug-in would make it on a
 * width x height screen: the same request, with the aspect ratio it would
 * query there.
 * @param {DrawRequest} request @param {number} width @param {number} height
 */
export function boxAt(request, width, height) {
    return engine.plugin.screenBox(request, width, height, Math.fround(width / height));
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
        tick: () => (primingCharge ? tick() - host.pageTables().powerSampleMs : tick()),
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
function takeAnswers() {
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
    takeProblems();
}

// Why nothing would show, with the values in use and with the file as it
// was opened (which stays while the page edits the values).
function takeProblems() {
    engine.problems = problemsWith(engine.report, engine.settings);
    if (!state.edited) engine.fileProblems = engine.problems;
}

/**
 * Compiles the engine, with the page's images beside the plug-in.
 * @param {Uint8Array<ArrayBuffer>} module
 * @param {(relativePath: string) => Uint8Array | null} images the image at a path below the plug-in's folder, or null
 */
export async function compileGame(module, images) {
    imageBelowPlugin = images;
    await host.compile(module);
}

/**
 * Takes in, once the plug-in runs, what no load changes: the key table's
 * names and code texts, and the sizes of `sample` as the file writes them.
 * @param {Uint8Array} sample
 */
export function takeFixedAnswers(sample) {
    const plugin = engine.plugin;
    for (const { code } of host.pageTables().keys) {
        engine.keys.set(code, { name: plugin.keyName(code), codeText: plugin.keyCodeText(code) });
    }
    const sampleValues = readAside(sample, (p) => p.settings());
    engine.sizeExamples = { sizeX: plugin.floatText(sampleValues.sizeX), sizeY: plugin.floatText(sampleValues.sizeY) };
    // The problems of the first load suggest these sizes too.
    takeProblems();
}

/** The file in use, changed by the page, read again by the running load. */
export function readAgain() {
    engine.plugin.readAgain();
    takeAnswers();
}

/**
 * A fresh load of the plug-in, as the game starts it: it reads the file and
 * samples the battery on its first frame.
 */
export function freshLoad() {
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
    takeAnswers();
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
    const stop = ran === false && !engine.stopped ? plugin.stopped() : null;
    if (stop !== null) engine.stopped = true;
    return stop;
}
