// The facts of a picked folder, gathered once: which edition of the game it
// holds and at which version, where each file the plug-in needs lies (in the
// game folder, or where below it), the plug-in's and Script Hook V's
// versions, the images (judged by the plug-in's own check), the settings
// file, and what the host's two logs say.
// Below the picked folder it reads names only, two levels down; it opens no
// archive and reads files only in slices (io.js).

import { EDITIONS, SCRIPT_HOOK, LOADER_LOG, HOOK_LOG, SETUP_PAGE, DOCUMENTS_SETTINGS_FILE,
    DOCUMENTS_PROFILES, SEARCH_DEPTH } from "./game_files.js";
import { fileVersion, imageLoadable, logLines } from "./io.js";
import { copyOfPluginName, parseLoaderLog, parseHookLog } from "./logs.js";
import { settingsProblems } from "../rules/settings_problems.js";
import { nearMiss } from "../rules/file_names.js";

/** @typedef {import("./types.js").Folder} Folder */
/** @typedef {import("./types.js").Facts} Facts */
/** @typedef {import("./types.js").FolderContext} FolderContext */
/** @typedef {import("./types.js").TextureFacts} TextureFacts */
/** @typedef {import("./types.js").SettingsFacts} SettingsFacts */

/**
 * One name in the picked folder or below it.
 * @typedef {object} Entry
 * @property {string} dir the folder it lies in, below the picked folder, with a trailing "\\"
 * @property {string} name as spelled
 * @property {string} lower
 * @property {"file" | "folder"} kind
 * @property {number} depth 0 in the picked folder
 * @property {Folder} parent
 */

/**
 * The names in `folder` and its subfolders `depth` levels down, shallowest first.
 * @param {Folder} folder
 * @param {number} depth
 * @returns {Promise<Entry[]>}
 */
async function listNames(folder, depth) {
    /** @type {Entry[]} */
    const entries = [];
    let level = [folder];
    for (let d = 0; d <= depth && level.length; d++) {
        /** @type {Folder[]} */
        const next = [];
        const listed = await Promise.all(level.map(async (f) => ({ f, names: await f.names() })));
        for (const { f, names } of listed) {
            for (const name of names.files) {
                entries.push({ dir: f.path, name, lower: name.toLowerCase(), kind: "file", depth: d, parent: f });
            }
            for (const name of names.folders) {
                entries.push({ dir: f.path, name, lower: name.toLowerCase(), kind: "folder", depth: d, parent: f });
            }
            if (d < depth) {
                for (const sub of await Promise.all(names.folders.map((name) => f.folder(name)))) {
                    if (sub) next.push(sub);
                }
            }
        }
        level = next;
    }
    return entries;
}

/**
 * @param {Entry[]} entries
 * @param {string} name
 * @param {"file" | "folder"} kind
 */
const below = (entries, name, kind) => {
    const lower = name.toLowerCase();
    return entries.find((e) => e.depth > 0 && e.kind === kind && e.lower === lower) || null;
};

/**
 * The names listed, with the picked folder's own looked up by name.
 * @param {Entry[]} entries
 */
function listing(entries) {
    const top = entries.filter((e) => e.depth === 0);
    /** @param {string} name @param {"file" | "folder"} kind */
    const has = (name, kind) => top.some((e) => e.kind === kind && e.lower === name.toLowerCase());
    /** @param {string} name */
    const hasFile = (name) => has(name, "file");
    /** @param {string} name */
    const hasFolder = (name) => has(name, "folder");
    /** A file in the picked folder, or where below it. @param {string} name @returns {import("./types.js").Placed} */
    const placed = (name) => {
        const found = hasFile(name) ? null : below(entries, name, "file");
        return { here: hasFile(name), below: found ? found.dir + found.name : null };
    };
    return { entries, top, hasFile, hasFolder, placed };
}

/** @typedef {ReturnType<typeof listing>} Listing */

/**
 * The facts of a folder before any is gathered: what the page gave.
 * @param {Folder} folder @param {FolderContext} context @returns {Facts}
 */
function noFacts(folder, context) {
    return {
        folderName: folder.name,
        pluginFileName: context.pluginFileName,
        settingsFileName: context.settingsFileName,
        pageVersion: context.pageVersion,
        images: context.images.map((image) => ({ name: image.path.slice(image.path.lastIndexOf("/") + 1),
            percent: image.percent })),
        showKeyName: context.keyName(context.showKey()),
        edition: null,
        wrongFolder: null,
        gameVersion: null,
        scriptHook: { here: false, below: null },
        scriptHookVersion: null,
        scriptHookNewerThanLog: false,
        loader: { here: false, below: null },
        otherLoaders: [],
        asiFiles: [],
        pluginCopies: [],
        plugin: null,
        textures: null,
        settings: { here: false, nearMiss: null, problems: [] },
        loaderLog: null,
        hookLog: null,
    };
}

