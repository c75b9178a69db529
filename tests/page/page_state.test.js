// The page's state under Node: the plug-in loaded afresh on every change of
// the charge or the screen as the page does it, the file as opened beside
// the page's edits, "back to my file", and the 5:9 shape taken from the file.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { dispatch, onChange, setCharge, setFile, startEngine } from "../../setup_page/web/actions.js";
import { boxAt, runFrame } from "../../setup_page/web/game.js";
import { changedSinceOpened, chargeNow, engine, state } from "../../setup_page/web/state.js";
import { MODULE_FOLDER, encode, engineBytes, releaseImageAt } from "./engine_world.js";

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
const sample = new Uint8Array(readFileSync(join(source, "release/Tallowmark.xml")));
await startEngine(engineBytes, sample, (relative) => releaseImageAt(MODULE_FOLDER + relative));

/** @param {number} percent @param {boolean} noReading */
const chooseCharge = (percent, noReading) => dispatch({ type: "charge", percent, noReading });
/** @param {number} width @param {number} height */
const setScreen = (width, height) => dispatch({ type: "screen", width, height });
/** @param {Partial<import("../../setup_page/engine/engine").Settings>} values */
const setValues = (values) => dispatch({ type: "values", values });
/** @param {string} element @param {import("../../setup_page/engine/engine").SettingMember} member @param {string} text */
const typeNumber = (element, member, text) => dispatch({ type: "number", element, member, text });

const settingsFile = (/** @type {Record<string, string>} */ values) => encode("<SETTINGS>" +
    Object.entries(values).map(([name, value]) => `<${name}>${value}</${name}>`).join("") + "</SETTINGS>");

/** The image the plug-in would draw now, by the percentage in its name. */
const band = () => (engine.probeDraw ? (engine.probeDraw.path.match(/battery-(\d+)\.png$/) || [])[1] : null);

test("at 0 % the band shown before stays, through every fresh load, as in a game that runs on", () => {
    /** @type {[string, () => void, string][]} */
    const rows = [
        // (what changes, the band drawn after it)
        ["charge 47", () => chooseCharge(47, false), "50"],
        ["charge 0", () => chooseCharge(0, false), "50"],
        ["a new screen at 0", () => setScreen(2560, 1440), "50"],
        ["a file opened at 0", () => setFile(sample, "Tallowmark.xml"), "50"],
        ["charge 8", () => setCharge(8), "10"],
        ["charge 0 again", () => setCharge(0), "10"],
        ["no reading", () => setCharge(255), "100"],
        ["0 after no reading", () => chooseCharge(0, false), "100"],
        ["charge 100", () => chooseCharge(100, false), "100"],
        ["charge 5", () => chooseCharge(5, false), "05"],
    ];
    for (const [what, change, image] of rows) {
        change();
        assert.equal(band(), image, what);
        assert.equal(engine.lastDraw, null, `${what}: the load that read the charge before draws nothing of its own`);
    }
    setScreen(1920, 1080);
});

test("the browser's battery is sampled as the nearest whole per cent", () => {
    // 0.29 * 100 is 28.999999999999996 in doubles.
    /** @type {[number, number, string][]} */
    const rows = [[0.29, 29, "30"], [0.57, 57, "60"], [0.58, 58, "60"], [0.2, 20, "20"], [0.205, 21, "30"],
        [1, 100, "100"]];
    for (const [level, percent, image] of rows) {
        dispatch({ type: "battery", battery: { level } });
        assert.equal(chargeNow(), percent, String(level));
        assert.equal(band(), image, String(level));
    }
    chooseCharge(47, false);
    assert.equal(chargeNow(), 47);
});

test("the report describes the file as opened; the page's edits stand beside it", () => {
    setFile(settingsFile({ SHOW_INDICATOR_KEY: "0x72", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "2", POS_Y: "0.16" }),
            "Tallowmark.xml");
    setValues({ posX: Math.fround(0.5) });
    const posX = (/** @type {import("../../setup_page/engine/engine").EngineSettingsReport} */ report) =>
        report.settings.find((s) => s.name === "POS_X");
    assert.equal(posX(engine.fileReport)?.text, "2");
    assert.deepEqual(posX(engine.fileReport)?.reasons.map((r) => r.code), ["off-screen"]);
    assert.equal(engine.fileSettings.posX, 2);
    assert.equal(posX(engine.report)?.text, "0.5");
    assert.deepEqual(posX(engine.report)?.reasons, []);
    assert.equal(engine.settings.posX, Math.fround(0.5));
    // A fresh load for another reason keeps the file's report as opened.
    setScreen(1920, 1080);
    assert.equal(posX(engine.fileReport)?.text, "2");
});

