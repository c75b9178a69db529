// "Check my game folder" from a pick to the findings shown: the two ways in,
// the check's number (one started later makes an earlier one's results
// stale), the folder's settings file handed to the page for section 1 first,
// the status words while it reads, the help report (the text for a help
// thread), checking a picked folder again, and Save's writing into a picked
// game folder. It attaches no event listener to the page: controls/folder.js
// wires the folder controls to choosing(), chooserCancelled(), fromFiles(),
// fromPicker(), again() and copyReport(), and window.tallowmark.folderReport
// to report(). Save asks pickedFolder() and writes with saveInto(folder,
// text); context.pickedFolderChanged(folder) is told whenever that folder
// changes. The page's view (views/page.js) calls keyChanged() when the show
// key changes and languageChanged() when the page's language does.
//
// The check changes nothing of the page's own: where the folder holds a
// settings file, it hands the file back as a "settings-file" event on
// `events` (SettingsFileEvent), and the page's wiring opens it in section 1.
//
// Each step is a function of one explicit state (Check), so that what a
// step reads and changes stands in its arguments.
//
// What the page shows is in the page's language (speaking()); the help
// report is always in English, for the people who answer there.

import { EDITIONS } from "./game_files.js";
import { folderFromFiles, folderFromHandle } from "./io.js";
import { gatherFacts } from "./facts.js";
import { raise } from "./raise.js";
import { describe, saysCheckAgain } from "./findings.js";
import { helpReport } from "./help_report.js";
import { saveIntoFolder } from "./save_to_folder.js";
import { english, errorText, speaking } from "../words/say.js";
import { STATUS, statusWords, renderStatus, renderBusy, renderFindings, renderButtons, renderPicker, renderHelpReport,
    renderCopyStatus } from "./render.js";

/** @typedef {import("./types.js").Folder} Folder */
/** @typedef {import("./types.js").Finding} Finding */
/** @typedef {import("./types.js").FolderContext} FolderContext */
/** @typedef {import("./render.js").Status} Status */
/** @typedef {(options: {id: string, mode: "read"}) => Promise<FileSystemDirectoryHandle>} DirectoryPicker */

/**
 * The settings file of the folder being checked, for the page to open in
 * section 1: its bytes and the folder's name. The check reads the show key
 * (context.showKey()) once the event's listeners have returned.
 * @typedef {CustomEvent<{bytes: Uint8Array, folderName: string}>} SettingsFileEvent
 */

/**
 * Everything the folder check holds between events.
 * @typedef {object} Check
 * @property {FolderContext} page what the check needs from the page
 * @property {EventTarget} events where the check hands its results back to the page
 * @property {number} count the number of the check started last
 * @property {Promise<void>} done the check running now, or the last one
 * @property {{findings: Finding[], text: string} | null} result the last findings in the page's language, the help report
 * @property {Folder | null} picked the folder Save may write into
 * @property {FileSystemDirectoryHandle | null} pickedHandle the folder that came through the picker, which "again" checks
 * @property {Status} status the status line's words, before words, so that they can be said in another language
 * @property {Status} statusBefore the status line's before the folder chooser opened
 * @property {Status} copyStatus the copy button's status
 * @property {{facts: import("./types.js").Facts, raised: import("./types.js").Raised[]} | null} last the last check's
 * @property {boolean} busy whether a check is reading a folder now (its findings not yet shown)
 */

/** The browser's directory picker, looked up when asked for, so that whatever stands there then is used. */
const directoryPicker = () => /** @type {{showDirectoryPicker?: DirectoryPicker}} */ (
    /** @type {unknown} */ (window)).showDirectoryPicker;

/** @param {FolderContext} page @returns {Check} */
function newCheck(page) {
    return { page, events: new EventTarget(), count: 0, done: Promise.resolve(), result: null, picked: null,
        pickedHandle: null, status: null, statusBefore: null, copyStatus: null, last: null, busy: false };
}

/** @param {Check} check @param {Status} next */
function showStatus(check, next) {
    check.status = next;
    renderStatus(statusWords(next, speaking()));
}

/** @param {Check} check @param {Status} next */
function showCopyStatus(check, next) {
    check.copyStatus = next;
    renderCopyStatus(statusWords(next, speaking()));
}

