// "Check my game folder" from a pick to the findings shown: the two ways in,
// the check's number (one started later makes an earlier one's results
// stale), the folder's settings file opened in section 1 first, the status
// words while it reads, the help report (the text for a help thread), checking a picked
// folder again, and Save's writing into a picked game folder. It attaches no
// event listener: main.js wires the folder controls to choosing(),
// chooserCancelled(), fromFiles(), fromPicker(), again() and copyReport(),
// and window.tallowmark.folderReport to report(). Save asks pickedFolder()
// and writes with saveInto(folder, text); context.pickedFolderChanged(folder)
// is told whenever that folder changes. main.js calls keyChanged() when the
// show key changes and languageChanged() when the page's language does.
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

/** The browser's directory picker, looked up when asked for, so that whatever stands there then is used. */
const directoryPicker = () => /** @type {{showDirectoryPicker?: DirectoryPicker}} */ (
    /** @type {unknown} */ (window)).showDirectoryPicker;

/** @param {FolderContext} context */
export function createFolderCheck(context) {
    let count = 0;
    /** @type {Promise<void>} */
    let done = Promise.resolve();
    /** @type {{findings: Finding[], text: string} | null} */
    let result = null;
    /** @type {Folder | null} */
    let picked = null;
    /** @type {FileSystemDirectoryHandle | null} the folder that came through the picker, which "again" checks */
    let pickedHandle = null;
    /** @type {Status} the status line's words, before words, so that they can be said in another language */
    let status = null;
    /** @type {Status} */
    let statusBefore = null;
    /** @type {Status} the copy button's status */
    let copyStatus = null;
    /** @type {{facts: import("./types.js").Facts, raised: import("./types.js").Raised[]} | null} the last check's */
    let last = null;

    /** @param {Status} next */
    const showStatus = (next) => {
        status = next;
        renderStatus(statusWords(next, speaking()));
    };
    /** @param {Status} next */
    const showCopyStatus = (next) => {
        copyStatus = next;
        renderCopyStatus(statusWords(next, speaking()));
    };
    /** Whether a check is reading a folder now (its findings not yet shown). */
    let busy = false;
    /** @param {boolean} now */
    const setBusy = (now) => {
        busy = now;
        renderBusy(now);
    };
    /**
     * The last check's findings in the page's language, and its help
     * report in English; shown unless a check running now will show its own.
     */
    const describeLast = () => {
        if (!last) return;
        const findings = describe(last.raised, speaking());
        result = { findings, text: helpReport(last.facts, describe(last.raised, english)) };
        if (!busy) renderFindings(findings, speaking());
    };

    /** @param {Folder | null} folder */
    const setPicked = (folder) => {
        picked = folder;
        if (context.pickedFolderChanged) context.pickedFolderChanged(folder);
    };

    /**
     * "check again": through the picker, the same folder listed afresh; from
     * the folder input, whose files are those of the moment it was chosen,
     * the input once more, shown where a finding says "then check again".
     */
    const againShown = () => pickedHandle !== null ||
        Boolean(last && last.raised.some((r) => saysCheckAgain(r.code)));

    /**
     * @param {Folder} folder
     * @param {boolean} afterSave checked again after Save wrote the settings file into it: that file holds
     *   the page's values, so it is not opened in section 1 again
     */
    async function useFolder(folder, afterSave) {
        const check = ++count;
        const current = () => check === count;
        setBusy(true);
        renderButtons({ copy: false, again: pickedHandle !== null, choose: pickedHandle === null });
        renderHelpReport(null);
        showCopyStatus(null);
        showStatus(STATUS.checking(folder.name));
        const settings = afterSave ? null : await folder.file(context.settingsFileName);
        const bytes = settings && new Uint8Array(await settings.arrayBuffer());
        if (!current()) return;
        const replaced = bytes ? context.openSettingsFile(bytes, folder.name) : false;
        const facts = await gatherFacts(folder, context);
        if (!current()) return;
        last = { facts, raised: raise(facts) };
        setBusy(false);
        describeLast();
        renderButtons({ copy: true, again: againShown(), choose: pickedHandle === null });
        showStatus(afterSave ? STATUS.checkedSaved(folder.name, context.settingsFileName) :
            STATUS.checked(folder.name, replaced, context.settingsFileName));
    }

    /** @param {Folder} folder @param {boolean} [afterSave] */
    function checkSafely(folder, afterSave = false) {
        const check = count + 1;
        done = useFolder(folder, afterSave).catch((error) => {
            if (check !== count) return;
            setBusy(false);
            showStatus(STATUS.couldNotRead(errorText(error)));
        });
        return done;
    }

    /** @param {FileSystemDirectoryHandle} handle @param {boolean} [afterSave] */
    async function checkPicked(handle, afterSave = false) {
        const folder = folderFromHandle(handle);
        // Save may write into it when it holds either edition's executable.
        const isGame = await Promise.all(EDITIONS.map((e) => folder.file(e.exe)))
            .then((files) => files.some((file) => file), () => false);
        setPicked(isGame ? folder : null);
        return checkSafely(folder, afterSave);
    }

    if (typeof document !== "undefined") {
        renderPicker(typeof directoryPicker() === "function");
        renderButtons({ copy: false, again: false, choose: true });
    }

    return {
        /** The folder chooser opens: the browser lists the whole folder before the page sees it. */
        choosing() {
            statusBefore = status;
            showStatus(STATUS.reading());
        },
        chooserCancelled() {
            showStatus(statusBefore);
        },
        /** @param {ArrayLike<File>} files the folder input's */
        async fromFiles(files) {
            pickedHandle = null;
            setPicked(null);
            if (!files.length) {
                count++;
                last = null;
                setBusy(false);
                renderButtons({ copy: false, again: false, choose: true });
                showStatus(STATUS.noFiles());
                return;
            }
            await checkSafely(folderFromFiles(files));
        },
        async fromPicker() {
            const picker = directoryPicker();
            if (typeof picker !== "function") return;
            showStatus(STATUS.reading());
            /** @type {FileSystemDirectoryHandle} */
            let handle;
            try {
                handle = await picker.call(window, { id: "tallowmark-game-folder", mode: "read" });
            } catch {
                showStatus(STATUS.noPicker());
                return;
            }
            pickedHandle = handle;
            await checkPicked(handle);
        },
        /**
         * Checks the folder that came through the picker again, listed
         * afresh; false when it came through the folder input, which the
         * player then chooses once more (main.js opens it).
         */
        async again() {
            if (!pickedHandle) return false;
            await checkPicked(pickedHandle);
            return true;
        },
        async copyReport() {
            await settled();
            if (!result) return;
            try {
                await navigator.clipboard.writeText(result.text);
                renderHelpReport(null);
                showCopyStatus(STATUS.copied());
            } catch {
                renderHelpReport(result.text);
                showCopyStatus(STATUS.copyRefused());
            }
        },
        /** The last check's findings and help report, once the running check has ended. */
        async report() {
            await settled();
            return {
                findings: result ? result.findings.map(({ code, message, path }) => ({ code, message, path })) : [],
                text: result ? result.text : "",
            };
        },
        /**
         * The show key changed: the findings that name it say the new one,
         * since the folder's files did not change.
         */
        keyChanged() {
            if (!last) return;
            const showKeyName = context.keyName(context.showKey());
            last.facts = { ...last.facts, showKeyName };
            last.raised = last.raised.map((r) => ("showKeyName" in r.data ? { ...r, data: { ...r.data, showKeyName } } : r));
            describeLast();
        },
        /**
         * The page's language changed: the last findings, the status line
         * and the copy status say the same in the new one. The help report
         * stays English.
         */
        languageChanged() {
            describeLast();
            renderStatus(statusWords(status, speaking()));
            renderCopyStatus(statusWords(copyStatus, speaking()));
        },
        pickedFolder: () => picked,
        /**
         * Saves into the picked folder, then checks it again, so that no
         * finding on the file it replaced stays.
         * @param {Folder} folder @param {string} text
         */
        saveInto: async (folder, text) => {
            const said = await saveIntoFolder(folder, text, context.settingsFileName);
            if (pickedHandle && folder === picked) void checkPicked(pickedHandle, true);
            return said;
        },
    };

    // Waits for the check running now, and for any started while waiting.
    async function settled() {
        for (let waited = null; waited !== done;) {
            waited = done;
            await waited;
        }
    }
}
