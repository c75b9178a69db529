// The layout's arithmetic, over the game's own screen rule from the engine:
// fitting every common screen, tidy fractions, the 5:9 shape, drags and
// arrow keys.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import {
    COMMON_SIZES, commonSizesOff, draggedValues, fitPosition, hasShape, offScreen, shapeKept, steppedValues, tidyFraction,
} from "../../setup_page/web/rules/layout.js";
import { encode, loadEngine } from "./engine_world.js";

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
const sample = new Uint8Array(readFileSync(join(source, "release/Tallowmark.xml")));

/** The probe draw for `file` and the game's screen rule at any size. @param {Uint8Array} file */
function layoutOf(file) {
    const { plugin } = loadEngine(file);
    const probe = plugin.probe();
    assert.ok(probe, "the plug-in draws with the key held");
    /** @type {import("../../setup_page/web/rules/layout.js").BoxAt} */
    const boxAt = (request, width, height) => plugin.screenBox(request, width, height, Math.fround(width / height));
    return { plugin, probe, boxAt };
}

const settingsFile = (/** @type {Record<string, string>} */ values) => encode("<SETTINGS>" +
    Object.entries(values).map(([name, value]) => `<${name}>${value}</${name}>`).join("") + "</SETTINGS>");

/** Decimals in the shortest text that reads back as the same float32. @param {number} value */
function decimals(value) {
    for (let digits = 1; digits <= 9; digits++) {
        const text = value.toPrecision(digits);
        if (Math.fround(Number(text)) === value) return (String(Number(text)).split(".")[1] || "").length;
    }
    return Infinity;
}