/**
 * What a folder without the game seems to be: the unpacked download, the
 * Documents folder, or a folder the game lies below.
 * @param {Listing} list @param {string} pluginName
 * @returns {Facts["wrongFolder"]}
 */
function wrongFolderOf(list, pluginName) {
    const exeBelow = EDITIONS.map((e) => below(list.entries, e.exe, "file")).find((e) => e);
    if (list.hasFile(pluginName) && list.hasFile(SETUP_PAGE)) return { kind: "zip", path: "" };
    if (list.hasFile(DOCUMENTS_SETTINGS_FILE) && list.hasFolder(DOCUMENTS_PROFILES)) return { kind: "documents", path: "" };
    return exeBelow ? { kind: "parent", path: exeBelow.dir } : null;
}

/**
 * Other .asi files in the game folder that are Tallowmark too: named like
 * it, or carrying its name and version. The loader loads each of them.
 * @param {Folder} folder @param {Facts} facts @param {FolderContext} context
 * @returns {Promise<Facts["pluginCopies"]>}
 */
async function pluginCopiesOf(folder, facts, context) {
    const pluginName = context.pluginFileName;
    const loaderLog = facts.loaderLog;
    /** @type {Facts["pluginCopies"]} */
    const copies = [];
    for (const name of facts.asiFiles.filter((n) => n.toLowerCase() !== pluginName.toLowerCase())) {
        const file = await folder.file(name);
        const version = file && await fileVersion(file, context.pe);
        if (!copyOfPluginName(name, pluginName) && !(version && version.ours)) continue;
        const loaded = Boolean(loaderLog && loaderLog.loaded.some((n) => n.toLowerCase() === name.toLowerCase()));
        copies.push({ name, version, loaded });
    }
    return copies;
}

/**
 * The plug-in, in the game folder, else the shallowest one below it, and the
 * images beside it; whether it was modified after the logs were written.
 * @param {Folder} folder @param {Listing} list @param {FolderContext} context
 * @param {{loader: File | null, hook: File | null}} logs the two logs' files
 * @returns {Promise<Pick<Facts, "plugin" | "textures">>}
 */
async function pluginFactsOf(folder, list, context, logs) {
    const pluginName = context.pluginFileName;
    const pluginEntry = list.hasFile(pluginName) ? null : below(list.entries, pluginName, "file");
    const pluginFolder = list.hasFile(pluginName) ? folder : pluginEntry ? pluginEntry.parent : null;
    const plugin = pluginFolder && await pluginFolder.file(pluginName);
    if (!plugin || !pluginFolder) return { plugin: null, textures: null };
    const { loader, hook } = logs;
    return {
        plugin: {
            dir: pluginFolder.path,
            version: await fileVersion(plugin, context.pe),
            newerThanLogs: Boolean(loader && hook && loader.lastModified < plugin.lastModified &&
                hook.lastModified < plugin.lastModified),
            newerThanHookLog: Boolean(hook && hook.lastModified < plugin.lastModified),
        },
        textures: await textureFacts(pluginFolder, list.entries, context),
    };
}

/**
 * Script Hook V, the loaders and the .asi files in the game folder of `edition`.
 * @param {Folder} folder @param {Listing} list @param {FolderContext} context
 * @param {import("./game_files.js").Edition} edition
 */
async function hostFactsOf(folder, list, context, edition) {
    const scriptHook = list.placed(SCRIPT_HOOK);
    const hookDll = scriptHook.here ? await folder.file(SCRIPT_HOOK) : null;
    return {
        hookDll,
        facts: {
            scriptHook,
            loader: list.placed(edition.loader),
            otherLoaders: EDITIONS.filter((e) => e !== edition && list.hasFile(e.loader)).map((e) => e.loader),
            asiFiles: list.top.filter((e) => e.kind === "file" && e.lower.endsWith(".asi")).map((e) => e.name),
            scriptHookVersion: hookDll ? await fileVersion(hookDll, context.pe) : null,
        },
    };
}

/**
 * @param {Folder} folder
 * @param {FolderContext} context
 * @returns {Promise<Facts>}
 */
export async function gatherFacts(folder, context) {
    const list = listing(await listNames(folder, SEARCH_DEPTH));
    const pluginName = context.pluginFileName;
    const facts = noFacts(folder, context);
    const edition = EDITIONS.find((e) => list.hasFile(e.exe));
    if (!edition) {
        facts.wrongFolder = wrongFolderOf(list, pluginName);
        return facts;
    }
    facts.edition = edition.id;
    const exe = await folder.file(edition.exe);
    facts.gameVersion = exe && await fileVersion(exe, context.pe);
    const host = await hostFactsOf(folder, list, context, edition);
    Object.assign(facts, host.facts);

    const loaderFile = await folder.file(LOADER_LOG);
    const hookFile = await folder.file(HOOK_LOG);
    if (loaderFile) facts.loaderLog = parseLoaderLog(await logLines(loaderFile), pluginName);
    facts.pluginCopies = await pluginCopiesOf(folder, facts, context);
    if (hookFile) facts.hookLog = parseHookLog(await logLines(hookFile), pluginName, context.images.map((i) => i.path));
    facts.scriptHookNewerThanLog = Boolean(host.hookDll && hookFile && hookFile.lastModified < host.hookDll.lastModified);
    Object.assign(facts, await pluginFactsOf(folder, list, context, { loader: loaderFile, hook: hookFile }));
    facts.settings = await settingsFacts(folder, list.entries, context);
    return facts;
}

