// The folder check's findings over rows of facts, without a browser or a
// folder: each row a change to a healthy install's facts and the codes the
// rules must raise. Whatever the row, problems come before notes, no code
// comes twice, and "all-good" shows exactly when no problem does. The words
// are the catalog's: another speaker says them in its own, and every code
// the folder check asks the catalog for is in the English one.

import { test } from "node:test";
import assert from "node:assert/strict";
import { chargesOf, raise } from "../../setup_page/web/folder_check/raise.js";
import { describe, FINDINGS, isProblem, saysCheckAgain } from "../../setup_page/web/folder_check/findings.js";
import { STATUS, statusWords } from "../../setup_page/web/folder_check/status.js";
import { SAVE_SAID } from "../../setup_page/web/folder_check/save_to_folder.js";
import { english, speaker } from "../../setup_page/web/words/say.js";
import { en } from "../../setup_page/web/words/en.js";
import { readFileSync, readdirSync } from "node:fs";
import { parseLoaderLog, parseHookLog } from "../../setup_page/web/folder_check/logs.js";
import { fixtureLines, imageName, IMAGES, PLUGIN } from "./fixtures/folder/layout.js";
import { assertFindings } from "./fixtures/folder/rows.js";

/** @typedef {import("../../setup_page/web/folder_check/types.js").Facts} Facts */
/** @typedef {import("../../setup_page/web/folder_check/game_files.js").EditionId} EditionId */
/** @typedef {import("../../setup_page/web/words/say.js").Speaker} Speaker */
/** @typedef {import("../../setup_page/web/folder_check/types.js").FileVersion} FileVersion */
/** @typedef {import("../../setup_page/web/rules/file_names.js").NearMiss} NearMiss */
/** @typedef {import("../../setup_page/web/folder_check/types.js").Finding} Finding */
/** @typedef {import("../../setup_page/web/folder_check/status.js").Status} Status */
/** @typedef {(facts: Facts) => void} Change */

const IMAGES_MISSING_NONE = { missing: [], unreadable: [], holdsImages: false };

/**
 * A healthy install's facts, as gatherFacts gives them, for either edition.
 * @param {EditionId} edition
 * @returns {Facts}
 */
function healthy(edition) {
    const enhanced = edition === "enhanced";
    return {
        folderName: "Grand Theft Auto V", pluginFileName: PLUGIN, settingsFileName: "Tallowmark.xml",
        pageVersion: "1.1.0", images: IMAGES.map((path) => ({ name: imageName(path), percent: Number(/** @type {RegExpExecArray} */ (/(\d+)\.png$/.exec(path))[1]) })),
        showKeyName: "F3", edition, wrongFolder: null,
        gameVersion: { number: enhanced ? [1, 0, 889, 22] : [1, 0, 3258, 0], ours: false },
        scriptHook: { here: true, below: null }, scriptHookVersion: null, scriptHookNewerThanLog: false,
        loader: { here: true, below: null }, otherLoaders: [], asiFiles: [PLUGIN], pluginCopies: [],
        plugin: { dir: "", version: { number: [1, 1, 0, 0], ours: true }, newerThanLogs: false, newerThanHookLog: false },
        textures: { state: "ok", dir: "battery_textures", found: null, ...IMAGES_MISSING_NONE },
        settings: { here: true, nearMiss: null, problems: [] },
        loaderLog: parseLoaderLog(fixtureLines(enhanced ? "enhanced_asiloader.log" : "legacy_asiloader.log"), PLUGIN),
        hookLog: parseHookLog(fixtureLines(enhanced ? "enhanced_ScriptHookV.log" : "legacy_ScriptHookV.log"), PLUGIN, IMAGES),
    };
}

const hookLog = (/** @type {string} */ text) => parseHookLog(text.split("\n"), PLUGIN, IMAGES);
/**
 * Script Hook V's texture line for one of the images, as the plug-in joins it to `folder`.
 * @param {string} folder @param {string} path @param {number} id
 */
const textureLine = (folder, path, id) => `[12:00:10] CORE: Creating texture '${folder}${path}', id ${id}`;
const textureLines = (/** @type {string} */ folder, paths = IMAGES) => paths.map((path, i) => textureLine(folder, path, 51 + i)).join("\n");
const GAME_D = "D:\\Grand Theft Auto V\\";
const HEADER_3258 = "// GTA V SCRIPT HOOK (build Oct 22 2024, v1.0.3258.0)";
/** A current log of the plug-in launched, then `after`. */
const launchedThen = (/** @type {string} */ after) => withHook(`${HEADER_3258}\n${STARTED}\n${LAUNCHED}\n${after}`);
const TEXTURE_FATAL = `[12:00:10] FATAL: directx texture creation failed ${GAME_D}battery_textures/battery-50.png`;
const loaderLog = (/** @type {string} */ text) => parseLoaderLog(text.split("\n"), PLUGIN);
/** @type {(changes: Partial<Facts>) => Change} */
const set = (changes) => (facts) => Object.assign(facts, changes);
/** @type {(key: keyof Facts, changes: object) => Change} */
const merge = (key, changes) => (facts) => Object.assign(/** @type {object} */ (facts[key]), changes);
const noLogs = set({ loaderLog: null, hookLog: null });
const withHook = (/** @type {string} */ text) => set({ hookLog: hookLog(text) });
const HEADER_3095 = "// GTA V SCRIPT HOOK (build Jun 20 2024, v1.0.3095.0)";
const STARTED = "[12:00:01] INIT: Started";
const LAUNCHED = "[12:00:03] INIT: Registering script 'Tallowmark.asi' (0x00007FFB12340000)\n" +
    "[12:00:10] CORE: Launching main() for 'Tallowmark.asi' (0x00007FFB12340000), id 0";
