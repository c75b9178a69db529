// The page's engine in Node: its reader gives exactly what the plug-in's
// native reader gives, its file writer writes files that the native reader
// reads back as the same values, its boundary is what the page declares, and
// the page's side of it answers as the real host does.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { HostExit, readFileAside } from "../../setup_page/web/engine_host.js";
import { answeredWasiCalls, WASI, wasiImports } from "../../setup_page/web/engine/imports.js";
import { memoryAccess } from "../../setup_page/web/engine/memory.js";
import { encode, engineBytes, loadEngine, MODULE_FOLDER, releaseImageAt } from "./engine_world.js";
import { cutAfterHeader, jpeg } from "./fixtures/images.js";

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
const readSettings = process.env.TALLOWMARK_READ_SETTINGS;

/** What the native reader stores for a settings file's bytes, floats as their bits. @param {Uint8Array} bytes */
function nativeRead(bytes) {
    if (!readSettings) throw new Error("TALLOWMARK_READ_SETTINGS names the native reader");
    const folder = mkdtempSync(join(tmpdir(), "tallowmark-"));
    try {
        writeFileSync(join(folder, "Tallowmark.xml"), bytes);
        return JSON.parse(execFileSync(readSettings, { cwd: folder, encoding: "utf8" }));
    } finally {
        rmSync(folder, { recursive: true });
    }
}

/**
 * The engine's values in the native reader's form.
 * @param {import("../../setup_page/engine/engine").Settings | Record<string, number>} values
 */
function asBits(values) {
    const bits = (/** @type {number} */ f) => {
        const view = new DataView(new ArrayBuffer(4));
        view.setFloat32(0, f);
        return view.getUint32(0).toString(16).padStart(8, "0");
    };
    return Object.fromEntries(Object.entries(values).map(([name, value]) =>
        [name, name === "showIndicatorKey" ? value : bits(value)]));
}

const settingsWith = (/** @type {string} */ inner) => `<SETTINGS>${inner}</SETTINGS>`;

// The fuzzer's seeds, the sample, and files that each take the reader down
// another path.
const fixtures = [
    ...readdirSync(join(source, "tests/fuzz/corpus/settings")).map((name) => ({
        name, bytes: new Uint8Array(readFileSync(join(source, "tests/fuzz/corpus/settings", name))),
    })),
    { name: "the sample", bytes: new Uint8Array(readFileSync(join(source, "release/Tallowmark.xml"))) },
    ...[
        settingsWith("<SHOW_INDICATOR_KEY>010</SHOW_INDICATOR_KEY><SIZE_X>0,05</SIZE_X>"),
        settingsWith("<SHOW_INDICATOR_KEY>0X7b</SHOW_INDICATOR_KEY><POS_X><!-- c -->0.5</POS_X>"),
        // Rounding at a float's halfway point, the smallest double, below the
        // smallest float, and a negative zero.
        settingsWith("<SIZE_X>1.00000005960464477539062501</SIZE_X><SIZE_Y>4.9e-324</SIZE_Y>" +
            "<POS_X>1e-50</POS_X><POS_Y>-0</POS_Y>"),
        settingsWith("<SIZE_X>1e999</SIZE_X><SIZE_Y>1e-400</SIZE_Y><POS_X>.25e1</POS_X><POS_Y>  7px</POS_Y>"),
        settingsWith("<SHOW_INDICATOR_KEY>-2147483648</SHOW_INDICATOR_KEY><SIZE_X><![CDATA[0.3]]></SIZE_X>"),
        settingsWith("<SHOW_INDICATOR_KEY>2147483648</SHOW_INDICATOR_KEY><SIZE_X>&#48;.25</SIZE_X>"),
        settingsWith("<SIZE_X>0.05</SIZE_X><POS_X>0.9</POS_X>") + "<broken",
        // Broken before the settings begin.
        "<a><b></a>" + settingsWith("<SIZE_X>0.05</SIZE_X>"),
        "\ufeff<?xml version=\"1.0\"?>" + settingsWith("<POS_Y>0.123456789</POS_Y>"),
        "",
    ].map((text) => ({ name: text.slice(0, 50), bytes: encode(text) })),
];

test("the engine's reader stores exactly what the native reader stores", async (t) => {
    for (const { name, bytes } of fixtures) {
        await t.test(name, () => {
            const { plugin } = loadEngine(bytes);
            assert.deepEqual(asBits(plugin.settings()), nativeRead(bytes));
        });
    }
});