test("fit on every screen moves the position as little as needed, with four decimals", () => {
    const { probe, boxAt } = layoutOf(settingsFile({ SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.95", POS_Y: "0.08" }));
    assert.ok(commonSizesOff(probe, boxAt).length > 0, "the old sample lies partly off some common screen");
    const fitted = fitPosition(probe, COMMON_SIZES, boxAt);
    assert.ok(fitted);
    const moved = { ...probe, ...fitted };
    assert.deepEqual(commonSizesOff(moved, boxAt), []);
    assert.equal(fitted.posX, probe.posX, "POS_X already fits every screen and stays");
    assert.ok(fitted.posY > probe.posY && fitted.posY <= Math.fround(0.1601), `POS_Y moved to ${fitted.posY}`);
    assert.ok(decimals(fitted.posY) <= 4, String(fitted.posY));
    // A thousandth less would leave a screen on which it does not fit.
    const less = { ...probe, posY: Math.fround(fitted.posY - 1e-3) };
    assert.notDeepEqual(commonSizesOff(less, boxAt), []);
});

test("fit leaves a position that fits alone, and refuses an image too large for every screen", () => {
    const fitting = layoutOf(sample);
    assert.deepEqual(commonSizesOff(fitting.probe, fitting.boxAt), [], "the shipped sample lies on every common screen");
    const fitted = fitPosition(fitting.probe, COMMON_SIZES, fitting.boxAt);
    assert.deepEqual(fitted, { posX: fitting.probe.posX, posY: fitting.probe.posY });
    const huge = layoutOf(settingsFile({ SIZE_X: "1.5", SIZE_Y: "0.5", POS_X: "0.5", POS_Y: "0.5" }));
    assert.equal(fitPosition(huge.probe, COMMON_SIZES, huge.boxAt), null);
});

test("off the screen means by more than half a pixel", () => {
    const cases = [
        [{ left: -0.4, top: 0, width: 10, height: 10 }, false],
        [{ left: -0.6, top: 0, width: 10, height: 10 }, true],
        [{ left: 1910.4, top: 0, width: 10, height: 10 }, false],
        [{ left: 1910.6, top: 0, width: 10, height: 10 }, true],
        [{ left: 0, top: 1070.6, width: 10, height: 10 }, true],
    ];
    for (const [box, off] of cases) assert.equal(offScreen(/** @type {any} */ (box), 1920, 1080), off, JSON.stringify(box));
});

test("a tidy fraction has at most four decimals, lies within a ten-thousandth and lands on the same pixel", () => {
    // Plain rounding to four decimals would move 0.99999 and 1/3 onto the next or previous pixel.
    for (const value of [0.123456, 0.95, 0.5000001, 0.00018, 0.99999, 1 / 3, 0.76322085].map(Math.fround)) {
        for (const pixels of [1920, 2160, 3840]) {
            const tidy = tidyFraction(value, pixels);
            const where = `${value} on ${pixels} -> ${tidy}`;
            assert.equal(Math.floor(tidy * pixels), Math.floor(value * pixels), where);
            assert.ok(decimals(tidy) <= 4, where);
            // The four-decimal neighbours below and above the value, give or take single precision.
            assert.ok(Math.abs(tidy - value) <= 1.0001e-4, where);
        }
    }
});

test("the 5:9 shape: SIZE_Y is 9/5 of SIZE_X and back, in single precision", () => {
    assert.equal(shapeKept("sizeX", Math.fround(0.05)), Math.fround(0.09));
    assert.equal(shapeKept("sizeY", Math.fround(0.09)), Math.fround(0.05));
    const { plugin, boxAt } = layoutOf(settingsFile({ SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.5", POS_Y: "0.5" }));
    const probe = /** @type {NonNullable<ReturnType<typeof plugin.probe>>} */ (plugin.probe());
    // The shape holds on every screen, as the game scales SIZE_Y by the aspect ratio.
    for (const [w, h] of COMMON_SIZES) {
        const box = boxAt(probe, w, h);
        assert.ok(Math.abs(box.height / box.width - 9 / 5) < 1e-3, `${w}x${h}: ${box.width}x${box.height}`);
    }
});

test("a file has the 5:9 shape when its sizes keep it to four decimals", () => {
    /** @type {[number, number, boolean][]} */
    const rows = [
        [0.05, 0.09, true], [0.0513, 0.0923, true], [0.06, 0.108, true], [0.05, 0.05, false], [0.06, 0.1, false],
        [0.05, 0.0902, false], [0, 0, false], [-0.05, -0.09, false],
    ];
    for (const [sizeX, sizeY, kept] of rows) {
        assert.equal(hasShape(Math.fround(sizeX), Math.fround(sizeY)), kept, `${sizeX}, ${sizeY}`);
    }
});

test("a drag moves the centre by the same fraction of the screen, the corner resizes", () => {
    const start = { showIndicatorKey: 0x72, sizeX: Math.fround(0.05), sizeY: Math.fround(0.09),
                    posX: Math.fround(0.5), posY: Math.fround(0.5) };
    const box = { left: 912, top: 405, width: 96, height: 172.8 };
    const screen = { width: 1920, height: 1080 };
    const moved = draggedValues({ start, box, resize: false }, 192, -108, screen, true);
    assert.deepEqual(moved, { posX: Math.fround(0.6), posY: Math.fround(0.4) });
    const grown = draggedValues({ start, box, resize: true }, 48, 0, screen, true);
    assert.equal(grown.sizeX, Math.fround(0.1));
    assert.equal(grown.sizeY, Math.fround(0.18));
    const free = draggedValues({ start, box, resize: true }, 0, 86.4, screen, false);
    assert.equal(free.sizeX, start.sizeX);
    assert.equal(free.sizeY, Math.fround(0.18));
});

test("arrow keys move by a pixel of 1920x1080, Ctrl+arrows resize, each value with four decimals", () => {
    const s = { showIndicatorKey: 0x72, sizeX: Math.fround(0.05), sizeY: Math.fround(0.09),
                posX: Math.fround(0.95), posY: Math.fround(0.08) };
    /** @param {number} value @param {number} pixels */
    const pixel = (value, pixels) => Math.floor(value * pixels);
    const right = steppedValues(s, [1, 0], 1, false, true);
    assert.equal(pixel(/** @type {number} */ (right.posX), 1920), pixel(s.posX + 1 / 1920, 1920));
    assert.equal(right.posY, s.posY);
    const up = steppedValues(s, [0, -1], 10, false, true);
    assert.equal(pixel(/** @type {number} */ (up.posY), 1080), pixel(s.posY - 10 / 1080, 1080));
    const wider = steppedValues(s, [1, 0], 1, true, true);
    assert.equal(pixel(/** @type {number} */ (wider.sizeX), 1920), pixel(s.sizeX + 1 / 1920, 1920));
    assert.equal(wider.sizeY, shapeKept("sizeX", /** @type {number} */ (wider.sizeX)));
    const taller = steppedValues(s, [0, -1], 1, true, false);
    assert.deepEqual(Object.keys(taller), ["sizeY"]);
    // A pixel of height is 1/1920 of SIZE_Y too: the game scales SIZE_Y by the aspect ratio.
    assert.equal(pixel(/** @type {number} */ (taller.sizeY), 1920), pixel(s.sizeY, 1920) + 1);
    assert.notEqual(pixel(/** @type {number} */ (taller.sizeY), 1080), pixel(s.sizeY + 1 / 1080, 1080));
    // Keeping the shape, SIZE_X follows as 5/9 of SIZE_Y, both ways.
    for (const [step, n] of /** @type {[[number, number], number][]} */ ([[[0, -1], 1], [[0, 1], 10]])) {
        const kept = steppedValues(s, step, n, true, true);
        const sizeY = /** @type {number} */ (kept.sizeY);
        assert.equal(pixel(sizeY, 1920), pixel(s.sizeY, 1920) - n * step[1]);
        assert.equal(kept.sizeX, shapeKept("sizeY", sizeY));
        assert.ok(Math.abs(/** @type {number} */ (kept.sizeX) - sizeY * 5 / 9) <= 1e-4, `${kept.sizeX} for ${sizeY}`);
    }
    for (const values of [right, up, wider, taller]) {
        for (const value of Object.values(values)) assert.ok(decimals(/** @type {number} */ (value)) <= 4, String(value));
    }
    // Many steps add up to as many pixels, never stall on the rounding.
    let at = s;
    for (let i = 0; i < 40; i++) at = { ...at, ...steppedValues(at, [-1, 0], 1, false, true) };
    assert.equal(pixel(at.posX, 1920), pixel(s.posX, 1920) - 40);
});

test("computed values keep four decimals: the shape kept, and a fit", () => {
    const sizes = [0.0513, 0.0777, 0.1234, 0.0421];
    for (const size of sizes.map(Math.fround)) {
        assert.ok(decimals(shapeKept("sizeX", size)) <= 4, `${size} -> ${shapeKept("sizeX", size)}`);
        assert.ok(decimals(shapeKept("sizeY", size)) <= 4, `${size} -> ${shapeKept("sizeY", size)}`);
    }
    // Each size in another corner, off the screen both ways, so that the fit computes both values.
    const corners = [["0.999", "0.001"], ["0.0013", "0.9987"], ["0.99876", "0.99912"], ["0.0007", "0.0003"]];
    for (const [i, [posX, posY]] of corners.entries()) {
        const sizeX = /** @type {number} */ (sizes[i]);
        const { probe, boxAt } = layoutOf(settingsFile({ SIZE_X: String(sizeX),
            SIZE_Y: String(shapeKept("sizeX", Math.fround(sizeX))), POS_X: posX, POS_Y: posY }));
        const fitted = fitPosition(probe, COMMON_SIZES, boxAt);
        assert.ok(fitted, `${sizeX} at ${posX}, ${posY}`);
        const where = `${sizeX} at ${posX}, ${posY} -> ${fitted.posX}, ${fitted.posY}`;
        assert.notEqual(fitted.posX, probe.posX, where);
        assert.notEqual(fitted.posY, probe.posY, where);
        assert.ok(decimals(fitted.posX) <= 4 && decimals(fitted.posY) <= 4, where);
        assert.deepEqual(commonSizesOff({ ...probe, ...fitted }, boxAt), [], where);
    }
});
