// The engine's pure queries, on one long-lived instance of their own that
// runs no plug-in: the tables, the key names, the file writer, the number
// fields' decimal-comma rule, the game's screen rules, the image check, the
// reader of a program's version, and the reader and report on a file other
// than the one in use (a file the player drops, the sample). What they
// answer depends on their arguments alone, so no load of the plug-in, fresh
// or stopped, changes it.
import { compileModule, instantiate } from "./instance.js";
import { memoryAccess } from "./memory.js";
import { refusedEnv, wasiImports } from "./imports.js";

/** @typedef {import("../../engine/engine").EngineExports} EngineExports */
/** @typedef {import("../../engine/engine").PageTables} PageTables */
/** @typedef {import("../../engine/engine").Settings} Settings */
/** @typedef {import("../../engine/engine").EngineSettingsReport} EngineSettingsReport */
/** @typedef {import("../../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("./memory.js").Memory} Memory */
/** @typedef {import("../../engine/engine").Box} Box */
/** @typedef {import("../../engine/engine").TypedText} TypedText */

/**
 * One instance of the engine, its memory and its tables.
 * @typedef {object} Engine
 * @property {EngineExports} ex
 * @property {Memory} memory
 * @property {PageTables} tables
 */

/** @type {Engine | null} */
let queries = null;
/** @type {Uint8Array | null} the file the queries' reader reads for a moment */
let fileRead = null;

/**
 * Compiles the engine once for the page and starts the queries' instance;
 * every load of the plug-in instantiates the module afresh.
 * @param {Uint8Array<ArrayBuffer>} bytes
 */
export async function compile(bytes) {
    await compileModule(bytes);
    /** @type {EngineExports} */
    let ex = /** @type {any} */ (null);
    const memory = memoryAccess(() => ex.memory);
    /** @type {PageTables | null} */
    let tables = null;
    ex = instantiate(refusedEnv(), wasiImports(memory, {
        settingsFileName: () => (tables ? tables.settingsFileName : ""),
        file: () => fileRead,
        image: () => null,
    }));
    ex._initialize();
    tables = /** @type {PageTables} */ (JSON.parse(memory.cString(ex.pageTables())));
    queries = { ex, memory, tables };
}

function engine() {
    if (!queries) throw new Error("the engine is not compiled");
    return queries;
}

/** The engine's static tables. */
export const pageTables = () => engine().tables;

/**
 * The values the plug-in stores in the record at `address` of `memory`, laid
 * out as the tables say.
 * @param {Memory} memory @param {number} address
 * @returns {Settings}
 */
export function settingsRecord(memory, address) {
    const view = memory.view();
    const values = /** @type {Settings} */ ({});
    for (const field of pageTables().settings) {
        const at = address + field.offset;
        values[field.member] = field.form === "integer" ? view.getInt32(at, true) : view.getFloat32(at, true);
    }
    return values;
}

/**
 * What the plug-in's reader stores for `bytes` (null: no file) and its
 * report on them, from one reading.
 * @param {Uint8Array | null} bytes
 * @returns {{settings: Settings, report: EngineSettingsReport}}
 */
export function readFile(bytes) {
    const { ex, memory } = engine();
    fileRead = bytes;
    try {
        const report = /** @type {EngineSettingsReport} */ (JSON.parse(memory.cString(ex.readSettingsAndReport())));
        return { settings: settingsRecord(memory, ex.settingsAddress()), report };
    } finally {
        fileRead = null;
    }
}

/** @param {number} code the key's name, "" for a code that names none */
export const keyName = (code) => engine().memory.cString(engine().ex.keyName(code));

/** @param {number} code a key code as the file writes it ("0x72", "-0x5") */
export const keyCodeText = (code) => engine().memory.cString(engine().ex.keyCodeText(code));

const encoder = new TextEncoder();

/**
 * Writes `texts` one after the other into the engine's text buffer, for a
 * call that takes them: each one's address and length in bytes, in turn.
 * @param {string[]} texts @returns {number[]}
 */
function passTexts(...texts) {
    const { ex, memory } = engine();
    const encoded = texts.map((text) => encoder.encode(text));
    let at = ex.textBuffer(encoded.reduce((size, bytes) => size + bytes.length, 0));
    // Asked after textBuffer, which may grow the memory.
    const buffer = memory.bytes();
    return encoded.flatMap((bytes) => {
        buffer.set(bytes, at);
        at += bytes.length;
        return [at - bytes.length, bytes.length];
    });
}

/**
 * The text a number field puts in the file for `text` where it is a number
 * written with a decimal comma ("0,05" gives "0.05"); null where it goes
 * into the file as typed. The engine's rule, which its report goes by too.
 * @param {string} text @returns {string | null}
 */
export function commaAsPoint(text) {
    const { ex, memory } = engine();
    const [at = 0, length = 0] = passTexts(text);
    const address = ex.commaAsPoint(at, length);
    return address === 0 ? null : memory.cString(address);
}

