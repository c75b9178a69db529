// The folder section as the player sees it: the status line, the findings
// (each an item with its code, its severity as a class and its words as
// text), the buttons to copy the report and to check again, and the report
// itself where the browser will not copy it. File content goes in as text
// only. The status words are here, each under its own name.

/** @typedef {import("./types.js").Finding} Finding */

const NO_PICKER = "No folder was opened: the picker was cancelled, or the browser refused the folder " +
    "(Chromium and Edge refuse system folders and all inside them, Program Files among them, where Steam, " +
    "Epic and Rockstar install the game by default). Use \"choose the game folder\" (the first button) " +
    "instead; Save then downloads the file.";

export const STATUS_WORDS = {
    reading: "Reading the folder… (a game folder holds thousands of files: the browser lists them all first, " +
        "which can take some seconds)",
    /** @param {string} name */
    checking: (name) => `Reading ${name}…`,
    /** @param {string} name @param {boolean} replaced @param {string} settingsFileName */
    checked: (name, replaced, settingsFileName) => `Checked ${name}` + (replaced ? ` (its ${settingsFileName} ` +
        "now stands in section 1, in place of your changes on this page):" : ":"),
    /** @param {string} message */
    couldNotRead: (message) => `The page could not read that folder: ${message}.`,
    noFiles: "That folder holds no files: pick the game folder, the one with GTA5.exe or GTA5_Enhanced.exe.",
    noPicker: NO_PICKER,
    copied: "The report is copied: paste it into your request for help. It holds no Windows user name.",
    copyRefused: "The browser did not let the page copy. The report is below: select it and copy it.",
    seeReport: "See the report.",
    /** @param {string | null} folderName @param {string} settingsFileName */
    saveTarget: (folderName, settingsFileName) => folderName ? `save ${settingsFileName} into ${folderName}` :
        `download ${settingsFileName}`,
};

/** @param {string} id */
function element(id) {
    const found = document.getElementById(id);
    if (!found) throw new Error(`the page has no #${id}`);
    return found;
}

/**
 * Shows or hides an element: by its hidden attribute and by its own style,
 * since the page's style gives every button a display that outweighs the attribute.
 * @param {HTMLElement} target @param {boolean} shown
 */
function show(target, shown) {
    target.hidden = !shown;
    target.style.display = shown ? "" : "none";
}

/** @param {string} text */
export function renderStatus(text) {
    element("folder-status").textContent = text;
}

/** @param {boolean} busy */
export function renderBusy(busy) {
    element("folder-section").setAttribute("aria-busy", busy ? "true" : "false");
    if (busy) element("folder-findings").textContent = "";
}

/** @param {Finding[]} findings */
export function renderFindings(findings) {
    const list = element("folder-findings");
    list.textContent = "";
    for (const finding of findings) {
        const item = document.createElement("li");
        item.dataset.code = finding.code;
        item.className = finding.severity === "problem" ? "problem" : "good";
        item.textContent = finding.message;
        if (finding.code === "settings-problem") {
            const link = document.createElement("a");
            link.href = "#file-section";
            link.textContent = STATUS_WORDS.seeReport;
            item.append(" ", link);
        }
        if (finding.path) {
            const path = document.createElement("code");
            path.textContent = finding.path;
            item.append(" ", path);
        }
        list.appendChild(item);
    }
}

/** @param {{copy: boolean, again: boolean}} shown */
export function renderButtons(shown) {
    show(element("folder-copy"), shown.copy);
    show(element("folder-again"), shown.again);
}

/** @param {boolean} hasPicker */
export function renderPicker(hasPicker) {
    show(element("game-folder-pick"), hasPicker);
    show(element("folder-pick-note"), hasPicker);
}

/** The report where the player can select it, or none. @param {string | null} text */
export function renderReportText(text) {
    const area = /** @type {HTMLTextAreaElement} */ (element("folder-report-text"));
    area.value = text || "";
    show(area, text !== null);
    if (text !== null) area.select();
}

/** @param {string} text */
export function renderCopyStatus(text) {
    element("folder-copy-status").textContent = text;
}