const GOOD = ["game-found", "loader-loaded", "hook-running", "textures-created", "all-good"];
// The same, from a log that has no texture lines for the plug-in.
const GOOD_NO_TEXTURE_LINES = GOOD.filter((code) => code !== "textures-created");

// Each row: the edition, the changes to its healthy facts, the codes given
// (exactly and in order when `exact`), codes never given, the first code,
// and words that must stand in a code's message or path.
/**
 * @typedef {{name: string, edition?: EditionId, changes: Change[], gives?: string[], exact?: boolean,
 *     never?: string[], first?: string, words?: Record<string, string | string[]>,
 *     notWords?: Record<string, string>}} Row
 */
/** @type {Row[]} */
const ROWS = [
    { name: "a healthy Legacy install", changes: [], gives: GOOD, exact: true },
    { name: "a healthy Enhanced install", edition: "enhanced", changes: [], gives: GOOD, exact: true,
        words: { "game-found": "GTA V Enhanced: GTA5_Enhanced.exe version 1.0.889.22" } },
    { name: "no logs yet", changes: [noLogs], gives: ["game-found", "no-logs-yet", "all-good"], exact: true },
    { name: "not a game folder", changes: [set({ edition: null })], gives: ["not-game-folder"], exact: true,
        words: { "not-game-folder": "GTA5_Enhanced.exe" } },
    { name: "the zip's own folder", changes: [set({ edition: null, wrongFolder: { kind: "zip", path: "" } })],
        gives: ["not-game-folder"], words: { "not-game-folder": "the folder unpacked from Tallowmark's zip" } },
    { name: "the settings folder in Documents",
        changes: [set({ edition: null, wrongFolder: { kind: "documents", path: "" } })],
        gives: ["not-game-folder"], words: { "not-game-folder": "settings folder in Documents" } },
    { name: "the folder above the game's",
        changes: [set({ edition: null, wrongFolder: { kind: "parent", path: "Grand Theft Auto V\\" } })],
        gives: ["not-game-folder"], words: { "not-game-folder": "Grand Theft Auto V\\" } },
    { name: "no Script Hook V", changes: [merge("scriptHook", { here: false })], gives: ["script-hook-missing"] },
    { name: "Script Hook V left in its zip's bin folder",
        changes: [merge("scriptHook", { here: false, below: "bin\\ScriptHookV.dll" })],
        gives: ["script-hook-missing"], words: { "script-hook-missing": "bin\\ScriptHookV.dll" } },
    { name: "no loader for Enhanced, the Legacy one there instead", edition: "enhanced",
        changes: [merge("loader", { here: false }), set({ otherLoaders: ["dinput8.dll"] })],
        gives: ["asi-loader-missing"], words: { "asi-loader-missing": "xinput1_4.dll" } },
    { name: "the loader in bin",
        changes: [merge("loader", { here: false, below: "ScriptHookV_1.0.3258.0\\bin\\dinput8.dll" })],
        gives: ["asi-loader-missing"], words: { "asi-loader-missing": "bin\\dinput8.dll" } },
    { name: "Script Hook V does not know the game", changes: [withHook(`${HEADER_3095}\n${STARTED}\n` +
        "[12:00:01] FATAL: Unknown game version")], gives: ["hook-outdated"], never: ["hook-fatal", "hook-running"] },
    { name: "Script Hook V older than the game, by its log's first line",
        changes: [withHook(`${HEADER_3095}\n${STARTED}\n${LAUNCHED}`)], gives: ["hook-outdated"],
        words: { "hook-outdated": "v1.0.3095.0" } },
    { name: "a Legacy-only Script Hook V in an Enhanced folder", edition: "enhanced",
        changes: [withHook("// GTA V SCRIPT HOOK (build Oct 22 2024, v1.0.3258.0)\n" + STARTED)],
        gives: ["hook-outdated"], words: { "hook-outdated": "knows only GTA V Legacy" } },
    { name: "Script Hook V's file version older than the game, without a log",
        changes: [noLogs, set({ scriptHookVersion: { number: [1, 0, 3095, 0], ours: false } })],
        gives: ["hook-outdated", "no-logs-yet"], words: { "hook-outdated": "v1.0.3095.0" } },
    { name: "Script Hook V for both editions, the Enhanced build older", edition: "enhanced",
        changes: [set({ scriptHookVersion: { number: [3586, 0, 812, 8], ours: false } })],
        gives: ["hook-outdated"], words: { "hook-outdated": "v3586.0/812.8" } },
    { name: "Script Hook V's file version in an unknown form: shown, not compared",
        changes: [set({ scriptHookVersion: { number: [2, 1, 0, 0], ours: false } })], gives: GOOD, exact: true,
        words: { "game-found": "2.1.0.0" } },
    { name: "a newer ScriptHookV.dll than its log, which says the game is unknown",
        changes: [set({ scriptHookNewerThanLog: true }), withHook(`${HEADER_3095}\n${STARTED}\n` +
            "[12:00:01] FATAL: Unknown game version")], gives: ["hook-no-plugin"], never: ["hook-outdated"] },
    { name: "another fatal error", changes: [withHook(`// GTA V SCRIPT HOOK (build Oct 22 2024, v1.0.3258.0)\n` +
        `${STARTED}\n[12:00:05] FATAL: Can't find native 0x63606A61DE68898A`)],
        gives: ["hook-fatal"], words: { "hook-fatal": "Can't find native 0x63606A61DE68898A" } },
    { name: "the loader found no plug-in at all", changes: [set({ loaderLog: loaderLog(
        "// GTA V ASI LOADER (build May  2 2015)\nLOADER: Loading *.asi plugins\nLOADER: Finished loading *.asi plugins") })],
        gives: ["loader-found-none"], never: ["loader-loaded"], words: { "loader-found-none": "code page" } },
    { name: "the loader found none, and no .asi lies there to find", changes: [set({ asiFiles: [], loaderLog: loaderLog(
        "LOADER: Loading *.asi plugins\nLOADER: Finished loading *.asi plugins") })], never: ["loader-found-none"] },
    { name: "no plug-in", changes: [set({ plugin: null, textures: null })], gives: ["plugin-missing"] },
    { name: "the plug-in in the zip's own folder below the game folder",
        changes: [merge("plugin", { dir: "Tallowmark-1.0.0\\" })], gives: ["plugin-elsewhere"],
        words: { "plugin-elsewhere": "Tallowmark-1.0.0\\Tallowmark.asi" } },
    { name: "the plug-in in OpenIV's mods folder", changes: [merge("plugin", { dir: "mods\\" })],
        gives: ["plugin-elsewhere"], words: { "plugin-elsewhere": "never plug-ins" } },
    { name: "the plug-in in scripts, with the loader's log", changes: [merge("plugin", { dir: "scripts\\" })],
        gives: ["plugin-elsewhere"], never: ["plugin-in-loader-folder"] },
    { name: "the plug-in in scripts, without the loader's log: another loader may load it",
        changes: [merge("plugin", { dir: "scripts\\" }), set({ loaderLog: null })],
        gives: ["plugin-in-loader-folder", "hook-running", "all-good"], never: ["plugin-elsewhere"] },
    { name: "the loader failed to load the plug-in", changes: [set({ loaderLog: loaderLog(
        "LOADER: Loading *.asi plugins\nASI: Loading \"C:\\Games\\GTA V\\Tallowmark.asi\"\n" +
        "     \"Tallowmark.asi\" failed to load\nLOADER: Finished loading *.asi plugins") })],
        gives: ["loader-failed"], never: ["loader-loaded"] },
    { name: "the plug-in's script crashed",
        changes: [set({ hookLog: parseHookLog(fixtureLines("crashed_ScriptHookV.log"), PLUGIN, IMAGES),
        gameVersion: { number: [1, 0, 3586, 0], ours: false } })], gives: ["plugin-crashed"], never: ["hook-running"] },
    { name: "another plug-in's script crashed, the plug-in's running", changes: [withHook(
        `// GTA V SCRIPT HOOK (build Oct 22 2024, v1.0.3258.0)\n${STARTED}\n` +
        "[12:00:01] INIT: Success, game version is VER_1_0_3258_0_STEAM\n" +
        "[12:00:02] INIT: Registering script 'TrainerV.asi' (0x00007FFB33042A20)\n" + LAUNCHED + "\n" +
        "[12:00:10] CORE: Launching main() for 'TrainerV.asi' (0x00007FFB33042A20), id 32\n" +
        "[12:05:12] CORE: An exception occurred while executing 'TrainerV.asi' (0x00007FFB33042A20), id 32")],
        gives: GOOD_NO_TEXTURE_LINES, exact: true, never: ["plugin-crashed"] },
    { name: "a plug-in that is not Tallowmark's", changes: [merge("plugin", { version: null })],
        gives: ["plugin-not-ours"] },
    { name: "the plug-in of another release", changes: [merge("plugin", { version: { number: [1, 0, 1, 0], ours: true } })],
        gives: ["plugin-version"], words: { "plugin-version": "version 1.0.1, this page 1.1.0" } },
    ...["missing", "empty", "nested", "loose", "elsewhere"].map((state) => ({
        name: `the images: ${state}`, changes: [merge("textures", { state, found: "Tallowmark-1.0.0\\battery_textures" })],
        gives: ["textures-missing"], never: ["texture-missing"] })),
    { name: "one image missing, one damaged",
        changes: [merge("textures", { missing: ["battery-50.png"], unreadable: ["battery-20.png"] })],
        gives: ["texture-missing", "texture-unreadable"],
        words: { "texture-missing": "battery-50.png", "texture-unreadable": "battery-20.png" } },
    // What a missing or broken image does, by the installed plug-in's
    // version, and the charges it leaves empty, from the image table.
    ...[
        { version: { number: [1, 1, 0, 0], ours: true }, effect: "The game still starts", not: "ends the game" },
        { version: { number: [1, 2, 0, 0], ours: true }, effect: "The game still starts", not: "ends the game",
            also: ["plugin-version"] },
        { version: { number: [1, 0, 0, 0], ours: true }, also: ["plugin-version"],
            effect: "This Tallowmark.asi is version 1.0.0, which ends the game at start-up on such an image. The one " +
                "in the zip, version 1.1.0, does not: with it the game starts", not: "still starts" },
        { version: null, also: ["plugin-not-ours"], not: "still starts",
            effect: "A Tallowmark.asi older than version 1.1.0 ends the game at start-up on such an image; from 1.1.0 on" },
    ].flatMap(({ version, effect, not, also = [] }) => [
        ["battery-05.png", "while the charge is from 1% to 5%, no battery shows."],
        ["battery-50.png", "while the charge is from 41% to 50%, no battery shows."],
        ["battery-100.png", "while the charge is from 91% to 100%, or when there is no reading (a desktop PC), " +
            "no battery shows."],
    ].flatMap(([name, charges]) => ["missing", "unreadable"].map((kind) => {
        const code = kind === "missing" ? "texture-missing" : "texture-unreadable";
        return { name: `${name} ${kind}, the plug-in ${version ? version.number.join(".") : "of no known version"}`,
            changes: [merge("plugin", { version }), merge("textures", { [kind]: [name] })], gives: [code, ...also],
            words: { [code]: [`${name} ${kind === "missing" ? "is missing" : "is not an image the game can load"}`, effect,
                charges] }, notWords: { [code]: not } };
    }))),
    .../** @type {[FileVersion | null, string][]} */ ([[{ number: [1, 1, 0, 0], ours: true }, "The game still starts: the plug-in leaves the images out, and no " +
        "battery shows at any charge."],
    [{ number: [1, 0, 0, 0], ours: true }, "This Tallowmark.asi is version 1.0.0, which ends the game at start-up " +
        "when its images are missing. The one in the zip, version 1.1.0, does not"],
    [null, "A Tallowmark.asi older than version 1.1.0 ends the game at start-up when its images are missing"]])
        .map(([version, effect]) => ({ name: `no images, the plug-in ${version ? version.number.join(".") : "unknown"}`,
            changes: [merge("plugin", { version }), merge("textures", { state: "missing" })], gives: ["textures-missing"],
            words: { "textures-missing": effect } })),
    .../** @type {[NearMiss | "below" | null, string][]} */ ([["txt", "Tallowmark.xml.txt"], ["copy", "Tallowmark (1).xml"],
        ["double-xml", "Tallowmark.xml.xml"], ["below", "Tallowmark-1.0.0\\Tallowmark.xml"], [null, "Tallowmark.xml"]]).map(([kind, path]) => ({
        name: `no settings file, ${kind || "nothing like one"}`,
        changes: [set({ settings: { here: false, problems: [], nearMiss: kind && { kind, path } } })],
        gives: ["settings-missing"], words: { "settings-missing": path } })),
    // Script Hook V's texture lines and its fatal line on one of the images.
    { name: "the log shows all eleven images created", changes: [launchedThen(textureLines(GAME_D))],
        gives: GOOD, exact: true, words: { "textures-created": "all eleven of Tallowmark's images created" } },
    { name: "the log shows ten images created, not battery-50.png",
        changes: [launchedThen(textureLines(GAME_D, IMAGES.filter((p) => !p.endsWith("-50.png"))))],
        gives: GOOD, exact: true,
        words: { "textures-created": "10 of Tallowmark's eleven images created, but not battery-50.png." } },
    { name: "two copies of the plug-in in two folders",
        changes: [launchedThen(`${textureLines(GAME_D)}\n${textureLines(`${GAME_D}scripts\\`, IMAGES.slice(0, 4))}`)],
        gives: GOOD, exact: true, words: { "textures-created": ["created 2 times", `all eleven in ${GAME_D}`,
            `4 of eleven in ${GAME_D}scripts\\, but not battery-40.png, battery-50.png`] } },
    { name: "two copies of the plug-in in one folder",
        changes: [launchedThen(`${textureLines(GAME_D)}\n${textureLines(GAME_D)}`)],
        gives: GOOD, exact: true, words: { "textures-created": `created 2 times, once for each load of the plug-in ` +
            `(more than one copy of Tallowmark.asi, or the plug-in loaded again): all eleven in ${GAME_D} and all ` +
            `eleven in ${GAME_D}.` } },
    { name: "texture lines in a log older than the plug-in",
        changes: [launchedThen(textureLines(GAME_D)), merge("plugin", { newerThanHookLog: true })],
        gives: GOOD_NO_TEXTURE_LINES, exact: true },
    { name: "texture lines, the game updated since",
        changes: [launchedThen(textureLines(GAME_D).replace(/^/, "[12:00:01] INIT: Success, game version is " +
            "VER_1_0_3095_0_STEAM\n"))], gives: ["logs-older-than-game"], never: ["textures-created"] },
    { name: "texture lines, no plug-in now", changes: [launchedThen(textureLines(GAME_D)),
        set({ plugin: null, textures: null })], gives: ["plugin-missing"], never: ["textures-created"] },
    { name: "Script Hook V ended the game on an image, in a current log",
        changes: [launchedThen(`${textureLines(GAME_D, IMAGES.slice(0, 5))}\n${TEXTURE_FATAL}`)],
        gives: ["hook-fatal", "textures-created"], never: ["hook-running", "all-good"],
        words: { "hook-fatal": ["Tallowmark's image battery-50.png", "copy the battery_textures folder from the zip again",
            "directx texture creation failed"], "textures-created": "5 of Tallowmark's eleven images created" },
        notWords: { "hook-fatal": "latest release" } },
    { name: "Script Hook V ended the game on an image, the plug-in of 1.0.0 installed",
        changes: [launchedThen(TEXTURE_FATAL), merge("plugin", { version: { number: [1, 0, 0, 0], ours: true } })],
        gives: ["hook-fatal", "plugin-version"], words: { "hook-fatal": ["battery-50.png",
            "This Tallowmark.asi is version 1.0.0, which hands every image to Script Hook V unexamined: copy " +
            "Tallowmark.asi from the zip too."] } },
    { name: "the fatal line on an image in a log older than the plug-in",
        changes: [launchedThen(TEXTURE_FATAL), merge("plugin", { newerThanHookLog: true })],
        gives: GOOD_NO_TEXTURE_LINES, exact: true },
    { name: "the fatal line on an image in other words", changes: [launchedThen("[12:00:10] FATAL: directx texture " +
        `'${GAME_D}BATTERY_TEXTURES/Battery-100.png'`)], gives: ["hook-fatal"], words: { "hook-fatal": "battery-100.png" } },
    { name: "another plug-in's fatal texture line", changes: [launchedThen("[12:00:10] FATAL: directx texture creation " +
        `failed ${GAME_D}menyoo\\battery-50.png`)], gives: ["hook-fatal"], words: { "hook-fatal": "latest release" } },
    { name: "settings with which nothing shows",
        changes: [merge("settings", { problems: [{ code: "no-size", words: "problem.sizeMissing", params: { setting: "SIZE_X" }, message: "" }] })],
        gives: ["settings-problem"], words: { "settings-problem": "SIZE_X holds no size" } },
    { name: "the game updated since the logs", changes: [set({ gameVersion: { number: [1, 0, 3274, 0], ours: false } })],
        gives: ["logs-older-than-game", "hook-outdated"], never: ["hook-running", "loader-loaded"],
        words: { "logs-older-than-game": "1.0.3274.0" } },
    { name: "the game updated since the logs, and Script Hook V since too",
        changes: [set({ gameVersion: { number: [1, 0, 3274, 0], ours: false }, scriptHookNewerThanLog: true })],
        gives: ["logs-older-than-game"], never: ["hook-outdated", "hook-running", "loader-loaded"] },
    { name: "registered, never launched", changes: [withHook("[12:00:03] INIT: Registering additional script " +
        "thread 'Tallowmark.asi' (0x00007FFB12340000)")], gives: ["hook-registered-only"],
    never: ["hook-running", "all-good"] },
    { name: "Script Hook V's log without the plug-in", changes: [withHook(STARTED)], gives: ["hook-no-plugin"] },
    { name: "both logs older than the plug-in", changes: [merge("plugin", { newerThanLogs: true })],
        gives: ["logs-older-than-plugin"] },
    { name: "a game without a file version", changes: [set({ gameVersion: null })],
        gives: ["game-found", "game-version-unknown", "loader-loaded", "hook-running", "textures-created", "all-good"],
        exact: true },
    { name: "no Script Hook V and no plug-in", changes: [merge("scriptHook", { here: false }),
        set({ plugin: null, textures: null })], gives: ["script-hook-missing", "plugin-missing"],
        first: "script-hook-missing" },
    // A missing host is said before one too old, which would not matter without it.
    { name: "no Script Hook V, and its log older than the game", changes: [merge("scriptHook", { here: false }),
        withHook(`${HEADER_3095}\n${STARTED}\n${LAUNCHED}`)], gives: ["script-hook-missing", "hook-outdated"],
        first: "script-hook-missing" },
    // The logs' lines on a plug-in that is gone are of a file no longer there.
    .../** @type {[string, Change[]][]} */ ([["Tallowmark.asi removed", []], ["Tallowmark.asi removed, the log with its texture lines",
        [launchedThen(textureLines(GAME_D))]]]).map(([name, more]) => ({ name,
        changes: [...more, set({ plugin: null, textures: null })], gives: ["plugin-missing"],
        never: ["loader-loaded", "hook-running", "textures-created", "hook-no-plugin", "all-good"] })),
    { name: "Tallowmark.asi removed, its last start failed", changes: [set({ plugin: null, textures: null,
        loaderLog: loaderLog("LOADER: Loading *.asi plugins\nASI: Loading \"C:\\GTA V\\Tallowmark.asi\"\n" +
        "     \"Tallowmark.asi\" failed to load\nLOADER: Finished loading *.asi plugins") }),
    withHook(`${HEADER_3258}\n${STARTED}\n[12:05:12] CORE: An exception occurred while executing 'Tallowmark.asi' ` +
        "(0x00007FFB12340000), id 0")], gives: ["plugin-missing"], never: ["loader-failed", "plugin-crashed"] },
    // A second copy of the plug-in beside it.
    { name: "Tallowmark (1).asi beside Tallowmark.asi, both loaded", changes: [set({ pluginCopies: [
        { name: "Tallowmark (1).asi", version: { number: [1, 1, 0, 0], ours: true }, loaded: true }] })],
    gives: ["plugin-copies"], never: ["all-good"], words: { "plugin-copies": ["Tallowmark (1).asi, a second copy of " +
        "Tallowmark beside Tallowmark.asi", "Delete Tallowmark (1).asi and keep Tallowmark.asi",
    "The loader's log shows Tallowmark (1).asi loaded as well as Tallowmark.asi."] } },
    { name: "two more copies, one loaded", changes: [set({ pluginCopies: [
        { name: "Tallowmark - Copy.asi", version: null, loaded: false },
        { name: "tallowmark_old.asi", version: { number: [1, 0, 0, 0], ours: true }, loaded: true }] })],
    gives: ["plugin-copies"], words: { "plugin-copies": ["Tallowmark - Copy.asi and tallowmark_old.asi, more copies",
        "shows tallowmark_old.asi loaded as well"] } },
    { name: "a second copy that the loader did not load", changes: [set({ pluginCopies: [
        { name: "Tallowmark (1).asi", version: null, loaded: false }] })],
    gives: ["plugin-copies"], notWords: { "plugin-copies": "loaded as well" } },
    { name: "a second copy, no plug-in of its own name", changes: [set({ plugin: null, textures: null, pluginCopies: [
        { name: "Tallowmark (1).asi", version: null, loaded: true }] })], gives: ["plugin-missing"], never: ["plugin-copies"] },
    // Logs the other edition's game wrote, copied in with its folder's files.
    { name: "a Legacy Script Hook V log in an Enhanced folder", edition: "enhanced", changes: [withHook(
        fixtureLines("legacy_ScriptHookV.log").join("\n"))], gives: ["logs-other-edition"],
    never: ["logs-older-than-game", "hook-running", "loader-loaded", "textures-created"],
    words: { "logs-other-edition": ["ScriptHookV.log was written by GTA V Legacy, and this folder holds GTA V " +
        "Enhanced (GTA5_Enhanced.exe)", "then check again"] }, notWords: { "logs-other-edition": "updated" } },
    { name: "an Enhanced Script Hook V log in a Legacy folder", changes: [withHook(
        fixtureLines("enhanced_ScriptHookV.log").join("\n"))], gives: ["logs-other-edition"],
    never: ["logs-older-than-game", "hook-running"], words: { "logs-other-edition": "written by GTA V Enhanced" } },
    { name: "both logs of Legacy in an Enhanced folder", edition: "enhanced", changes: [withHook(
        fixtureLines("legacy_ScriptHookV.log").join("\n")), set({ loaderLog: loaderLog(
        fixtureLines("legacy_asiloader.log").join("\n")) })], gives: ["logs-other-edition"], never: ["loader-loaded"],
    words: { "logs-other-edition": "asiloader.log and ScriptHookV.log were written by GTA V Legacy" } },
    { name: "the Legacy loader's log in an Enhanced folder", edition: "enhanced", changes: [set({ loaderLog: loaderLog(
        fixtureLines("legacy_asiloader.log").join("\n")) })], gives: ["logs-other-edition"], never: ["loader-loaded"],
    words: { "logs-other-edition": "asiloader.log was written by GTA V Legacy" } },
    // A fatal line in a log older than ScriptHookV.dll is its predecessor's.
    { name: "a fatal line in a log older than ScriptHookV.dll", changes: [set({ scriptHookNewerThanLog: true }),
        withHook(`${HEADER_3258}\n${STARTED}\n[12:00:05] FATAL: Can't find native 0x63606A61DE68898A`)],
    gives: ["hook-no-plugin"], never: ["hook-fatal"] },
    { name: "the fatal line on an image in a log older than ScriptHookV.dll",
        changes: [launchedThen(TEXTURE_FATAL), set({ scriptHookNewerThanLog: true })], never: ["hook-fatal"] },
    // The images missing: beside a plug-in in the game folder, and beside one below it.
    { name: "no images beside the plug-in in the game folder", changes: [merge("textures", { state: "missing" })],
        gives: ["textures-missing"], words: { "textures-missing": "There is no battery_textures folder beside " +
            "Tallowmark.asi in Grand Theft Auto V\\: copy the folder from the zip there" },
        notWords: { "textures-missing": "either" } },
    { name: "no images beside the plug-in in scripts", changes: [merge("plugin", { dir: "scripts\\" }),
        merge("textures", { state: "missing", dir: "scripts\\battery_textures" })], gives: ["textures-missing"],
    words: { "textures-missing": "There is no battery_textures folder beside Tallowmark.asi in Grand Theft Auto " +
        "V\\scripts\\ either: when you move Tallowmark.asi into the game folder" } },
    { name: "the images in the game folder, the plug-in below it", changes: [merge("plugin", { dir: "scripts\\" }),
        merge("textures", { state: "elsewhere", dir: "scripts\\battery_textures", found: "battery_textures",
            holdsImages: true })], gives: ["textures-missing"],
    words: { "textures-missing": "the folder is in the game folder, where it belongs" } },
    { name: "the images below the game folder, the plug-in in it", changes: [merge("textures", { state: "elsewhere",
        found: "Tallowmark-1.0.0\\battery_textures", holdsImages: true })], gives: ["textures-missing"],
    words: { "textures-missing": "It is in Grand Theft Auto V\\Tallowmark-1.0.0\\battery_textures, below the game " +
        "folder: move it up" } },
];

