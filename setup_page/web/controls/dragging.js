// The battery's box as a control: dragging it moves the centre by the same
// fraction of the screen; dragging its corner scales SIZE_X and SIZE_Y with
// the box's width and height; the arrow keys move or resize it.
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";
import { engine } from "../state.js";
import { pageScale } from "../views/layout.js";

/** @typedef {import("../../engine/engine").Settings} Settings */

function setUpPointer() {
    const element = $("box");
    /** @type {{x: number, y: number, resize: boolean, start: Settings, box: import("../engine_host.js").Box} | null} */
    let drag = null;
    element.addEventListener("pointerdown", (event) => {
        const boxes = engine.probeBoxes;
        if (!boxes) return;
        event.preventDefault();
        element.setPointerCapture(event.pointerId);
        drag = {
            x: event.clientX, y: event.clientY, resize: event.target === $("corner"),
            start: { ...engine.settings },
            box: boxes.here,
        };
    });
    element.addEventListener("pointermove", (event) => {
        if (!drag) return;
        const scale = 1 / pageScale();
        const dx = (event.clientX - drag.x) * scale, dy = (event.clientY - drag.y) * scale;
        dispatch({ type: "drag", drag, dx, dy });
    });
    const end = () => { drag = null; };
    element.addEventListener("pointerup", end);
    element.addEventListener("pointercancel", end);
}

// The box as a keyboard control: arrows move it by one pixel of a
// 1920x1080 screen, Shift+arrows by ten, Ctrl+arrows resize it
// (Alt+arrows are the browser's back and forward).
function setUpArrows() {
    const element = $("box");
    /** @type {Record<string, [number, number]>} */
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    element.addEventListener("keydown", (event) => {
        // Space would scroll the page from under the battery: the outline has no use for it.
        if (event.key === " ") {
            event.preventDefault();
            return;
        }
        const step = steps[event.key];
        if (!step || event.altKey || event.metaKey) return;
        event.preventDefault();
        event.stopPropagation();
        dispatch({ type: "step", step, by: event.shiftKey ? 10 : 1, resize: event.ctrlKey });
    });
}

export function setUpDragging() {
    setUpPointer();
    setUpArrows();
}
