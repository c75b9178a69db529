// The folder check from a folder's files to its findings, in Node: fixture
// folders of both editions laid out as players have them (the host's logs
// from the fixture files), read through the folder input's Files and through
// a directory handle, and the help report made from them.

import { test } from "node:test";
import assert from "node:assert/strict";
import { folderFromFiles, folderFromHandle, logLines } from "../../setup_page/web/folder_check/io.js";
import { gatherFacts } from "../../setup_page/web/folder_check/facts.js";
import { raise } from "../../setup_page/web/folder_check/raise.js";
import { describe } from "../../setup_page/web/folder_check/findings.js";
import { english } from "../../setup_page/web/words/say.js";
import { helpReport, withoutUserNames } from "../../setup_page/web/folder_check/help_report.js";
import { context, healthy, folderFiles, fixtureLog, versioned, IMAGES, SETTINGS }
    from "./fixtures/folder/layout.js";
import { assertFindings } from "./fixtures/folder/rows.js";
import { cutAfterHeader, gif, jpeg, png } from "./fixtures/images.js";

/** @typedef {import("./fixtures/folder/layout.js").Files} Files */
/** @typedef {import("../../setup_page/web/folder_check/types.js").Folder} Folder */
/** @typedef {(files: Files) => void} Change a change to a folder's files */
/**
 * @typedef {{name: string, folder?: string, edition?: string, changes: Change[], gives?: string[], exact?: boolean,
 *     never?: string[], first?: string, words?: Record<string, string | string[]>,
 *     notWords?: Record<string, string>}} Row
 */

const GAME = "Grand Theft Auto V";

/**
 * Moves the file or folder `from` to `to` ("" for the game folder itself).
 * @type {(from: string, to: string) => Change}
 */
const move = (from, to) => (files) => {
    for (const key of Object.keys(files)) {
        const inside = from === "" ? key : key === from ? "" : key.startsWith(`${from}/`) ? key.slice(from.length + 1) : null;
        if (inside === null) continue;
        const target = [to, inside].filter((part) => part).join("/");
        const value = files[key];
        delete files[key];
        files[target] = value;
    }
};
/** @type {(...paths: string[]) => Change} */
const drop = (...paths) => (files) => { for (const p of paths) move(p, "\0dropped")(files); delete files["\0dropped"]; };
/** @type {(path: string, content: Files[string]) => Change} */
const put = (path, content) => (files) => { files[path] = content; };
/** @type {(...keep: string[]) => Change} */
const only = (...keep) => (files) => {
    for (const key of Object.keys(files)) if (!keep.some((k) => key === k || key.startsWith(`${k}/`))) delete files[key];
};
/** @type {(name: string, fixture: string) => Change} */
const log = (name, fixture) => put(name, { text: fixtureLog(fixture), age: 0.5 });
/** @type {(name: string, bytes: Uint8Array<ArrayBuffer>) => Change} */
const image = (name, bytes) => put(`battery_textures/${name}`, { bytes, age: 1 });
/** The Legacy fixture log with `more` lines at its end, `age` hours old. @type {(more: string[], age?: number) => Change} */
const hookLogWith = (more, age = 0.5) => put("ScriptHookV.log",
    { text: `${fixtureLog("legacy_ScriptHookV.log")}${more.map((line) => `${line}\r\n`).join("")}`, age });
/** The Legacy fixture loader's log with `more` lines before its last, `age` hours old. @type {(more: string[], age?: number) => Change} */
const loaderLogWith = (more, age = 0.5) => {
    const lines = fixtureLog("legacy_asiloader.log").split("\r\n");
    const finished = lines.findIndex((line) => line.startsWith("LOADER: Finished"));
    return put("asiloader.log", { text: [...lines.slice(0, finished), ...more, ...lines.slice(finished)].join("\r\n"), age });
};
const LEGACY_GAME = "C:\\Program Files\\Rockstar Games\\Grand Theft Auto V\\";
const FATAL_50 = `[19:43:04] FATAL: directx texture creation failed ${LEGACY_GAME}battery_textures/battery-50.png`;
const GOOD = ["game-found", "loader-loaded", "hook-running", "textures-created", "all-good"];