/** The raised findings of every row of facts, each row's in turn. */
const raisedOfRows = () => ROWS.map((row) => {
    const facts = healthy(row.edition || "legacy");
    for (const change of row.changes) change(facts);
    return raise(facts);
});

test("each row of facts gives its findings, problems first", () => {
    for (const [i, raised] of raisedOfRows().entries()) assertFindings(ROWS[i], describe(raised, english));
});

test("every code of the table is reached by a row, and each code stands once with a severity", () => {
    const codes = FINDINGS.map((row) => row.code);
    assert.equal(new Set(codes).size, codes.length);
    for (const row of FINDINGS) assert.ok(["problem", "note"].includes(row.severity), row.code);
    const reached = new Set(raisedOfRows().flat().map((raised) => raised.code));
    assert.deepEqual(codes.filter((code) => !reached.has(code)), []);
});

test("severity is the table's own data, not a position in it", () => {
    // Each code is a problem or a note by its row of the table: these are
    // problems, and these notes leave all-good standing. Raised with the note
    // first, a problem is still described first.
    for (const code of ["not-game-folder", "hook-outdated", "logs-older-than-plugin", "plugin-crashed",
        "loader-found-none", "logs-older-than-game", "hook-registered-only", "plugin-copies", "logs-other-edition"]) {
        assert.ok(isProblem(code), code);
    }
    for (const code of ["game-version-unknown", "loader-loaded", "hook-running", "all-good", "no-logs-yet",
        "game-found", "plugin-in-loader-folder"]) assert.ok(!isProblem(code), code);
    const reversed = describe([{ code: "all-good", path: "", data: { showKeyName: "F3" } },
        { code: "plugin-missing", path: "", data: { pluginFileName: PLUGIN, exe: "GTA5.exe" } }], english);
    assert.deepEqual(reversed.map((f) => f.code), ["plugin-missing", "all-good"]);
});

