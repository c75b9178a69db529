// The page's host for the plug-in's own code, compiled to WebAssembly: the
// Script Hook V operations and the Windows functions as the module's imports,
// a file system for the C library that holds the settings file in the working
// directory and the plug-in's images at the paths it asks for, and a driver that runs the never-ending loop one frame at a time: scriptWait
// unwinds the loop to the page (Asyncify) and the next animation frame
// rewinds it. Each load is a fresh instance, as a fresh library load; between
// frames the same instance answers the page's questions (the report, the file
// writer, the key table, the game's screen rules). Runs in a browser and in
// Node alike: it touches no document.

/** @typedef {import("../engine/engine").EngineExports} EngineExports */
/** @typedef {import("../engine/engine").EngineImports} EngineImports */
/** @typedef {import("../engine/engine").PageTables} PageTables */
/** @typedef {import("../engine/engine").Settings} Settings */
/** @typedef {import("../engine/engine").EngineSettingsReport} EngineSettingsReport */
/** @typedef {import("../engine/engine").DrawRequest} DrawRequest */

/**
 * What the plug-in's world answers, as the host and Windows would.
 * @typedef {object} World
 * @property {() => Uint8Array | null} file the settings file in the working directory, or null
 * @property {(path: string) => Uint8Array | null} image the file at a full path the plug-in opens (its images), or null
 * @property {() => number} tick milliseconds since the system started
 * @property {(code: number) => boolean} keyDown whether a virtual key is held
 * @property {() => {ok: boolean, percent: number}} power the battery, as GetSystemPowerStatus
 * @property {() => number} aspectRatio the screen's width over height
 * @property {string} moduleFileName the plug-in's own file name
 * @property {(request: DrawRequest) => void} onDraw one drawTexture call
 */

/** @typedef {{left: number, top: number, width: number, height: number}} Box */

/**
 * How the host ends the game: Script Hook V shows its message and the game
 * exits. The page catches it as the engine's stop and shows the message.
 */
export class HostExit extends Error {
    /** @param {string} message the host's own words */
    constructor(message) {
        super(message);
        this.name = "HostExit";
    }
}

const WASI = { success: 0, badf: 8, inval: 28, noent: 44, nosys: 52 };
const decoder = new TextDecoder();
const encoder = new TextEncoder();

/** @type {WebAssembly.Module | null} */
let compiled = null;
/** @type {PageTables | null} */
let tables = null;

/**
 * Compiles the engine once for the page; every load instantiates it afresh.
 * @param {Uint8Array<ArrayBuffer>} bytes
 */
export async function compile(bytes) {
    compiled = await WebAssembly.compile(bytes);
    tables = null;
}

/** The engine's static tables, asked for once: the first load reads them. */
export function pageTables() {
    if (!tables) throw new Error("no engine is loaded yet");
    return tables;
}

/**
 * Loads the plug-in once, as the loader attaches the library.
 * @param {World} world
 */
