// Section 2's charge: the slider, "no reading" and the browser's own battery.
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";
import { chargeNow, state } from "../state.js";

export function setUpCharge() {
    const charge = /** @type {HTMLInputElement} */ ($("charge"));
    const noReading = /** @type {HTMLInputElement} */ ($("no-reading"));
    // The game samples the charge every 10 seconds; a fresh load samples it
    // on its first frame, so a change shows at once.
    // The slider gives the percentage and keeps "no reading" as it stands;
    // the box keeps the percentage the slider shows (the browser's battery's,
    // while that is in use).
    charge.addEventListener("input", () => {
        dispatch({ type: "charge", percent: Number(charge.value), noReading: state.noReading && !state.battery });
    });
    noReading.addEventListener("change", () => {
        dispatch({ type: "charge", percent: state.battery ? chargeNow() : state.charge, noReading: noReading.checked });
    });
    const own = $("own-battery");
    const navigatorBattery = /** @type {{getBattery?: () => Promise<{level: number,
        addEventListener?: EventTarget["addEventListener"]}>}} */ (navigator);
    if (navigatorBattery.getBattery) {
        const getBattery = navigatorBattery.getBattery.bind(navigator);
        own.hidden = false;
        own.addEventListener("click", async () => {
            const battery = await getBattery();
            dispatch({ type: "battery", battery });
            // The plug-in samples the level as it comes; the page says it as it changes.
            battery.addEventListener?.("levelchange", () => {
                if (state.battery === battery) dispatch({ type: "batteryLevel" });
            });
        });
    }
}