test("another speaker changes the words of a finding it has, and keeps codes, order, severities and paths", () => {
    const german = speaker("de", { "finding.all-good": "Alles gut: {key} …",
        "finding.plugin-missing": "{plugin} fehlt, neben {exe} kopieren." });
    let changed = 0;
    for (const raised of raisedOfRows()) {
        const inEnglish = describe(raised, english);
        const inGerman = describe(raised, german);
        const shape = (/** @type {Finding[]} */ findings) => findings.map(({ code, severity, path }) => ({ code, severity, path }));
        assert.deepEqual(shape(inGerman), shape(inEnglish));
        for (const [i, finding] of inGerman.entries()) {
            /** @type {Record<string, string>} */
            const words = { "all-good": "Alles gut: F3 …", "plugin-missing": "Tallowmark.asi fehlt, neben GTA5.exe kopieren." };
            if (!(finding.code in words)) continue;
            assert.equal(finding.message, words[finding.code]);
            assert.notEqual(finding.message, inEnglish[i].message);
            changed++;
        }
    }
    assert.ok(changed > 0, "no row raised a finding the second speaker has");
});

// Raised findings beyond the rows of facts, for the words' variants no
// healthy install changed one way reaches.
const VARIANT_ROWS = [
    { code: "asi-loader-missing", path: "", data: { loader: "xinput1_4.dll", editionTitle: "GTA V Enhanced",
        below: "bin\\xinput1_4.dll", otherLoaders: ["dinput8.dll"] } },
    { code: "textures-missing", path: "", data: { state: "elsewhere", foundAtTop: true, pluginFileName: PLUGIN,
        dir: "GTA V\\scripts\\battery_textures", found: "GTA V\\battery_textures", folderName: "GTA V", pluginDir: "scripts\\",
        gate: "new" } },
    { code: "textures-missing", path: "", data: { state: "missing", pluginFileName: PLUGIN, dir: "GTA V\\scripts\\battery_textures",
        found: null, folderName: "GTA V", pluginDir: "scripts\\", gate: "new" } },
    { code: "plugin-version", path: "", data: { pluginFileName: PLUGIN, installed: "1.0.0", page: "1.0.1",
        pluginNewer: false } },
    { code: "game-found", path: "", data: { editionTitle: "GTA V Legacy", exe: "GTA5.exe", gameVersion: null,
        hookVersion: "v1.0.3258.0", hookFileVersion: null } },
    { code: "game-found", path: "", data: { editionTitle: "GTA V Legacy", exe: "GTA5.exe", gameVersion: null,
        hookVersion: null, hookFileVersion: null } },
    { code: "hook-outdated", path: "", data: { hookVersion: null, gameVersion: "1.0.3258.0", exe: "GTA5.exe",
        editionTitle: "GTA V Legacy" } },
    { code: "all-good", path: "", data: { showKeyName: "" } },
];

