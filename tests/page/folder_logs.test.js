// The parsers of the host's two logs, on lines in the forms the ASI loader
// and Script Hook V write; a line of another form is skipped.

import { test } from "node:test";
import assert from "node:assert/strict";
import { parseLoaderLog, parseHookLog, parseHookVersion, hookVersionFromFile }
    from "../../setup_page/web/folder_check/logs.js";
import { logLines } from "../../setup_page/web/folder_check/io.js";
import { fixtureLines, IMAGES, PLUGIN } from "./fixtures/folder/layout.js";

/** @typedef {import("../../setup_page/web/folder_check/types.js").HookLog} HookLog */
/** @typedef {import("../../setup_page/web/folder_check/types.js").HookVersion} HookVersion */

test("the loader's log: its edition, the plug-in's outcome and the lines that name it", () => {
    /** @type {[string, string, string | null, number][]} */
    const rows = [
        ["legacy_asiloader.log", "legacy", "loaded", 3],
        ["enhanced_asiloader.log", "enhanced", "loaded", 2],
        ["found_none_asiloader.log", "legacy", null, 0],
    ];
    for (const [name, edition, plugin, asiLines] of rows) {
        const log = parseLoaderLog(fixtureLines(name), PLUGIN);
        assert.equal(log.edition, edition, name);
        assert.equal(log.plugin, plugin, name);
        assert.equal(log.asiLines, asiLines, name);
        assert.ok(log.loadingStarted && log.loadingFinished, name);
        assert.equal(log.notable.length, plugin ? 2 : 0, name);
        for (const line of log.notable) assert.match(line, /Tallowmark\.asi/, name);
    }
});

test("the loader's log: every .asi it loaded, and the lines of a second copy of the plug-in", () => {
    const start = (/** @type {string} */ file) => `ASI: Loading "C:\\Games\\Grand Theft Auto V\\${file}"`;
    const rows = [
        { name: "the fixture", lines: fixtureLines("legacy_asiloader.log"), loaded: ["OpenIV.asi", "Tallowmark.asi"],
            notable: 2 },
        { name: "a copy beside it, both loaded", lines: [start("Tallowmark.asi"), '     "Tallowmark.asi" => 00007FFA83A40000',
            start("Tallowmark (1).asi"), '     "Tallowmark (1).asi" => 00007FFA83B40000'],
        loaded: ["Tallowmark.asi", "Tallowmark (1).asi"], notable: 4 },
        { name: "a copy that failed", lines: [start("Tallowmark (1).asi"), '     "Tallowmark (1).asi" failed to load'],
            loaded: [], notable: 1 },
        // An outcome line of another name than the one being loaded is not its outcome.
        { name: "an outcome of another name", lines: [start("A.asi"), '     "B.asi" => 00007FFA83B40000'], loaded: [],
            notable: 0 },
    ];
    for (const row of rows) {
        const log = parseLoaderLog(row.lines, PLUGIN);
        assert.deepEqual(log.loaded, row.loaded, row.name);
        assert.equal(log.notable.length, row.notable, row.name);
    }
});

test("only the plug-in's own outcome line decides, in the loader's exact forms", () => {
    const start = (/** @type {string} */ file) => `ASI: Loading "C:\\Games\\Grand Theft Auto V\\${file}"`;
    /** @type {[string | null, string[], string?][]} */
    const rows = [
        ["loaded", [start("Tallowmark.asi"), '     "Tallowmark.asi" => 00007FFA83A40000']],
        ["failed", [start("Tallowmark.asi"), '     "Tallowmark.asi" failed to load']],
        ["loaded, the name in other case", [start("tallowmark.ASI"), '     "tallowmark.ASI" => 00007ffa83a40000'], "loaded"],
        [null, [start("Other.asi"), '     "Other.asi" failed to load']],
        // Not the loader's form: an address with 0x, or not sixteen digits.
        [null, [start("Tallowmark.asi"), '     "Tallowmark.asi" => 0x7ffa83a40000']],
        [null, [start("Tallowmark.asi"), '     "Tallowmark.asi" => 7FFA83A40000']],
        // An outcome with no "ASI: Loading" line before it.
        [null, ['     "Tallowmark.asi" => 00007FFA83A40000']],
        ["failed, another plug-in loaded after it", [start("Tallowmark.asi"), '     "Tallowmark.asi" failed to load',
            start("Other.asi"), '     "Other.asi" => 00007FFA00010000'], "failed"],
    ];
    for (const [name, body, expected = name] of rows) {
        assert.equal(parseLoaderLog(["LOADER: Loading *.asi plugins", ...body], PLUGIN).plugin, expected,
            `${name}: ${body.join(" / ")}`);
    }
});

