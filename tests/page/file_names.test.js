// Names a settings file gets when it was meant to be the plug-in's, as the
// page's status line and the folder check both tell them.

import { test } from "node:test";
import assert from "node:assert/strict";
import { nearMiss } from "../../setup_page/web/rules/file_names.js";

test("each way a name was meant to be the settings file's, whatever its case, and names that were not", () => {
    /** @type {[string, import("../../setup_page/web/rules/file_names.js").NearMiss | null][]} */
    const rows = [
        ["Tallowmark.xml.txt", "txt"], ["TALLOWMARK.XML.TXT", "txt"],
        ["Tallowmark (1).xml", "copy"], ["Tallowmark (12).xml", "copy"], ["tallowmark(2).XML", "copy"],
        ["Tallowmark.xml.xml", "double-xml"],
        ["Tallowmark.xml", null], ["Tallowmark.txt", null], ["Tallowmark (a).xml", null], ["Tallowmark  (1).xml", null],
        ["Tallowmark (1).xml.txt", null], ["mine.xml", null], ["XTallowmark (1).xml", null], ["Tallowmark (1)Xxml", null],
    ];
    for (const [name, kind] of rows) assert.equal(nearMiss(name, "Tallowmark.xml"), kind, name);
});
