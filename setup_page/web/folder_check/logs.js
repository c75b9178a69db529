// The host's two logs, read line by line into plain facts: the ASI loader's
// (asiloader.log) and Script Hook V's (ScriptHookV.log), in the forms they
// are written in. A line of another form is skipped, never guessed at.
// Pure: lines in, facts out.

/** @typedef {import("./types.js").LoaderLog} LoaderLog */
/** @typedef {import("./types.js").HookLog} HookLog */
/** @typedef {import("./types.js").HookVersion} HookVersion */
/** @typedef {import("./types.js").TextureSet} TextureSet */

/** @param {string} a @param {string} b */
const sameName = (a, b) => a.toLowerCase() === b.toLowerCase();
/** The file name at the end of a Windows path. @param {string} path */
const baseName = (path) => path.slice(Math.max(path.lastIndexOf("\\"), path.lastIndexOf("/")) + 1);

/**
 * Whether `name` looks like a second copy of the plug-in by its name: not
 * the plug-in's own name, but starting as it does and ending in its
 * extension ("Tallowmark (1).asi", "Tallowmark - Copy.asi",
 * "tallowmark-old.ASI"), as Windows compares names, without regard to case.
 * @param {string} name
 * @param {string} pluginFileName
 */
export function copyOfPluginName(name, pluginFileName) {
    const lower = name.toLowerCase(), plugin = pluginFileName.toLowerCase();
    const dot = plugin.lastIndexOf(".");
    const stem = dot < 0 ? plugin : plugin.slice(0, dot), extension = dot < 0 ? "" : plugin.slice(dot);
    return lower !== plugin && lower.startsWith(stem) && lower.endsWith(extension) &&
        lower.length > stem.length + extension.length;
}

const LOADER_HEADER = /^\/\/ GTA V (ENHANCED )?ASI LOADER \(build [^)]*\)/;
const LOADER_START = /^LOADER: Loading \*\.asi plugins\s*$/;
const LOADER_FINISH = /^LOADER: Finished loading \*\.asi plugins\s*$/;
const ASI_LOADING = /^ASI: Loading "([^"]+)"\s*$/;
// The outcome, indented under its "ASI: Loading" line: the module's address
// in sixteen hex digits, or the failure.
const ASI_LOADED = /^\s+"([^"]+)" => [0-9A-Fa-f]{16}\s*$/;
const ASI_FAILED = /^\s+"([^"]+)" failed to load\s*$/;

/**
 * What an "ASI: Loaded" or "ASI: Failed" line says of the .asi being
 * loaded (`loading`) and of the plug-in, into `log`.
 * @param {LoaderLog} log
 * @param {string} line
 * @param {string | null} loading the .asi the last "Loading" line named
 * @param {string} pluginFileName
 */
function readLoaderResult(log, line, loading, pluginFileName) {
    const loaded = ASI_LOADED.exec(line);
    const failed = loaded ? null : ASI_FAILED.exec(line);
    const result = loaded || failed;
    if (loaded && loading !== null && sameName(loaded[1], loading)) {
        log.loaded.push(loading);
        if (copyOfPluginName(loading, pluginFileName)) log.notable.push(line.trim());
    }
    if (result && loading !== null && sameName(result[1], pluginFileName)) {
        log.plugin = loaded ? "loaded" : "failed";
        log.notable.push(line.trim());
    }
}

/**
 * One line of the loader's log, into `log`; the .asi it is loading from then on.
 * @param {LoaderLog} log
 * @param {string} line
 * @param {string | null} loading the .asi the last "Loading" line named
 * @param {string} pluginFileName
 * @returns {string | null}
 */
function readLoaderLine(log, line, loading, pluginFileName) {
    if (LOADER_START.test(line)) {
        log.loadingStarted = true;
        return loading;
    }
    if (LOADER_FINISH.test(line)) {
        if (log.loadingStarted) log.loadingFinished = true;
        return loading;
    }
    const start = ASI_LOADING.exec(line);
    if (start) {
        const name = baseName(start[1]);
        if (log.loadingStarted && !log.loadingFinished) log.asiLines++;
        if (sameName(name, pluginFileName) || copyOfPluginName(name, pluginFileName)) log.notable.push(line.trim());
        return name;
    }
    readLoaderResult(log, line, loading, pluginFileName);
    return loading;
}

/**
 * @param {string[]} lines
 * @param {string} pluginFileName
 * @returns {LoaderLog}
 */
export function parseLoaderLog(lines, pluginFileName) {
    /** @type {LoaderLog} */
    const log = { edition: null, header: "", loadingStarted: false, loadingFinished: false, asiLines: 0,
        plugin: null, loaded: [], notable: [] };
    const header = LOADER_HEADER.exec(lines[0] || "");
    if (header) {
        log.header = lines[0].trim();
        log.edition = header[1] ? "enhanced" : "legacy";
    }
    /** @type {string | null} */
    let loading = null;
    for (const line of lines) loading = readLoaderLine(log, line, loading, pluginFileName);
    return log;
}

