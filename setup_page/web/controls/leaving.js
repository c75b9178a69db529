// Edits are never lost to a navigation unasked: while some are not saved,
// the browser asks before it leaves the page (the back button, a reload, a
// closed tab). Browsers say their own words in that question, and ask only
// on a page the player has used (edits without that came from a script).
import { unsavedEdits } from "../state.js";

export function setUpLeaving() {
    const activation = /** @type {{userActivation?: {hasBeenActive: boolean}}} */ (navigator).userActivation;
    window.addEventListener("beforeunload", (event) => {
        if (!unsavedEdits() || (activation && !activation.hasBeenActive)) return;
        event.preventDefault();
        // Browsers from before preventDefault asked only for a return value.
        event.returnValue = true;
    });
}