/** @param {{edition?: string, changes: Change[]}} row @returns {Record<string, any>} */
function layOut(row) {
    const files = healthy(row.edition || "legacy");
    for (const change of row.changes) change(files);
    return files;
}

/**
 * @param {string} name @param {Files} files
 * @param {typeof folderFromFiles | ((name: string, files: Files) => Folder)} [way]
 */
async function check(name, files, way = folderFromFiles) {
    const folder = way === folderFromFiles ? folderFromFiles(folderFiles(name, files)) :
        /** @type {(name: string, files: Files) => Folder} */ (way)(name, files);
    const facts = await gatherFacts(folder, context);
    const findings = describe(raise(facts), english);
    return { facts, findings, codes: findings.map((f) => f.code) };
}

/** @type {Row[]} */
const ROWS = [
    { name: "a healthy Legacy folder", changes: [], gives: GOOD, exact: true },
    { name: "a healthy Enhanced folder", edition: "enhanced", changes: [], gives: GOOD, exact: true },
    { name: "the zip unpacked as its own folder in the game folder",
        changes: [move("Tallowmark.asi", "Tallowmark-1.0.0/Tallowmark.asi"),
            move("battery_textures", "Tallowmark-1.0.0/battery_textures"),
            move("Tallowmark.xml", "Tallowmark-1.0.0/Tallowmark.xml"), put("Tallowmark-1.0.0/Tallowmark-setup.html", "<html>")],
        gives: ["plugin-elsewhere", "settings-missing"], never: ["textures-missing", "plugin-missing", "all-good"],
        words: { "plugin-elsewhere": "Tallowmark-1.0.0\\Tallowmark.asi",
            "settings-missing": "Tallowmark-1.0.0\\Tallowmark.xml" } },
    { name: "the plug-in in OpenIV's mods folder",
        changes: [move("Tallowmark.asi", "mods/Tallowmark.asi"), move("battery_textures", "mods/battery_textures")],
        gives: ["plugin-elsewhere"], never: ["textures-missing"], words: { "plugin-elsewhere": "mods\\Tallowmark.asi" } },
    { name: "Script Hook V's files left in its zip's bin folder",
        changes: [move("ScriptHookV.dll", "ScriptHookV_1.0.3258.0/bin/ScriptHookV.dll"),
            move("dinput8.dll", "ScriptHookV_1.0.3258.0/bin/dinput8.dll")],
        gives: ["script-hook-missing", "asi-loader-missing"],
        words: { "script-hook-missing": "ScriptHookV_1.0.3258.0\\bin\\ScriptHookV.dll",
            "asi-loader-missing": "bin\\dinput8.dll" } },
    { name: "Script Hook V's bin folder itself copied in, Enhanced", edition: "enhanced",
        changes: [move("ScriptHookV.dll", "bin/ScriptHookV.dll")],
        gives: ["script-hook-missing"], words: { "script-hook-missing": "move it up into the game folder" } },
    { name: "the images one folder too deep", changes: [move("battery_textures", "battery_textures/battery_textures")],
        gives: ["textures-missing"], never: ["texture-missing"],
        words: { "textures-missing": "battery_textures\\battery_textures" } },
    { name: "the images loose beside the plug-in", changes: [move("battery_textures", "")],
        gives: ["textures-missing"], never: ["texture-missing"], words: { "textures-missing": "loose" } },
    { name: "battery_textures empty", changes: [drop(...IMAGES), put("battery_textures/desktop.ini", "")],
        gives: ["textures-missing"], never: ["texture-missing"] },
    { name: "one image missing, one damaged",
        changes: [drop("battery_textures/battery-50.png"), put("battery_textures/battery-20.png", "cut")],
        gives: ["texture-missing", "texture-unreadable"], never: ["textures-missing"],
        words: { "texture-missing": "battery-50.png", "texture-unreadable": "battery-20.png" } },
    // Each image judged by the plug-in's own check, its charges named.
    .../** @type {[string, string, Uint8Array<ArrayBuffer>, string][]} */ ([
        ["empty", "battery-50.png", new Uint8Array(0), "from 41% to 50%"],
        ["a JPEG", "battery-80.png", jpeg(), "from 71% to 80%"],
        ["a GIF", "battery-05.png", gif(), "from 1% to 5%"],
        ["20000 x 20000", "battery-30.png", png(20000, 20000), "from 21% to 30%"],
        ["cut short after its header", "battery-70.png", cutAfterHeader(), "from 61% to 70%"],
        ["width 0", "battery-100.png", png(0, 180), "from 91% to 100%, or when there is no reading"],
    ]).map(([what, name, bytes, charges]) => ({ name: `${name} ${what}`, changes: [image(name, bytes)],
        gives: ["texture-unreadable"], never: ["texture-missing", "textures-missing"],
        words: { "texture-unreadable": [`${name} is not an image the game can load`, charges, "The game still starts"] } })),
    { name: "an image of 8192 x 8192 and one of 1 x 1", changes: [image("battery-50.png", png(8192, 8192)),
        image("battery-60.png", png(1, 1))], gives: GOOD, exact: true },
    { name: "a folder named battery-50.png", changes: [drop("battery_textures/battery-50.png"),
        put("battery_textures/battery-50.png/desktop.ini", "")], gives: ["texture-missing"],
        words: { "texture-missing": "from 41% to 50%" } },
    { name: "an image missing beside the plug-in of 1.0.0", changes: [drop("battery_textures/battery-50.png"),
        put("Tallowmark.asi", { text: versioned("1.0.0.0", true), age: 1 })], gives: ["texture-missing", "plugin-version"],
        words: { "texture-missing": "which ends the game at start-up on such an image" } },
    { name: "Script Hook V ended the game on an image, after the plug-in was installed",
        changes: [hookLogWith([FATAL_50])], gives: ["hook-fatal"], never: ["hook-running", "all-good"],
        words: { "hook-fatal": ["battery-50.png", "copy the battery_textures folder from the zip again"] } },
    { name: "Script Hook V ended the game on an image, before the plug-in was put there",
        changes: [hookLogWith([FATAL_50], 2), put("asiloader.log", { text: fixtureLog("legacy_asiloader.log"), age: 0.1 })],
        gives: ["game-found", "loader-loaded", "hook-running", "all-good"], exact: true },
    ...["Tallowmark (1).xml", "Tallowmark.xml.xml", "Tallowmark.xml.txt"].map((name) => ({
        name: `the settings saved as ${name}`, changes: [move("Tallowmark.xml", name)],
        gives: ["settings-missing"], words: { "settings-missing": name } })),
    { name: "settings with a size of 0", changes: [put("Tallowmark.xml", SETTINGS.replace("0.05", "0"))],
        gives: ["settings-problem"] },
    { name: "the zip's own folder picked",
        changes: [only("Tallowmark.asi", "battery_textures", "Tallowmark.xml"), put("Tallowmark-setup.html", "<html>")],
        gives: ["not-game-folder"], exact: true, words: { "not-game-folder": "unpacked from Tallowmark's zip" } },
    { name: "the game's settings folder in Documents",
        changes: [only(), put("settings.xml", "<Settings/>"), put("Profiles/8F1C2A/pc_settings.bin", "")],
        gives: ["not-game-folder"], exact: true, words: { "not-game-folder": "Documents" } },
    { name: "the folder above the game's", folder: "common",
        changes: [move("", "Grand Theft Auto V")],
        gives: ["not-game-folder"], exact: true, words: { "not-game-folder": "common\\Grand Theft Auto V\\" } },
    { name: "the loader found no plug-in under a Cyrillic path", folder: "Игры GTA V",
        changes: [log("asiloader.log", "found_none_asiloader.log")],
        gives: ["loader-found-none"], never: ["loader-loaded"] },
    { name: "the game updated since its last start", changes: [put("GTA5.exe", versioned("1.0.3274.0"))],
        gives: ["logs-older-than-game", "hook-outdated"], never: ["hook-running", "loader-loaded", "all-good"] },
    { name: "the plug-in's script crashed", changes: [put("GTA5.exe", versioned("1.0.3586.0")),
        log("ScriptHookV.log", "crashed_ScriptHookV.log")], gives: ["plugin-crashed"], never: ["hook-running"] },
    { name: "Script Hook V older than the game", changes: [log("ScriptHookV.log", "unknown_game_ScriptHookV.log")],
        gives: ["hook-outdated"], never: ["hook-no-plugin"] },
    { name: "the plug-in in scripts with no loader's log: another loader may load it",
        changes: [drop("asiloader.log", "dinput8.dll"), put("version.dll", "MZ"),
            move("Tallowmark.asi", "scripts/Tallowmark.asi"), move("battery_textures", "scripts/battery_textures")],
        gives: ["plugin-in-loader-folder", "asi-loader-missing"], never: ["plugin-elsewhere", "textures-missing"] },
    { name: "the plug-in in plugins, the images left in the game folder",
        changes: [move("Tallowmark.asi", "plugins/Tallowmark.asi")],
        gives: ["plugin-elsewhere", "textures-missing"], words: { "textures-missing": "Move Tallowmark.asi up into the game folder, beside it" } },
    // The images unpacked once too often and the plug-in in mods: the outer
    // folder holds no images, so it is not where they belong.
    { name: "the plug-in in mods, the images one folder too deep in the game folder",
        changes: [move("Tallowmark.asi", "mods/Tallowmark.asi"), move("battery_textures", "battery_textures/battery_textures")],
        gives: ["plugin-elsewhere", "textures-missing"],
        words: { "textures-missing": "battery_textures\\battery_textures" }, notWords: { "textures-missing": "where it belongs" } },
    { name: "no logs yet", changes: [drop("asiloader.log", "ScriptHookV.log")],
        gives: ["game-found", "no-logs-yet", "all-good"], exact: true },
    { name: "Script Hook V for both editions by its file version, no logs", edition: "enhanced",
        changes: [drop("asiloader.log", "ScriptHookV.log"), put("ScriptHookV.dll", versioned("3586.0.889.22"))],
        gives: ["game-found", "no-logs-yet", "all-good"], exact: true, words: { "game-found": "v3586.0/889.22" } },
    { name: "Script Hook V's file version older than the Enhanced game", edition: "enhanced",
        changes: [put("ScriptHookV.dll", { text: versioned("3442.0.812.8"), age: 0.1 })], gives: ["hook-outdated"] },
    { name: "the Legacy loader in an Enhanced folder", edition: "enhanced",
        changes: [move("xinput1_4.dll", "dinput8.dll")], gives: ["asi-loader-missing"],
        words: { "asi-loader-missing": "dinput8.dll here is the other edition's loader" } },
    { name: "a plug-in that is not Tallowmark's", changes: [put("Tallowmark.asi", { text: versioned("2.3.0.0"), age: 1 })],
        gives: ["plugin-not-ours"] },
    { name: "no plug-in anywhere", changes: [drop("Tallowmark.asi")], gives: ["plugin-missing"],
        never: ["textures-missing"] },
    { name: "both logs older than the plug-in", changes: [put("Tallowmark.asi", { text: versioned("1.0.0.0", true), age: 0.1 })],
        gives: ["logs-older-than-plugin"] },
    // A second copy of the plug-in beside it, by its name or by its version.
    { name: "Tallowmark (1).asi beside Tallowmark.asi, both loaded",
        changes: [put("Tallowmark (1).asi", { text: versioned("1.1.0.0", true), age: 1 }), loaderLogWith([
            `ASI: Loading "${LEGACY_GAME}Tallowmark (1).asi"`, '     "Tallowmark (1).asi" => 00007FFA83B40000'])],
        gives: ["plugin-copies"], words: { "plugin-copies": ["Tallowmark (1).asi, a second copy",
            "The loader's log shows Tallowmark (1).asi loaded as well as Tallowmark.asi."] } },
    { name: "a copy under another name, known by its version", changes: [put("Battery.ASI", versioned("1.0.0.0", true))],
        gives: ["plugin-copies"], words: { "plugin-copies": "Battery.ASI" },
        notWords: { "plugin-copies": "loaded as well" } },
    { name: "another plug-in's .asi", changes: [put("TrainerV.asi", versioned("2.0.0.0"))], gives: GOOD, exact: true },
    // .asi files are counted whatever the case of their names.
    { name: "the loader found none, the plug-in named in capitals",
        changes: [move("Tallowmark.asi", "TALLOWMARK.ASI"), log("asiloader.log", "found_none_asiloader.log")],
        gives: ["loader-found-none"], words: { "loader-found-none": "TALLOWMARK.ASI" } },
    // One log written after the plug-in was put there is enough.
    .../** @type {[string, number, number][]} */ ([["Script Hook V's", 0.1, 0.5], ["the loader's", 0.5, 0.1]]).map(([fresh, loaderAge, hookAge]) => ({
        name: `only ${fresh} log newer than the plug-in`,
        changes: [put("Tallowmark.asi", { text: versioned("1.1.0.0", true), age: 0.3 }),
            log("asiloader.log", "legacy_asiloader.log"), log("ScriptHookV.log", "legacy_ScriptHookV.log"),
            (/** @type {Files} */ files) => {
                /** @type {{age: number}} */ (files["asiloader.log"]).age = loaderAge;
                /** @type {{age: number}} */ (files["ScriptHookV.log"]).age = hookAge;
            }],
        never: ["logs-older-than-plugin"] })),
    // The logs' ticks are of a plug-in that is gone.
    { name: "Tallowmark.asi removed after the game ran", changes: [drop("Tallowmark.asi")], gives: ["plugin-missing"],
        never: ["loader-loaded", "hook-running", "textures-created", "all-good"] },
    { name: "the Legacy logs in an Enhanced folder", edition: "enhanced",
        changes: [log("asiloader.log", "legacy_asiloader.log"), log("ScriptHookV.log", "legacy_ScriptHookV.log")],
        gives: ["logs-other-edition"], never: ["logs-older-than-game", "loader-loaded", "hook-running", "textures-created"],
        words: { "logs-other-edition": "asiloader.log and ScriptHookV.log were written by GTA V Legacy" } },
    { name: "a game without a file version", changes: [put("GTA5.exe", "MZ no version")],
        gives: ["game-found", "game-version-unknown", "loader-loaded", "hook-running", "textures-created", "all-good"],
        exact: true },
];

