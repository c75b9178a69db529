// The folder section's parts as the player sees them: the status line, the
// findings (each an item with its code, its severity as a class and its
// words as text), the buttons to copy the help report and to check again,
// and the help report itself where the browser will not copy it. File
// content goes in as text only. views/folder.js renders them from the state;
// the picker's button, there only in browsers that offer the picker, is
// shown once, as the check is set up.

import { $, setText } from "../dom.js";
import { show, words } from "../words/say.js";

/** @typedef {import("./types.js").Finding} Finding */
/** @typedef {import("../words/say.js").Speaker} Speaker */

/** @param {string} text */
export function renderStatus(text) {
    setText($("folder-status"), text);
}

/** @param {boolean} busy */
export function renderBusy(busy) {
    $("folder-section").setAttribute("aria-busy", busy ? "true" : "false");
}

/** @param {Finding[]} findings @param {Speaker} speaker the words of the link after the settings finding */
export function renderFindings(findings, speaker) {
    const list = $("folder-findings");
    list.textContent = "";
    for (const finding of findings) {
        const item = document.createElement("li");
        item.dataset.code = finding.code;
        // Notes are "good" (nothing in the way); only good news gets a tick.
        item.className = finding.severity === "problem" ? "problem" : finding.good ? "good" : "good info";
        // Words in steps: the first line, then the steps as a numbered list,
        // then what stands after an empty line.
        const [main, ...after] = finding.message.split("\n\n");
        const [first, ...steps] = main.split("\n");
        item.textContent = first;
        if (steps.length) {
            const stepList = document.createElement("ol");
            for (const step of steps) stepList.appendChild(document.createElement("li")).textContent = step;
            item.appendChild(stepList);
        }
        for (const part of after) {
            const more = document.createElement("p");
            for (const [i, line] of part.split("\n").entries()) {
                if (i) more.appendChild(document.createElement("br"));
                more.append(line);
            }
            item.appendChild(more);
        }
        if (finding.code === "settings-problem") {
            const link = document.createElement("a");
            link.href = "#file-section";
            link.textContent = speaker.say("folder.status.seeReport");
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

/**
 * @param {{copy: boolean, again: boolean, choose: boolean}} shown whether "check again" chooses the folder
 *   once more (the folder input's way in) or reads the picked one afresh
 */
export function renderButtons(shown) {
    $("folder-copy").hidden = !shown.copy;
    const again = $("folder-again");
    again.hidden = !shown.again;
    again.dataset["say"] = shown.choose ? "folder.againChoose" : "folder.again";
    show(again, words(again.dataset["say"]));
}

/** @param {boolean} hasPicker */
export function renderPicker(hasPicker) {
    $("game-folder-pick").hidden = !hasPicker;
    $("folder-pick-note").hidden = !hasPicker;
}

/** The help report where the player can select it, or none. @param {string | null} text */
export function renderHelpReport(text) {
    const area = /** @type {HTMLTextAreaElement} */ ($("folder-report-text"));
    area.value = text || "";
    area.hidden = text === null;
    if (text !== null) area.select();
}

/** @param {string} text */
export function renderCopyStatus(text) {
    setText($("folder-copy-status"), text);
}
