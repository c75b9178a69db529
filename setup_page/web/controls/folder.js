// Section 4's controls: the game folder's two ways in, checking again, the
// help page and copying the help report, wired to the folder check, which
// hands the folder's settings file back to section 1.
import { $ } from "../dom.js";
import { pageData } from "../page_data.js";
import { dispatch } from "../actions.js";
import { readAside } from "../game.js";
import { engine, state, tables } from "../state.js";
import { show, words } from "../words/say.js";
import { createFolderCheck } from "../folder_check/flow.js";

/** @typedef {ReturnType<typeof createFolderCheck>} FolderCheck */

/** The folder check, with what it needs of the engine and the page. */
function makeFolderCheck() {
    const check = createFolderCheck({
        pe: {
            peHeadSize: () => engine.plugin.peHeadSize(),
            peResourceRange: (head) => engine.plugin.peResourceRange(head),
            peVersion: (resources, baseRva) => engine.plugin.peVersion(resources, baseRva),
        },
        readSettings: (bytes) => readAside(bytes, (p) => ({ report: p.report(), values: p.settings() })),
        hasEdits: () => state.edited,
        keyName: (code) => engine.plugin.keyName(code),
        keyCodeText: (code) => engine.plugin.keyCodeText(code),
        floatText: (value) => engine.plugin.floatText(value),
        settingFields: tables().settings,
        showKey: () => engine.settings.showIndicatorKey,
        images: tables().images,
        imageCheck: { ...tables().imageCheck,
            loadable: (size, head, tail) => engine.plugin.imageLoadable(size, head, tail) },
        settingsFileName: tables().settingsFileName,
        pluginFileName: tables().pluginFileName,
        pageVersion: pageData.version,
        sizeExamples: engine.sizeExamples,
        dispatch,
        folderState: () => state.folder,
    });
    // The folder's settings file, handed back by the check, stands in section 1.
    check.events.addEventListener("settings-file", (event) => {
        const { bytes, folderName } = /** @type {import("../folder_check/flow.js").SettingsFileEvent} */ (event).detail;
        dispatch({ type: "file", bytes, name: tables().settingsFileName, fileName: tables().settingsFileName, folder: folderName });
    });
    return check;
}

/** @type {FolderCheck | undefined} */
let check;

/** The page's folder check, once set up. */
export const folderCheck = () => check;

/** The folder check set up, once the engine runs; returns it. */
export function setUpFolderCheck() {
    const made = makeFolderCheck();
    check = made;
    const folderInput = /** @type {HTMLInputElement} */ ($("game-folder-input"));
    // Emptied as it opens, so that picking the same folder again checks it again.
    folderInput.addEventListener("click", () => { folderInput.value = ""; made.choosing(); });
    folderInput.addEventListener("cancel", () => made.chooserCancelled());
    folderInput.addEventListener("change", () => made.fromFiles(folderInput.files || []));
    $("game-folder-pick").addEventListener("click", () => made.fromPicker());
    // Through the folder input, checking again is choosing the folder once more.
    $("folder-again").addEventListener("click", () => {
        void made.again().then((checked) => { if (!checked) folderInput.click(); });
    });
    showHelpPage();
    $("folder-copy").addEventListener("click", () => made.copyHelpReport());
    return made;
}

// Where to ask for help: where Tallowmark was downloaded, and the
// project's own page for questions where the build names one.
function showHelpPage() {
    const helpPage = pageData.helpPage || "";
    if (!/^https?:\/\//.test(helpPage)) return;
    const link = /** @type {HTMLAnchorElement} */ ($("folder-help-page"));
    link.href = helpPage;
    link.textContent = helpPage;
    link.hidden = false;
    const where = $("folder-help-where");
    where.dataset["say"] = "folder.helpWhere.page";
    show(where, words("folder.helpWhere.page"));
}
