// A show key written as a negative number ("-5"): the page shows the code in
// the text Save writes, and its report says it is no key code, offering no
// key in its place (0x5 is a key the file never meant).
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { setFile, startEngine } from "../../setup_page/web/actions.js";
import { engine } from "../../setup_page/web/state.js";
import { meantKey, settingsProblems } from "../../setup_page/web/rules/settings_problems.js";
import { shown } from "../../setup_page/web/views/values.js";
import { say } from "../../setup_page/web/words/say.js";
import { MODULE_FOLDER, encode, engineBytes, loadEngine, releaseImageAt } from "./engine_world.js";
import { pageTables } from "../../setup_page/web/engine_host.js";

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
const sample = new Uint8Array(readFileSync(join(source, "release/Tallowmark.xml")));
await startEngine(engineBytes, sample, (relative) => releaseImageAt(MODULE_FOLDER + relative));

/** A file of good values whose key is `key`. @param {string} key */
const withKey = (key) => encode(`<SETTINGS><SHOW_INDICATOR_KEY>${key}</SHOW_INDICATOR_KEY><SIZE_X>0.05</SIZE_X>` +
    "<SIZE_Y>0.09</SIZE_Y><POS_X>0.95</POS_X><POS_Y>0.16</POS_Y></SETTINGS>");

/** The text Save writes for the key, from the file the page would save. */
const savedKeyText = () => {
    const text = engine.plugin.fileText(engine.settings);
    return (text.match(/<SHOW_INDICATOR_KEY>([^<]*)<\/SHOW_INDICATOR_KEY>/) || [])[1];
};

test("a key code is shown in the text Save writes for it, negative codes included", () => {
    /** @type {[string, number, string][]} */
    const rows = [["-5", -5, "-0x5"], ["0x72", 114, "0x72"], ["-2147483648", -2147483648, "-0x80000000"]];
    for (const [written, value, text] of rows) {
        setFile(withKey(written), "Tallowmark.xml");
        assert.equal(engine.settings.showIndicatorKey, value, written);
        assert.equal(savedKeyText(), text, written);
        const shownText = shown("showIndicatorKey");
        assert.ok(shownText.includes(`(${text},`), `${written}: ${shownText}`);
    }
});

test("a negative key code is reported as no key code, with no key offered in its place", () => {
    for (const written of ["-5", "-72", "-1"]) {
        const { plugin } = loadEngine(withKey(written));
        const report = plugin.report();
        const key = report.settings[0];
        assert.deepEqual(key?.reasons.map((r) => r.code), ["no-such-key"], written);
        assert.equal(meantKey(key), null, written);
        const problems = settingsProblems(report, plugin.settings(), { ...plugin, settingFields: pageTables().settings }, { sizeX: "0.05", sizeY: "0.09" });
        assert.deepEqual(problems.map((p) => [p.code, p.words]), [["no-key", "problem.key"]], written);
        // The general advice only: no key read from the digits after the minus.
        const said = problems[0] ? say(problems[0].words, problems[0].params) : "";
        if (written !== "-72") assert.ok(!said.includes("0x" + written.slice(1)), `${written}: ${said}`);
    }
    // A positive number meant in hexadecimal still gets its key.
    const { plugin } = loadEngine(withKey("72"));
    assert.deepEqual(meantKey(plugin.report().settings[0]), { code: "0x72", name: "F3", value: "114" });
});
