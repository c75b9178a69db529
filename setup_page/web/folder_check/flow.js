// "Check my game folder" from a pick to the findings in the state: the two
// ways in, the check's number (one started later makes an earlier one's
// results stale), the folder's settings file handed to the page for
// section 1 first, the status while it reads, the help report (the text for
// a help thread), checking a picked folder again, and Save's writing into a
// picked game folder. It attaches no event listener to the page:
// controls/folder.js wires the folder controls to choosing(),
// chooserCancelled(), fromFiles(), fromPicker(), again() and
// copyHelpReport(), and window.tallowmark.folderReport to
// findingsAndHelpReport(). Save writes into the state's picked folder with
// saveInto(folder, text).
//
// What the check finds goes into the page's state through its actions
// (context.dispatch): the status as codes, the facts and the findings as
// raised, the folder Save may write into; views/folder.js says them in the
// page's language. Where the folder holds a settings file, the check hands
// it back as a "settings-file" event on `events` (SettingsFileEvent), and
// the page's wiring opens it in section 1.
//
// The help report is always in English, for the people who answer there.

import { EDITIONS } from "./game_files.js";
import { folderFromFiles, folderFromHandle } from "./io.js";
import { gatherFacts } from "./facts.js";
import { raise } from "./raise.js";
import { helpReportOf } from "./help_report.js";
import { describeChecked } from "./findings.js";
import { saveIntoFolder } from "./save_to_folder.js";
import { STATUS } from "./status.js";
import { errorText, speaking } from "../words/say.js";
import { renderPicker } from "./render.js";

/** @typedef {import("./types.js").Folder} Folder */
/** @typedef {import("./types.js").FolderCheckContext} FolderCheckContext */
/** @typedef {(options: {id: string, mode: "read"}) => Promise<FileSystemDirectoryHandle>} DirectoryPicker */

/**
 * The settings file of the folder being checked, for the page to open in
 * section 1: its bytes and the folder's name. The check reads the show key
 * (context.showKey()) once the event's listeners have returned.
 * @typedef {CustomEvent<{bytes: Uint8Array, folderName: string}>} SettingsFileEvent
 */

/**
 * What the folder check keeps of its own between events: the running
 * checks, not what they found (that is the page's state).
 * @typedef {object} Check
 * @property {FolderCheckContext} page what the check needs from the page
 * @property {EventTarget} events where the check hands the folder's settings file back to the page
 * @property {number} count the number of the check started last
 * @property {Promise<void>} done the check running now, or the last one
 */

/** The browser's directory picker, looked up when asked for, so that whatever stands there then is used. */
const directoryPicker = () => /** @type {{showDirectoryPicker?: DirectoryPicker}} */ (
    /** @type {unknown} */ (window)).showDirectoryPicker;

/** @param {FolderCheckContext} page @returns {Check} */
function newCheck(page) {
    return { page, events: new EventTarget(), count: 0, done: Promise.resolve() };
}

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
    const { dispatch } = check.page;
    dispatch({ type: "folderChecking", status: STATUS.checking(folder.name) });
    const replaced = await handOverSettingsFile(check, folder, afterSave, current);
    if (replaced === null) return;
    const facts = await gatherFacts(folder, check.page);
    if (!current()) return;
    const file = check.page.settingsFileName;
    dispatch({ type: "folderChecked", checked: { facts, raised: raise(facts) },
               status: afterSave ? STATUS.checkedSaved(folder.name, file) : STATUS.checked(folder.name, replaced, file) });
}

/** @param {Check} check @param {Folder} folder @param {boolean} [afterSave] */
function checkSafely(check, folder, afterSave = false) {
    const number = check.count + 1;
    check.done = useFolder(check, folder, afterSave).catch((error) => {
        if (number !== check.count) return;
        check.page.dispatch({ type: "folderFailed", status: STATUS.couldNotRead(errorText(error)) });
    });
    return check.done;
}