test("fixture folders give their findings, problems first", async () => {
    for (const row of ROWS) {
        const { findings } = await check(row.folder || GAME, layOut(row));
        assertFindings(row, findings);
    }
});

/** @typedef {{name: string, kind: "file", getFile: () => Promise<File>}} FileNode */
/** @typedef {{name: string, kind: "directory", children: Map<string, DirectoryNode | FileNode>}} DirectoryNode */

/**
 * A directory handle over the same files, as the picker gives it.
 * @param {string} name @param {Files} files
 * @returns {FileSystemDirectoryHandle}
 */
function handleOver(name, files) {
    /** @type {DirectoryNode} */
    const tree = { name, kind: "directory", children: new Map() };
    for (const file of folderFiles(name, files)) {
        let node = tree;
        const parts = file.webkitRelativePath.split("/").slice(1);
        for (const part of parts.slice(0, -1)) {
            if (!node.children.has(part)) node.children.set(part, { name: part, kind: "directory", children: new Map() });
            node = /** @type {DirectoryNode} */ (node.children.get(part));
        }
        node.children.set(file.name, { name: file.name, kind: "file", getFile: async () => file });
    }
    /** @type {(node: DirectoryNode | FileNode) => unknown} */
    const wrap = (node) => node.kind === "file" ? node : {
        name: node.name, kind: "directory",
        async *values() { for (const child of node.children.values()) yield wrap(child); },
    };
    return /** @type {FileSystemDirectoryHandle} */ (wrap(tree));
}

