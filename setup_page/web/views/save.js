// Section 5: the file Save writes, where it goes, and what happened.
import { $, setText } from "../dom.js";
import { changedSinceOpened, engine } from "../state.js";
import { say, show } from "../words/say.js";

/** Shows the file Save would write now, and whether there is anything to put back. */
export function renderSavedText() {
    setText($("saved-text"), engine.plugin.fileText(engine.settings));
    /** @type {HTMLButtonElement} */ ($("revert")).disabled = !changedSinceOpened();
}

/** The Save button names where the file goes. @param {{name: string} | null} folder @param {string} fileName */
export function renderSaveTarget(folder, fileName) {
    setText($("save"), folder ? say("save.into", { file: fileName, folder: folder.name }) : say("save.download", { file: fileName }));
}

/** What Save did last, in the page's language whenever it renders. */
let saveStatus = () => "";

/** @param {() => string} status words, as words() gives them */
export function renderSaveStatus(status) {
    saveStatus = status;
    show($("save-status"), saveStatus());
}

/** Says again what Save did last, in the page's language now. */
export const rerenderSaveStatus = () => show($("save-status"), saveStatus());
