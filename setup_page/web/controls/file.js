// Section 1's and section 5's file controls: opening a file (chosen or
// dropped), back to the sample or to the player's file, the key the file
// meant, and Save.
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";
import { sampleBytes } from "../sample.js";
import { save } from "../saving.js";
import { folderCheck } from "./folder.js";

/** @param {File} file */
const readFile = async (file) => dispatch({ type: "file", bytes: new Uint8Array(await file.arrayBuffer()), name: file.name });

/** @param {Event} event */
const hasFiles = (event) => {
    const transfer = /** @type {DragEvent} */ (event).dataTransfer;
    return !!transfer && [...transfer.types].includes("Files");
};

// The whole of section 1 takes a dropped file.
function setUpDrop() {
    const zone = $("file-section");
    const drop = $("drop");
    zone.addEventListener("dragover", (event) => {
        if (!hasFiles(event)) return;
        event.preventDefault();
        drop.classList.add("over");
    });
    zone.addEventListener("dragleave", (event) => {
        if (!(event.relatedTarget instanceof Node && zone.contains(event.relatedTarget))) drop.classList.remove("over");
    });
    // A file dropped anywhere else must not make the browser open it in
    // place of the page, which would lose what the player changed here.
    for (const type of ["dragover", "drop"]) {
        window.addEventListener(type, (event) => { if (hasFiles(event)) event.preventDefault(); });
    }
    zone.addEventListener("drop", (event) => {
        event.preventDefault();
        drop.classList.remove("over");
        const file = event.dataTransfer && event.dataTransfer.files[0];
        if (file) readFile(file);
    });
}

export function setUpFile() {
    const fileInput = /** @type {HTMLInputElement} */ ($("file-input"));
    $("file-choose").addEventListener("click", () => fileInput.click());
    $("reset").addEventListener("click", () => dispatch({ type: "sample", sample: sampleBytes() }));
    $("revert").addEventListener("click", () => dispatch({ type: "revert" }));
    // The key the file meant, from the file's own report, as the button offers it.
    $("key-fix").addEventListener("click", () => dispatch({ type: "fixKey" }));
    fileInput.addEventListener("change", () => {
        const file = fileInput.files && fileInput.files[0];
        if (file) readFile(file);
    });
    setUpDrop();
    $("save").addEventListener("click", () => {
        const check = folderCheck();
        if (check) void save(check);
    });
}