test("the reader run again, with its report from the same reading, stores what the native reader stores", async (t) => {
    for (const { name, bytes } of fixtures) {
        await t.test(name, () => {
            const { plugin, world } = loadEngine(encode(settingsWith("<SHOW_INDICATOR_KEY>9</SHOW_INDICATOR_KEY>")));
            world.current = bytes;
            plugin.readAgain();
            assert.deepEqual(asBits(plugin.settings()), nativeRead(bytes));
            // The report a fresh load of the same file gives, which reads it on its own.
            assert.deepEqual(plugin.report(), loadEngine(bytes).plugin.report());
        });
    }
});

test("the engine's report gives each way a value fails its reason", async (t) => {
    /** @type {[string, string, string][]} */
    const rows = [
        // [the file, the setting, the reason's code]
        [settingsWith("<SIZE_X>0.05</SIZE_X>"), "POS_X", "no-element"],
        ["<CONFIG/>", "SIZE_X", "no-settings"],
        [settingsWith("<POS_X><!-- right -->0.95</POS_X>"), "POS_X", "comment-first"],
        [settingsWith("<POS_X><B/>0.95</POS_X>"), "POS_X", "element-first"],
        [settingsWith("<POS_X>right</POS_X>"), "POS_X", "no-digits"],
        [settingsWith("<SIZE_X>0,05</SIZE_X>"), "SIZE_X", "decimal-comma"],
        [settingsWith("<SIZE_Y>1e999</SIZE_Y>"), "SIZE_Y", "out-of-range"],
        [settingsWith("<SHOW_INDICATOR_KEY>010</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", "octal"],
        [settingsWith("<SHOW_INDICATOR_KEY>0xFF</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", "no-such-key"],
    ];
    for (const [text, name, code] of rows) {
        await t.test(`${name} ${code}`, () => {
            const entry = loadEngine(encode(text)).plugin.report().settings.find((e) => e.name === name);
            assert.ok(entry, `no ${name} in the report`);
            assert.ok(entry.reasons.some((r) => r.code === code), `${name}: ${entry.reasons.map((r) => r.code).join()}`);
        });
    }
});

test("a file read aside answers as a load of it does, and leaves the running load as it was", async (t) => {
    const inUse = encode(settingsWith("<SHOW_INDICATOR_KEY>9</SHOW_INDICATOR_KEY><SIZE_X>0.5</SIZE_X>"));
    const { plugin } = loadEngine(inUse);
    const before = { settings: plugin.settings(), report: plugin.report(), draw: plugin.probe() };
    for (const { name, bytes } of [...fixtures, { name: "no file", bytes: null }]) {
        await t.test(name, () => {
            const aside = readFileAside(bytes);
            const fresh = loadEngine(bytes).plugin;
            assert.deepEqual(aside.settings(), fresh.settings());
            assert.deepEqual(aside.report(), fresh.report());
            assert.deepEqual({ settings: plugin.settings(), report: plugin.report(), draw: plugin.probe() }, before);
        });
    }
});

test("a file the engine writes reads back natively as the values it was written from", async (t) => {
    const cases = [
        { showIndicatorKey: 0x72, sizeX: 0.05, sizeY: 0.09, posX: 0.95, posY: 0.08 },
        { showIndicatorKey: 0x42, sizeX: Math.fround(1 / 3), sizeY: 1e-7, posX: -0.25, posY: 1.5 },
        // A code that names no key, and the extremes of the key's range.
        { showIndicatorKey: 0xFF, sizeX: 0, sizeY: 0, posX: 0, posY: 0 },
        { showIndicatorKey: -2147483648, sizeX: 3.4028234663852886e38, sizeY: 1.401298464324817e-45, posX: 1, posY: 1 },
        { showIndicatorKey: 0x4B, sizeX: Math.fround(0.123456789), sizeY: Math.fround(1 / 3), posX: 0.7071, posY: 1e-3 },
    ];
    for (const values of cases) {
        await t.test(JSON.stringify(values), () => {
            const { plugin } = loadEngine(null);
            const text = plugin.fileText(values);
            const stored = Object.fromEntries(Object.entries(values).map(([k, v]) =>
                [k, k === "showIndicatorKey" ? v : Math.fround(v)]));
            assert.deepEqual(nativeRead(encode(text)), asBits(stored));
            // The key is named beside its code, or said to be no key.
            const name = plugin.keyName(values.showIndicatorKey);
            assert.ok(text.includes(name ? `<!-- ${name} -->` : "<!-- not a key"), text);
        });
    }
    assert.equal(loadEngine(null).plugin.keyName(0x4B), "K");
});

test("the saved file begins with the sample's own head", () => {
    const sample = readFileSync(join(source, "release/Tallowmark.xml"), "utf8");
    const { plugin } = loadEngine(null);
    const text = plugin.fileText({ showIndicatorKey: 0x72, sizeX: 0.05, sizeY: 0.09, posX: 0.95, posY: 0.08 });
    const head = sample.slice(0, sample.indexOf("<SETTINGS>"));
    assert.ok(head.includes("<!--"), "the sample has a comment to share");
    assert.equal(text.slice(0, head.length), head);
});

test("the tables name every setting once, in the report's order, at places that hold its value", () => {
    const { tables } = loadEngine(null);
    // Each element the table names, written with a value of its own: the
    // value is the one the native reader stores in the member it pairs it with.
    const written = encode(settingsWith(tables.settings.map((s, i) => `<${s.element}>${i + 1}</${s.element}>`).join("")));
    const { plugin } = loadEngine(written);
    const values = plugin.settings();
    assert.deepEqual(Object.keys(values).sort(), tables.settings.map((s) => s.member).sort());
    for (const [i, s] of tables.settings.entries()) assert.equal(values[s.member], i + 1, s.element);
    assert.deepEqual(asBits(values), nativeRead(written));
    assert.deepEqual(plugin.report().settings.map((e) => e.name), tables.settings.map((s) => s.element));
    assert.equal(new Set(tables.settings.map((s) => s.offset)).size, tables.settings.length);
});

test("the file names the tables give are the ones the release ships and its install steps name", () => {
    const { tables } = loadEngine(null);
    const install = readFileSync(join(source, "release/INSTALL.txt"), "utf8");
    for (const name of [tables.pluginFileName, tables.settingsFileName]) assert.ok(install.includes(`Copy ${name}`), name);
    // The sample the release ships under that name holds each setting.
    const sample = readFileSync(join(source, "release", tables.settingsFileName), "utf8");
    for (const { element } of tables.settings) assert.ok(sample.includes(`<${element}>`), element);
});

test("the key table, the images and the key names agree", () => {
    const { plugin, tables } = loadEngine(null);
    const paths = tables.images.map((image) => image.path);
    // Each image is named after the top of its charges, emptiest first.
    assert.deepEqual(tables.images.map((image) => `battery_textures/battery-${String(image.percent).padStart(2, "0")}.png`),
        paths);
    const percents = tables.images.map((image) => image.percent);
    assert.ok(percents.every((percent, i) => i === 0 || percent > percents[i - 1]), percents.join());
    for (const key of tables.keys) assert.equal(plugin.keyName(key.code), key.name);
    assert.equal(plugin.keyName(0), "");
    const byBrowserCode = new Map(tables.keys.flatMap((k) => k.browserCodes.map((c) => [c, k.code])));
    assert.equal(byBrowserCode.get("F3"), 0x72);
});

test("the engine's boundary, both sides, is the one engine.d.ts declares and imports.txt lists", () => {
    const module = new WebAssembly.Module(engineBytes);
    const declarations = readFileSync(join(source, "setup_page/engine/engine.d.ts"), "utf8");
    /** @param {string} name */
    const members = (name) => {
        const at = declarations.search(new RegExp(`export interface ${name}( extends \\w+)? \\{`));
        assert.ok(at >= 0, `engine.d.ts declares ${name}`);
        const body = declarations.slice(at);
        return [...body.slice(0, body.indexOf("\n}")).matchAll(/^ {4}(\w+)[(:]/gm)].map((m) => m[1]).sort();
    };
    assert.deepEqual(WebAssembly.Module.exports(module).map((e) => e.name).sort(), members("EngineExports"));
    const envImports = WebAssembly.Module.imports(module).filter((i) => i.module === "env").map((i) => i.name).sort();
    assert.deepEqual(envImports, members("EngineImports"));
    const listed = readFileSync(join(source, "host/browser/imports.txt"), "utf8").split("\n").filter(Boolean).sort();
    assert.deepEqual(envImports, listed);
    // The page's side: a load answers what EngineLoad and the queries it extends declare, and no more.
    const { plugin } = loadEngine(null);
    assert.deepEqual(Object.keys(plugin).sort(), [...members("EngineLoad"), ...members("EngineQueries")].sort());
});

test("the host answers each WASI call the module makes, and throws on any other", () => {
    const module = new WebAssembly.Module(engineBytes);
    const wasiCalls = WebAssembly.Module.imports(module).filter((i) => i.module === "wasi_snapshot_preview1")
        .map((i) => i.name).sort();
    assert.deepEqual(wasiCalls, [...answeredWasiCalls].sort());
    const calls = wasiImports(memoryAccess(() => new WebAssembly.Memory({ initial: 1 })), {
        settingsFileName: () => "Tallowmark.xml", file: () => null, image: () => null,
    });
    assert.throws(() => /** @type {Function} */ (calls["sock_accept"])(3, 0, 0), /WASI call sock_accept/);
});

test("the host's WASI file system holds the settings file and the images, read and sought as a C library does", () => {
    const memory = new WebAssembly.Memory({ initial: 1 });
    const view = () => new DataView(memory.buffer);
    const bytes = () => new Uint8Array(memory.buffer);
    const settings = encode("<SETTINGS/>"), image = encode("an image");
    const wasi = /** @type {Record<string, (...args: any[]) => number>} */ (wasiImports(memoryAccess(() => memory), {
        settingsFileName: () => "Tallowmark.xml", file: () => settings,
        image: (path) => (path === "C:\\Games\\battery.png" ? image : null),
    }));
    const call = (/** @type {string} */ name, /** @type {any[]} */ ...args) => /** @type {Function} */ (wasi[name])(...args);
    /** Opens `name` in the pre-opened directory: the fd, or the error. @param {string} name */
    const open = (name) => {
        const path = encode(name);
        bytes().set(path, 1000);
        const result = call("path_open", 3, 0, 1000, path.length, 0, 0n, 0n, 0, 2000);
        return result === WASI.success ? view().getUint32(2000, true) : -result;
    };
    // One pre-opened directory, fd 3, named ".".
    assert.equal(call("fd_prestat_get", 3, 100), WASI.success);
    assert.equal(view().getUint32(104, true), 1);
    assert.equal(call("fd_prestat_dir_name", 3, 200, 1), WASI.success);
    assert.equal(bytes()[200], 0x2E);
    assert.equal(call("fd_prestat_get", 4, 100), WASI.badf);
    assert.equal(open("missing.xml"), -WASI.noent);
    // A Windows path is one name, its backslashes no separators.
    const imageFd = open("C:\\Games\\battery.png");
    assert.ok(imageFd > 3);
    assert.equal(call("fd_close", imageFd), WASI.success);
    assert.equal(call("fd_close", imageFd), WASI.badf);
    const fd = open("Tallowmark.xml");
    // Two reads into two buffers of 4 and 100 bytes.
    view().setUint32(300, 400, true), view().setUint32(304, 4, true);
    view().setUint32(308, 500, true), view().setUint32(312, 100, true);
    assert.equal(call("fd_read", fd, 300, 2, 320), WASI.success);
    assert.equal(view().getUint32(320, true), settings.length);
    assert.deepEqual(bytes().slice(400, 404), settings.slice(0, 4));
    assert.deepEqual(bytes().slice(500, 500 + settings.length - 4), settings.slice(4));
    // Sought back from the end, and before the start refused.
    assert.equal(call("fd_seek", fd, -3n, 2, 600), WASI.success);
    assert.equal(view().getBigUint64(600, true), BigInt(settings.length - 3));
    assert.equal(call("fd_seek", fd, -100n, 1, 600), WASI.inval);
    assert.equal(call("fd_read", 99, 300, 1, 320), WASI.badf);
    assert.equal(call("fd_fdstat_get", fd, 700), WASI.success);
    assert.equal(bytes()[700], 4);  // a regular file
    assert.equal(call("fd_fdstat_get", 99, 700), WASI.badf);
    assert.throws(() => call("proc_exit", 3), /exited \(3\)/);
});

test("the page's createTexture ends the engine with the real host's message on an image it cannot load", async (t) => {
    // The file passes the plug-in's check and is then taken away or replaced
    // before the host loads it (an antivirus's quarantine does that).
    const BATTERY_05 = `${MODULE_FOLDER}battery_textures/battery-05.png`;
    /** @type {[string, Uint8Array | null][]} */
    const rows = [["removed", null], ["replaced by a JPEG", jpeg()], ["cut short", cutAfterHeader()]];
    for (const [name, afterCheck] of rows) {
        await t.test(name, () => {
            let reads = 0;
            const { plugin } = loadEngine(null, { images: (path) => (path === BATTERY_05 && reads++ > 0 ? afterCheck :
                releaseImageAt(path)) });
            const stopped = plugin.stopped();
            assert.ok(stopped instanceof HostExit, String(stopped));
            assert.equal(stopped.message, `fatal error: directx texture creation failed ${BATTERY_05}`);
            assert.equal(plugin.runFrame(), false);
        });
    }
});
