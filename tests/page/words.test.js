// The speaker that fills in the catalogs: names shown as code, values put in
// as they are, plural forms by the language's rules, English where a
// catalog lacks a code, percentages as each language writes them.
import { test } from "node:test";
import assert from "node:assert/strict";

import { english, speaker } from "../../setup_page/web/words/say.js";
import { en } from "../../setup_page/web/words/en.js";

test("the template's backticks mark names; a value keeps its own", () => {
    // A catalog of the test's own, so that the check follows the speaker, not the page's wording.
    const own = speaker("en", {
        copy: "Copy `Tallowmark.xml` there too.", option: "{name} ({code})", read: "Read from {name}.",
        settingsIn: "{file} in {folder}",
    });
    assert.equal(own.words("copy"), "Copy `Tallowmark.xml` there too.");
    assert.equal(own.say("copy"), "Copy Tallowmark.xml there too.");
    // The key Windows calls 0xC0 is named by a backtick on a US keyboard.
    assert.equal(own.say("option", { name: "`", code: "0xC0" }), "` (0xC0)");
    assert.equal(own.say("read", { name: "{name}" }), "Read from {name}.");
    // A value not given keeps its name, so that the gap shows for what it is.
    assert.equal(own.say("read"), "Read from {name}.");
    assert.equal(own.words("settingsIn", { file: "`Tallowmark.xml`" }), "`Tallowmark.xml` in {folder}");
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

test("sentences run on as each language joins them, and Chinese keeps a space beside a Latin name", () => {
    assert.equal(english.sentences(["One.", "", "Two."]), "One. Two.");
    const chinese = speaker("zh-CN", {});
    assert.equal(chinese.sentences(["第一。", "第二。"]), "第一。第二。");
    // Intl's own list, with a space where a Latin name meets a Chinese word.
    const plain = new Intl.ListFormat("zh-CN", { type: "disjunction" }).format(["GTA5.exe", "GTA5_Enhanced.exe"]);
    const spaced = chinese.list(["GTA5.exe", "GTA5_Enhanced.exe"], "or");
    assert.equal(spaced.replace(/ /g, ""), plain.replace(/ /g, ""));
    assert.match(spaced, /^GTA5\.exe \S+ GTA5_Enhanced\.exe$/);
    assert.equal(chinese.list(["游戏", "文件夹"], "and"), new Intl.ListFormat("zh-CN").format(["游戏", "文件夹"]));
    assert.equal(speaker("de", {}).list(["A", "B"], "or"), new Intl.ListFormat("de", { type: "disjunction" }).format(["A", "B"]));
});

test("a key is labelled as the language's keyboards label it, else by its English name", () => {
    const german = speaker("de", { "key.label.Delete": "Entf" });
    assert.equal(german.keyLabel("Delete"), "Entf");
    assert.equal(german.keyLabel("F3"), "F3");
    assert.equal(english.keyLabel("Delete"), "Delete");
});

test("a message whose number counts something has plural forms, and every caller passes that number as count", async () => {
    const { readdirSync, readFileSync } = await import("node:fs");
    const web = new URL("../../setup_page/web/", import.meta.url);
    const sources = ["", "views/", "rules/", "folder_check/"].flatMap((dir) => readdirSync(new URL(dir, web))
        .filter((name) => name.endsWith(".js")).map((name) => readFileSync(new URL(dir + name, web), "utf8")));
    const plural = Object.keys(en).filter((code) => typeof en[code] !== "string");
    assert.ok(plural.includes("warning.small"), "the small-battery warning counts pixels");
    for (const code of plural) {
        const calls = sources.flatMap((text) => [...text.matchAll(new RegExp(`"${code.replace(/\./g, "\\.")}"`, "g"))]
            .map((m) => callFrom(text, m.index ?? 0)));
        assert.ok(calls.length > 0, `${code} is said somewhere`);
        for (const call of calls) assert.match(call, /\bcount\s*:/, `${code} said without its count: ${call}`);
    }
});

/** The rest of the call that names a code at `at`: up to its closing parenthesis. @param {string} text @param {number} at */
function callFrom(text, at) {
    let depth = 1;
    for (let i = at; i < text.length; i++) {
        if (text[i] === "(") depth++;
        if (text[i] === ")" && --depth === 0) return text.slice(at, i);
    }
    return text.slice(at);
}

test("a size in pixels keeps one decimal, written as the language writes decimals", () => {
    for (const lang of ["en", "de", "ru", "zh-CN"]) {
        const expected = new Intl.NumberFormat(lang, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(1.94);
        assert.equal(speaker(lang, {}).tenths(1.94), expected, lang);
    }
    assert.equal(english.tenths(12), "12.0");
    assert.equal(speaker("de", {}).tenths(1.94), "1,9");
    assert.equal(english.tenths(12345.6), "12345.6", "no grouping inside a screen size");
});
