// The page's languages: the choice from the browser's list, and the catalogs,
// each complete and true to the English one: every code, the same named
// values and the same names shown as code, nothing empty, and no message
// left in English unless it is only names and numbers.
import { test } from "node:test";
import assert from "node:assert/strict";

import { LANGUAGES, chooseLanguage } from "../../setup_page/web/words/languages.js";
import { en } from "../../setup_page/web/words/en.js";
import { readFileSync } from "node:fs";

const catalogs = await Promise.all(LANGUAGES.filter((l) => l.tag !== "en").map(async (l) => ({
    tag: l.tag, catalog: (await import(`../../setup_page/web/words/${l.tag}.js`)).default,
})));

test("the page's language comes from the browser's list, by tag or by language", () => {
    /** @type {[string[], string][]} */
    const rows = [
        [["de-DE", "en"], "de"], [["pt-PT"], "pt-BR"], [["pt-BR"], "pt-BR"], [["es-MX", "en-US"], "es"],
        [["ja", "fr-CA"], "fr"], [["ja"], "en"], [[], "en"], [["zh-TW"], "zh-CN"], [["zh-Hans-CN"], "zh-CN"],
        [["EN-gb", "de"], "en"], [["tr"], "tr"], [["ru-RU"], "ru"], [["pl"], "pl"], [["it-CH"], "it"],
    ];
    for (const [preferred, chosen] of rows) assert.equal(chooseLanguage(preferred), chosen, preferred.join());
});

/** @param {unknown} entry @returns {string[]} every text of an entry: a string, or each plural form */
const texts = (entry) => (typeof entry === "string" ? [entry] : Object.values(/** @type {object} */ (entry)));
const params = (/** @type {string} */ text) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();
const names = (/** @type {string} */ text) => [...text.matchAll(/`([^`]*)`/g)].map((m) => m[1]).sort();
/** What is left of a text without its values, names, numbers and signs: its words. */
const wordsOf = (/** @type {string} */ text) => text.replace(/\{\w+\}|`[^`]*`/g, " ")
    .replace(/[\d\s\p{P}\p{S}]+/gu, " ").trim();

// The English names of the engine's key table, which a catalog may label as
// its language's keyboards do ("key.label.Delete"); English labels by the names.
const keyNames = new Set([...readFileSync(new URL("../../setup_page/engine/keys.cpp", import.meta.url), "utf8")
    .matchAll(/\{0x[0-9A-Fa-f]+, "((?:[^"\\]|\\.)*)"/g)].map((m) => m[1].replace(/\\(.)/g, "$1")));
const isKeyLabel = (/** @type {string} */ code) => code.startsWith("key.label.") && keyNames.has(code.slice(10));

test("every catalog has every code, with the English one's values and names", async (t) => {
    assert.ok(keyNames.has("Delete") && keyNames.has("Page Up") && keyNames.has("\\"), "the key table's names are read");
    for (const { tag, catalog } of catalogs) await t.test(tag, () => {
        assert.deepEqual(Object.keys(catalog).filter((code) => !(code in en) && !isKeyLabel(code)), [],
            `${tag}: codes English lacks`);
        for (const code of Object.keys(catalog).filter(isKeyLabel)) {
            assert.equal(typeof catalog[code], "string", `${tag} ${code}`);
            assert.ok(String(catalog[code]).trim() !== "", `${tag} ${code} is empty`);
        }
        for (const [code, english] of Object.entries(en)) {
            const entry = catalog[code];
            assert.ok(entry !== undefined, `${tag} lacks ${code}`);
            const wanted = new Set(texts(english).flatMap(params));
            for (const text of texts(entry)) {
                assert.ok(text.trim() !== "", `${tag} ${code} is empty`);
                assert.deepEqual([...new Set(params(text))].sort(), [...wanted].sort(), `${tag} ${code}: ${text}`);
                assert.deepEqual(names(text), names(texts(english)[0]), `${tag} ${code}: names shown as code`);
            }
            if (typeof english !== "string") {
                const forms = new Intl.PluralRules(tag).resolvedOptions().pluralCategories;
                for (const form of forms) assert.ok(form in entry, `${tag} ${code} lacks the plural form ${form}`);
            }
        }
    });
});

test("no message stays in English unless it is only names and numbers", async (t) => {
    for (const { tag, catalog } of catalogs) await t.test(tag, () => {
        const untranslated = Object.entries(en).filter(([code, english]) =>
            texts(english).some((text) => catalog[code] !== undefined && texts(catalog[code]).includes(text) &&
                                          wordsOf(text) !== ""));
        assert.deepEqual(untranslated.map(([code]) => code), [], tag);
    });
});

test("INSTALL.txt opens with a line in each language, and Notepad shows every script", async () => {
    const { readFileSync } = await import("node:fs");
    const bytes = readFileSync(new URL("../../release/INSTALL.txt", import.meta.url));
    assert.deepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF], "saved as UTF-8 with its byte-order mark");
    const lines = new TextDecoder("utf-8", { fatal: true }).decode(bytes.subarray(3)).split("\n");
    const opening = lines.slice(0, LANGUAGES.length);
    for (const line of opening) assert.ok(line.includes("Tallowmark-setup.html"), line);
    assert.equal(new Set(opening).size, LANGUAGES.length);
    assert.equal(lines[LANGUAGES.length], "", "a blank line after them");
});

test("every button's words start alike: in small letters, where the language writes them so", async () => {
    const { readFileSync } = await import("node:fs");
    const html = readFileSync(new URL("../../setup_page/web/page.html", import.meta.url), "utf8");
    // The page's buttons, and the words the views put on buttons.
    const codes = [...html.matchAll(/<(?:button|label)\b[^>]*>/g)].map((m) => m[0])
        .filter((tag) => tag.startsWith("<button") || /class="button"/.test(tag))
        .map((tag) => (/data-say="([^"]+)"/.exec(tag) || [])[1]).filter(Boolean);
    codes.push("key.capture", "key.capturing", "save.download", "save.into", "file.keyFix");
    assert.ok(codes.length > 10, codes.join());
    // German writes its nouns with a capital wherever they stand; Chinese has no capitals.
    for (const { tag, catalog } of [{ tag: "en", catalog: en }, ...catalogs].filter((c) => !["de", "zh-CN"].includes(c.tag))) {
        for (const code of codes) {
            const first = String(catalog[code]).replace(/\{\w+\}|[^\p{L}]/gu, "").charAt(0);
            assert.equal(first, first.toLocaleLowerCase(tag), `${tag} ${code}: ${catalog[code]}`);
        }
    }
});