export function load(world) {
    if (!compiled) throw new Error("the engine is not compiled");
    /** @type {number | null} */
    let script = null;
    let resuming = false;
    let started = false;
    let unwound = 0;  // the Asyncify buffer of the loop's last unwind
    /** @type {unknown} */
    let stopped = null;
    /** @type {DrawRequest | null | undefined} while probing: the request taken aside */
    let probed = undefined;
    /** @type {string[]} */
    const textures = [];
    /** @type {Map<number, {data: Uint8Array, position: number}>} */
    const openFiles = new Map();
    let nextFd = 4;

    const memory = () => new DataView(ex.memory.buffer);
    const bytes = () => new Uint8Array(ex.memory.buffer);
    /** @param {number} address @param {number} count */
    const words = (address, count) => Array.from(new Uint32Array(ex.memory.buffer, address, count));
    /** @param {number} address */
    const cString = (address) => {
        const all = bytes();
        const end = all.indexOf(0, address);
        return decoder.decode(all.subarray(address, end < 0 ? all.length : end));
    };

    /** @type {EngineImports} */
    const env = {
        GetTickCount: () => world.tick() >>> 0,
        // Bit 15 is the "down" bit; SHORT results come sign-extended.
        GetAsyncKeyState: (key) => (world.keyDown(key) ? -0x8000 : 0),
        GetSystemPowerStatus: (address) => {
            const status = world.power();
            const view = memory();
            for (let i = 0; i < 12; i++) view.setUint8(address + i, 0);
            view.setUint8(address, 255);  // AC line status unknown
            view.setUint8(address + 1, status.percent === 255 ? 128 : 8);
            view.setUint8(address + 2, status.percent);
            view.setInt32(address + 4, -1, true);
            view.setInt32(address + 8, -1, true);
            return status.ok ? 1 : 0;
        },
        // As Windows: a name that does not fit is cut to size - 1 bytes and a zero.
        GetModuleFileNameA: (_module, buffer, size) => {
            const name = encoder.encode(world.moduleFileName);
            if (size === 0) return 0;
            const copied = Math.min(name.length, size - 1);
            bytes().set(name.subarray(0, copied), buffer);
            bytes()[buffer + copied] = 0;
            return name.length < size ? name.length : size;
        },
        scriptRegister: (_module, fn) => { script = fn; },
        scriptUnregister: (fn) => { if (script === fn) script = null; },
        scriptWait: () => {
            if (resuming) {
                ex.asyncify_stop_rewind();
                resuming = false;
                return;
            }
            unwound = ex.asyncifyBuffer();
            ex.asyncify_start_unwind(unwound);
        },
        // As Script Hook V: a path that is not an image it can load ends the
        // game, with its message; it never answers an id for one.
        createTexture: (address) => {
            const path = cString(address);
            const file = world.image(path);
            if (!file || !imageLoadable(file)) throw new HostExit(`fatal error: directx texture creation failed ${path}`);
            textures.push(path);
            return textures.length;
        },
        drawTexture: (id, instanceIndex, level, timeMs, sizeX, sizeY, centreX, centreY, posX, posY, rotation,
                      aspectRatio, red, green, blue, alpha) => {
            /** @type {DrawRequest} */
            const request = {
                id, path: textures[id - 1] || "", instance: instanceIndex, level, timeMs, sizeX, sizeY,
                centreX, centreY, posX, posY, rotation, aspectRatio, red, green, blue, alpha,
                tick: world.tick() >>> 0,
            };
            if (probed !== undefined) probed = request;
            else world.onDraw(request);
        },
        pageAspectRatio: () => world.aspectRatio(),
    };

    // The few WASI calls the C library makes to read a file: one
    // pre-opened directory (fd 3) holding the world's settings file by its
    // name and the plug-in's images by the full paths it joins (a Windows
    // path is one name to WASI, its backslashes no separators).
    /** @type {Record<string, (...args: any[]) => number>} */
    const wasi = {
        fd_prestat_get: (fd, out) => {
            if (fd !== 3) return WASI.badf;
            memory().setUint32(out, 0, true);  // a directory
            memory().setUint32(out + 4, 1, true);  // its name is "."
            return WASI.success;
        },
        fd_prestat_dir_name: (fd, out, length) => {
            if (fd !== 3 || length < 1) return WASI.badf;
            bytes()[out] = 0x2E;
            return WASI.success;
        },
        path_open: (dirFd, _lookupFlags, path, pathLength, openFlags, _rightsBase, _rightsInheriting, _fdFlags,
                    out) => {
            const name = decoder.decode(bytes().subarray(path, path + pathLength));
            const data = dirFd !== 3 || openFlags !== 0 ? null :
                name === settingsFileName ? world.file() : world.image(name);
            if (!data) return WASI.noent;
            const fd = nextFd++;
            openFiles.set(fd, { data, position: 0 });
            memory().setUint32(out, fd, true);
            return WASI.success;
        },
        fd_fdstat_get: (fd, out) => {
            const type = fd === 3 ? 3 : openFiles.has(fd) ? 4 : fd <= 2 ? 2 : -1;
            if (type < 0) return WASI.badf;
            for (let i = 0; i < 24; i++) memory().setUint8(out + i, 0);
            memory().setUint8(out, type);
            memory().setBigUint64(out + 8, 0xFFFFFFFFFFFFFFFFn, true);
            memory().setBigUint64(out + 16, 0xFFFFFFFFFFFFFFFFn, true);
            return WASI.success;
        },
        fd_fdstat_set_flags: () => WASI.success,
        fd_read: (fd, iovs, count, out) => {
            const file = openFiles.get(fd);
            if (!file) return WASI.badf;
            let total = 0;
            for (let i = 0; i < count; i++) {
                const address = memory().getUint32(iovs + 8 * i, true);
                const length = memory().getUint32(iovs + 8 * i + 4, true);
                const chunk = file.data.subarray(file.position, file.position + length);
                bytes().set(chunk, address);
                file.position += chunk.length;
                total += chunk.length;
            }
            memory().setUint32(out, total, true);
            return WASI.success;
        },
        fd_seek: (fd, offset, whence, out) => {
            const file = openFiles.get(fd);
            if (!file) return WASI.badf;
            const base = whence === 0 ? 0 : whence === 1 ? file.position : file.data.length;
            const position = base + Number(offset);
            if (position < 0) return WASI.inval;
            file.position = position;
            memory().setBigUint64(out, BigInt(position), true);
            return WASI.success;
        },
        fd_close: (fd) => (openFiles.delete(fd) ? WASI.success : WASI.badf),
        fd_write: (_fd, iovs, count, out) => {
            let total = 0;
            for (let i = 0; i < count; i++) total += memory().getUint32(iovs + 8 * i + 4, true);
            memory().setUint32(out, total, true);
            return WASI.success;
        },
        proc_exit: (code) => { throw new Error(`the engine exited (${code})`); },
    };
    // Anything else the C library might ask for is refused.
    const wasiImports = new Proxy(wasi, { get: (target, name) => target[String(name)] || (() => WASI.nosys) });

    const instance = new WebAssembly.Instance(compiled, {
        env: /** @type {WebAssembly.ModuleImports} */ (/** @type {unknown} */ (env)),
        wasi_snapshot_preview1: wasiImports,
    });
    // The imports above reach the exports only when called, after this.
    const ex = /** @type {EngineExports} */ (/** @type {unknown} */ (instance.exports));
    ex._initialize();
    if (!tables) tables = /** @type {PageTables} */ (JSON.parse(cString(ex.pageTables())));
    const settingFields = tables.settings;
    const settingsFileName = tables.settingsFileName;
    const { headSize, tailSize } = tables.imageCheck;
    const imageBuffer = ex.imageBuffer();
    /**
     * The plug-in's image check on a file's size, first bytes and last bytes.
     * @param {number} size @param {Uint8Array} head @param {Uint8Array} tail
     */
    const loadable = (size, head, tail) => {
        const buffer = bytes();
        buffer.fill(0, imageBuffer, imageBuffer + headSize + tailSize);
        buffer.set(head.subarray(0, headSize), imageBuffer);
        buffer.set(tail.subarray(Math.max(0, tail.length - tailSize)), imageBuffer + headSize);
        return ex.imageLoadable(size, imageBuffer, imageBuffer + headSize) === 1;
    };
    /** @param {Uint8Array} file */
    const imageLoadable = (file) => loadable(file.length, file.subarray(0, headSize),
                                             file.subarray(Math.max(0, file.length - tailSize)));
    const settingsAddress = ex.settingsAddress();
    const writtenAddress = ex.writtenSettings();
    // The loader attaches the library with its module handle.
    ex.DllMain(0x10000, 1, 0);

    /**
     * @param {number} base
     * @returns {Settings}
     */
    const readRecord = (base) => {
        const view = memory();
        const values = /** @type {Settings} */ ({});
        for (const field of settingFields) {
            const address = base + field.offset;
            values[field.member] = field.form === "integer" ? view.getInt32(address, true)
                : view.getFloat32(address, true);
        }
        return values;
    };

    return {
        /** Runs the registered script until its next scriptWait. False once there is no script or the module has stopped. */
        runFrame() {
            if (stopped !== null || script === null) return false;
            try {
                if (started) {
                    resuming = true;
                    ex.asyncify_start_rewind(unwound);
                }
                started = true;
                const fn = /** @type {() => void} */ (ex.__indirect_function_table.get(script));
                fn();
                ex.asyncify_stop_unwind();
                return true;
            } catch (error) {
                stopped = error;
                return false;
            }
        },
        stopped: () => stopped,
        /** The five values the plug-in stores. */
        settings: () => readRecord(settingsAddress),
        /** The plug-in's reader once more, on the file the world now holds. */
        readAgain: () => ex.readSettingsAgain(),
        /**
         * The draw request the loop would make now with the key held, taken aside instead of drawn.
         * @returns {DrawRequest | null}
         */
        probe() {
            probed = null;
            try {
                ex.probeDraw();
                return probed;
            } finally {
                probed = undefined;
            }
        },
        /** @returns {EngineSettingsReport} */
        report: () => JSON.parse(cString(ex.settingsReport())),
        /** @param {number} code */
        keyName: (code) => cString(ex.keyName(code)),
        /** A key code as the file writes it ("0x72", "-0x5"). @param {number} code */
        keyCodeText: (code) => cString(ex.keyCodeText(code)),
        /**
         * The file Save writes for `values`.
         * @param {Settings} values
         */
        fileText(values) {
            const view = memory();
            for (const field of settingFields) {
                const address = writtenAddress + field.offset;
                if (field.form === "integer") view.setInt32(address, values[field.member], true);
                else view.setFloat32(address, values[field.member], true);
            }
            return cString(ex.settingsFileText());
        },
        /** @param {number} value the shortest text the reader turns into the same float */
        floatText: (value) => cString(ex.floatText(value)),
        /**
         * The game's screen rules: where a request's image lies on a width x height screen.
         * @param {DrawRequest} r @param {number} width @param {number} height
         * @param {number} [aspectRatio] the ratio the plug-in asked for, unless given
         * @returns {Box}
         */
        screenBox(r, width, height, aspectRatio = r.aspectRatio) {
            const address = ex.screenBox(r.sizeX, r.sizeY, r.centreX, r.centreY, r.posX, r.posY, aspectRatio,
                                         width, height);
            const view = memory();
            return {
                left: view.getFloat32(address, true), top: view.getFloat32(address + 4, true),
                width: view.getFloat32(address + 8, true), height: view.getFloat32(address + 12, true),
            };
        },
        /** Whether a request still shows at `now`. @param {DrawRequest} r @param {number} now */
        requestShows: (r, now) => ex.requestShows(r.tick, now >>> 0, r.timeMs) === 1,
        /** @param {DrawRequest} next @param {DrawRequest} old */
        takesThePlaceOf: (next, old) => ex.takesThePlaceOf(next.id, next.instance, old.id, old.instance) === 1,
        /** Which of two goes first. @param {DrawRequest} a @param {DrawRequest} b */
        drawnBefore: (a, b) => ex.drawnBefore(a.level, a.order ?? 0, b.level, b.order ?? 0) === 1,
        /** How opaque the game draws an alpha. @param {number} alpha */
        shownOpacity: (alpha) => ex.shownOpacity(alpha),
        /**
         * The plug-in's image check, as the host's createTexture needs it: a
         * file of `size` bytes with these first and last bytes (as many as
         * imageCheck in the tables names; fewer for a shorter file).
         */
        imageLoadable: loadable,
        peHeadSize: () => ex.peHeadSize(),
        /**
         * A Windows program's version resource, step one: the byte range that
         * holds the resources, named from the file's first bytes.
         * @param {Uint8Array} head
         */
        peResourceRange(head) {
            const address = ex.inputBuffer(head.length);
            if (address === 0) return { found: false, offset: 0, length: 0, baseRva: 0 };
            bytes().set(head, address);
            const [found, offset, length, baseRva] = words(ex.peResourceRange(head.length), 4);
            return { found: found === 1, offset, length, baseRva };
        },
        /**
         * Step two: the version from that range.
         * @param {Uint8Array} resources @param {number} baseRva
         */
        peVersion(resources, baseRva) {
            const address = ex.inputBuffer(resources.length);
            if (address === 0) return { found: false, ms: 0, ls: 0, ours: false };
            bytes().set(resources, address);
            const [found, ms, ls, ours] = words(ex.peVersion(resources.length, baseRva), 4);
            return { found: found === 1, ms, ls, ours: ours === 1 };
        },
        unload() {
            ex.DllMain(0x10000, 0, 0);
            script = null;
        },
    };
}

/** @typedef {ReturnType<typeof load>} Plugin */