/**
 * The images beside the plug-in, or where they lie instead.
 * @param {Folder} pluginFolder
 * @param {Entry[]} entries
 * @param {FolderContext} context
 * @returns {Promise<TextureFacts>}
 */
async function textureFacts(pluginFolder, entries, context) {
    const images = context.images.map((image) => image.path.split("/"));
    const texturesName = images[0][0];
    const names = images.map((parts) => parts[parts.length - 1]);
    const dir = pluginFolder.path + texturesName;
    /** @type {TextureFacts} */
    const facts = { state: "ok", dir, found: null, missing: [], unreadable: [], holdsImages: false };
    /** @param {Folder} f */
    const imagesIn = async (f) => {
        const listed = new Set((await f.names()).files.map((n) => n.toLowerCase()));
        return names.filter((n) => listed.has(n.toLowerCase()));
    };
    const textures = await pluginFolder.folder(texturesName);
    if (textures) {
        const present = await imagesIn(textures);
        if (present.length === 0) {
            // Unpacked once too often: battery_textures\battery_textures\.
            const nested = await textures.folder(texturesName);
            if (nested && (await imagesIn(nested)).length) {
                return { ...facts, state: "nested", found: nested.path };
            }
            return { ...facts, state: "empty" };
        }
        for (const name of names) {
            const image = await textures.file(name);
            if (!image) facts.missing.push(name);
            else if (!(await imageLoadable(image, context.imageCheck))) facts.unreadable.push(name);
        }
        return facts;
    }
    if ((await imagesIn(pluginFolder)).length) return { ...facts, state: "loose", found: pluginFolder.path };
    // Elsewhere: the folder of that name that holds the images, where one
    // does (a battery_textures holding only another one is not where they are).
    const elsewhere = entries.filter((e) => e.kind === "folder" && e.lower === texturesName.toLowerCase() &&
        e.dir !== pluginFolder.path);
    for (const entry of elsewhere) {
        const folder = await entry.parent.folder(entry.name);
        if (folder && (await imagesIn(folder)).length) {
            return { ...facts, state: "elsewhere", found: entry.dir + entry.name, holdsImages: true };
        }
    }
    const first = elsewhere[0];
    if (first) return { ...facts, state: "elsewhere", found: first.dir + first.name };
    return { ...facts, state: "missing" };
}

/**
 * The settings file in the game folder and what the plug-in reads from it,
 * or a file that was meant to be it: Notepad's added .txt (which Explorer
 * hides), a second download's "(1)", a doubled .xml, or one below.
 * @param {Folder} folder
 * @param {Entry[]} entries
 * @param {FolderContext} context
 * @returns {Promise<SettingsFacts>}
 */
async function settingsFacts(folder, entries, context) {
    const name = context.settingsFileName;
    const file = await folder.file(name);
    if (file) {
        const { report, values } = context.readSettings(new Uint8Array(await file.arrayBuffer()));
        const read = {
            file: report.file.code, key: values.showIndicatorKey, keyCode: context.keyCodeText(values.showIndicatorKey),
            keyName: context.keyName(values.showIndicatorKey),
            // The numbers by their elements, as the settings table pairs them with the values.
            sizes: Object.fromEntries(context.settingFields.filter((field) => field.form === "decimal")
                .map((field) => [field.element, context.floatText(values[field.member])])),
            texts: report.settings.map((s) => ({ name: s.name, found: s.found, text: s.text })),
        };
        // Codes and parameters only: the findings say them in the language of the moment.
        const problems = settingsProblems(report, values, context, context.sizeExamples)
            .map(({ code, words, params }) => ({ code, words, params }));
        return { here: true, nearMiss: null, problems, read };
    }
    const top = entries.filter((e) => e.depth === 0 && e.kind === "file");
    for (const k of /** @type {const} */ (["txt", "copy", "double-xml"])) {
        const found = top.find((e) => nearMiss(e.lower, name) === k);
        if (found) return { here: false, nearMiss: { path: found.name, kind: k }, problems: [] };
    }
    const deeper = below(entries, name, "file");
    return { here: false, nearMiss: deeper ? { path: deeper.dir + deeper.name, kind: "below" } : null, problems: [] };
}


