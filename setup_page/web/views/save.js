// Section 5: the file Save writes, where it goes, and whether "back to my
// file" has anything to put back.
import { $, setText } from "../dom.js";
import { changedSinceOpened, engine } from "../state.js";
import { say } from "../words/say.js";

/** Shows the file Save would write now, and whether there is anything to put back. */
export function renderSavedText() {
    setText($("saved-text"), engine.fileText);
    /** @type {HTMLButtonElement} */ ($("revert")).disabled = !changedSinceOpened();
}

/** The Save button names where the file goes. @param {{name: string} | null} folder @param {string} fileName */
export function renderSaveTarget(folder, fileName) {
    setText($("save"), folder ? say("save.into", { file: fileName, folder: folder.name }) : say("save.download", { file: fileName }));
}
