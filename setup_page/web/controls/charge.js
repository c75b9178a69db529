// Section 2's charge: the slider, "no reading" and the browser's own battery.
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";

export function setUpCharge() {
    const charge = /** @type {HTMLInputElement} */ ($("charge"));
    const noReading = /** @type {HTMLInputElement} */ ($("no-reading"));
    // The game samples the charge every 10 seconds; a fresh load samples it
    // on its first frame, so a change shows at once.
    const choose = () => dispatch({ type: "charge", percent: Number(charge.value), noReading: noReading.checked });
    charge.addEventListener("input", choose);
    noReading.addEventListener("change", choose);
    const own = $("own-battery");
    const navigatorBattery = /** @type {{getBattery?: () => Promise<{level: number}>}} */ (navigator);
    if (navigatorBattery.getBattery) {
        const getBattery = navigatorBattery.getBattery.bind(navigator);
        own.hidden = false;
        own.addEventListener("click", async () => dispatch({ type: "battery", battery: await getBattery() }));
    }
}
