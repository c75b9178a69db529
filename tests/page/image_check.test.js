// The plug-in's image check as the page uses it, in Node: the engine's
// export on a file's size and its first and last bytes (as the folder check
// reads a player's image), and the plug-in's own check through the page's
// file system (it creates a texture only of an image that passes; the page's
// createTexture, tested with the engine's boundary, would end the engine on
// any other).
import { test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { join } from "node:path";

import { imageLoadable } from "../../setup_page/web/folder_check/io.js";
import { loadEngine, MODULE_FOLDER, releaseImage, releaseImageAt } from "./engine_world.js";
import { cut, cutAfterHeader, gif, jpeg, png } from "./fixtures/images.js";

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
const releaseImages = readdirSync(join(source, "release", "battery_textures")).filter((n) => n.endsWith(".png"));

const whole = png(100, 180);
// Each case: a file's bytes and whether the game can load it.
const CASES = [
    { name: "empty", bytes: new Uint8Array(0), loads: false },
    { name: "7 bytes", bytes: cut(whole, 7), loads: false },
    { name: "the signature, then a cut IHDR", bytes: cut(whole, 20), loads: false },
    { name: "cut after IHDR", bytes: cutAfterHeader(), loads: false },
    { name: "cut one byte short of its end", bytes: cut(whole, whole.length - 1), loads: false },
    { name: "a JPEG", bytes: jpeg(), loads: false },
    { name: "a GIF", bytes: gif(), loads: false },
    { name: "width 0", bytes: png(0, 180), loads: false },
    { name: "height 0", bytes: png(100, 0), loads: false },
    { name: "width 0xFFFFFFFF", bytes: png(0xFFFFFFFF, 180), loads: false },
    { name: "width 8193", bytes: png(8193, 180), loads: false },
    { name: "height 8193", bytes: png(100, 8193), loads: false },
    { name: "20000 x 20000", bytes: png(20000, 20000), loads: false },
    { name: "8192 x 8192", bytes: png(8192, 8192), loads: true },
    { name: "1 x 1", bytes: png(1, 1), loads: true },
    { name: "100 x 180", bytes: whole, loads: true },
    ...releaseImages.map((name) => ({ name: `the release's ${name}`, bytes: releaseImage(name), loads: true })),
];

test("the release ships the eleven images the tables name", () => {
    const { tables } = loadEngine(null);
    assert.deepEqual(releaseImages.sort(), tables.images.map((i) => i.path.slice(i.path.lastIndexOf("/") + 1)).sort());
});

test("the folder check judges a file by the engine's export on its size, head and tail", async (t) => {
    const { plugin, tables } = loadEngine(null);
    const check = { ...tables.imageCheck, loadable: plugin.imageLoadable };
    for (const { name, bytes, loads } of CASES) {
        await t.test(name, async () => assert.equal(await imageLoadable(new Blob([bytes]), check), loads));
    }
});

const BATTERY_50 = `${MODULE_FOLDER}battery_textures/battery-50.png`;

test("the plug-in creates a texture of an image only when it loads, and the game goes on either way", async (t) => {
    // battery-50.png is the case's file (null: none), the others the release's; at 42 % the 50 image is drawn.
    for (const { name, bytes, loads } of [...CASES, { name: "missing", bytes: null, loads: false }]) {
        await t.test(name, () => {
            const { plugin } = loadEngine(null, { percent: 42,
                images: (path) => (path === BATTERY_50 ? bytes : releaseImageAt(path)) });
            assert.equal(plugin.stopped(), null);
            const drawn = plugin.probe();
            assert.equal(drawn && drawn.path, loads ? BATTERY_50 : null);
        });
    }
});

test("with the release's images the page draws each charge's image, as the game does", async (t) => {
    const image = (/** @type {string} */ name) => `${MODULE_FOLDER}battery_textures/battery-${name}.png`;
    /** @type {[number, string][]} */
    const rows = [[1, "05"], [5, "05"], [6, "10"], [41, "50"], [50, "50"], [51, "60"], [99, "100"], [100, "100"],
        [255, "100"]];
    for (const [percent, name] of rows) {
        await t.test(`${percent} %`, () => {
            const { plugin } = loadEngine(null, { percent });
            assert.equal(plugin.stopped(), null);
            assert.equal(plugin.probe()?.path, image(name));
        });
    }
});
