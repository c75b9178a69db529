// The number fields' decimal comma, the engine's one rule: which typed texts
// it takes, the text the file gets for them, and that the plug-in reads that
// text as the number the player meant; where a file holds such a number, the
// engine's report suggests the same text, and where a file holds a comma the
// rule does not take, it suggests nothing the plug-in would misread.
import { test } from "node:test";
import assert from "node:assert/strict";

import { encode, loadEngine } from "./engine_world.js";

const withSizeX = (/** @type {string} */ text) => encode(`<SETTINGS><SIZE_X>${text}</SIZE_X></SETTINGS>`);
const { plugin } = loadEngine(null);

/** The reasons that say the plug-in reads less of a text than all of it as a number. */
const UNREAD = ["no-digits", "out-of-range", "ignored-text", "decimal-comma"];

/** What the report says of SIZE_X holding `text`. @param {string} text */
function sizeXEntry(text) {
    const entry = loadEngine(withSizeX(text)).plugin.report().settings.find((s) => s.name === "SIZE_X");
    assert.ok(entry, "the report has SIZE_X");
    return entry;
}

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
        ["-,5", "-0.5", -0.5],
        ["+,5", "+0.5", 0.5],
    ];
    for (const [typed, text, meant] of rows) {
        assert.equal(plugin.commaAsPoint(typed), text, typed);
        const read = loadEngine(withSizeX(text)).plugin;
        assert.equal(read.settings().sizeX, Math.fround(meant), typed);
        // All of the text is read: the report says nothing is left out.
        assert.deepEqual(sizeXEntry(text).reasons.filter((r) => UNREAD.includes(r.code)), [], typed);
    }
});

test("a text that is no number with one decimal comma goes into the file as typed", () => {
    for (const typed of ["0.05", "5", "", " ", "1,", ",", "-,", "1,5e3", "1,5px", "1,5 %", "1.5,3", "0,05,1",
                         "0x1,5", "a,5", "1 ,5", "1, 5", "--0,5", "0,5-", "0,5\u00e9"]) {
        assert.equal(plugin.commaAsPoint(typed), null, typed);
    }
});

test("where a file holds such a number, the engine's report suggests the text the fields would write", () => {
    for (const typed of ["0,05", " 0,05 ", "-0,5", "+0,5", "12,345", "00,5", "0,0"]) {
        const comma = sizeXEntry(typed).reasons.find((r) => r.code === "decimal-comma");
        assert.ok(comma, typed);
        assert.equal(comma.params["fixed"], plugin.commaAsPoint(typed), typed);
    }
});

test("where a file holds a comma the fields take as no such number, the report names no decimal comma", () => {
    for (const written of ["1,5e3", "1,5px", "1,5 %", "1.5,3", "0,05,1", "1,"]) {
        const { reasons } = sizeXEntry(written);
        assert.equal(reasons.some((r) => r.code === "decimal-comma"), false, written);
        assert.ok(reasons.some((r) => r.code === "ignored-text"), written);
        // Any number it offers instead the plug-in reads whole.
        for (const offered of reasons.flatMap((r) => [r.params["fixed"], r.params["fraction"]])) {
            if (offered === undefined) continue;
            assert.deepEqual(sizeXEntry(offered).reasons.filter((r) => UNREAD.includes(r.code)), [],
                             `${written}: ${offered}`);
        }
    }
});
