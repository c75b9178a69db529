// Why nothing at all would show with a settings file, from the engine's own
// report and values on real files: each reason with its code, naming the
// setting, quoting what the file holds and saying what to write instead.

import { test } from "node:test";
import assert from "node:assert/strict";
import { settingsProblems } from "../../setup_page/web/rules/settings_problems.js";
import { say } from "../../setup_page/web/words/say.js";
import { encode, loadEngine } from "./engine_world.js";
import { pageTables } from "../../setup_page/web/engine_host.js";

const GOOD = { SHOW_INDICATOR_KEY: "0x72", SIZE_X: "0.05", SIZE_Y: "0.09", POS_X: "0.95", POS_Y: "0.16" };

/** A settings file of the good values with `changes` (null: the element left out). @param {Record<string, string | null>} changes */
const file = (changes) => "<SETTINGS>" + Object.entries({ ...GOOD, ...changes })
    .filter(([, value]) => value !== null).map(([name, value]) => `<${name}>${value}</${name}>`).join("") + "</SETTINGS>";

/** The problems with a file, each with its words said in English as the page says them. @param {Uint8Array} bytes */
function problemsOf(bytes) {
    const { plugin } = loadEngine(bytes);
    const problems = settingsProblems(plugin.report(), plugin.settings(), { ...plugin, settingFields: pageTables().settings }, { sizeX: "0.07", sizeY: "0.126" });
    // The rule speaks codes with their values; only a view turns them into words.
    for (const p of problems) assert.deepEqual(Object.keys(p).sort(), ["code", "params", "words"]);
    return problems.map((p) => ({ ...p, message: say(p.words, p.params) }));
}

test("each reason why nothing would show, in words that name the setting and the fix", () => {
    /** @type {[Record<string, string | null>, string[], string[]][]} */
    const rows = [
        // (what the file holds, the codes, words each message must hold)
        [{}, [], []],
        [{ SHOW_INDICATOR_KEY: "F3" }, ["no-key"], ["SHOW_INDICATOR_KEY", "“F3”", "0x72"]],
        [{ SHOW_INDICATOR_KEY: "VK_F8" }, ["no-key"], ["“VK_F8”", "0x77", "F8"]],
        [{ SHOW_INDICATOR_KEY: "0xFF" }, ["no-key"], ["“0xFF”", "255", "0x72"]],
        [{ SHOW_INDICATOR_KEY: null }, ["no-key"], ["SHOW_INDICATOR_KEY", "0x72"]],
        [{ SIZE_X: "0,05" }, ["no-size"], ["SIZE_X", "“0,05”", "write 0.05"]],
        [{ SIZE_Y: "0" }, ["no-size"], ["SIZE_Y", "“0”"]],
        // A missing size is suggested to keep the 5:9 shape with the other one…
        [{ SIZE_Y: null }, ["no-size"], ["SIZE_Y", "such as 0.09."]],
        [{ SIZE_X: "0", SIZE_Y: "0.18" }, ["no-size"], ["SIZE_X", "“0”", "such as 0.1."]],
        [{ POS_X: "2" }, ["off-screen"], ["POS_X", "“2”"]],
        [{ POS_Y: "-0.01" }, ["off-screen"], ["POS_Y", "“-0.01”"]],
        // The centre on the edge still shows half the image.
        [{ POS_X: "1", POS_Y: "0" }, [], []],
        [{ SHOW_INDICATOR_KEY: "0", SIZE_X: "0,1", POS_X: "5" }, ["no-key", "no-size", "off-screen"], []],
    ];
    for (const [changes, codes, words] of rows) {
        const problems = problemsOf(encode(file(changes)));
        assert.deepEqual(problems.map((p) => p.code), codes, JSON.stringify(changes));
        for (const p of problems) {
            for (const word of words) assert.ok(p.message.includes(word), `${p.message} lacks ${word}`);
            assert.match(p.message, /[^.]\.$/, "each is one sentence");
        }
    }
});

test("with neither size set, each is suggested as the sample has it", () => {
    const [width, height] = problemsOf(encode(file({ SIZE_X: null, SIZE_Y: null })));
    assert.match(width.message, /^SIZE_X .* such as 0\.07\.$/);
    assert.match(height.message, /^SIZE_Y .* such as 0\.126\.$/);
});

test("a file the plug-in cannot read at all is said once, in the report's words", () => {
    const utf16 = new Uint8Array([0xFF, 0xFE, ...[...file({})].flatMap((c) => [c.charCodeAt(0), 0])]);
    /** @type {[Uint8Array, string][]} */
    const files = [[utf16, "utf-16"], [encode(""), "empty"], [encode("<SETTINGS><SIZE_X>"), "damaged"]];
    for (const [bytes, code] of files) {
        const problems = problemsOf(bytes);
        assert.deepEqual(problems.map((p) => p.code), [code]);
        assert.doesNotMatch(problems[0].message, /[.;]{2}|\.;/);
    }
    // Broken only after its settings, the file is read and shows.
    assert.deepEqual(problemsOf(encode(file({}) + "<broken")), []);
});

test("a file broken after its settings is read up to there: the values read before the damage are named", () => {
    /** @type {[Record<string, string | null>, string[], string[]][]} */
    const rows = [
        // (what the file holds before the damage, the codes, words the messages hold)
        [{ SIZE_X: "0" }, ["no-size"], ["SIZE_X", "“0”"]],
        [{ SHOW_INDICATOR_KEY: "F3", POS_Y: "2" }, ["no-key", "off-screen"], ["“F3”", "POS_Y"]],
    ];
    for (const [changes, codes, words] of rows) {
        const problems = problemsOf(encode(file(changes) + "\n<broken"));
        assert.deepEqual(problems.map((p) => p.code), codes, JSON.stringify(changes));
        for (const word of words) assert.ok(problems.some((p) => p.message.includes(word)), `${word} in ${JSON.stringify(problems)}`);
        assert.ok(problems.every((p) => !p.message.includes("line 2")), "not said as broken as a whole");
    }
});
