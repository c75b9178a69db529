// Section 2's numbers, the battery's box over the screen, and the warnings
// for screens it does not fit.
import { $, setText } from "../dom.js";
import { engine, state, tables } from "../state.js";
import { SMALLEST_SIDE, drawsSomething, offScreen } from "../rules/layout.js";
import { shown } from "./values.js";
import { keyLabel, say, sentences, show, speaking, words } from "../words/say.js";

/** @typedef {import("../../engine/engine").SettingMember} SettingMember */

/** @type {{element: string, member: SettingMember, id: string}[] | null} */
let fields = null;

/**
 * The number fields: the element, the member and the input's id for each
 * setting after the key ("SIZE_X" is shown in #size-x); made once, as the
 * engine's tables never change.
 */
export function numberFields() {
    fields ||= tables().settings.filter((s) => s.form === "decimal")
        .map((s) => ({ element: s.element, member: s.member, id: s.element.toLowerCase().replace("_", "-") }));
    return fields;
}

/** Page pixels per screen pixel, from the width the state holds (the element's own until the layout first reports one). */
export const pageScale = () => (state.shownWidth || $("screen").clientWidth) / state.screen.width;

// Each field says its own problem beside it: why what it holds reads as 0
// or as something else than meant, from the plug-in's report on the values
// in use.
export function renderNumbers() {
    const rows = new Map(engine.report.settings.map((entry) => [entry.name, entry]));
    for (const { element, member, id } of numberFields()) {
        const input = /** @type {HTMLInputElement} */ ($(id));
        if (document.activeElement !== input) input.value = shown(member);
        const reasons = rows.get(element)?.reasons ?? [];
        show($(`${id}-note`), sentences(reasons.map((reason) => words("report." + reason.words, reason.params))));
        input.setAttribute("aria-invalid", String(reasons.length > 0));
    }
}

/**
 * Says which values an arrow key on the battery changed, for a screen
 * reader, which announces nothing of fields that change unfocused.
 */
function renderStepped() {
    const changed = numberFields().filter(({ member }) => state.stepped.includes(member))
        .map(({ element, member }) => say("preview.stepped", { setting: element, value: shown(member) }));
    setText($("box-moved"), changed.join(", "));
}

/** The hint under the outline: which key shows the battery. */
function renderBoxHint() {
    const name = keyLabel(engine.showKey.name);
    setText($("box-hint"), name ? say("preview.boxHint", { key: name }) : say("preview.boxHintNoKey"));
}

export function renderBox() {
    renderBoxHint();
    renderStepped();
    const element = $("box");
    const probe = engine.probeDraw, boxes = engine.probeBoxes;
    if (!probe || !boxes) {
        element.hidden = true;
        return;
    }
    element.hidden = false;
    const box = boxes.here;
    const scale = pageScale();
    element.style.left = `${box.left * scale}px`;
    element.style.top = `${box.top * scale}px`;
    element.style.width = `${Math.max(2, box.width * scale)}px`;
    element.style.height = `${Math.max(2, box.height * scale)}px`;
    // With no area nothing will show, so there is nothing to hold a key for.
    element.classList.toggle("empty", !drawsSomething(probe));
    // The hint under the box keeps to the screen's side the box is on.
    element.classList.toggle("right", box.left + box.width / 2 > state.screen.width / 2);
}

/** The warnings for the settings in use, in words. */
function warningMessages() {
    const messages = [];
    const probe = engine.probeDraw, boxes = engine.probeBoxes;
    if (probe && !drawsSomething(probe)) {
        // Nothing shows at all, so where it would lie does not matter.
        messages.push(say("warning.noSize"));
        const sizes = new Set(tables().settings.filter((s) => s.role === "size").map((s) => s.element));
        for (const entry of engine.report.settings) {
            if (sizes.has(entry.name) && entry.reasons.some((r) => r.code === "decimal-comma")) {
                messages.push(say("warning.comma", { name: entry.name }));
            }
        }
    } else if (boxes) {
        const { width, height } = state.screen;
        if (offScreen(boxes.here, width, height)) {
            messages.push(say("warning.offHere", { size: `${width}×${height}` }));
        } else {
            const off = boxes.commonOff;
            if (off.length) {
                // The count lets a language say one screen or several.
                messages.push(say("warning.offCommon", { sizes: speaking().list(off.map(([w, h]) => `${w}×${h}`), "and"),
                                                         count: off.length }));
            }
        }
        const small = boxes.atHD;
        if (small.width < SMALLEST_SIDE || small.height < SMALLEST_SIDE) {
            messages.push(say("warning.small", { count: SMALLEST_SIDE,
                                                size: `${speaking().tenths(small.width)}×${speaking().tenths(small.height)}` }));
        }
    }
    return messages;
}

// After "fit" found no position, that alone, until the next action.
export function renderWarnings() {
    setText($("warnings"), state.tooLargeToFit ? say("preview.tooLarge") : sentences(warningMessages()));
    const probe = engine.probeDraw;
    /** @type {HTMLButtonElement} */ ($("fit")).disabled = !probe || !drawsSomething(probe);
}
