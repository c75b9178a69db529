// The number fields' decimal comma: which typed texts it takes, the text the
// file gets for them, and that the plug-in reads that text as the number the
// player meant; where a file holds such a number, the engine's report
// suggests the same text.
import { test } from "node:test";
import assert from "node:assert/strict";

import { commaAsPoint } from "../../setup_page/web/rules/decimal_comma.js";
import { encode, loadEngine } from "./engine_world.js";

const withSizeX = (/** @type {string} */ text) => encode(`<SETTINGS><SIZE_X>${text}</SIZE_X></SETTINGS>`);

test("a decimal comma becomes the full stop, and the plug-in reads the number meant", () => {
    /** @type {[string, string, number][]} */
    const rows = [
        // (typed, the file's text, the number meant)
        ["0,05", "0.05", 0.05],
        [" 0,05 ", "0.05", 0.05],
        ["-0,5", "-0.5", -0.5],
        ["+0,5", "+0.5", 0.5],
        ["12,345", "12.345", 12.345],
        ["00,5", "00.5", 0.5],
        ["0,0", "0.0", 0],
        [",5", "0.5", 0.5],
        ["-,5", "-.5", -0.5],
    ];
    for (const [typed, text, meant] of rows) {
        assert.equal(commaAsPoint(typed), text, typed);
        const { plugin } = loadEngine(withSizeX(text));
        assert.equal(plugin.settings().sizeX, Math.fround(meant), typed);
    }
});

test("a text that is no number with one decimal comma goes into the file as typed", () => {
    for (const typed of ["0.05", "5", "", "1,", ",", "1,5e3", "1,5px", "1,5 %", "1.5,3", "0,05,1", "0x1,5", "a,5"]) {
        assert.equal(commaAsPoint(typed), null, typed);
    }
});

test("where a file holds such a number, the engine's report suggests the text the fields would write", () => {
    for (const typed of ["0,05", " 0,05 ", "-0,5", "+0,5", "12,345", "00,5", "0,0"]) {
        const { plugin } = loadEngine(withSizeX(typed));
        const entry = plugin.report().settings.find((s) => s.name === "SIZE_X");
        const comma = entry && entry.reasons.find((r) => r.code === "decimal-comma");
        assert.equal(comma && comma.params["fixed"], commaAsPoint(typed), typed);
    }
});
