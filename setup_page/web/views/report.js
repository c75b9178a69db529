// Section 1: what the plug-in reads from the settings file, and why.
import { $, setText } from "../dom.js";
import { SAMPLE_NAME, engine, state, tables } from "../state.js";
import { shown } from "./values.js";

/** Shows the file's status and one row for each setting, made once; later reports change only what differs. */
export function renderReport() {
    const report = engine.report;
    const message = report.file.message;
    setText($("file-status"), (state.edited ? "Edited on this page" : `Read from ${state.fileName}`) +
        (message ? `: ${message}` : "."));
    $("file-status").classList.toggle("warning", report.file.code !== "ok");
    $("sample-note").hidden = state.fileName !== SAMPLE_NAME;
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
        setText(text, !entry.found ? "(no element)" : entry.text === "" ? "(no text first)" : entry.text);
        const member = members.get(entry.name);
        setText(value, member ? shown(engine.settings[member], member) : "");
        const codes = entry.reasons.map((reason) => reason.code + ":" + reason.message).join("\n");
        if (notes.dataset["reasons"] !== codes) {
            notes.dataset["reasons"] = codes;
            notes.textContent = "";
            for (const reason of entry.reasons) {
                const p = document.createElement("p");
                p.dataset["code"] = reason.code;
                p.textContent = reason.message;
                notes.appendChild(p);
            }
        }
    });
}