test("the picker's handle and the folder input's files give the same findings", async () => {
    for (const row of ROWS) {
        const files = layOut(row);
        const byFiles = await check(row.folder || GAME, files);
        const byHandle = await check(row.folder || GAME, files, (name, f) => folderFromHandle(handleOver(name, f)));
        assert.deepEqual(byHandle.findings, byFiles.findings, row.name);
    }
});

test("the help report: versions, edition, loader, every finding and the plug-in's log lines, no user name", async () => {
    const { facts, findings } = await check(GAME, layOut({ edition: "enhanced", changes: [] }));
    const text = helpReport(facts, findings);
    for (const words of ["Page: 1.1.0\n", "Plug-in: Tallowmark.asi 1.1.0\n", "GTA V Enhanced, GTA5_Enhanced.exe 1.0.889.22",
        "v3586.0/889.22", "xinput1_4.dll in the game folder", "GTA V ENHANCED ASI LOADER",
        "\"Tallowmark.asi\" => 00007FFA84B50000", "CORE: Launching main() for 'Tallowmark.asi'",
        "// GTA V SCRIPT HOOK (build Aug 13 2025, v3586.0/889.22)",
        "Script Hook V: ScriptHookV.dll in the game folder (its version is in its log's first line); its log: v3586.0/889.22",
        "Other .asi files: none", "Settings: Tallowmark.xml in the game folder\n",
        "  SHOW_INDICATOR_KEY: \"0x72\" reads as 114 (0x72, F3)", "  SIZE_X: \"0.05\" reads as 0.05",
        "  POS_Y: \"0.08\" reads as 0.08",
        ...IMAGES.map((path) => `CORE: Creating texture 'C:\\Users\\<user>\\Games\\Grand Theft Auto V Enhanced\\${path}'`)]) {
        assert.ok(text.includes(words), words);
    }
    for (const finding of findings) assert.ok(text.includes(`${finding.code} (${finding.severity}): ${finding.message}`));
    assert.ok(fixtureLog("enhanced_asiloader.log").includes("Marta Kowalska"), "the fixture names a user");
    assert.ok(!text.includes("Marta") && text.includes("C:\\Users\\<user>\\Games"), text);
    assert.ok(!text.includes("NativeTrainer"), "another plug-in's lines stay out");

    const crashed = await check(GAME, layOut({ changes: [put("GTA5.exe", versioned("1.0.3586.0")),
        log("ScriptHookV.log", "crashed_ScriptHookV.log")] }));
    assert.match(helpReport(crashed.facts, crashed.findings), /An exception occurred while executing 'Tallowmark\.asi'/);
});

