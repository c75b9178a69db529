// Section 1: what the plug-in reads from the settings file, and why; first
// of all, whether anything would show at all.
import { $, setText } from "../dom.js";
import { engine, state, tables } from "../state.js";
import { say, sentences, show, speaking, words } from "../words/say.js";
import { shown } from "./values.js";
import { nearMiss } from "../rules/file_names.js";
import { keyEntry, meantKey } from "../rules/settings_problems.js";

/** @typedef {import("./../rules/settings_problems.js").Problem} Problem */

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
 * reports change only what differs. The rows describe the file as it was
 * opened; the page's edits stand beside its values. `problems` are why
 * nothing would show with the file, `problemsNow` with the values in use.
 * @param {Problem[]} problems @param {Problem[]} problemsNow
 */
export function renderReport(problems, problemsNow) {
    const report = engine.fileReport;
    const said = (/** @type {Problem[]} */ list) => sentences(list.map((p) => say(p.words, p.params)));
    // The file's own message once: in the reasons nothing would show, or after where it was read from.
    const fileWords = report.file.words ? "report." + report.file.words : "";
    const message = !fileWords || problems.some((p) => p.code === report.file.code && p.words === fileWords)
        ? "" : say(fileWords, report.file.params);
    const origin = message ? words("file.readWith", { name: fileName(), message }) : words("file.read", { name: fileName() });
    const nothing = problems.length ? words("file.nothingShows", { problems: said(problems) }) : "";
    const naming = state.opened ? fileNameWords(state.ownFileName, tables().settingsFileName) : "";
    const changed = !state.edited ? "" : problemsNow.length
        ? words("file.changedNothingShows", { problems: said(problemsNow) }) : words("file.changed");
    // The values in use first: once changed here, they are what Save writes.
    show($("file-status"), sentences([changed, nothing, origin, naming]));
    $("file-status").classList.toggle("warning", report.file.code !== "ok" || problems.length > 0 || naming !== "" ||
                                                 (state.edited && problemsNow.length > 0));
    $("sample-note").hidden = state.opened;

    // The key the file meant, where it wrote a name or hexadecimal without 0x,
    // until the key is changed on the page.
    const keyKept = engine.settings.showIndicatorKey === engine.fileSettings.showIndicatorKey;
    const meant = keyKept ? meantKey(keyEntry(report, tables().settings)) : null;
    $("key-fix-line").hidden = !meant;
    if (meant) setText($("key-fix"), say("file.keyFix", { code: meant.code, name: meant.name }));

    const members = new Map(tables().settings.map((s) => [s.element, s.member]));
    const body = /** @type {HTMLTableSectionElement} */ ($("report").querySelector("tbody"));
    report.settings.forEach((entry, i) => {
        const row = body.rows[i] || body.insertRow();
        if (row.cells.length === 0) {
            row.dataset["name"] = entry.name;
            row.insertCell().textContent = entry.name;
            row.insertCell().className = "text";
            row.insertCell().className = "value";
            row.insertCell().className = "notes";
        }
        const [, text, value, notes] = /** @type {HTMLTableCellElement[]} */ ([...row.cells]);
        row.className = entry.reasons.length ? "problem" : "";
        setText(text, !entry.found ? say("report.missing") : entry.text === "" ? say("report.noText") : entry.text);
        const member = members.get(entry.name);
        const fromFile = member ? shown(member, true) : "";
        const now = member ? shown(member) : "";
        setText(value, now === fromFile ? fromFile : `${fromFile}\n${say("report.changed", { value: now })}`);
        value.classList.toggle("changed", now !== fromFile);
        // Said again when the reasons or the language change.
        const codes = [speaking().lang, ...entry.reasons.map((reason) => reason.code + ":" + reason.words + ":" +
                                                           JSON.stringify(reason.params))].join("\n");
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