/**
 * Script Hook V's version as its log's first line or its file version writes
 * it: "1.0.<build>.<revision>" (a letter may follow the revision: "1.0.573.1a")
 * for releases that know the Legacy edition only, "<Legacy build>.<revision>/
 * <Enhanced build>.<revision>" for releases for both; null for any other form.
 * @param {string} text without the leading "v"
 * @returns {HookVersion | null}
 */
export function parseHookVersion(text) {
    const legacyOnly = /^1\.0\.(\d+)\.(\d+)[a-z]?$/.exec(text);
    if (legacyOnly) {
        return { text: `v${text}`, legacy: { build: Number(legacyOnly[1]), revision: Number(legacyOnly[2]) },
            enhanced: null };
    }
    const both = /^(\d+)\.(\d+)\/(\d+)\.(\d+)$/.exec(text);
    if (both) {
        return { text: `v${text}`, legacy: { build: Number(both[1]), revision: Number(both[2]) },
            enhanced: { build: Number(both[3]), revision: Number(both[4]) } };
    }
    return null;
}

/**
 * Script Hook V's version from ScriptHookV.dll's file version, in either
 * form: 1.0.<build>.<revision>, or <Legacy build>.<revision>.<Enhanced
 * build>.<revision>. The first PC release of the game was build 335, the
 * first of the Enhanced edition build 812; a number that fits neither form
 * is null, and nothing is compared with it.
 * @param {number[]} number
 * @returns {HookVersion | null}
 */
export function hookVersionFromFile(number) {
    const [a, b, c, d] = number;
    if (a === 1 && b === 0 && c >= 335) return { text: `v1.0.${c}.${d}`, legacy: { build: c, revision: d }, enhanced: null };
    if (a >= 335 && c >= 812) {
        return { text: `v${a}.${b}/${c}.${d}`, legacy: { build: a, revision: b }, enhanced: { build: c, revision: d } };
    }
    return null;
}

const HOOK_HEADER = /^\/\/ GTA V SCRIPT HOOK \(build [^,]*, v([^)\s]+)\)/;
const HOOK_ENTRY = /^\[\d\d:\d\d:\d\d\] (.*?)\s*$/;
const GAME_TAG = /^VER_(EN_)?1_0_(\d+)_(\d+)(?:_[A-Z]+)?$/;

const TEXTURE = /^CORE: Creating texture '(.+)', id -?\d+$/;

/**
 * Where `text` names one of the plug-in's images: the image whose path (as
 * the plug-in joins it to its folder, "battery_textures/battery-05.png")
 * ends a path in it, matched without regard to case as Windows matches
 * names. The page knows the game folder only below the folder picked, so
 * the folder before it may be anything (it ends in a separator, or the path
 * starts there). Null when it names none.
 * @param {string} text
 * @param {string[]} imagePaths
 * @returns {string | null} the image's path, as the plug-in names it
 */
