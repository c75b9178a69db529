// The parsers of the host's two logs, on lines in the forms the ASI loader
// and Script Hook V write; a line of another form is skipped.

import { test } from "node:test";
import assert from "node:assert/strict";
import { parseLoaderLog, parseHookLog, parseHookVersion, hookVersionFromFile }
    from "../../setup_page/web/folder/logs.js";
import { fixtureLines, PLUGIN } from "./fixtures/folder/layout.js";

test("the loader's log: its edition, the plug-in's outcome and the lines that name it", () => {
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

test("only the plug-in's own outcome line decides, in the loader's exact forms", () => {
    const start = (file) => `ASI: Loading "C:\\Games\\Grand Theft Auto V\\${file}"`;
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
    const rows = [
        ["1.0.3258.0", { legacy: { build: 3258, revision: 0 }, enhanced: null }],
        ["1.0.573.1a", { legacy: { build: 573, revision: 1 }, enhanced: null }],
        ["3586.0/889.22", { legacy: { build: 3586, revision: 0 }, enhanced: { build: 889, revision: 22 } }],
        ["1.0.573", null], ["3586.0", null], ["2.0.1.0", null], ["1.0.573.1ab", null],
    ];
    for (const [text, expected] of rows) {
        const parsed = parseHookVersion(text);
        assert.deepEqual(parsed && { legacy: parsed.legacy, enhanced: parsed.enhanced }, expected, text);
        const header = parseHookLog([`// GTA V SCRIPT HOOK (build Aug 13 2025, v${text})`], PLUGIN);
        assert.deepEqual(header.version, parsed, text);
    }
    const files = [
        [[1, 0, 3258, 0], "v1.0.3258.0"], [[3586, 0, 889, 22], "v3586.0/889.22"],
        [[2, 1, 0, 0], null], [[1, 0, 0, 1], null], [[3586, 0, 1, 0], null],
    ];
    for (const [number, text] of files) {
        const version = hookVersionFromFile(number);
        assert.equal(version && version.text, text, number.join("."));
    }
});

test("Script Hook V's log: the game version, the plug-in's script and the fatal lines", () => {
    const legacy = parseHookLog(fixtureLines("legacy_ScriptHookV.log"), PLUGIN);
    assert.deepEqual(legacy.gameTag, { edition: "legacy", build: 3258, revision: 0, text: "VER_1_0_3258_0_STEAM" });
    assert.deepEqual([legacy.registered, legacy.launched, legacy.crashed, legacy.unregistered, legacy.unknownGame],
        [true, true, false, true, false]);
    // Another plug-in's exception is a notable line, not the plug-in's crash.
    assert.ok(legacy.notable.some((line) => line.includes("An exception occurred while executing 'TrainerV.asi'")));

    const enhanced = parseHookLog(fixtureLines("enhanced_ScriptHookV.log"), PLUGIN);
    assert.deepEqual(enhanced.gameTag, { edition: "enhanced", build: 889, revision: 22, text: "VER_EN_1_0_889_22" });
    assert.equal(enhanced.version.text, "v3586.0/889.22");
    assert.ok(enhanced.launched && !enhanced.unregistered);

    const crashed = parseHookLog(fixtureLines("crashed_ScriptHookV.log"), PLUGIN);
    assert.ok(crashed.crashed && crashed.launched);

    const unknown = parseHookLog(fixtureLines("unknown_game_ScriptHookV.log"), PLUGIN);
    assert.ok(unknown.unknownGame && !unknown.fatal && !unknown.registered);
    assert.deepEqual(unknown.version.legacy, { build: 573, revision: 1 });
});

test("each kind of Script Hook V's line, ours and another plug-in's", () => {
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
    const flags = ["registered", "launched", "crashed", "unregistered", "unknownGame", "fatal", "gameTag"];
    for (const [line, flag] of rows) {
        const ours = parseHookLog([line], PLUGIN);
        for (const other of flags) assert.equal(Boolean(ours[other]), other === flag, `${line}: ${other}`);
        const theirs = parseHookLog([line.replace("Tallowmark.asi", "TrainerV.asi")], PLUGIN);
        const shared = ["unknownGame", "fatal", "gameTag"].includes(flag);
        assert.equal(Boolean(theirs[flag]), shared, `another plug-in's: ${line}`);
        // Without its time stamp the line is not Script Hook V's form.
        assert.equal(Boolean(parseHookLog([line.slice(11)], PLUGIN)[flag]), false, `no time: ${line}`);
    }
    assert.equal(parseHookLog(["[19:41:46] INIT: Success, game version is VER_1_0_2699_16"], PLUGIN).gameTag.build, 2699);
    assert.equal(parseHookLog(["[19:41:46] INIT: Success, game version is VER_UNKNOWN"], PLUGIN).gameTag, null);
    assert.equal(parseHookLog(["[11:47:26] FATAL: Can't find native 0x63606A61DE68898A"], PLUGIN).fatal,
        "FATAL: Can't find native 0x63606A61DE68898A");
});
