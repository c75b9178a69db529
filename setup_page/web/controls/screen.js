// Section 2's screen controls: the list of sizes, the player's own size, the
// background (the page's scene or a screenshot), and the width the browser's
// layout shows the screen at.
import { $ } from "../dom.js";
import { dispatch } from "../actions.js";
import { SCREENS } from "../rules/layout.js";

/** Fills the list of sizes, by their ratio, and the player's own at the end. @param {HTMLSelectElement} select */
function fillSizes(select) {
    for (const [ratio, sizes] of SCREENS) {
        const group = document.createElement("optgroup");
        group.label = ratio;
        for (const [w, h] of sizes) {
            const option = document.createElement("option");
            option.value = `${w}x${h}`;
            option.textContent = `${w} × ${h} (${ratio})`;
            group.appendChild(option);
        }
        select.appendChild(group);
    }
    const custom = document.createElement("option");
    custom.value = "custom";
    custom.dataset["say"] = "preview.custom";
    select.appendChild(custom);
}

function setUpSizes() {
    const select = /** @type {HTMLSelectElement} */ ($("screen-size"));
    fillSizes(select);
    // A size outside 16 to 16384 is marked and said, and the screen stays as it was.
    for (const side of /** @type {const} */ (["width", "height"])) {
        const input = /** @type {HTMLInputElement} */ ($(`custom-${side}`));
        input.setAttribute("aria-describedby", "custom-size-error");
        input.addEventListener("change", () => dispatch({ type: "typeScreenSize", side, text: input.value }));
    }
    select.addEventListener("change", () => {
        if (select.value === "custom") return dispatch({ type: "typeScreenSize" });
        const [w, h] = select.value.split("x").map(Number);
        dispatch({ type: "screen", width: /** @type {number} */ (w), height: /** @type {number} */ (h), from: "list" });
    });
}

// The background list only switches between what is there; choosing a
// screenshot is the button's, so that no key in the list opens a dialog.
function setUpBackground() {
    const background = /** @type {HTMLSelectElement} */ ($("background"));
    const screenshotInput = /** @type {HTMLInputElement} */ ($("screenshot-input"));
    background.addEventListener("change", () => {
        dispatch({ type: "background", background: background.value === "screenshot" ? "screenshot" : "scene" });
    });
    $("screenshot-choose").addEventListener("click", () => {
        screenshotInput.value = "";
        screenshotInput.click();
    });
    screenshotInput.addEventListener("change", async () => {
        const file = screenshotInput.files && screenshotInput.files[0];
        if (!file) return;
        try {
            dispatch({ type: "screenshot", image: await createImageBitmap(file) });
        } catch {
            dispatch({ type: "say", id: "background-status", said: [{ code: "preview.notAnImage", params: { name: file.name } }] });
        }
    });
}

export function setUpScreen() {
    setUpSizes();
    setUpBackground();
    new ResizeObserver((entries) => {
        const last = entries[entries.length - 1];
        if (last) dispatch({ type: "shownWidth", width: last.contentRect.width });
    }).observe($("screen"));
}
