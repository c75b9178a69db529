// What the folder section's status line and its copy button say, before
// words: a catalog entry "folder.status.<name>" and its values, so that the
// state holds codes and the view says them in the page's language.
import { EDITIONS } from "./game_files.js";

/** @typedef {import("../words/say.js").Speaker} Speaker */
/** @typedef {import("../words/say.js").Params} Params */

/**
 * What the status line says, before words: an entry of the catalog and its
 * values (with the values that are lists, said as lists in the language),
 * or nothing.
 * @typedef {{code: string, params: Params, lists?: Record<string, {items: string[], kind: "and" | "or"}>} | null} Status
 */

/** The status line's names, each with the values its words name. */
export const STATUS = {
    reading: () => ({ code: "folder.status.reading", params: {} }),
    /** @param {string} folder */
    checking: (folder) => ({ code: "folder.status.checking", params: { folder } }),
    /** @param {string} folder @param {boolean} replaced @param {string} settings */
    checked: (folder, replaced, settings) => ({ code: replaced ? "folder.status.checkedReplaced" :
        "folder.status.checked", params: { folder, settings } }),
    /** @param {string} folder @param {string} settings */
    checkedSaved: (folder, settings) => ({ code: "folder.status.checkedSaved", params: { folder, settings } }),
    /** @param {string} error */
    couldNotRead: (error) => ({ code: "folder.status.couldNotRead", params: { error } }),
    noFiles: () => ({ code: "folder.status.noFiles", params: {},
        lists: { executables: { items: EDITIONS.map((e) => e.exe), kind: /** @type {const} */ ("or") } } }),
    noPicker: () => ({ code: "folder.status.noPicker", params: {} }),
    copied: () => ({ code: "folder.status.copied", params: {} }),
    copyRefused: () => ({ code: "folder.status.copyRefused", params: {} }),
};

/**
 * A status in the words of `speaker`; "" for none.
 * @param {Status} status @param {Speaker} speaker
 */
export function statusWords(status, speaker) {
    if (!status) return "";
    const params = { ...status.params };
    for (const [name, { items, kind }] of Object.entries(status.lists || {})) params[name] = speaker.list(items, kind);
    return speaker.say(status.code, params);
}
