// Save: the values in use, written into the game folder when one was picked
// to save into, else downloaded; what happened said in section 5.
import { dispatch } from "./actions.js";
import { readAside } from "./game.js";
import { engine, errorFacts, problemsWith, state, tables } from "./state.js";
import { unreadableAsAWhole } from "./rules/settings_problems.js";
import { readableAsSaved } from "./rules/encoding.js";
import { sampleBytes } from "./sample.js";

/** @typedef {import("./state.js").Said} Said */
/** @typedef {ReturnType<typeof import("./folder_check/flow.js").createFolderCheck>} FolderCheck */

/** @param {string} text */
function download(text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/xml" }));
    link.download = tables().settingsFileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

/**
 * Before Save writes a file the plug-in cannot read at all, the values it
 * should write instead, with what says so: the file's own where it is only
 * saved in another encoding, else the sample's. Put in as edits, so that the
 * page shows what Save writes. Null where the file is readable.
 * @returns {Said | null}
 */
function replaceUnreadable() {
    if (state.edited || !unreadableAsAWhole(engine.report) || !state.fileBytes) return null;
    const asSaved = readableAsSaved(state.fileBytes);
    const own = asSaved ? readAside(asSaved, (p) => ({ report: p.report(), values: p.settings() })) : null;
    if (own && problemsWith(own.report, own.values).length === 0) {
        dispatch({ type: "values", values: own.values });
        return { code: "save.ownValues" };
    }
    dispatch({ type: "values", values: readAside(sampleBytes(), (p) => p.settings()) });
    return { code: "save.sampleValues" };
}

/**
 * Into the game folder when one was opened to save into, else a download.
 * @param {FolderCheck} folderCheck
 */
export async function save(folderCheck) {
    const file = tables().settingsFileName;
    const replaced = replaceUnreadable();
    const text = engine.fileText;
    const folder = state.folder.picked;
    // Saved all the same, since the player may mean it, but said plainly;
    // the problems as they were at the save, said in the language of the moment.
    const problems = engine.problems;
    /** @param {Said} outcome @returns {Said[]} */
    const status = (outcome) => [...(replaced ? [replaced] : []), outcome,
                                 ...(problems.length ? [{ code: "save.nothingShows", problems }] : [])];
    const sayStatus = (/** @type {Said} */ outcome) => dispatch({ type: "say", id: "save-status", said: status(outcome) });
    // Written into the folder or downloaded, the values are in a file now.
    dispatch({ type: "saved", text });
    if (!folder) {
        download(text);
        sayStatus({ code: "save.downloaded", params: { file } });
        return;
    }
    try {
        sayStatus(await folderCheck.saveInto(folder, text));
    } catch (error) {
        download(text);
        sayStatus({ code: "save.failed", params: { folder: folder.name, file }, error: errorFacts(error) });
    }
}