test("every form of Script Hook V's version, from the log's first line and from the DLL's file version", () => {
    /** @type {[string, object | null][]} */
    const rows = [
        ["1.0.3258.0", { legacy: { build: 3258, revision: 0 }, enhanced: null }],
        ["1.0.573.1a", { legacy: { build: 573, revision: 1 }, enhanced: null }],
        ["3586.0/889.22", { legacy: { build: 3586, revision: 0 }, enhanced: { build: 889, revision: 22 } }],
        ["1.0.573", null], ["3586.0", null], ["2.0.1.0", null], ["1.0.573.1ab", null],
    ];
    for (const [text, expected] of rows) {
        const parsed = parseHookVersion(text);
        assert.deepEqual(parsed && { legacy: parsed.legacy, enhanced: parsed.enhanced }, expected, text);
        const header = parseHookLog([`// GTA V SCRIPT HOOK (build Aug 13 2025, v${text})`], PLUGIN, IMAGES);
        assert.deepEqual(header.version, parsed, text);
    }
    /** @type {[number[], string | null][]} */
    const files = [
        [[1, 0, 3258, 0], "v1.0.3258.0"], [[3586, 0, 889, 22], "v3586.0/889.22"],
        [[2, 1, 0, 0], null], [[1, 0, 0, 1], null], [[3586, 0, 1, 0], null],
        // Build 335 was the first PC release; 334 was never one.
        [[1, 0, 335, 2], "v1.0.335.2"], [[1, 0, 334, 0], null], [[335, 0, 812, 0], "v335.0/812.0"],
    ];
    for (const [number, text] of files) {
        const version = hookVersionFromFile(number);
        assert.equal(version && version.text, text, number.join("."));
    }
});

test("Script Hook V's log: the game version, the plug-in's script and the fatal lines", () => {
    const legacy = parseHookLog(fixtureLines("legacy_ScriptHookV.log"), PLUGIN, IMAGES);
    assert.deepEqual(legacy.gameTag, { edition: "legacy", build: 3258, revision: 0, text: "VER_1_0_3258_0_STEAM" });
    assert.deepEqual([legacy.registered, legacy.launched, legacy.crashed, legacy.unregistered, legacy.unknownGame],
        [true, true, false, true, false]);
    // Another plug-in's exception is a notable line, not the plug-in's crash.
    assert.ok(legacy.notable.some((line) => line.includes("An exception occurred while executing 'TrainerV.asi'")));

    const enhanced = parseHookLog(fixtureLines("enhanced_ScriptHookV.log"), PLUGIN, IMAGES);
    assert.deepEqual(enhanced.gameTag, { edition: "enhanced", build: 889, revision: 22, text: "VER_EN_1_0_889_22" });
    assert.equal(/** @type {HookVersion} */ (enhanced.version).text, "v3586.0/889.22");
    assert.ok(enhanced.launched && !enhanced.unregistered);

    const crashed = parseHookLog(fixtureLines("crashed_ScriptHookV.log"), PLUGIN, IMAGES);
    assert.ok(crashed.crashed && crashed.launched);

    const unknown = parseHookLog(fixtureLines("unknown_game_ScriptHookV.log"), PLUGIN, IMAGES);
    assert.ok(unknown.unknownGame && !unknown.fatal && !unknown.registered);
    assert.deepEqual(/** @type {HookVersion} */ (unknown.version).legacy, { build: 573, revision: 1 });
});

