// Section 1: what the plug-in reads from the settings file, and why; first
// of all, whether anything would show at all.
import { $, setText } from "../dom.js";
import { engine, state, tables } from "../state.js";
import { say, sentences, show, words } from "../words/say.js";
import { shown } from "./values.js";
import { nearMiss } from "../rules/file_names.js";
import { meantKey } from "../rules/settings_problems.js";

/** @typedef {import("../../engine/engine").SettingsReport} SettingsReport */

/**
 * What the page says of the file's name, when it is not the one the plug-in
 * reads: a name Notepad or the browser changed, or another name.
 * @param {string} name @param {string} settingsFileName
 * @returns {string} words, or "" for the right name
 */
function fileNameWords(name, settingsFileName) {
    if (name.toLowerCase() === settingsFileName.toLowerCase()) return "";
    const kind = nearMiss(name, settingsFileName);
    return words(kind === "txt" ? "file.nameTxt" : kind === "copy" ? "file.nameCopy" : "file.nameOther", { name });
}

/** The file the values come from, as the status line names it. */
const fileName = () => (!state.opened ? say("file.sampleName") : state.fileFolder
    ? words("folder.settingsIn", { file: state.fileName, folder: state.fileFolder }) : state.fileName);

/**
 * Shows the file's status and one row for each setting, made once; later
 * reports change only what differs. `problems` are why nothing would show.
 * @param {string[]} problems
 */
export function renderReport(problems) {
    const report = engine.report;
    // The file's own message once: in the reasons nothing would show, or after where it was read from.
    const message = problems.includes(report.file.message) ? "" : report.file.message;
    const origin = state.edited ? (message ? words("file.editedWith", { message }) : words("file.edited"))
        : message ? words("file.readWith", { name: fileName(), message }) : words("file.read", { name: fileName() });
    const nothing = problems.length ? words("file.nothingShows", { problems: sentences(problems) }) : "";
    const naming = state.opened && !state.edited ? fileNameWords(state.ownFileName, tables().settingsFileName) : "";
    show($("file-status"), sentences([nothing, origin, naming]));
    $("file-status").classList.toggle("warning", report.file.code !== "ok" || problems.length > 0 || naming !== "");
    $("sample-note").hidden = state.opened;

    // The key the file meant, where it wrote a name or hexadecimal without 0x.
    const meant = meantKey(report.settings[0]);
    $("key-fix-line").hidden = !meant;
    if (meant) {
        const fix = $("key-fix");
        setText(fix, say("file.keyFix", { code: meant.code, name: meant.name }));
        fix.dataset["code"] = meant.value;
    }

    const members = new Map(tables().settings.map((s) => [s.element, s.member]));
    const body = /** @type {HTMLTableSectionElement} */ ($("report").querySelector("tbody"));
    report.settings.forEach((entry, i) => {
        const row = body.rows[i] || body.insertRow();
        if (row.cells.length === 0) {
            row.dataset["name"] = entry.name;
            row.insertCell().textContent = entry.name;
            row.insertCell().className = "text";
            row.insertCell();
            row.insertCell().className = "notes";
        }
        const [, text, value, notes] = /** @type {HTMLTableCellElement[]} */ ([...row.cells]);
        row.className = entry.reasons.length ? "problem" : "";
        setText(text, !entry.found ? say("report.missing") : entry.text === "" ? say("report.noText") : entry.text);
        const member = members.get(entry.name);
        setText(value, member ? shown(engine.settings[member], member) : "");
        const codes = entry.reasons.map((reason) => reason.code + ":" + reason.message).join("\n");
        if (notes.dataset["reasons"] !== codes) {
            notes.dataset["reasons"] = codes;
            notes.textContent = "";
            for (const reason of entry.reasons) {
                const p = document.createElement("p");
                p.dataset["code"] = reason.code;
                show(p, words("report." + reason.words, reason.params));
                notes.appendChild(p);
            }
        }
    });
}
