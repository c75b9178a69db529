// The two ways a folder comes in (the folder input's files, the directory
// picker's handle), as one kind of Folder, and the reads the check makes:
// only slices of files (a version resource, a log's head and tail, an image's
// first and last bytes), never a whole large file.

/** @typedef {import("./types.js").Folder} Folder */
/** @typedef {import("./types.js").FileVersion} FileVersion */
/** @typedef {import("./types.js").PeReader} PeReader */
/** @typedef {import("./types.js").ImageCheck} ImageCheck */

const LOG_HEAD = 4096;
const LOG_TAIL = 256 * 1024;

/** @typedef {{name: string, files: Map<string, File>, folders: Map<string, Tree>}} Tree */

/**
 * The folder the input's files came from: each file carries its path below
 * the picked folder's parent ("Grand Theft Auto V/scripts/x.asi").
 * @param {ArrayLike<File>} files
 * @returns {Folder}
 */
export function folderFromFiles(files) {
    /** @type {Tree} */
    const root = { name: "", files: new Map(), folders: new Map() };
    for (let i = 0; i < files.length; i++) {
        const file = files[i];
        const parts = file.webkitRelativePath.split("/");
        root.name = parts[0];
        let tree = root;
        for (let p = 1; p < parts.length - 1; p++) {
            const key = parts[p].toLowerCase();
            let sub = tree.folders.get(key);
            if (!sub) {
                sub = { name: parts[p], files: new Map(), folders: new Map() };
                tree.folders.set(key, sub);
            }
            tree = sub;
        }
        tree.files.set(parts[parts.length - 1].toLowerCase(), file);
    }
    /** @param {Tree} tree @param {string} path @returns {Folder} */
    const wrap = (tree, path) => ({
        name: tree.name,
        path,
        handle: null,
        file: async (name) => tree.files.get(name.toLowerCase()) || null,
        folder: async (name) => {
            const sub = tree.folders.get(name.toLowerCase());
            return sub ? wrap(sub, `${path}${sub.name}\\`) : null;
        },
        names: async () => ({
            files: [...tree.files.values()].map((file) => file.name),
            folders: [...tree.folders.values()].map((sub) => sub.name),
        }),
    });
    return wrap(root, "");
}

/**
 * A folder through the directory picker's handle, listed once, on the first
 * question; later questions wait for the same listing.
 * @param {FileSystemDirectoryHandle} handle
 * @param {string} [path]
 * @returns {Folder}
 */
export function folderFromHandle(handle, path = "") {
    /** @type {Promise<Map<string, FileSystemHandle>> | null} */
    let listing = null;
    const list = () => {
        listing = listing || (async () => {
            /** @type {Map<string, FileSystemHandle>} */
            const entries = new Map();
            for await (const entry of handle.values()) entries.set(entry.name.toLowerCase(), entry);
            return entries;
        })();
        return listing;
    };
    return {
        name: handle.name,
        path,
        handle: path === "" ? handle : null,
        file: async (name) => {
            const entry = (await list()).get(name.toLowerCase());
            return entry && entry.kind === "file" ? /** @type {FileSystemFileHandle} */ (entry).getFile() : null;
        },
        folder: async (name) => {
            const entry = (await list()).get(name.toLowerCase());
            return entry && entry.kind === "directory" ?
                folderFromHandle(/** @type {FileSystemDirectoryHandle} */ (entry), `${path}${entry.name}\\`) : null;
        },
        names: async () => {
            const entries = [...(await list()).values()];
            return {
                files: entries.filter((e) => e.kind === "file").map((e) => e.name),
                folders: entries.filter((e) => e.kind === "directory").map((e) => e.name),
            };
        },
    };
}

/**
 * The file version of a Windows program or library, read in two slices (its
 * head, then its resources), or null when it carries no version resource the
 * engine can read.
 * @param {Blob} file
 * @param {PeReader} pe
 * @returns {Promise<FileVersion | null>}
 */
export async function fileVersion(file, pe) {
    const head = new Uint8Array(await file.slice(0, pe.peHeadSize()).arrayBuffer());
    const range = pe.peResourceRange(head);
    if (!range.found) return null;
    const resources = new Uint8Array(await file.slice(range.offset, range.offset + range.length).arrayBuffer());
    const version = pe.peVersion(resources, range.baseRva);
    if (!version.found) return null;
    const { ms, ls } = version;
    return { number: [ms >>> 16, ms & 0xFFFF, ls >>> 16, ls & 0xFFFF], ours: version.ours };
}

/**
 * Whether the game can load an image file, by the plug-in's own check on its
 * size, its first bytes and its last bytes.
 * @param {Blob} file
 * @param {ImageCheck} check
 */
export async function imageLoadable(file, check) {
    /** @param {number} from @param {number} to */
    const bytes = async (from, to) => new Uint8Array(await file.slice(from, to).arrayBuffer());
    const head = await bytes(0, check.headSize);
    const tail = await bytes(Math.max(0, file.size - check.tailSize), file.size);
    return check.loadable(file.size, head, tail);
}

/**
 * The lines of a log's first 4 KB and last 256 KB (all of it when it is
 * small). The loader and Script Hook V write in Windows' code page for
 * programs that are not Unicode, not UTF-8: read as Windows-1252, a path's
 * ASCII parts (the names the check looks for) stay whole whatever that page,
 * and no byte is lost to a broken UTF-8 sequence.
 * @param {Blob} file
 * @returns {Promise<string[]>}
 */
export async function logLines(file) {
    const decoder = new TextDecoder("windows-1252");
    /** @param {number} from @param {number} to */
    const decode = async (from, to) => decoder.decode(await file.slice(from, to).arrayBuffer());
    const text = file.size <= LOG_HEAD + LOG_TAIL ? await decode(0, file.size) :
        (await decode(0, LOG_HEAD)) + "\n" + (await decode(file.size - LOG_TAIL, file.size));
    return text.split(/\r?\n/);
}
