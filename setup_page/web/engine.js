// The page's host for the plug-in's own code, compiled to WebAssembly: the
// eight Script Hook V operations and the four Windows functions as the
// module's imports, a file system of one file ("Tallowmark.xml") for the C
// library, and a driver that runs the never-ending loop one frame at a time:
// scriptWait unwinds the loop to the page (Asyncify) and the next animation
// frame rewinds it. Each load is a fresh instance, as a fresh library load;
// between frames the same instance answers the page's questions (the report,
// the file writer, the key table, the game's screen rules).
const TallowmarkHost = (() => {
    const GET_ASPECT_RATIO = 0xF1307EF624A80D87n;
    const ASYNCIFY_DATA_SIZE = 16384;
    const WASI = { success: 0, badf: 8, inval: 28, noent: 44, nosys: 52 };
    const decoder = new TextDecoder();
    const encoder = new TextEncoder();
    let compiled = null;

    async function compile(bytes) {
        compiled = await WebAssembly.compile(bytes);
    }

    // The settings record's fields as the page names them, in the order of
    // the engine's settingName(i): the key, then four floats.
    const SETTING_FIELDS = ["showIndicatorKey", "sizeX", "sizeY", "posX", "posY"];

    // Loads the plug-in once. `world` answers what the host and Windows would:
    //   file(): the settings file in the working directory (a Uint8Array), or null
    //   tick(): milliseconds since the system started
    //   keyDown(code): whether a virtual key is held
    //   power(): {ok, percent}
    //   aspectRatio(): the screen's width over height
    //   moduleFileName: the plug-in's own file name
    //   onDraw(request): one drawTexture call
    function load(world) {
        let instance = null;
        let script = null;
        let resuming = false;
        let started = false;
        let nativeHash = 0n;
        let stopped = null;
        let probed = undefined;  // while probing: the request taken aside
        const textures = [];
        const openFiles = new Map();
        let nextFd = 4;

        const memory = () => new DataView(instance.exports.memory.buffer);
        const bytes = () => new Uint8Array(instance.exports.memory.buffer);
        const words = (address, count) => Array.from(new Uint32Array(instance.exports.memory.buffer, address, count));
        const cString = (address) => {
            const all = bytes();
            let end = address;
            while (all[end] !== 0) end++;
            return decoder.decode(all.subarray(address, end));
        };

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
            GetModuleFileNameA: (module, buffer, size) => {
                const name = encoder.encode(world.moduleFileName);
                if (size === 0) return 0;
                const copied = Math.min(name.length, size - 1);
                bytes().set(name.subarray(0, copied), buffer);
                bytes()[buffer + copied] = 0;
                return name.length < size ? name.length : size;
            },
            scriptRegister: (module, fn) => { script = fn; },
            scriptUnregister: (fn) => { if (script === fn) script = null; },
            scriptWait: () => {
                if (resuming) {
                    instance.exports.asyncify_stop_rewind();
                    resuming = false;
                    return;
                }
                const data = instance.exports.asyncifyData.value;
                memory().setUint32(data, data + 8, true);
                memory().setUint32(data + 4, data + ASYNCIFY_DATA_SIZE, true);
                instance.exports.asyncify_start_unwind(data);
            },
            createTexture: (path) => {
                textures.push(cString(path));
                return textures.length;
            },
            drawTexture: (id, instanceIndex, level, timeMs, sizeX, sizeY, centreX, centreY, posX, posY, rotation,
                          aspectRatio, red, green, blue, alpha) => {
                const request = {
                    id, path: textures[id - 1] || "", instance: instanceIndex, level, timeMs, sizeX, sizeY,
                    centreX, centreY, posX, posY, rotation, aspectRatio, red, green, blue, alpha,
                    tick: world.tick() >>> 0,
                };
                if (probed !== undefined) probed = request;
                else world.onDraw(request);
            },
            nativeInit: (hash) => { nativeHash = BigInt.asUintN(64, hash); },
            nativePush64: () => {},
            pageNativeFloatResult: () => (nativeHash === GET_ASPECT_RATIO ? world.aspectRatio() : 0),
        };

        // The few WASI calls the C library makes to read a file: one
        // pre-opened directory (fd 3) holding the world's files.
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
            path_open: (dirFd, lookupFlags, path, pathLength, openFlags, rightsBase, rightsInheriting, fdFlags, out) => {
                const name = decoder.decode(bytes().subarray(path, path + pathLength));
                const data = dirFd === 3 && openFlags === 0 && name === settingsFile ? world.file() : null;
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
            fd_write: (fd, iovs, count, out) => {
                let total = 0;
                for (let i = 0; i < count; i++) total += memory().getUint32(iovs + 8 * i + 4, true);
                memory().setUint32(out, total, true);
                return WASI.success;
            },
            proc_exit: (code) => { throw new Error(`the engine exited (${code})`); },
        };
        // Anything else the C library might ask for is refused.
        const wasiImports = new Proxy(wasi, { get: (target, name) => target[name] || (() => WASI.nosys) });

        instance = new WebAssembly.Instance(compiled, { env, wasi_snapshot_preview1: wasiImports });
        instance.exports._initialize();
        const settingsFile = cString(instance.exports.settingsFileName());
        // The loader attaches the library with its module handle.
        instance.exports.DllMain(0x10000, 1, 0);

        return {
            // Runs the registered script until its next scriptWait. False once
            // there is no script or the module has stopped.
            runFrame() {
                if (stopped !== null || script === null) return false;
                try {
                    if (started) {
                        resuming = true;
                        instance.exports.asyncify_start_rewind(instance.exports.asyncifyData.value);
                    }
                    started = true;
                    instance.exports.__indirect_function_table.get(script)();
                    instance.exports.asyncify_stop_unwind();
                    return true;
                } catch (error) {
                    stopped = error;
                    return false;
                }
            },
            stopped: () => stopped,
            // The five values the plug-in stores, read through the offsets
            // the engine gives.
            settings() {
                const base = instance.exports.settingsAddress();
                const view = memory();
                const values = {};
                SETTING_FIELDS.forEach((field, i) => {
                    const address = base + instance.exports.settingOffset(i);
                    values[field] = i === 0 ? view.getInt32(address, true) : view.getFloat32(address, true);
                });
                return values;
            },
            settingNames: () => SETTING_FIELDS.map((field, i) => [cString(instance.exports.settingName(i)), field]),
            // The plug-in's reader once more, on the file the world now holds.
            readAgain: () => instance.exports.readSettingsAgain(),
            // The draw request the loop would make now with the key held, taken
            // aside instead of drawn.
            probe() {
                probed = null;
                try {
                    instance.exports.probeDraw();
                    return probed;
                } finally {
                    probed = undefined;
                }
            },
            report: () => JSON.parse(cString(instance.exports.settingsReport())),
            keyName: (code) => cString(instance.exports.keyName(code)),
            keys() {
                const keys = [];
                for (let i = 0; i < instance.exports.keyCount(); i++) {
                    const code = instance.exports.keyCode(i);
                    const codes = cString(instance.exports.keyBrowserCodes(i));
                    keys.push({ code, name: cString(instance.exports.keyName(code)),
                                browserCodes: codes ? codes.split(" ") : [] });
                }
                return keys;
            },
            fileText: (s) => cString(instance.exports.settingsFileText(s.showIndicatorKey, s.sizeX, s.sizeY, s.posX,
                                                                       s.posY)),
            floatText: (value) => cString(instance.exports.floatText(value)),
            // The game's screen rules: where a request's image lies on a
            // width x height screen, whether it still shows, which of two
            // goes first, and how opaque it is drawn.
            screenBox(r, width, height, aspectRatio = r.aspectRatio) {
                const address = instance.exports.screenBox(r.sizeX, r.sizeY, r.centreX, r.centreY, r.posX, r.posY,
                                                           aspectRatio, width, height);
                const view = memory();
                const [left, top, w, h] = [0, 4, 8, 12].map((offset) => view.getFloat32(address + offset, true));
                return { left, top, width: w, height: h };
            },
            requestShows: (r, now) => instance.exports.requestShows(r.tick, now >>> 0, r.timeMs) === 1,
            takesThePlaceOf: (next, old) =>
                instance.exports.takesThePlaceOf(next.id, next.instance, old.id, old.instance) === 1,
            drawnBefore: (a, b) => instance.exports.drawnBefore(a.level, a.order, b.level, b.order) === 1,
            shownOpacity: (alpha) => instance.exports.shownOpacity(alpha),
            // The eleven images' paths beside the plug-in, as it asks for them.
            batteryImagePaths() {
                const paths = [];
                for (let i = 0; i < instance.exports.batteryImageCount(); i++) {
                    paths.push(cString(instance.exports.batteryImagePath(i)));
                }
                return paths;
            },
            peHeadSize: () => instance.exports.peHeadSize(),
            // A Windows program's version resource, in two steps: the byte
            // range that holds the resources, named from the file's first
            // bytes, then the version from that range.
            peResourceRange(head) {
                const address = instance.exports.inputBuffer(head.length);
                if (address === 0) return { found: false };
                bytes().set(head, address);
                const [found, offset, length, baseRva] = words(instance.exports.peResourceRange(head.length), 4);
                return { found: found === 1, offset, length, baseRva };
            },
            peVersion(resources, baseRva) {
                const address = instance.exports.inputBuffer(resources.length);
                if (address === 0) return { found: false };
                bytes().set(resources, address);
                const [found, ms, ls, ours] = words(instance.exports.peVersion(resources.length, baseRva), 4);
                return { found: found === 1, ms, ls, ours: ours === 1 };
            },
            unload() {
                instance.exports.DllMain(0x10000, 0, 0);
                script = null;
            },
        };
    }

    return { compile, load };
})();