/** @param {number} value the shortest text the reader turns into the same float */
export const floatText = (value) => engine().memory.cString(engine().ex.floatText(value));

/**
 * The file Save writes for `values`; with `typed`, the element `typed.name`
 * holds `typed.text` as the player typed it, escaped so that the plug-in
 * reads that text. A name that is none of the settings' elements is a
 * mistake of the page's, thrown rather than written.
 * @param {Settings} values @param {TypedText} [typed]
 */
export function fileText(values, typed) {
    const { ex, memory } = engine();
    const { showIndicatorKey: key, sizeX, sizeY, posX, posY } = values;
    if (!typed) return memory.cString(ex.settingsFileText(key, sizeX, sizeY, posX, posY));
    const [name = 0, nameLength = 0, text = 0, textLength = 0] = passTexts(typed.name, typed.text);
    const address = ex.typedSettingsFileText(key, sizeX, sizeY, posX, posY, name, nameLength, text, textLength);
    if (address === 0) throw new Error(`the settings file has no element ${JSON.stringify(typed.name)}`);
    return memory.cString(address);
}

/**
 * The game's screen rules: where a request's image lies on a width x height screen.
 * @param {DrawRequest} r @param {number} width @param {number} height
 * @param {number} [aspectRatio] the ratio the plug-in asked for, unless given
 * @returns {Box}
 */
export function screenBox(r, width, height, aspectRatio = r.aspectRatio) {
    const { ex, memory } = engine();
    const address = ex.screenBox(r.sizeX, r.sizeY, r.centreX, r.centreY, r.posX, r.posY, aspectRatio, width, height);
    const [left = 0, top = 0, boxWidth = 0, boxHeight = 0] = memory.floats(address, 4);
    return { left, top, width: boxWidth, height: boxHeight };
}

/** Whether a request still shows at `now`. @param {DrawRequest} r @param {number} now */
export const requestShows = (r, now) => engine().ex.requestShows(r.tick, now >>> 0, r.timeMs) === 1;

/** @param {DrawRequest} next @param {DrawRequest} old */
export const takesThePlaceOf = (next, old) =>
    engine().ex.takesThePlaceOf(next.id, next.instance, old.id, old.instance) === 1;

/** Which of two goes first. @param {DrawRequest} a @param {DrawRequest} b */
export const drawnBefore = (a, b) => engine().ex.drawnBefore(a.level, a.order ?? 0, b.level, b.order ?? 0) === 1;

/** How opaque the game draws an alpha. @param {number} alpha */
export const shownOpacity = (alpha) => engine().ex.shownOpacity(alpha);

/**
 * The plug-in's image check: a file of `size` bytes with these first and
 * last bytes (as many as imageCheck in the tables names; fewer for a shorter file).
 * @param {number} size @param {Uint8Array} head @param {Uint8Array} tail
 */
export function imageLoadable(size, head, tail) {
    const { ex, memory, tables } = engine();
    const { headSize, tailSize } = tables.imageCheck;
    const buffer = memory.bytes(), at = ex.imageBuffer();
    buffer.fill(0, at, at + headSize + tailSize);
    buffer.set(head.subarray(0, headSize), at);
    buffer.set(tail.subarray(Math.max(0, tail.length - tailSize)), at + headSize);
    return ex.imageLoadable(size, at, at + headSize) === 1;
}

/** The image check on a whole file. @param {Uint8Array} file */
export function fileLoadable(file) {
    const { headSize, tailSize } = pageTables().imageCheck;
    return imageLoadable(file.length, file.subarray(0, headSize), file.subarray(Math.max(0, file.length - tailSize)));
}

export const peHeadSize = () => engine().ex.peHeadSize();

/**
 * A Windows program's version resource, step one: the byte range that
 * holds the resources, named from the file's first bytes.
 * @param {Uint8Array} head
 */
export function peResourceRange(head) {
    const { ex, memory } = engine();
    const address = ex.inputBuffer(head.length);
    if (address === 0) return { found: false, offset: 0, length: 0, baseRva: 0 };
    memory.bytes().set(head, address);
    const [found, offset = 0, length = 0, baseRva = 0] = memory.words(ex.peResourceRange(head.length), 4);
    return { found: found === 1, offset, length, baseRva };
}

/**
 * Step two: the version from that range.
 * @param {Uint8Array} resources @param {number} baseRva
 */
export function peVersion(resources, baseRva) {
    const { ex, memory } = engine();
    const address = ex.inputBuffer(resources.length);
    if (address === 0) return { found: false, ms: 0, ls: 0, ours: false };
    memory.bytes().set(resources, address);
    const [found, ms = 0, ls = 0, ours] = memory.words(ex.peVersion(resources.length, baseRva), 4);
    return { found: found === 1, ms, ls, ours: ours === 1 };
}