test("back to my file puts back the player's file, after the sample too", () => {
    const mine = settingsFile({ SHOW_INDICATOR_KEY: "0x71", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.9", POS_Y: "0.2" });
    setFile(mine, "Tallowmark.xml");
    assert.equal(changedSinceOpened(), false, "just opened");
    setValues({ posX: Math.fround(0.3) });
    assert.equal(changedSinceOpened(), true, "edited");
    setFile(sample, "");
    assert.equal(changedSinceOpened(), true, "the sample stands in for the player's file");
    dispatch({ type: "revert" });
    assert.equal(state.fileName, "Tallowmark.xml");
    assert.equal(engine.settings.showIndicatorKey, 0x71);
    assert.equal(engine.settings.posX, Math.fround(0.9));
    assert.equal(changedSinceOpened(), false);
});

test("the 5:9 shape is kept only for a file whose own sizes have it", () => {
    /** @type {[Record<string, string>, boolean][]} */
    const rows = [
        [{ SIZE_X: "0.05", SIZE_Y: "0.09" }, true],
        [{ SIZE_X: "0.0513", SIZE_Y: "0.0923" }, true],
        [{ SIZE_X: "0.05", SIZE_Y: "0.05" }, false],
        [{ SIZE_X: "0.06", SIZE_Y: "0.1" }, false],
        [{ SIZE_X: "0", SIZE_Y: "0" }, false],
    ];
    for (const [sizes, kept] of rows) {
        setFile(settingsFile({ SHOW_INDICATOR_KEY: "0x72", ...sizes, POS_X: "0.5", POS_Y: "0.5" }), "Tallowmark.xml");
        assert.equal(state.keepShape, kept, JSON.stringify(sizes));
        // An edit keeps the player's choice.
        setValues({ posX: Math.fround(0.4) });
        assert.equal(state.keepShape, kept, JSON.stringify(sizes));
    }
    setFile(sample, "");
    assert.equal(state.keepShape, true, "the sample has the shape");
});

test("a typed number goes into the file with a full stop, and a typed size moves the other only while it reads", () => {
    setFile(sample, "");
    assert.equal(state.keepShape, true, "the sample has the shape");
    typeNumber("SIZE_X", "sizeX", "0,1");
    assert.equal(engine.settings.sizeX, Math.fround(0.1));
    assert.ok(Math.abs(engine.settings.sizeY - 0.18) < 1e-6, String(engine.settings.sizeY));
    assert.match(new TextDecoder().decode(/** @type {Uint8Array} */ (state.fileBytes)), /<SIZE_X>0\.1<\/SIZE_X>/);
    // The fields' note says what the comma became, and goes back to its
    // usual words for a number typed with a full stop.
    assert.deepEqual(state.transient.get("numbers-note"),
        [{ code: "numbers.commaTaken", params: { typed: "0,1", number: "0.1" } }]);
    // A size that reads as 0 leaves the other as it was.
    typeNumber("SIZE_X", "sizeX", "0");
    assert.deepEqual(state.transient.get("numbers-note"), [{ code: "numbers.note" }]);
    assert.equal(engine.settings.sizeX, 0);
    assert.ok(Math.abs(engine.settings.sizeY - 0.18) < 1e-6, String(engine.settings.sizeY));
    // Without the shape kept, only the typed size changes.
    dispatch({ type: "keepShape", keep: false });
    typeNumber("SIZE_Y", "sizeY", "0.2");
    assert.equal(engine.settings.sizeY, Math.fround(0.2));
    assert.equal(engine.settings.sizeX, 0);
    setFile(sample, "");
});

test("each action renders once, after its change, however many reads it takes", () => {
    setFile(sample, "");
    /** @type {number[]} SIZE_Y as the state held it at each render */
    const renders = [];
    onChange(() => renders.push(engine.settings.sizeY));
    try {
        const file = settingsFile({ SHOW_INDICATOR_KEY: "0x72", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.5", POS_Y: "0.5" });
        /** @type {[string, import("../../setup_page/web/actions.js").Action][]} */
        const rows = [
            // A typed size with the shape kept: two writes and reads, one render.
            ["a typed size with the shape kept", { type: "number", element: "SIZE_X", member: "sizeX", text: "0.1" }],
            ["a file", { type: "file", bytes: file, name: "Tallowmark.xml" }],
            ["a screen from the list", { type: "screen", width: 2560, height: 1440, from: "list" }],
            ["a custom side out of range", { type: "typeScreenSize", side: "width", text: "10" }],
            ["a custom side in range", { type: "typeScreenSize", side: "width", text: "1920" }],
            ["the charge", { type: "charge", percent: 30, noReading: false }],
            ["the battery", { type: "battery", battery: { level: 0.5 } }],
            ["values", { type: "values", values: { posX: Math.fround(0.25) } }],
            ["the shape", { type: "keepShape", keep: false }],
            ["a key chosen", { type: "chooseKey", code: 0x71, note: null }],
            ["the key capture", { type: "startKeyCapture" }],
            ["the left button asked", { type: "askLeftButton" }],
            ["the key capture ended", { type: "endKeyCapture" }],
            ["words for now", { type: "say", id: "save-status", said: [{ code: "save.ownValues" }] }],
            ["the language", { type: "language", tag: "de" }],
            ["the language back", { type: "language", tag: "en" }],
            ["the shown width", { type: "shownWidth", width: 800 }],
            ["a save", { type: "saved", text: engine.plugin.fileText(engine.settings) }],
            ["an arrow step", { type: "step", step: [1, 0], by: 10, resize: false }],
            ["a drag step", { type: "drag", drag: { start: { ...engine.settings }, box: { left: 0, top: 0, width: 96, height: 97 },
                                                    resize: false }, dx: 19.2, dy: 0 }],
            ["back to my file", { type: "revert" }],
            ["the sample", { type: "sample", sample }],
        ];
        for (const [what, action] of rows) {
            renders.length = 0;
            dispatch(action);
            assert.equal(renders.length, 1, what);
        }
        // The one render comes after the whole change: the other size has moved with the typed one.
        setFile(sample, "");
        renders.length = 0;
        dispatch({ type: "number", element: "SIZE_X", member: "sizeX", text: "0.1" });
        assert.equal(renders.length, 1);
        assert.ok(Math.abs(/** @type {number} */ (renders[0]) - 0.18) < 1e-6, String(renders[0]));
    } finally {
        onChange(() => {});
        setScreen(1920, 1080);
        chooseCharge(47, false);
        setFile(sample, "");
    }
});

test("an arrow step notes the settings it changed until the next action; a drag moves the centre by its fraction", () => {
    setFile(settingsFile({ SHOW_INDICATOR_KEY: "0x72", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.5", POS_Y: "0.5" }),
            "Tallowmark.xml");
    dispatch({ type: "step", step: [1, 0], by: 10, resize: false });
    assert.ok(engine.settings.posX > 0.5, String(engine.settings.posX));
    assert.deepEqual(state.stepped, ["posX"]);
    // Resizing with the shape kept changes both sizes, and only them.
    dispatch({ type: "step", step: [1, 0], by: 1, resize: true });
    assert.deepEqual(state.stepped, ["sizeX", "sizeY"]);
    dispatch({ type: "keepShape", keep: true });
    assert.deepEqual(state.stepped, []);
    // A tenth of a 1920 wide screen to the left, from the middle.
    const start = { ...engine.settings, posX: 0.5 };
    dispatch({ type: "drag", drag: { start, box: { left: 0, top: 0, width: 96, height: 97 }, resize: false }, dx: -192, dy: 0 });
    assert.ok(Math.abs(engine.settings.posX - 0.4) < 1e-6, String(engine.settings.posX));
    setFile(sample, "");
});

test("a screenshot becomes the background and the screen's size; the list switches only to what is there", () => {
    dispatch({ type: "background", background: "screenshot" });
    assert.equal(state.background, "scene", "no screenshot chosen yet");
    const image = /** @type {ImageBitmap} */ (/** @type {unknown} */ ({ width: 2560, height: 1080 }));
    dispatch({ type: "screenshot", image });
    assert.equal(state.background, "screenshot");
    assert.deepEqual(state.screen, { width: 2560, height: 1080 });
    assert.equal(state.customScreen, true);
    // Back to the scene and to the screenshot again, which is kept.
    dispatch({ type: "background", background: "scene" });
    assert.equal(state.background, "scene");
    dispatch({ type: "background", background: "screenshot" });
    assert.equal(state.background, "screenshot");
    dispatch({ type: "background", background: "scene" });
    dispatch({ type: "screen", width: 1920, height: 1080, from: "list" });
    assert.equal(state.customScreen, false);
});

test("the key the file meant and a fitting position are changes the state makes", () => {
    // A key written by its name: "fix" puts in the code the file meant.
    setFile(settingsFile({ SHOW_INDICATOR_KEY: "F4", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.5", POS_Y: "0.5" }),
            "Tallowmark.xml");
    assert.equal(engine.settings.showIndicatorKey, 0);
    dispatch({ type: "fixKey" });
    assert.equal(engine.settings.showIndicatorKey, 0x73);
    // A file whose key reads: nothing to fix, nothing changes.
    setFile(settingsFile({ SHOW_INDICATOR_KEY: "0x72", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "1.2", POS_Y: "0.5" }),
            "Tallowmark.xml");
    dispatch({ type: "fixKey" });
    assert.equal(engine.settings.showIndicatorKey, 0x72);
    assert.equal(state.edited, false);
    // Off the screen's right edge: "fit" brings it back inside, nearest where it was.
    dispatch({ type: "fit" });
    assert.ok(engine.settings.posX < 1 && engine.settings.posX > 0.9, String(engine.settings.posX));
    assert.equal(state.tooLargeToFit, false);
    // Wider than any screen: no position fits, which the state says until the next action.
    setValues({ sizeX: 1.5, sizeY: 2.7 });
    const posX = engine.settings.posX;
    dispatch({ type: "fit" });
    assert.equal(state.tooLargeToFit, true);
    assert.equal(engine.settings.posX, posX);
    dispatch({ type: "shownWidth", width: 640 });
    assert.equal(state.tooLargeToFit, false);
    setFile(sample, "");
});

test("the state holds what the views show of the engine's answers, as of the last change and the last frame", async () => {
    setFile(settingsFile({ SHOW_INDICATOR_KEY: "0x72", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.95", POS_Y: "0.16" }),
            "Tallowmark.xml");
    setValues({ posX: Math.fround(0.25), showIndicatorKey: 0x71 });
    const plugin = engine.plugin;
    assert.equal(engine.fileText, plugin.fileText(engine.settings));
    assert.deepEqual(engine.showKey, { name: plugin.keyName(0x71), codeText: plugin.keyCodeText(0x71) });
    assert.equal(engine.valueTexts.texts.posX, plugin.floatText(Math.fround(0.25)));
    assert.equal(engine.fileValueTexts.texts.posX, plugin.floatText(Math.fround(0.95)), "the file's as it was opened");
    assert.equal(engine.fileValueTexts.keyName, plugin.keyName(0x72));
    const probe = /** @type {import("../../setup_page/engine/engine").DrawRequest} */ (engine.probeDraw);
    assert.deepEqual(engine.probeBoxes?.here, boxAt(probe, state.screen.width, state.screen.height));
    assert.deepEqual(engine.probeBoxes?.atHD, boxAt(probe, 1920, 1080));
    // Each frame places the requests still showing, in the same arrays.
    const { boxes, opacities } = engine.shownRequests;
    state.holdButton = true;
    try {
        // The plug-in reads the key on its own clock, as frames come.
        for (let i = 0; i < 100 && engine.requests.length === 0; i++) {
            runFrame();
            await new Promise((resolve) => setTimeout(resolve, 16));
        }
        for (let i = 0; i < 3; i++) {
            runFrame();
            assert.ok(engine.requests.length > 0, "the key held draws");
            assert.equal(engine.shownRequests.boxes, boxes);
            assert.equal(engine.shownRequests.opacities, opacities);
            assert.equal(boxes.length, engine.requests.length);
            engine.requests.forEach((request, at) => {
                assert.deepEqual(boxes[at], plugin.screenBox(request, state.screen.width, state.screen.height));
                assert.equal(opacities[at], plugin.shownOpacity(request.alpha));
            });
            assert.equal(engine.phaseOpacity, plugin.shownOpacity(engine.phase.alpha));
        }
    } finally {
        state.holdButton = false;
    }
    setFile(sample, "");
});
