// Why nothing at all would show with a settings file, from the page's report
// and the values the plug-in read in: each reason with its code.

import { test } from "node:test";
import assert from "node:assert/strict";
import { settingsProblems } from "../../setup_page/web/rules/settings_problems.js";

const OK = { file: { status: "ok", code: "ok", message: "" }, settings: [] };
const VALUES = { showIndicatorKey: 0x72, sizeX: 0.05, sizeY: 0.09, posX: 0.95, posY: 0.08 };
const keyName = (code) => (code === 0x72 ? "F3" : "");

test("each reason why nothing would show, and none for a file that shows", () => {
    const rows = [
        [{}, OK, []],
        [{ showIndicatorKey: 0xFF }, OK, ["no-key"]],
        [{ showIndicatorKey: 0 }, OK, ["no-key"]],
        [{ sizeX: 0 }, OK, ["no-size"]],
        [{ sizeY: -0.1 }, OK, ["no-size"]],
        [{ sizeX: NaN }, OK, ["no-size"]],
        [{ posX: 2 }, OK, ["off-screen"]],
        [{ posY: -0.01 }, OK, ["off-screen"]],
        // The centre on the edge still shows half the image.
        [{ posX: 1, posY: 0 }, OK, []],
        [{}, { file: { status: "damaged", code: "damaged", message: "the file breaks off" }, settings: [] }, ["damaged"]],
        [{ showIndicatorKey: 0, sizeX: 0, posX: 5 }, OK, ["no-key", "no-size", "off-screen"]],
    ];
    for (const [changes, report, codes] of rows) {
        const problems = settingsProblems(report, { ...VALUES, ...changes }, keyName);
        assert.deepEqual(problems.map((p) => p.code), codes, JSON.stringify(changes));
        for (const p of problems) assert.ok(p.message.length > 5, p.code);
    }
    assert.match(settingsProblems(OK, { ...VALUES, showIndicatorKey: 255 }, keyName)[0].message, /255/);
});