test("each kind of Script Hook V's line, ours and another plug-in's", () => {
    /** @type {[string, keyof HookLog][]} */
    const rows = [
        ["[19:41:46] INIT: Registering script 'Tallowmark.asi' (0x00007FFB33042A20)", "registered"],
        ["[19:41:46] INIT: Registering additional script thread 'Tallowmark.asi' (0x00007FFB2F0E1C40)", "registered"],
        ["[19:43:03] CORE: Launching main() for 'Tallowmark.asi' (0x00007FFB33042A20), id 32", "launched"],
        ["[19:45:12] CORE: An exception occurred while executing 'Tallowmark.asi' (0x00007FFB33042A20), id 32", "crashed"],
        ["[19:50:08] UNINIT: Unregistering script 'Tallowmark.asi'", "unregistered"],
        ["[11:47:26] FATAL: Unknown game version", "unknownGame"],
        ["[11:47:26] FATAL: Can't find native 0x63606A61DE68898A", "fatal"],
        ["[19:41:46] INIT: Success, game version is VER_1_0_2699_16", "gameTag"],
    ];
    /** @type {(keyof HookLog)[]} */
    const flags = ["registered", "launched", "crashed", "unregistered", "unknownGame", "fatal", "gameTag"];
    for (const [line, flag] of rows) {
        const ours = parseHookLog([line], PLUGIN, IMAGES);
        for (const other of flags) assert.equal(Boolean(ours[other]), other === flag, `${line}: ${other}`);
        const theirs = parseHookLog([line.replace("Tallowmark.asi", "TrainerV.asi")], PLUGIN, IMAGES);
        const shared = /** @type {string[]} */ (["unknownGame", "fatal", "gameTag"]).includes(flag);
        assert.equal(Boolean(theirs[flag]), shared, `another plug-in's: ${line}`);
        // Without its time stamp the line is not Script Hook V's form.
        assert.equal(Boolean(parseHookLog([line.slice(11)], PLUGIN, IMAGES)[flag]), false, `no time: ${line}`);
    }
    const tag = parseHookLog(["[19:41:46] INIT: Success, game version is VER_1_0_2699_16"], PLUGIN, IMAGES).gameTag;
    assert.equal(tag && tag.build, 2699);
    assert.equal(parseHookLog(["[19:41:46] INIT: Success, game version is VER_UNKNOWN"], PLUGIN, IMAGES).gameTag, null);
    assert.equal(parseHookLog(["[11:47:26] FATAL: Can't find native 0x63606A61DE68898A"], PLUGIN, IMAGES).fatal,
        "FATAL: Can't find native 0x63606A61DE68898A");
    // Of several fatal lines, the first is the one that ended the game.
    /** @type {[string[], string][]} */
    const fatals = [
        [["[11:47:26] FATAL: Can't find native 0x63606A61DE68898A", "[11:47:27] FATAL: Script thread crashed"],
            "FATAL: Can't find native 0x63606A61DE68898A"],
        [["[11:47:26] FATAL: Unknown game version", "[11:47:27] FATAL: Script thread crashed",
            "[11:47:28] FATAL: Can't find native 0x63606A61DE68898A"], "FATAL: Script thread crashed"],
    ];
    for (const [lines, first] of fatals) assert.equal(parseHookLog(lines, PLUGIN, IMAGES).fatal, first, lines.join(" / "));
});

const LEGACY_FOLDER = "D:\\Grand Theft Auto V\\";
const ENHANCED_FOLDER = "C:\\Program Files\\Epic Games\\GTAVEnhanced\\";
/** Script Hook V's line for a texture, in its exact form. @type {(folder: string, path: string, id?: number) => string} */
const creating = (folder, path, id = 51) => `[05:23:55] CORE: Creating texture '${folder}${path}', id ${id}`;
const names = (/** @type {string[]} */ paths) => paths.map((path) => path.slice(path.lastIndexOf("/") + 1));

