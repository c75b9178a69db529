// Saving the settings into the picked game folder. An existing file's bytes
// go to <name>.bak first, or .bak-2, -3 and on where that name holds other
// bytes, unless a backup already holds the same bytes: no backup is
// overwritten, and nothing else is written or deleted.

import { english } from "../words/say.js";
import { sameBytes } from "../bytes.js";

/** @typedef {import("./types.js").Folder} Folder */
/** @typedef {import("../state.js").Said} Said */

/** @param {FileSystemFileHandle} entry */
const bytesOf = async (entry) => new Uint8Array(await (await entry.getFile()).arrayBuffer());

/** @param {FileSystemDirectoryHandle} handle @param {string} name @param {Uint8Array<ArrayBuffer>} bytes */
async function write(handle, name, bytes) {
    const writable = await (await handle.getFileHandle(name, { create: true })).createWritable();
    await writable.write(bytes);
    await writable.close();
}

/**
 * What Save says, by what happened, as codes with their values
 * ("folder.save.<name>"), which the page says in its language.
 * @type {{alreadyHolds: (path: string) => Said, saved: (path: string, backup: string | null) => Said,
 *     notAllowed: () => Said}}
 */
export const SAVE_SAID = {
    alreadyHolds: (path) => ({ code: "folder.save.alreadyHolds", params: { path } }),
    saved: (path, backup) => ({ code: backup ? "folder.save.savedWithBackup" : "folder.save.saved",
                                params: /** @type {Record<string, string>} */ (backup ? { path, backup } : { path }) }),
    notAllowed: () => ({ code: "folder.save.notAllowed" }),
};

/** The name of the exception Save throws where the browser refuses to let the page write. */
export const NOT_ALLOWED = "NotAllowed";

/** The browser did not let the page write into the folder. */
export class NotAllowed extends Error {
    constructor() {
        super(english.say("folder.save.notAllowed"));
        this.name = NOT_ALLOWED;
    }
}

/**
 * Asks the browser to let the page write into the folder; throws NotAllowed where it refuses.
 * @param {FileSystemDirectoryHandle} handle
 */
async function askToWrite(handle) {
    // The permission calls are Chromium's, not yet in TypeScript's DOM types.
    /** @typedef {(options: {mode: "readwrite"}) => Promise<string>} PermissionCall */
    const ask = /** @type {{queryPermission: PermissionCall, requestPermission: PermissionCall}} */ (
        /** @type {unknown} */ (handle));
    if ((await ask.queryPermission({ mode: "readwrite" })) !== "granted" &&
        (await ask.requestPermission({ mode: "readwrite" })) !== "granted") {
        throw new NotAllowed();
    }
}

/**
 * Keeps `old`, the settings file's bytes, beside it: in a backup that
 * already holds them, wherever it is, else in the first free backup name.
 * @param {FileSystemDirectoryHandle} handle
 * @param {Map<string, FileSystemHandle>} names the folder's entries by their names in lower case
 * @param {string} settingsFileName
 * @param {Uint8Array<ArrayBuffer>} old
 * @returns {Promise<string>} the backup's name
 */
async function keepBackup(handle, names, settingsFileName, old) {
    const lower = settingsFileName.toLowerCase();
    /** @param {number} n */
    const backupName = (n) => (n === 1 ? `${settingsFileName}.bak` : `${settingsFileName}.bak-${n}`);
    const isBackup = (/** @type {string} */ key) => key === `${lower}.bak` ||
        (key.startsWith(`${lower}.bak-`) && /^\d+$/.test(key.slice(lower.length + 5)));
    for (const [key, entry] of names) {
        if (entry.kind === "file" && isBackup(key) &&
            sameBytes(await bytesOf(/** @type {FileSystemFileHandle} */ (entry)), old)) {
            return entry.name;
        }
    }
    let n = 1;
    while (names.has(backupName(n).toLowerCase())) n++;
    await write(handle, backupName(n), old);
    return backupName(n);
}

/**
 * Writes `text` as the settings file into `folder` (one picked through the
 * directory picker), keeping the file it replaces; returns what to show, as
 * a code with its values, so that the page says it in its language. Throws
 * NotAllowed where the browser refuses.
 * @param {Folder} folder
 * @param {string} text
 * @param {string} settingsFileName
 * @returns {Promise<Said>}
 */
export async function saveIntoFolder(folder, text, settingsFileName) {
    const handle = folder.handle;
    if (!handle) throw new NotAllowed();
    await askToWrite(handle);
    /** @type {Map<string, FileSystemHandle>} */
    const names = new Map();
    for await (const entry of handle.values()) names.set(entry.name.toLowerCase(), entry);
    const bytes = new TextEncoder().encode(text);
    const existing = names.get(settingsFileName.toLowerCase());
    /** @type {string | null} */
    let backup = null;
    if (existing && existing.kind === "file") {
        const old = await bytesOf(/** @type {FileSystemFileHandle} */ (existing));
        if (sameBytes(old, bytes)) return SAVE_SAID.alreadyHolds(`${folder.name}\\${existing.name}`);
        backup = await keepBackup(handle, names, settingsFileName, old);
    }
    const target = existing && existing.kind === "file" ? existing.name : settingsFileName;
    await write(handle, target, bytes);
    const saved = `${folder.name}\\${target}`, kept = backup && `${folder.name}\\${backup}`;
    return SAVE_SAID.saved(saved, kept);
}