function ourImageIn(text, imagePaths) {
    const lower = text.toLowerCase();
    for (const path of imagePaths) {
        const tail = path.toLowerCase();
        for (let at = lower.indexOf(tail); at >= 0; at = lower.indexOf(tail, at + 1)) {
            const before = at === 0 ? "" : lower[at - 1];
            const after = lower[at + tail.length] || "";
            if (/^[\\/'" ]?$/.test(before) && /^[^\w.\\/-]?$/.test(after)) return path;
        }
    }
    return null;
}

/**
 * The plug-in's image that a whole path ends in, as ourImageIn matches it,
 * with the folder before it; null for any other path.
 * @param {string} path
 * @param {string[]} imagePaths
 */
function ourImageAtEnd(path, imagePaths) {
    const lower = path.toLowerCase();
    const image = imagePaths.find((p) => lower.endsWith(p.toLowerCase()) &&
        /^[\\/]?$/.test(lower.charAt(lower.length - p.length - 1)));
    return image ? { image, folder: path.slice(0, path.length - image.length) } : null;
}

/** The file name at the end of one of the plug-in's image paths. @param {string} path */
const imageName = (path) => path.slice(path.lastIndexOf("/") + 1);

/**
 * @param {string[]} lines
 * @param {string} pluginFileName
 * @param {string[]} imagePaths the plug-in's images, as it joins them to its folder
 * @returns {HookLog}
 */
export function parseHookLog(lines, pluginFileName, imagePaths) {
    /** @type {HookLog} */
    const log = { version: null, header: "", gameTag: null, unknownGame: false, fatal: null, registered: false,
        launched: false, crashed: false, unregistered: false, textureSets: [], textureFatal: null, notable: [] };
    const header = HOOK_HEADER.exec(lines[0] || "");
    if (header) {
        log.header = lines[0].trim();
        log.version = parseHookVersion(header[1]);
    }
    for (const line of lines) {
        const entry = HOOK_ENTRY.exec(line);
        if (!entry) continue;
        const text = entry[1];
        if (readTextureLine(log, line, text, imagePaths) || readFatalLine(log, line, text, imagePaths)) continue;
        const tagged = /^INIT: Success, game version is (\S+)$/.exec(text);
        const tag = tagged && GAME_TAG.exec(tagged[1]);
        if (tagged && tag) {
            log.gameTag = { edition: tag[1] ? "enhanced" : "legacy", build: Number(tag[2]),
                revision: Number(tag[3]), text: tagged[1] };
        }
        if (!tagged) readScriptLine(log, line, text, pluginFileName);
    }
    return log;
}

/**
 * A line that says Script Hook V created one of the plug-in's images, into
 * `log`'s texture sets; false for any other line.
 * @param {HookLog} log @param {string} line @param {string} text the line after its time stamp
 * @param {string[]} imagePaths
 */
function readTextureLine(log, line, text, imagePaths) {
    const texture = TEXTURE.exec(text);
    const created = texture ? ourImageAtEnd(texture[1], imagePaths) : null;
    if (!created) return false;
    // One load of the plug-in creates each image once, in one folder: an
    // image again, or another folder, is the next load (a second copy
    // of the plug-in, or the same one loaded again).
    const { folder } = created;
    const name = imageName(created.image);
    let textureSet = log.textureSets[log.textureSets.length - 1];
    if (!textureSet || !sameName(folder, textureSet.folder) || textureSet.created.includes(name)) {
        textureSet = { folder, created: [] };
        log.textureSets.push(textureSet);
    }
    textureSet.created.push(name);
    log.notable.push(line.trim());
    return true;
}

/**
 * A "FATAL" line, into `log`: one that names one of the plug-in's images,
 * the unknown game version, or any other; false for any other line.
 * @param {HookLog} log @param {string} line @param {string} text the line after its time stamp
 * @param {string[]} imagePaths
 */
function readFatalLine(log, line, text, imagePaths) {
    if (!/^FATAL\b/.test(text)) return false;
    const fatalImage = ourImageIn(text, imagePaths);
    const other = /^FATAL: (.+)$/.exec(text);
    if (fatalImage) {
        // Whatever its wording: the host ends the game on an image it cannot load.
        log.textureFatal = log.textureFatal || { name: imageName(fatalImage), text };
    } else if (/^FATAL: Unknown game version$/.test(text)) {
        log.unknownGame = true;
    } else if (other) {
        log.fatal = log.fatal || `FATAL: ${other[1]}`;
    } else {
        return false;
    }
    log.notable.push(line.trim());
    return true;
}

/**
 * The lines of a script's life in Script Hook V's log, each naming the
 * script: what each says of the plug-in (null: nothing but that it is
 * notable), and whether it is notable for any other script too.
 * @type {{pattern: RegExp, flag: "registered" | "launched" | "crashed" | "unregistered" | null, always: boolean}[]}
 */
const SCRIPT_LINES = [
    { pattern: /^INIT: Registering (?:script|additional script thread) '([^']+)' \(0x[0-9A-Fa-f]+\)$/,
        flag: "registered", always: false },
    { pattern: /^CORE: Launching main\(\) for '([^']+)' \(0x[0-9A-Fa-f]+\), id \d+$/, flag: "launched", always: false },
    { pattern: /^CORE: An exception occurred while executing '([^']+)' \(0x[0-9A-Fa-f]+\), id \d+$/,
        flag: "crashed", always: true },
    { pattern: /^UNINIT: Unregistering script '([^']+)'$/, flag: "unregistered", always: false },
    { pattern: /^CORE: Started thread '([^']+)' \(0x[0-9A-Fa-f]+\), id \d+ active \d+$/, flag: null, always: false },
];

/**
 * A line of a script's life, into `log` where it names the plug-in (an
 * exception is notable whichever script it names).
 * @param {HookLog} log @param {string} line @param {string} text the line after its time stamp
 * @param {string} pluginFileName
 */
function readScriptLine(log, line, text, pluginFileName) {
    for (const { pattern, flag, always } of SCRIPT_LINES) {
        const match = pattern.exec(text);
        if (!match) continue;
        const ours = sameName(match[1], pluginFileName);
        if (ours && flag) log[flag] = true;
        if (ours || always) log.notable.push(line.trim());
        return;
    }
}
