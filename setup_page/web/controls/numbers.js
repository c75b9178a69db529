// Section 2's numbers: the fields, "keep the shape" and "fit".
import { $ } from "../dom.js";
import { dispatch } from "../state.js";
import { commaAsPoint } from "../rules/decimal_comma.js";
import { numberFields } from "../views/layout.js";

export function setUpNumbers() {
    const keepShape = /** @type {HTMLInputElement} */ ($("keep-shape"));
    keepShape.addEventListener("change", () => dispatch({ type: "keepShape", keep: keepShape.checked }));
    for (const { element, member, id } of numberFields()) {
        const input = /** @type {HTMLInputElement} */ ($(id));
        input.addEventListener("change", () => {
            // The page's fields take the comma as the decimal point; the file
            // gets the full stop the plug-in reads. The text is taken before
            // the note's render, which may show the field's value in use.
            const text = input.value;
            const pointed = commaAsPoint(text);
            const typedText = text.trim();
            dispatch({ type: "say", id: "numbers-note", said: [pointed !== null
                ? { code: "numbers.commaTaken", params: { typed: typedText, number: pointed } } : { code: "numbers.note" }] });
            dispatch({ type: "number", element, member, text });
        });
    }
    $("fit").addEventListener("click", () => dispatch({ type: "fit" }));
}