/** @param {Check} check @param {boolean} now */
function setBusy(check, now) {
    check.busy = now;
    renderBusy(now);
}

/**
 * The last check's findings in the page's language, and its help report in
 * English; shown unless a check running now will show its own.
 * @param {Check} check
 */
function describeLast(check) {
    const last = check.last;
    if (!last) return;
    const findings = describe(last.raised, speaking());
    check.result = { findings, text: helpReport(last.facts, describe(last.raised, english)) };
    if (!check.busy) renderFindings(findings, speaking());
}

/** @param {Check} check @param {Folder | null} folder */
function setPicked(check, folder) {
    check.picked = folder;
    if (check.page.pickedFolderChanged) check.page.pickedFolderChanged(folder);
}

/**
 * "check again": through the picker, the same folder listed afresh; from
 * the folder input, whose files are those of the moment it was chosen,
 * the input once more, shown where a finding says "then check again".
 * @param {Check} check
 */
const againShown = (check) => check.pickedHandle !== null ||
    Boolean(check.last && check.last.raised.some((r) => saysCheckAgain(r.code)));

/** @param {Check} check @param {boolean} copy */
const showButtons = (check, copy) =>
    renderButtons({ copy, again: copy ? againShown(check) : check.pickedHandle !== null, choose: check.pickedHandle === null });

/**
 * Hands the folder's settings file to the page for section 1, unless
 * `afterSave`: then that file holds the page's values already.
 * @param {Check} check @param {Folder} folder @param {boolean} afterSave
 * @param {() => boolean} current whether this check is still the latest
 * @returns {Promise<boolean | null>} whether it replaced the player's edits on the page; null when stale
 */
async function handOverSettingsFile(check, folder, afterSave, current) {
    const settings = afterSave ? null : await folder.file(check.page.settingsFileName);
    const bytes = settings && new Uint8Array(await settings.arrayBuffer());
    if (!current()) return null;
    if (!bytes) return false;
    const replaced = check.page.hasEdits();
    check.events.dispatchEvent(new CustomEvent("settings-file", { detail: { bytes, folderName: folder.name } }));
    return replaced;
}

/**
 * @param {Check} check
 * @param {Folder} folder
 * @param {boolean} afterSave checked again after Save wrote the settings file into it: that file holds
 *   the page's values, so it is not opened in section 1 again
 */
async function useFolder(check, folder, afterSave) {
    const number = ++check.count;
    const current = () => number === check.count;
    setBusy(check, true);
    showButtons(check, false);
    renderHelpReport(null);
    showCopyStatus(check, null);
    showStatus(check, STATUS.checking(folder.name));
    const replaced = await handOverSettingsFile(check, folder, afterSave, current);
    if (replaced === null) return;
    const facts = await gatherFacts(folder, check.page);
    if (!current()) return;
    check.last = { facts, raised: raise(facts) };
    setBusy(check, false);
    describeLast(check);
    showButtons(check, true);
    const file = check.page.settingsFileName;
    showStatus(check, afterSave ? STATUS.checkedSaved(folder.name, file) : STATUS.checked(folder.name, replaced, file));
}

/** @param {Check} check @param {Folder} folder @param {boolean} [afterSave] */
function checkSafely(check, folder, afterSave = false) {
    const number = check.count + 1;
    check.done = useFolder(check, folder, afterSave).catch((error) => {
        if (number !== check.count) return;
        setBusy(check, false);
        showStatus(check, STATUS.couldNotRead(errorText(error)));
    });
    return check.done;
}

/** @param {Check} check @param {FileSystemDirectoryHandle} handle @param {boolean} [afterSave] */
async function checkPicked(check, handle, afterSave = false) {
    const folder = folderFromHandle(handle);
    // Save may write into it when it holds either edition's executable.
    const isGame = await Promise.all(EDITIONS.map((e) => folder.file(e.exe)))
        .then((files) => files.some((file) => file), () => false);
    setPicked(check, isGame ? folder : null);
    return checkSafely(check, folder, afterSave);
}

/** Waits for the check running now, and for any started while waiting. @param {Check} check */
async function settled(check) {
    for (let waited = null; waited !== check.done;) {
        waited = check.done;
        await waited;
    }
}