/**
 * A speaker that says what English says, and notes every code it is asked for.
 * @param {Set<string>} codes
 * @returns {Speaker}
 */
function noting(codes) {
    /** @type {(say: Speaker["say"]) => Speaker["say"]} */
    const note = (say) => (code, params) => {
        codes.add(code);
        return say(code, params);
    };
    return { ...english, words: note(english.words), say: note(english.say) };
}

test("every word the folder check asks the catalog for is in the English catalog, and each of its entries is used", () => {
    /** @type {Set<string>} */
    const asked = new Set();
    const speaks = noting(asked);
    for (const raised of [...raisedOfRows(), VARIANT_ROWS]) describe(raised, speaks);
    for (const status of Object.values(STATUS)) {
        const call = /** @type {(folder: string, replaced: boolean, settings: string) => Status} */ (status);
        statusWords(call("GTA V", true, "Tallowmark.xml"), speaks);
    }
    statusWords(STATUS.checked("GTA V", false, "Tallowmark.xml"), speaks);
    for (const said of [SAVE_SAID.alreadyHolds("GTA V\\Tallowmark.xml"), SAVE_SAID.saved("GTA V\\Tallowmark.xml", null),
        SAVE_SAID.saved("GTA V\\Tallowmark.xml", "GTA V\\Tallowmark.xml.bak"), SAVE_SAID.notAllowed()]) {
        speaks.words(said.code, said.params);
    }
    // And the codes the modules name whole in their source, such as those only the page's flow asks for.
    const named = new Set();
    const folder = new URL("../../setup_page/web/folder_check/", import.meta.url);
    for (const name of readdirSync(folder).filter((n) => n.endsWith(".js"))) {
        for (const [, code] of readFileSync(new URL(name, folder), "utf8").matchAll(/"((?:finding|folder)\.[\w.-]+)"/g)) {
            named.add(code);
        }
    }
    assert.deepEqual([...asked, ...named].filter((code) => !(code in en)), []);
    // The rows above reach every variant of the folder check's words (the
    // link after the settings finding is said as the page renders it, and
    // stands whole in render.js).
    const own = Object.keys(en).filter((code) => /^(finding|folder\.(status|save|then|pickGameFolder))\b/.test(code) &&
        code !== "folder.status.seeReport");
    assert.deepEqual(own.filter((code) => !asked.has(code)), []);
});

