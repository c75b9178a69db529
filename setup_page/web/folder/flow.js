// "Check my game folder" from a pick to the findings shown: the two ways in,
// the check's number (one started later makes an earlier one's results
// stale), the folder's settings file opened in section 1 first, the status
// words while it reads, the report for a help thread, checking a picked
// folder again, and Save's writing into a picked game folder. It attaches no
// event listener: main.js does, with these lines:
//
//   const folderCheck = createFolderCheck(folderContext);
//   const folderInput = /** @type {HTMLInputElement} */ ($("game-folder-input"));
//   // Emptied as it opens, so that picking the same folder again checks it again.
//   folderInput.addEventListener("click", () => { folderInput.value = ""; folderCheck.choosing(); });
//   folderInput.addEventListener("cancel", () => folderCheck.chooserCancelled());
//   folderInput.addEventListener("change", () => folderCheck.fromFiles(folderInput.files || []));
//   $("game-folder-pick").addEventListener("click", () => folderCheck.fromPicker());
//   $("folder-again").addEventListener("click", () => folderCheck.again());
//   $("folder-copy").addEventListener("click", () => folderCheck.copyReport());
//
// and window.tallowmark.folderReport = () => folderCheck.report(). Save asks
// folderCheck.pickedFolder() and writes with folderCheck.saveInto(folder,
// text); context.pickedFolderChanged(folder) is told whenever that folder
// changes (STATUS_WORDS.saveTarget in view.js has the Save button's words).

import { EDITIONS } from "./game_files.js";
import { folderFromFiles, folderFromHandle } from "./io.js";
import { gatherFacts } from "./facts.js";
import { raise } from "./rules.js";
import { describe } from "./findings.js";
import { reportText } from "./report_text.js";
import { saveIntoFolder } from "./save.js";
import { STATUS_WORDS, renderStatus, renderBusy, renderFindings, renderButtons, renderPicker, renderReportText,
    renderCopyStatus } from "./view.js";

/** @typedef {import("./types.js").Folder} Folder */
/** @typedef {import("./types.js").Finding} Finding */
/** @typedef {import("./types.js").FolderContext} FolderContext */
/** @typedef {(options: {id: string, mode: "read"}) => Promise<FileSystemDirectoryHandle>} DirectoryPicker */

/** The browser's directory picker, looked up when asked for, so that whatever stands there then is used. */
const directoryPicker = () => /** @type {{showDirectoryPicker?: DirectoryPicker}} */ (
    /** @type {unknown} */ (window)).showDirectoryPicker;

/** @param {unknown} error */
const errorText = (error) => (error instanceof Error ? error.message : String(error));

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
    let statusBefore = "";
    /** @type {{facts: import("./types.js").Facts, raised: import("./types.js").Raised[]} | null} the last check's */
    let last = null;

    /** @param {Folder | null} folder */
    const setPicked = (folder) => {
        picked = folder;
        if (context.pickedFolderChanged) context.pickedFolderChanged(folder);
    };

    /** @param {Folder} folder */
    async function useFolder(folder) {
        const check = ++count;
        const current = () => check === count;
        renderBusy(true);
        renderButtons({ copy: false, again: pickedHandle !== null });
        renderReportText(null);
        renderCopyStatus("");
        renderStatus(STATUS_WORDS.checking(folder.name));
        const settings = await folder.file(context.settingsFileName);
        const bytes = settings && new Uint8Array(await settings.arrayBuffer());
        if (!current()) return;
        const replaced = bytes ? context.openSettingsFile(bytes, `${context.settingsFileName} in ${folder.name}`) :
            false;
        const facts = await gatherFacts(folder, context);
        if (!current()) return;
        last = { facts, raised: raise(facts) };
        const findings = describe(last.raised);
        result = { findings, text: reportText(facts, findings) };
        renderFindings(findings);
        renderBusy(false);
        renderButtons({ copy: true, again: pickedHandle !== null });
        renderStatus(STATUS_WORDS.checked(folder.name, replaced, context.settingsFileName));
    }

    /** @param {Folder} folder */
    function checkSafely(folder) {
        const check = count + 1;
        done = useFolder(folder).catch((error) => {
            if (check !== count) return;
            renderBusy(false);
            renderStatus(STATUS_WORDS.couldNotRead(errorText(error)));
        });
        return done;
    }

    /** @param {FileSystemDirectoryHandle} handle */
    async function checkPicked(handle) {
        const folder = folderFromHandle(handle);
        // Save may write into it when it holds either edition's executable.
        const isGame = await Promise.all(EDITIONS.map((e) => folder.file(e.exe)))
            .then((files) => files.some((file) => file), () => false);
        setPicked(isGame ? folder : null);
        return checkSafely(folder);
    }

    if (typeof document !== "undefined") {
        renderPicker(typeof directoryPicker() === "function");
        renderButtons({ copy: false, again: false });
    }

    return {
        /** The folder chooser opens: the browser lists the whole folder before the page sees it. */
        choosing() {
            statusBefore = document.getElementById("folder-status")?.textContent || "";
            renderStatus(STATUS_WORDS.reading);
        },
        chooserCancelled() {
            renderStatus(statusBefore);
        },
        /** @param {ArrayLike<File>} files the folder input's */
        async fromFiles(files) {
            pickedHandle = null;
            setPicked(null);
            if (!files.length) {
                count++;
                renderBusy(false);
                renderButtons({ copy: false, again: false });
                renderStatus(STATUS_WORDS.noFiles);
                return;
            }
            await checkSafely(folderFromFiles(files));
        },
        async fromPicker() {
            const picker = directoryPicker();
            if (typeof picker !== "function") return;
            renderStatus(STATUS_WORDS.reading);
            /** @type {FileSystemDirectoryHandle} */
            let handle;
            try {
                handle = await picker.call(window, { id: "tallowmark-game-folder", mode: "read" });
            } catch {
                renderStatus(STATUS_WORDS.noPicker);
                return;
            }
            pickedHandle = handle;
            await checkPicked(handle);
        },
        /** Checks the folder that came through the picker again, listed afresh. */
        async again() {
            if (pickedHandle) await checkPicked(pickedHandle);
        },
        async copyReport() {
            await settled();
            if (!result) return;
            try {
                await navigator.clipboard.writeText(result.text);
                renderReportText(null);
                renderCopyStatus(STATUS_WORDS.copied);
            } catch {
                renderReportText(result.text);
                renderCopyStatus(STATUS_WORDS.copyRefused);
            }
        },
        /** The last check's findings and report text, once the running check has ended. */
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
            const findings = describe(last.raised);
            result = { findings, text: reportText(last.facts, findings) };
            renderFindings(findings);
        },
        pickedFolder: () => picked,
        /** @param {Folder} folder @param {string} text */
        saveInto: (folder, text) => saveIntoFolder(folder, text, context.settingsFileName),
    };

    // Waits for the check running now, and for any started while waiting.
    async function settled() {
        for (let waited = null; waited !== done;) {
            waited = done;
            await waited;
        }
    }
}