/** @param {Check} check @param {FileSystemDirectoryHandle} handle @param {boolean} [afterSave] */
async function checkPicked(check, handle, afterSave = false) {
    const folder = folderFromHandle(handle);
    // Save may write into it when it holds either edition's executable.
    const isGame = await Promise.all(EDITIONS.map((e) => folder.file(e.exe)))
        .then((files) => files.some((file) => file), () => false);
    check.page.dispatch({ type: "folderPicked", folder: isGame ? folder : null, handle });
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
    check.page.dispatch({ type: "folderPicked", folder: null, handle: null });
    if (!files.length) {
        check.count++;
        check.page.dispatch({ type: "folderCleared", status: STATUS.noFiles() });
        return;
    }
    await checkSafely(check, folderFromFiles(files));
}

/** @param {Check} check */
async function fromPicker(check) {
    const picker = directoryPicker();
    if (typeof picker !== "function") return;
    const { dispatch } = check.page;
    dispatch({ type: "folderStatus", status: STATUS.reading() });
    /** @type {FileSystemDirectoryHandle} */
    let handle;
    try {
        handle = await picker.call(window, { id: "tallowmark-game-folder", mode: "read" });
    } catch {
        dispatch({ type: "folderStatus", status: STATUS.noPicker() });
        return;
    }
    await checkPicked(check, handle);
}

/** The last check's help report, in English, with the show key in use now; "" for none. @param {Check} check */
function helpReportNow(check) {
    const last = check.page.folderState().last;
    return last ? helpReportOf(last, check.page.keyName(check.page.showKey())) : "";
}

/** @param {Check} check */
async function copyHelpReport(check) {
    await settled(check);
    const text = helpReportNow(check);
    if (!text) return;
    try {
        await navigator.clipboard.writeText(text);
        check.page.dispatch({ type: "folderCopy", status: STATUS.copied(), helpReportShown: false });
    } catch {
        check.page.dispatch({ type: "folderCopy", status: STATUS.copyRefused(), helpReportShown: true });
    }
}

/**
 * Saves into the picked folder, then checks it again, so that no finding
 * on the file it replaced stays.
 * @param {Check} check @param {Folder} folder @param {string} text
 */
async function saveInto(check, folder, text) {
    const said = await saveIntoFolder(folder, text, check.page.settingsFileName);
    const { picked, pickedHandle } = check.page.folderState();
    if (pickedHandle && folder === picked) void checkPicked(check, pickedHandle, true);
    return said;
}

/**
 * The last check's findings in the page's language and its help report,
 * once the running check has ended.
 * @param {Check} check
 */
async function findingsAndHelpReport(check) {
    await settled(check);
    const last = check.page.folderState().last;
    if (!last) return { findings: [], text: "" };
    const findings = describeChecked(last, check.page.keyName(check.page.showKey()), speaking());
    return { findings: findings.map(({ code, message, path }) => ({ code, message, path })), text: helpReportNow(check) };
}

/** @param {FolderCheckContext} context */
export function createFolderCheck(context) {
    const check = newCheck(context);
    if (typeof document !== "undefined") renderPicker(typeof directoryPicker() === "function");
    return {
        /** Where the check hands back the folder's settings file ("settings-file", a SettingsFileEvent). */
        events: check.events,
        /** The folder chooser opens: the browser lists the whole folder before the page sees it. */
        choosing: () => context.dispatch({ type: "folderChooser", open: true }),
        chooserCancelled: () => context.dispatch({ type: "folderChooser", open: false }),
        /** @param {ArrayLike<File>} files the folder input's */
        fromFiles: (files) => fromFiles(check, files),
        fromPicker: () => fromPicker(check),
        /**
         * Checks the folder that came through the picker again, listed
         * afresh; false when it came through the folder input, which the
         * player then chooses once more (controls/folder.js opens it).
         */
        async again() {
            const handle = context.folderState().pickedHandle;
            if (!handle) return false;
            await checkPicked(check, handle);
            return true;
        },
        copyHelpReport: () => copyHelpReport(check),
        findingsAndHelpReport: () => findingsAndHelpReport(check),
        /** @param {Folder} folder @param {string} text */
        saveInto: (folder, text) => saveInto(check, folder, text),
    };
}
