// Section 5: the file Save writes, where it goes, and what happened.
import { $, setText } from "../dom.js";
import { engine } from "../state.js";

/** Shows the file Save would write now. */
export function renderSavedText() {
    setText($("saved-text"), engine.plugin.fileText(engine.settings));
}

/** The Save button names where the file goes. @param {{name: string} | null} folder @param {string} fileName */
export function renderSaveTarget(folder, fileName) {
    setText($("save"), folder ? `save ${fileName} into ${folder.name}` : `download ${fileName}`);
}

/** @param {string} text */
export function renderSaveStatus(text) {
    setText($("save-status"), text);
}
