// The speaker that fills in the catalogs: names shown as code, values put in
// as they are, plural forms by the language's rules, English where a
// catalog lacks a code, percentages as each language writes them.
import { test } from "node:test";
import assert from "node:assert/strict";

import { english, speaker } from "../../setup_page/web/words/say.js";
import { en } from "../../setup_page/web/words/en.js";

test("the template's backticks mark names; a value keeps its own", () => {
    assert.equal(english.words("install.settings"), "Copy `Tallowmark.xml` there too, or save one from this page (section 4).");
    assert.equal(english.say("install.settings"), "Copy Tallowmark.xml there too, or save one from this page (section 4).");
    // The key Windows calls 0xC0 is named by a backtick on a US keyboard.
    assert.equal(english.say("key.option", { name: "`", code: "0xC0" }), "` (0xC0)");
    assert.equal(english.say("file.read", { name: "{name}" }), "Read from {name}.");
    // A value not given keeps its name, so that the gap shows for what it is.
    assert.equal(english.say("file.read"), "Read from {name}.");
    assert.equal(english.words("folder.settingsIn", { file: "`Tallowmark.xml`" }), "`Tallowmark.xml` in {folder}");
    assert.equal(speaker("de", { x: "{a} und {b}" }).say("x", { a: 0 }), "0 und {b}");
});

test("plural forms follow the language's own rules", () => {
    const russian = speaker("ru", { pixels: { one: "{count} пиксель", few: "{count} пикселя", many: "{count} пикселей",
                                              other: "{count} пикселя" } });
    const cases = [[1, "1 пиксель"], [4, "4 пикселя"], [5, "5 пикселей"], [21, "21 пиксель"], [12, "12 пикселей"]];
    for (const [count, text] of cases) assert.equal(russian.words("pixels", { count }), text);
});

test("a code the catalog lacks is said in English, one English lacks too by its code", () => {
    const german = speaker("de", { "page.title": "Tallowmark einrichten" });
    assert.equal(german.say("page.title"), "Tallowmark einrichten");
    // English has the code, so its words are no stand-in of the code itself.
    assert.ok("page.language" in en);
    assert.equal(english.say("page.language"), en["page.language"]);
    assert.notEqual(english.say("page.language"), "page.language");
    assert.equal(german.say("page.language"), english.say("page.language"));
    assert.equal(german.say("no.such.code"), "no.such.code");
});

test("lists and percentages as each language writes them", () => {
    assert.equal(english.list(["GTA5.exe", "GTA5_Enhanced.exe"], "or"), "GTA5.exe or GTA5_Enhanced.exe");
    assert.equal(speaker("de", {}).list(["A", "B", "C"], "and"), "A, B und C");
    assert.equal(english.percent(47), "47%");
    assert.equal(speaker("tr", {}).percent(47), "%47");
    assert.match(speaker("de", {}).percent(47), /^47\s%$/);
});
