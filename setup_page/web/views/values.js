// How the page shows a stored value, and the charge the plug-in samples.
import { $, setText } from "../dom.js";
import { chargeNow, engine, state } from "../state.js";
import { keyLabel, say, speaking } from "../words/say.js";

/** @typedef {import("../../engine/engine").SettingMember} SettingMember */

/**
 * A value as the page shows it: a key with its code and name, a number as
 * the shortest text that the plug-in reads back as the same float; of the
 * values in use, or with `ofFile` of the file as it was opened, whose texts
 * the state holds.
 * @param {SettingMember} member @param {boolean} [ofFile]
 */
export function shown(member, ofFile = false) {
    const { texts, keyName } = ofFile ? engine.fileValueTexts : engine.valueTexts;
    if (member === "showIndicatorKey") {
        const value = (ofFile ? engine.fileSettings : engine.settings).showIndicatorKey;
        const name = keyLabel(keyName);
        const code = texts.showIndicatorKey;
        return name ? say("value.key", { value, code, name }) : say("value.noKey", { value, code });
    }
    return texts[member];
}

/** A percentage as the page's language writes it ("47 %", "%47", "47%"). @param {number} percent 0 to 100 */
export const percentText = (percent) => speaking().percent(percent);

/**
 * The charge controls as the state has them, and the charge beside the
 * slider: the browser's battery as the plug-in samples it, no reading, or
 * the slider's percentage.
 */
export function renderCharge() {
    const charge = chargeNow();
    const slider = /** @type {HTMLInputElement} */ ($("charge"));
    if (!state.noReading || state.battery) slider.value = String(Math.min(charge, 100));
    /** @type {HTMLInputElement} */ ($("no-reading")).checked = state.noReading && !state.battery;
    setText($("charge-value"), state.battery
        ? say("preview.chargeOwn", { percent: percentText(charge) })
        : state.noReading ? say("preview.chargeNone") : say("preview.chargePercent", { percent: percentText(state.charge) }));
}