test("Script Hook V's texture lines: the plug-in's images by their paths' tails, one set per load", () => {
    const all = (/** @type {string} */ folder) => IMAGES.map((path, i) => creating(folder, path, 51 + i));
    /** @type {{name: string, lines: string[], sets: [string, string[]][]}[]} */
    const rows = [
        { name: "Legacy, all eleven", lines: all(LEGACY_FOLDER), sets: [[LEGACY_FOLDER, IMAGES]] },
        { name: "Enhanced, all eleven", lines: all(ENHANCED_FOLDER), sets: [[ENHANCED_FOLDER, IMAGES]] },
        { name: "ten, one refused", lines: all(LEGACY_FOLDER).filter((line) => !line.includes("battery-50.png")),
            sets: [[LEGACY_FOLDER, IMAGES.filter((path) => !path.endsWith("-50.png"))]] },
        { name: "two copies in two folders", lines: [...all(LEGACY_FOLDER), ...all(`${LEGACY_FOLDER}scripts\\`)],
            sets: [[LEGACY_FOLDER, IMAGES], [`${LEGACY_FOLDER}scripts\\`, IMAGES]] },
        { name: "two copies in one folder", lines: [...all(LEGACY_FOLDER), ...all(LEGACY_FOLDER)],
            sets: [[LEGACY_FOLDER, IMAGES], [LEGACY_FOLDER, IMAGES]] },
        { name: "the second load cut short", lines: [...all(LEGACY_FOLDER), ...all(LEGACY_FOLDER).slice(0, 3)],
            sets: [[LEGACY_FOLDER, IMAGES], [LEGACY_FOLDER, IMAGES.slice(0, 3)]] },
        // Windows matches names without regard to case.
        { name: "in other case", lines: [creating("d:\\gta v\\", "BATTERY_TEXTURES/Battery-05.PNG")],
            sets: [["d:\\gta v\\", IMAGES.slice(0, 1)]] },
        { name: "the folder is the working directory", lines: [creating("", IMAGES[0])], sets: [["", IMAGES.slice(0, 1)]] },
        // Not the plug-in's images, or not Script Hook V's form: skipped.
        { name: "another plug-in's images", lines: [creating(LEGACY_FOLDER, "menyoo/battery-05.png"),
            creating(`${LEGACY_FOLDER}my_`, IMAGES[0]), creating(LEGACY_FOLDER, `${IMAGES[0]}.bak`)], sets: [] },
        { name: "without its time stamp", lines: [creating(LEGACY_FOLDER, IMAGES[0]).slice(11)], sets: [] },
        { name: "without its id", lines: [`[05:23:55] CORE: Creating texture '${LEGACY_FOLDER}${IMAGES[0]}'`], sets: [] },
        { name: "another kind of line naming the image",
            lines: [`[05:23:55] CORE: Loading '${LEGACY_FOLDER}${IMAGES[0]}'`], sets: [] },
    ];
    for (const row of rows) {
        const log = parseHookLog(row.lines, PLUGIN, IMAGES);
        assert.deepEqual(log.textureSets, row.sets.map(([folder, paths]) => ({ folder, created: names(paths) })), row.name);
        assert.equal(log.notable.length, row.sets.flatMap(([, paths]) => paths).length, row.name);
        assert.equal(log.textureFatal, null, row.name);
    }
    // The fixture logs carry each edition's lines, in the folders the loader names.
    for (const [fixture, folder] of [["legacy_ScriptHookV.log", "C:\\Program Files\\Rockstar Games\\Grand Theft Auto V\\"],
        ["enhanced_ScriptHookV.log", "C:\\Users\\Marta Kowalska\\Games\\Grand Theft Auto V Enhanced\\"]]) {
        assert.deepEqual(parseHookLog(fixtureLines(fixture), PLUGIN, IMAGES).textureSets,
            [{ folder, created: names(IMAGES) }], fixture);
    }
});

test("a FATAL line that names one of the plug-in's images, whatever its wording", () => {
    const fifty = `${LEGACY_FOLDER}battery_textures/battery-50.png`;
    const rows = [
        [`[05:23:56] FATAL: directx texture creation failed ${fifty}`, "battery-50.png"],
        [`[05:23:56] FATAL: directx texture '${fifty}'`, "battery-50.png"],
        [`[05:23:56] FATAL: fatal error: directx texture creation failed ${ENHANCED_FOLDER}battery_textures/battery-100.png`,
            "battery-100.png"],
        [`[05:23:56] FATAL: can't load "${LEGACY_FOLDER.toUpperCase()}BATTERY_TEXTURES/BATTERY-05.PNG"`, "battery-05.png"],
    ];
    for (const [line, name] of rows) {
        const log = parseHookLog([line], PLUGIN, IMAGES);
        assert.deepEqual(log.textureFatal, { name, text: line.slice(11) }, line);
        assert.equal(log.fatal, null, line);
        assert.deepEqual(log.notable, [line], line);
    }
    // Not the plug-in's image, not a fatal line, or not Script Hook V's form: no texture fatal.
    for (const line of [`[05:23:56] FATAL: directx texture creation failed ${LEGACY_FOLDER}menyoo\\battery-50.png`,
        "[05:23:56] FATAL: directx texture", `[05:23:56] CORE: directx texture creation failed ${fifty}`,
        `FATAL: directx texture creation failed ${fifty}`]) {
        assert.equal(parseHookLog([line], PLUGIN, IMAGES).textureFatal, null, line);
    }
    assert.equal(parseHookLog(["[05:23:56] FATAL: directx texture"], PLUGIN, IMAGES).fatal, "FATAL: directx texture");
    // The first one counts.
    const two = parseHookLog([rows[0][0], rows[2][0]], PLUGIN, IMAGES);
    assert.equal(two.textureFatal && two.textureFatal.name, "battery-50.png");
});

test("a log is read in Windows' code page: a path's letters outside ASCII stay as they are", async () => {
    // "Jörg" and "Séverine": one byte for each letter in Windows-1252, which as UTF-8 reads as no letter.
    const folder = "C:\\Users\\J\xF6rg\\S\xE9verine GTA V\\";
    const line = `${creating(folder, IMAGES[0])}\r\n`;
    const bytes = Uint8Array.from(line, (c) => c.charCodeAt(0));
    const log = parseHookLog(await logLines(new Blob([bytes])), PLUGIN, IMAGES);
    assert.deepEqual(log.textureSets, [{ folder: "C:\\Users\\Jörg\\Séverine GTA V\\", created: ["battery-05.png"] }]);
});