test("Windows user names in paths become <user>", () => {
    const rows = [
        ["C:\\Users\\Marta Kowalska\\Games\\GTA V", "C:\\Users\\<user>\\Games\\GTA V"],
        ["d:/users/ivan/Documents", "d:/users/<user>/Documents"],
        ["\"C:\\Users\\Иван\\OneDrive\\x.asi\" and E:\\Users\\b\\y", "\"C:\\Users\\<user>\\OneDrive\\x.asi\" and E:\\Users\\<user>\\y"],
        ["C:\\Program Files\\Rockstar Games", "C:\\Program Files\\Rockstar Games"],
        // Doubled, as an escaped path spells them.
        ["C:\\\\Users\\\\Anna\\\\GTA V", "C:\\\\Users\\\\<user>\\\\GTA V"],
        ["\"D://Users//anna//x\"", "\"D://Users//<user>//x\""],
    ];
    for (const [path, expected] of rows) assert.equal(withoutUserNames(path), expected);
});

test("a large log is read at its head and its tail only", async () => {
    const filler = "[12:00:11] CORE: waiting for the game\r\n";
    const launch = "[12:00:10] CORE: Launching main() for 'Tallowmark.asi' (0x00007FFB12340000), id 0\r\n";
    const big = (/** @type {number} */ at) => {
        let text = fixtureLog("legacy_ScriptHookV.log").split("\r\n").slice(0, 4).join("\r\n") + "\r\n";
        text += filler.repeat(Math.ceil((at - text.length) / filler.length)) + launch;
        return text + filler.repeat(Math.ceil((1024 * 1024 - text.length) / filler.length));
    };
    for (const [at, seen] of /** @type {[number, boolean][]} */ ([[512 * 1024, false], [1024 * 1024 - 100 * 1024, true]])) {
        const lines = await logLines(new Blob([big(at)]));
        assert.equal(lines.some((line) => line.startsWith("[12:00:10] CORE: Launching")), seen, String(at));
        assert.ok(lines[0].startsWith("// GTA V SCRIPT HOOK"));
    }
});

