// What the engine imports from the page: the Script Hook V operations and
// the Windows functions ("env", as host/browser/imports.txt lists them), and
// the few WASI calls the C library makes to read a file. Runs in a browser
// and in Node alike: it touches no document.

/** @typedef {import("../../engine/engine").EngineImports} EngineImports */
/** @typedef {import("../../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("./memory.js").Memory} Memory */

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

/**
 * What the driver of one load does for the host's operations.
 * @typedef {object} Script
 * @property {(fn: number) => void} register scriptRegister
 * @property {(fn: number) => void} unregister scriptUnregister
 * @property {() => void} wait scriptWait
 * @property {(path: string) => number} texture createTexture: the id of the image at that path
 * @property {(id: number) => string} texturePath the path of a texture's id, "" for none
 * @property {(request: DrawRequest) => void} draw one drawTexture call
 */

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

const encoder = new TextEncoder();

/**
 * The "env" imports of one load.
 * @param {World} world @param {Memory} memory @param {Script} script
 * @returns {EngineImports}
 */
export function envImports(world, memory, script) {
    return {
        GetTickCount: () => world.tick() >>> 0,
        // Bit 15 is the "down" bit; SHORT results come sign-extended.
        GetAsyncKeyState: (key) => (world.keyDown(key) ? -0x8000 : 0),
        GetSystemPowerStatus: (address) => {
            const status = world.power();
            const view = memory.view();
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
            memory.bytes().set(name.subarray(0, copied), buffer);
            memory.bytes()[buffer + copied] = 0;
            return name.length < size ? name.length : size;
        },
        scriptRegister: (_module, fn) => script.register(fn),
        scriptUnregister: (fn) => script.unregister(fn),
        scriptWait: () => script.wait(),
        createTexture: (address) => script.texture(memory.cString(address)),
        drawTexture: (id, instanceIndex, level, timeMs, sizeX, sizeY, centreX, centreY, posX, posY, rotation,
                      aspectRatio, red, green, blue, alpha) => {
            script.draw({
                id, path: script.texturePath(id), instance: instanceIndex, level, timeMs, sizeX, sizeY,
                centreX, centreY, posX, posY, rotation, aspectRatio, red, green, blue, alpha,
                tick: world.tick() >>> 0,
            });
        },
        pageAspectRatio: () => world.aspectRatio(),
    };
}

/**
 * "env" for an instance that runs no plug-in (the queries' own): the plug-in
 * is never attached there, so any call of the host is a fault.
 * @returns {EngineImports}
 */
export function refusedEnv() {
    return /** @type {EngineImports} */ (new Proxy({}, {
        get: (_target, name) => () => { throw new Error(`the engine asked an instance without a plug-in for ${String(name)}`); },
    }));
}

export const WASI = { success: 0, badf: 8, inval: 28, noent: 44 };

/**
 * The files the C library may open: the settings file by its name and the
 * plug-in's images by the full paths it joins.
 * @typedef {object} Files
 * @property {() => string} settingsFileName
 * @property {() => Uint8Array | null} file the settings file, or null
 * @property {(path: string) => Uint8Array | null} image
 */

/**
 * The WASI calls the C library makes to read a file: one pre-opened
 * directory (fd 3) holding the files (a Windows path is one name to WASI,
 * its backslashes no separators). Any other call throws: the page's host
 * does not answer it, and a silent refusal would hide what the engine asked.
 * @param {Memory} memory @param {Files} files
 * @returns {Record<string, (...args: any[]) => number>}
 */
export function wasiImports(memory, files) {
    const calls = wasiCalls(memory, files);
    return new Proxy(calls, {
        get: (target, name) => target[String(name)] || (() => {
            throw new Error(`the engine made the WASI call ${String(name)}, which the page's host does not answer`);
        }),
    });
}

/**
 * The WASI calls the page's host answers, by name.
 * @param {Memory} memory @param {Files} files
 * @returns {Record<string, (...args: any[]) => number>}
 */