/** @param {Check} check @param {ArrayLike<File>} files the folder input's */
async function fromFiles(check, files) {
    check.pickedHandle = null;
    setPicked(check, null);
    if (!files.length) {
        check.count++;
        check.last = null;
        setBusy(check, false);
        renderButtons({ copy: false, again: false, choose: true });
        showStatus(check, STATUS.noFiles());
        return;
    }
    await checkSafely(check, folderFromFiles(files));
}

/** @param {Check} check */
async function fromPicker(check) {
    const picker = directoryPicker();
    if (typeof picker !== "function") return;
    showStatus(check, STATUS.reading());
    /** @type {FileSystemDirectoryHandle} */
    let handle;
    try {
        handle = await picker.call(window, { id: "tallowmark-game-folder", mode: "read" });
    } catch {
        showStatus(check, STATUS.noPicker());
        return;
    }
    check.pickedHandle = handle;
    await checkPicked(check, handle);
}

/** @param {Check} check */
async function copyHelpReport(check) {
    await settled(check);
    const result = check.result;
    if (!result) return;
    try {
        await navigator.clipboard.writeText(result.text);
        renderHelpReport(null);
        showCopyStatus(check, STATUS.copied());
    } catch {
        renderHelpReport(result.text);
        showCopyStatus(check, STATUS.copyRefused());
    }
}

/**
 * The show key changed: the findings that name it say the new one, since
 * the folder's files did not change.
 * @param {Check} check
 */
function keyChanged(check) {
    const last = check.last;
    if (!last) return;
    const showKeyName = check.page.keyName(check.page.showKey());
    last.facts = { ...last.facts, showKeyName };
    last.raised = last.raised.map((r) => ("showKeyName" in r.data ? { ...r, data: { ...r.data, showKeyName } } : r));
    describeLast(check);
}

/**
 * The page's language changed: the last findings, the status line and the
 * copy status say the same in the new one. The help report stays English.
 * @param {Check} check
 */
function languageChanged(check) {
    describeLast(check);
    renderStatus(statusWords(check.status, speaking()));
    renderCopyStatus(statusWords(check.copyStatus, speaking()));
}

/**
 * Saves into the picked folder, then checks it again, so that no finding
 * on the file it replaced stays.
 * @param {Check} check @param {Folder} folder @param {string} text
 */
async function saveInto(check, folder, text) {
    const said = await saveIntoFolder(folder, text, check.page.settingsFileName);
    if (check.pickedHandle && folder === check.picked) void checkPicked(check, check.pickedHandle, true);
    return said;
}

/** The last check's findings and help report, once the running check has ended. @param {Check} check */
async function report(check) {
    await settled(check);
    const result = check.result;
    return {
        findings: result ? result.findings.map(({ code, message, path }) => ({ code, message, path })) : [],
        text: result ? result.text : "",
    };
}

/** @param {FolderContext} context */
export function createFolderCheck(context) {
    const check = newCheck(context);
    if (typeof document !== "undefined") {
        renderPicker(typeof directoryPicker() === "function");
        renderButtons({ copy: false, again: false, choose: true });
    }
    return {
        /** Where the check hands back the folder's settings file ("settings-file", a SettingsFileEvent). */
        events: check.events,
        /** The folder chooser opens: the browser lists the whole folder before the page sees it. */
        choosing() {
            check.statusBefore = check.status;
            showStatus(check, STATUS.reading());
        },
        chooserCancelled: () => showStatus(check, check.statusBefore),
        /** @param {ArrayLike<File>} files the folder input's */
        fromFiles: (files) => fromFiles(check, files),
        fromPicker: () => fromPicker(check),
        /**
         * Checks the folder that came through the picker again, listed
         * afresh; false when it came through the folder input, which the
         * player then chooses once more (controls/folder.js opens it).
         */
        async again() {
            if (!check.pickedHandle) return false;
            await checkPicked(check, check.pickedHandle);
            return true;
        },
        copyReport: () => copyHelpReport(check),
        report: () => report(check),
        keyChanged: () => keyChanged(check),
        languageChanged: () => languageChanged(check),
        pickedFolder: () => check.picked,
        /** @param {Folder} folder @param {string} text */
        saveInto: (folder, text) => saveInto(check, folder, text),
    };
}
