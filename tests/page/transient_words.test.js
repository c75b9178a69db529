// The words that come and go, kept as codes: said in the language of the
// moment, an exception worded as the page words it (its message, or the whole
// of it as the browser writes it, Save's refusal in the page's own words), and
// Save's status as its parts one after the other.
import { test } from "node:test";
import assert from "node:assert/strict";

import { errorFacts } from "../../setup_page/web/state.js";
import { saidWords } from "../../setup_page/web/views/transient.js";
import { NotAllowed } from "../../setup_page/web/folder_check/save_to_folder.js";
import { addCatalog, english, speakLanguage, speaker } from "../../setup_page/web/words/say.js";
import de from "../../setup_page/web/words/de.js";

const german = speaker("de", de);
addCatalog("de", de);
/** Speaks as `speaks` from now on, as the page does its state's language. @param {{lang: string}} speaks */
const useSpeaker = (speaks) => speakLanguage(speaks.lang);

test("an exception is kept as facts and worded as the page words it", () => {
    /** @type {[string, unknown, string][]} */
    const rows = [
        ["an Error", new TypeError("no such thing"), "TypeError: no such thing"],
        ["an Error without a message", new RangeError(), "RangeError"],
        ["no Error at all", "a string thrown", "a string thrown"],
        ["a DOMException", new DOMException("refused", "NotAllowedError"), "NotAllowedError: refused"],
    ];
    for (const [what, error, whole] of rows) {
        const facts = errorFacts(error);
        assert.equal(saidWords([{ code: "page.failed", error: facts, errorWhole: true }]),
                     english.words("page.failed", { error: whole }), what);
        assert.equal(whole, String(error), `${what}: the whole of it as the browser writes it`);
        const message = error instanceof Error ? error.message : String(error);
        assert.equal(saidWords([{ code: "page.stopped", error: facts }]), english.words("page.stopped", { error: message }),
                     what);
    }
    // The browser's refusal to let Save write is said in the page's words, in its language.
    const failed = { code: "save.failed", params: { folder: "GTA V", file: "Tallowmark.xml" }, error: errorFacts(new NotAllowed()) };
    assert.equal(saidWords([failed]), english.words("save.failed", { folder: "GTA V", file: "Tallowmark.xml",
                                                                    error: english.words("folder.save.notAllowed") }));
    useSpeaker(german);
    try {
        assert.equal(saidWords([failed]), german.words("save.failed", { folder: "GTA V", file: "Tallowmark.xml",
                                                                       error: german.words("folder.save.notAllowed") }));
    } finally {
        useSpeaker(english);
    }
});

test("Save's status is its parts one after the other, said again in another language", () => {
    /** @type {import("../../setup_page/web/rules/settings_problems.js").Problem[]} */
    const problems = [{ code: "no-size", words: "problem.sizeMissing", params: { setting: "SIZE_X", example: "0.05" } },
        { code: "no-key", words: "problem.keyMissing", params: { setting: "SHOW_INDICATOR_KEY" } }];
    /** @type {import("../../setup_page/web/state.js").Said[]} */
    const status = [{ code: "save.sampleValues" }, { code: "save.downloaded", params: { file: "Tallowmark.xml" } },
        { code: "save.nothingShows", problems }];
    for (const speaks of [english, german]) {
        useSpeaker(speaks);
        try {
            const expected = [speaks.words("save.sampleValues"), speaks.words("save.downloaded", { file: "Tallowmark.xml" }),
                speaks.words("save.nothingShows", { problems: speaks.sentences(problems.map((p) => speaks.say(p.words, p.params))) }),
            ].join(" ");
            assert.equal(saidWords(status), expected, speaks.lang);
            assert.ok(!/[{}]/.test(saidWords(status)), `${speaks.lang}: every value is put in`);
        } finally {
            useSpeaker(english);
        }
    }
    assert.notEqual(saidWords(status), (useSpeaker(german), saidWords(status)));
    useSpeaker(english);
    assert.equal(saidWords([]), "", "nothing said");
});