test("the texture lines are good news only when every load created all eleven images", () => {
    /** @type {[string, boolean][]} */
    const rows = [
        [textureLines(GAME_D), true],
        [textureLines(GAME_D, IMAGES.slice(1)), false],
        [`${textureLines(GAME_D)}\n${textureLines(GAME_D)}`, true],
        [`${textureLines(GAME_D)}\n${textureLines(GAME_D, IMAGES.slice(0, 10))}`, false],
    ];
    for (const [lines, good] of rows) {
        const facts = healthy("legacy");
        launchedThen(lines)(facts);
        const created = describe(raise(facts), english).find((f) => f.code === "textures-created");
        assert.equal(created && created.good, good, lines);
    }
});

test("each image's charges come from the image table: from above the one before it to its own", () => {
    const images = healthy("legacy").images;
    /** @type {[string, {from: number, to: number, noReading: boolean}][]} */
    const rows = [
        ["battery-05.png", { from: 1, to: 5, noReading: false }],
        ["battery-10.png", { from: 6, to: 10, noReading: false }],
        ["battery-50.png", { from: 41, to: 50, noReading: false }],
        ["BATTERY-90.PNG", { from: 81, to: 90, noReading: false }],
        ["battery-100.png", { from: 91, to: 100, noReading: true }],
    ];
    for (const [name, charges] of rows) assert.deepEqual(chargesOf(images, name), charges, name);
    // Another table gives other charges: none is written down twice.
    const fewer = [{ name: "a.png", percent: 33 }, { name: "b.png", percent: 100 }];
    assert.deepEqual(chargesOf(fewer, "b.png"), { from: 34, to: 100, noReading: true });
    assert.throws(() => chargesOf(images, "battery-00.png"));
});

