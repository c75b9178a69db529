// The folder check through the page's state, in Node: what a check finds
// goes into the state as codes (the status, the facts, the findings as
// raised), the folder's settings file opens in section 1, and the words are
// made from the state as it is when they are asked for: the show key in use
// now, in the language of the moment.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { dispatch, startEngine } from "../../setup_page/web/actions.js";
import { engine, state } from "../../setup_page/web/state.js";
import { createFolderCheck } from "../../setup_page/web/folder_check/flow.js";
import { MODULE_FOLDER, engineBytes, releaseImageAt } from "./engine_world.js";
import { context, folderFiles, healthy } from "./fixtures/folder/layout.js";

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
const sample = new Uint8Array(readFileSync(join(source, "release/Tallowmark.xml")));
await startEngine(engineBytes, sample, (relative) => releaseImageAt(MODULE_FOLDER + relative));

const GAME = "Grand Theft Auto V";

/** A folder check on the page's state, with the fixture engine's readers, opening the folder's file as the page does. */
function pageCheck() {
    const check = createFolderCheck({
        ...context,
        hasEdits: () => state.edited,
        showKey: () => engine.settings.showIndicatorKey,
        dispatch,
        folderState: () => state.folder,
    });
    check.events.addEventListener("settings-file", (event) => {
        const { bytes, folderName } = /** @type {import("../../setup_page/web/folder_check/flow.js").SettingsFileEvent} */
            (event).detail;
        dispatch({ type: "file", bytes, name: "Tallowmark.xml", fileName: "Tallowmark.xml", folder: folderName });
    });
    return check;
}

test("a checked folder's findings are codes in the state, and its settings file stands in section 1", async () => {
    const check = pageCheck();
    await check.fromFiles(folderFiles(GAME, healthy("legacy")));
    const folder = state.folder;
    assert.equal(folder.busy, false);
    assert.equal(folder.status && folder.status.code, "folder.status.checked");
    assert.deepEqual(folder.last && folder.last.raised.map((r) => r.code).filter((c) => c === "all-good"), ["all-good"]);
    assert.equal(state.fileFolder, GAME);
    assert.equal(engine.settings.showIndicatorKey, 0x72);
    // Through the folder input there is no folder Save may write into.
    assert.equal(folder.picked, null);
});

test("the findings name the show key in use now, in the words and in the help report, from the same check", async () => {
    const check = pageCheck();
    await check.fromFiles(folderFiles(GAME, healthy("legacy")));
    const before = state.folder.last;
    const said = async () => (await check.findingsAndHelpReport()).findings.find((f) => f.code === "all-good");
    assert.match((await said())?.message ?? "", /hold F3 in the game/);
    dispatch({ type: "chooseKey", code: 0x73, note: null });
    assert.equal(state.folder.last, before, "the folder's facts stay as they were read");
    assert.match((await said())?.message ?? "", /hold F4 in the game/);
    assert.match((await check.findingsAndHelpReport()).text, /F4/);
    dispatch({ type: "chooseKey", code: 0x72, note: null });
});

test("an empty choice clears the findings, and a cancelled chooser puts back what the status said", async () => {
    const check = pageCheck();
    await check.fromFiles(folderFiles(GAME, healthy("enhanced")));
    const checked = state.folder.status;
    assert.match(checked?.code ?? "", /^folder\.status\.checked/);
    check.choosing();
    assert.equal(state.folder.status && state.folder.status.code, "folder.status.reading");
    check.chooserCancelled();
    assert.equal(state.folder.status, checked);
    await check.fromFiles([]);
    assert.equal(state.folder.last, null);
    assert.equal(state.folder.status && state.folder.status.code, "folder.status.noFiles");
    assert.deepEqual(await check.findingsAndHelpReport(), { findings: [], text: "" });
});

test("a check started while another reads makes the earlier one's findings stale", async () => {
    const check = pageCheck();
    const legacy = healthy("legacy");
    const enhanced = healthy("enhanced");
    const first = check.fromFiles(folderFiles(GAME, legacy));
    const second = check.fromFiles(folderFiles(GAME, enhanced));
    await Promise.all([first, second]);
    const last = state.folder.last;
    assert.equal(last && last.facts.edition, "enhanced");
    assert.equal(state.folder.busy, false);
});
