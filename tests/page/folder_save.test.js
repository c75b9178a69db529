// Save into a picked game folder, over a folder that behaves as Windows'
// does: names match without regard to case, and writing to a name that an
// existing file has in other capitals writes into that file, which keeps
// its own spelling. No backup is overwritten, and the existing file keeps
// its name.

import { test } from "node:test";
import assert from "node:assert/strict";
import { saveIntoFolder } from "../../setup_page/web/folder_check/save_to_folder.js";
import { english } from "../../setup_page/web/words/say.js";

const SETTINGS = "Tallowmark.xml";
const NEW = "<SETTINGS>new</SETTINGS>\r\n";

/** @typedef {{name: string, text: string}} Entry a file: its name as spelled, its text */

/**
 * A picked folder named `name` holding `files` (name to text), as Windows holds them.
 * @param {string} name @param {Record<string, string>} files
 */
function windowsFolder(name, files) {
    /** @type {Map<string, Entry>} lower-case name to {name, text} */
    const entries = new Map(Object.entries(files).map(([n, text]) => [n.toLowerCase(), { name: n, text }]));
    const fileHandle = (/** @type {Entry} */ entry) => ({
        kind: "file", name: entry.name,
        getFile: async () => new File([entry.text], entry.name),
        createWritable: async () => {
            /** @type {string[]} */
            const parts = [];
            return {
                write: async (/** @type {Uint8Array} */ bytes) => { parts.push(new TextDecoder().decode(bytes)); },
                close: async () => { entry.text = parts.join(""); },
            };
        },
    });
    const handle = {
        name, kind: "directory",
        queryPermission: async () => "granted",
        requestPermission: async () => "granted",
        async *values() { for (const entry of entries.values()) yield fileHandle(entry); },
        /** @param {string} asked @param {{create?: boolean}} [options] */
        async getFileHandle(asked, { create = false } = {}) {
            let entry = entries.get(asked.toLowerCase());
            if (!entry) {
                if (!create) throw new DOMException("not found", "NotFoundError");
                entry = { name: asked, text: "" };
                entries.set(asked.toLowerCase(), entry);
            }
            return fileHandle(entry);
        },
    };
    /** @type {import("../../setup_page/web/folder_check/types.js").Folder} */
    const folder = { name, path: "", handle: /** @type {FileSystemDirectoryHandle} */ (/** @type {unknown} */ (handle)), file: async () => null, folder: async () => null,
        names: async () => ({ files: [], folders: [] }) };
    const contents = () => Object.fromEntries([...entries.values()].map((e) => [e.name, e.text]));
    return { folder, contents };
}

test("Save keeps the file it replaces and every backup, whatever the case of their names", async () => {
    /** @type {{name: string, files: Record<string, string>, after: Record<string, string>, says: string}[]} */
    const rows = [
        { name: "no file yet", files: {}, after: { [SETTINGS]: NEW }, says: "Saved GTA V\\Tallowmark.xml." },
        { name: "the player's file", files: { [SETTINGS]: "old" },
            after: { [SETTINGS]: NEW, "Tallowmark.xml.bak": "old" }, says: "The file it replaced is in GTA V\\Tallowmark.xml.bak." },
        { name: "the file in other capitals keeps its name", files: { "tallowmark.xml": "old" },
            after: { "tallowmark.xml": NEW, "Tallowmark.xml.bak": "old" }, says: "Saved GTA V\\tallowmark.xml." },
        { name: "a backup in capitals holding other bytes", files: { [SETTINGS]: "old", "Tallowmark.xml.BAK": "older" },
            after: { [SETTINGS]: NEW, "Tallowmark.xml.BAK": "older", "Tallowmark.xml.bak-2": "old" },
            says: "The file it replaced is in GTA V\\Tallowmark.xml.bak-2." },
        { name: "backups in capitals, up to -2", files: { [SETTINGS]: "old", "TALLOWMARK.XML.BAK": "a",
            "tallowmark.xml.Bak-2": "b" },
        after: { [SETTINGS]: NEW, "TALLOWMARK.XML.BAK": "a", "tallowmark.xml.Bak-2": "b", "Tallowmark.xml.bak-3": "old" },
        says: "Tallowmark.xml.bak-3" },
        { name: "a backup in capitals already holding the old file", files: { [SETTINGS]: "old", "TALLOWMARK.XML.BAK": "old" },
            after: { [SETTINGS]: NEW, "TALLOWMARK.XML.BAK": "old" }, says: "The file it replaced is in GTA V\\TALLOWMARK.XML.BAK." },
        { name: "the file already holds them", files: { "TallowMark.XML": NEW }, after: { "TallowMark.XML": NEW },
            says: "GTA V\\TallowMark.XML already holds these settings." },
    ];
    for (const row of rows) {
        const { folder, contents } = windowsFolder("GTA V", { ...row.files });
        const { code, params } = await saveIntoFolder(folder, NEW, SETTINGS);
        const said = english.words(code, params);
        assert.deepEqual(contents(), row.after, row.name);
        assert.ok(said.includes(row.says), `${row.name}: ${said}`);
    }
});