test("the page's check-again button stands by exactly the findings whose words say to check again", () => {
    let said = 0;
    for (const raised of raisedOfRows()) {
        for (const finding of describe(raised, english)) {
            const says = /\bcheck again\b/.test(finding.message);
            assert.equal(saysCheckAgain(finding.code), says, `${finding.code}: ${finding.message}`);
            if (says) said++;
        }
    }
    assert.ok(said > 0);
});

test("a finding that says what to do in steps gives one step a line, each short", () => {
    const rows = [
        { wrongFolder: { kind: "zip", path: "" }, steps: ["Copy Tallowmark.asi, the battery_textures folder and " +
            "Tallowmark.xml from \"Grand Theft Auto V\".", "Paste them into the game folder, the one with " +
            "GTA5.exe (GTA V Legacy) or GTA5_Enhanced.exe (GTA V Enhanced), not into a folder of their own.", "Check that folder here."] },
        { wrongFolder: null, steps: [] },
    ];
    for (const { wrongFolder, steps } of rows) {
        const facts = healthy("legacy");
        Object.assign(facts, { edition: null, wrongFolder });
        const [finding] = describe(raise(facts), english);
        const [main, below] = finding.message.split("\n\n");
        const lines = main.split("\n");
        assert.equal(lines.length, 1 + steps.length, finding.message);
        for (const [i, step] of steps.entries()) assert.ok(lines[1 + i].startsWith(step), lines[1 + i]);
        // Below the steps, where the stores install the game, one folder a line.
        const folders = below.split("\n").slice(1);
        assert.ok(folders.includes("GTA V Enhanced, Epic: C:\\Program Files\\Epic Games\\GTAVEnhanced"), below);
        assert.equal(folders.length, 7, below);
        for (const line of finding.message.split("\n")) assert.ok(line.length <= 200, line);
    }
});
