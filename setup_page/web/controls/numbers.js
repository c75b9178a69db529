// Section 2's numbers: the fields, "keep the shape" and "fit".
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";
import { numberFields } from "../views/layout.js";

export function setUpNumbers() {
    const keepShape = /** @type {HTMLInputElement} */ ($("keep-shape"));
    keepShape.addEventListener("change", () => dispatch({ type: "keepShape", keep: keepShape.checked }));
    for (const { element, member, id } of numberFields()) {
        const input = /** @type {HTMLInputElement} */ ($(id));
        input.addEventListener("change", () => dispatch({ type: "number", element, member, text: input.value }));
    }
    $("fit").addEventListener("click", () => dispatch({ type: "fit" }));
}