function wasiCalls(memory, files) {
    /** @type {Map<number, {data: Uint8Array, position: number}>} */
    const openFiles = new Map();
    let nextFd = 4;
    return {
        ...fileCalls(memory, openFiles),
        fd_prestat_get: (fd, out) => {
            if (fd !== 3) return WASI.badf;
            memory.view().setUint32(out, 0, true);  // a directory
            memory.view().setUint32(out + 4, 1, true);  // its name is "."
            return WASI.success;
        },
        fd_prestat_dir_name: (fd, out, length) => {
            if (fd !== 3 || length < 1) return WASI.badf;
            memory.bytes()[out] = 0x2E;
            return WASI.success;
        },
        path_open: (dirFd, _lookupFlags, path, pathLength, openFlags, _rightsBase, _rightsInheriting, _fdFlags,
                    out) => {
            const name = memory.text(path, pathLength);
            const data = dirFd !== 3 || openFlags !== 0 ? null :
                name === files.settingsFileName() ? files.file() : files.image(name);
            if (!data) return WASI.noent;
            const fd = nextFd++;
            openFiles.set(fd, { data, position: 0 });
            memory.view().setUint32(out, fd, true);
            return WASI.success;
        },
    };
}

/**
 * The calls on the open files (and on the standard streams and the directory).
 * @param {Memory} memory @param {Map<number, {data: Uint8Array, position: number}>} openFiles
 * @returns {Record<string, (...args: any[]) => number>}
 */
function fileCalls(memory, openFiles) {
    return {
        fd_fdstat_get: (fd, out) => {
            const type = fd === 3 ? 3 : openFiles.has(fd) ? 4 : fd <= 2 ? 2 : -1;
            if (type < 0) return WASI.badf;
            const view = memory.view();
            for (let i = 0; i < 24; i++) view.setUint8(out + i, 0);
            view.setUint8(out, type);
            view.setBigUint64(out + 8, 0xFFFFFFFFFFFFFFFFn, true);
            view.setBigUint64(out + 16, 0xFFFFFFFFFFFFFFFFn, true);
            return WASI.success;
        },
        fd_fdstat_set_flags: () => WASI.success,
        fd_read: (fd, iovs, count, out) => {
            const file = openFiles.get(fd);
            if (!file) return WASI.badf;
            let total = 0;
            for (let i = 0; i < count; i++) {
                const address = memory.view().getUint32(iovs + 8 * i, true);
                const length = memory.view().getUint32(iovs + 8 * i + 4, true);
                const chunk = file.data.subarray(file.position, file.position + length);
                memory.bytes().set(chunk, address);
                file.position += chunk.length;
                total += chunk.length;
            }
            memory.view().setUint32(out, total, true);
            return WASI.success;
        },
        fd_seek: (fd, offset, whence, out) => {
            const file = openFiles.get(fd);
            if (!file) return WASI.badf;
            const base = whence === 0 ? 0 : whence === 1 ? file.position : file.data.length;
            const position = base + Number(offset);
            if (position < 0) return WASI.inval;
            file.position = position;
            memory.view().setBigUint64(out, BigInt(position), true);
            return WASI.success;
        },
        fd_close: (fd) => (openFiles.delete(fd) ? WASI.success : WASI.badf),
        // Output (the C library's stdout and stderr) is taken and dropped.
        fd_write: (_fd, iovs, count, out) => {
            let total = 0;
            for (let i = 0; i < count; i++) total += memory.view().getUint32(iovs + 8 * i + 4, true);
            memory.view().setUint32(out, total, true);
            return WASI.success;
        },
        proc_exit: (code) => { throw new Error(`the engine exited (${code})`); },
    };
}

/** The names of the WASI calls the page's host answers. */
export const answeredWasiCalls = Object.keys(wasiCalls(/** @type {any} */ (null), /** @type {any} */ (null)));
