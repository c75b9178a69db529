// Trying it: the button that holds the show key, by the pointer or by Space
// and Enter, for as long as it is down.
import { $ } from "../dom.js";
import { state } from "../state.js";

export function setUpTry() {
    const hold = $("hold");
    /** @param {boolean} down */
    const press = (down) => {
        state.holdButton = down;
        hold.classList.toggle("held", down);
    };
    // The pointer keeps the button while it is down, so that nothing the
    // page does meanwhile (or a scroll) moves the button from under it.
    hold.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        hold.setPointerCapture(event.pointerId);
        press(true);
    });
    hold.addEventListener("pointerup", () => press(false));
    hold.addEventListener("pointercancel", () => press(false));
    hold.addEventListener("lostpointercapture", () => press(false));
    // Space and Enter hold it as well, for as long as they are down.
    /** @param {KeyboardEvent} event */
    const holdKey = (event) => event.key === " " || event.key === "Enter";
    hold.addEventListener("keydown", (event) => {
        if (!holdKey(event)) return;
        event.preventDefault();
        press(true);
    });
    hold.addEventListener("keyup", (event) => { if (holdKey(event)) press(false); });
    hold.addEventListener("blur", () => press(false));
}