test("the help report names the plug-in as the folder holds it, the other .asi files and the settings", async () => {
    const rows = [
        { name: "ours", changes: [], words: ["Plug-in: Tallowmark.asi 1.1.0\n"], not: ["not Tallowmark's"] },
        { name: "ours, a fourth part", changes: [put("Tallowmark.asi", { text: versioned("1.1.0.2", true), age: 1 })],
            words: ["Plug-in: Tallowmark.asi 1.1.0.2\n"], not: ["not Tallowmark's"] },
        { name: "another's", changes: [put("Tallowmark.asi", { text: versioned("2.3.0.0"), age: 1 })],
            words: ["Plug-in: Tallowmark.asi file version 2.3.0.0 (not Tallowmark's)"] },
        { name: "no version", changes: [put("Tallowmark.asi", { text: "MZ", age: 1 })],
            words: ["Plug-in: Tallowmark.asi (no version resource)"] },
        { name: "below the game folder", changes: [move("Tallowmark.asi", "mods/Tallowmark.asi")],
            words: ["Plug-in: mods\\Tallowmark.asi 1.1.0\n"] },
        { name: "other .asi files", changes: [put("TrainerV.asi", "MZ"), put("Tallowmark (1).asi", "MZ")],
            words: ["Other .asi files: Tallowmark (1).asi, TrainerV.asi", "- plugin-copies (problem)"] },
        { name: "no settings file", changes: [move("Tallowmark.xml", "Tallowmark.xml.txt")],
            words: ["Settings: no Tallowmark.xml in the game folder (one at Tallowmark.xml.txt)"] },
        { name: "settings saved as UTF-16", changes: [put("Tallowmark.xml", `\xFF\xFE${[...SETTINGS].map((c) => `${c}\0`).join("")}`)],
            words: ["Settings: Tallowmark.xml in the game folder (utf-16)", "  SIZE_X: \"0.05\" reads as 0\n"] },
        { name: "settings with a decimal comma", changes: [put("Tallowmark.xml", SETTINGS.replace("0.05", "0,05"))],
            words: ["  SIZE_X: \"0,05\" reads as 0\n"] },
        { name: "a negative key code", changes: [put("Tallowmark.xml", SETTINGS.replace("0x72", "-5"))],
            words: ["  SHOW_INDICATOR_KEY: \"-5\" reads as -5 (-0x5)"], not: ["0x-5", "0xFFFFFFFB"] },
        { name: "no Script Hook V log", changes: [drop("ScriptHookV.log")],
            words: ["Script Hook V: ScriptHookV.dll in the game folder (its version is in its log's first line); " +
                "no ScriptHookV.log yet"] },
    ];
    for (const row of rows) {
        const { facts, findings } = await check(GAME, layOut(row));
        const text = helpReport(facts, findings);
        for (const words of row.words) assert.ok(text.includes(words), `${row.name}: ${words}\n${text}`);
        for (const words of row.not || []) assert.ok(!text.includes(words), `${row.name}: ${words}`);
    }
});

test("which other edition's loader lies in the game folder", async () => {
    /** @type {[string, Change[], string[]][]} */
    const rows = [
        ["legacy", [], []], ["enhanced", [], []],
        ["legacy", [put("xinput1_4.dll", "MZ")], ["xinput1_4.dll"]],
        ["enhanced", [put("dinput8.dll", "MZ")], ["dinput8.dll"]],
        ["enhanced", [move("xinput1_4.dll", "dinput8.dll")], ["dinput8.dll"]],
    ];
    for (const [edition, changes, others] of rows) {
        const { facts } = await check(GAME, layOut({ edition, changes }));
        assert.deepEqual(facts.otherLoaders, others, `${edition}: ${others}`);
    }
});
