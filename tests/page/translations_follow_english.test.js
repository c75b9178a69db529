// Every translated entry was made from today's English: the record beside
// the catalogs keeps a fingerprint of the English each entry was translated
// from, so that an English entry changed without its translations shows
// here, by language and code, as gettext marks an entry "fuzzy". After
// translating anew: node tools/words/translated_from.mjs mark LANG CODE...
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

import { LANGUAGES } from "../../setup_page/web/words/languages.js";
import { en } from "../../setup_page/web/words/en.js";
import { englishHash, recordFile } from "../../tools/words/record.mjs";

test("each translation was made from the English that stands today", async (t) => {
    for (const { tag } of LANGUAGES.filter((l) => l.tag !== "en")) await t.test(tag, async () => {
        const catalog = (await import(`../../setup_page/web/words/${tag}.js`)).default;
        const made = JSON.parse(readFileSync(recordFile(tag), "utf8"));
        // A key's label is made from the key table's name, not from an English entry.
        const unrecorded = Object.keys(catalog).filter((code) => !(code in made) && !code.startsWith("key.label."));
        assert.deepEqual(unrecorded, [], `${tag}: translations with no record of their English`);
        const stale = Object.keys(catalog).filter((code) => code in en && made[code] !== englishHash(en[code]));
        assert.deepEqual(stale, [], `${tag}: translated from an English that has changed since`);
    });
});

test("the fingerprint tells any change of an English entry, plural forms included", () => {
    const entry = "Hold {key} in the game.";
    assert.equal(englishHash(entry), englishHash("Hold {key} in the game."));
    for (const changed of ["Hold {key} in the game!", "Hold {key}  in the game.", "hold {key} in the game."]) {
        assert.notEqual(englishHash(changed), englishHash(entry), changed);
    }
    const forms = { one: "{count} pixel", other: "{count} pixels" };
    assert.notEqual(englishHash({ ...forms, other: "{count} pixel" }), englishHash(forms));
    assert.notEqual(englishHash(forms), englishHash("{count} pixels"));
});
