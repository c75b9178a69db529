// The settings file the page writes with one element as the player typed it:
// the engine's one writer puts the text in, escaped, so that the plug-in's
// reader finds that text there, and every other byte is the file written for
// the values alone.
import { test } from "node:test";
import assert from "node:assert/strict";

import { encode, loadEngine } from "./engine_world.js";

const { plugin } = loadEngine(null);
const values = { showIndicatorKey: 0x72, sizeX: 0.05, sizeY: 0.09, posX: 0.95, posY: 0.08 };

/**
 * `file` with the content of element `name` replaced by `content`.
 * @param {string} file @param {string} name @param {string} content
 */
function withContent(file, name, content) {
    const start = file.indexOf(`<${name}>`) + name.length + 2;
    assert.ok(start > name.length + 1, `the file has <${name}>`);
    return file.slice(0, start) + content + file.slice(file.indexOf(`</${name}>`, start));
}

/** What the plug-in reads from `file`: its values and its report's entry for `name`. @param {string} file @param {string} name */
function readBack(file, name) {
    const read = loadEngine(encode(file)).plugin;
    const report = read.report();
    const entry = report.settings.find((s) => s.name === name);
    assert.ok(entry, `the report has ${name}`);
    return { settings: read.settings(), file: report.file, entry };
}

test("a typed number reaches the file, and the plug-in reads the field's text there", () => {
    /** @type {[string, keyof typeof values, string, string, number][]} */
    const rows = [
        // (element, member, typed, the element's content in the file, the value the plug-in reads)
        ["SIZE_X", "sizeX", "0.05", "0.05", 0.05],
        ["SIZE_Y", "sizeY", "0.1", "0.1", 0.1],
        ["POS_X", "posX", "5 px", "5 px", 5],
        ["POS_Y", "posY", "0,05", "0,05", 0],
        ["SIZE_X", "sizeX", "", "", 0],
        ["POS_X", "posX", "1<2 & 3>0", "1&lt;2 &amp; 3&gt;0", 1],
        ["SIZE_Y", "sizeY", "</SIZE_Y><SIZE_Y>7", "&lt;/SIZE_Y&gt;&lt;SIZE_Y&gt;7", 0],
        // Characters of more than one byte in UTF-8 take their place whole.
        ["POS_Y", "posY", "0.5 ≈ ½", "0.5 ≈ ½", 0.5],
    ];
    const plain = plugin.fileText(values);
    for (const [name, member, typed, content, read] of rows) {
        const file = plugin.fileText(values, { name, text: typed });
        assert.equal(file, withContent(plain, name, content), typed);
        const { settings, file: status, entry } = readBack(file, name);
        assert.equal(status.code, "ok", typed);
        assert.equal(entry.found, true, typed);
        assert.equal(entry.text, typed, typed);
        // The field's reading, and the others' values as they were.
        const expected = { ...values, [member]: read };
        for (const key of /** @type {(keyof typeof values)[]} */ (Object.keys(values))) {
            assert.equal(settings[key], Math.fround(expected[key]), `${typed}: ${key}`);
        }
    }
});

test("a typed key is named in its comment as the plug-in reads the text", () => {
    /** @type {[string, number, string][]} */
    const rows = [
        // (typed, the code the plug-in reads, the comment after the element)
        ["0x4B", 0x4B, "<!-- K -->"],
        ["75 or so", 75, "<!-- K -->"],
        ["F3", 0, "<!-- not a key: holding it shows nothing -->"],
        ["0x88", 0x88, "<!-- not a key: holding it shows nothing -->"],
        ["", 0, "<!-- not a key: holding it shows nothing -->"],
    ];
    for (const [typed, code, comment] of rows) {
        const file = plugin.fileText(values, { name: "SHOW_INDICATOR_KEY", text: typed });
        assert.ok(file.includes(`\n  <SHOW_INDICATOR_KEY>${typed}</SHOW_INDICATOR_KEY>  ${comment}\n`), typed);
        const { settings, entry } = readBack(file, "SHOW_INDICATOR_KEY");
        assert.equal(settings.showIndicatorKey, code, typed);
        assert.equal(entry.text, typed, typed);
    }
});

test("without a typed text the file is the one for the values, and a name of no setting is thrown", () => {
    const plain = plugin.fileText(values);
    assert.ok(plain.includes("\n  <SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY>  <!-- F3 -->\n  <SIZE_X>0.05</SIZE_X>\n"));
    assert.equal(plugin.fileText(values, undefined), plain);
    for (const name of ["", "size_x", "SIZE_X ", "SETTINGS", "SIZE"]) {
        assert.throws(() => plugin.fileText(values, { name, text: "0.1" }), /no element/, name);
    }
    // A thrown name leaves the writer as it was.
    assert.equal(plugin.fileText(values), plain);
});
