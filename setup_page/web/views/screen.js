// The game's screen on the page: the background, then every draw request
// still showing, placed, stacked and faded by the game's rules, which the
// engine carries (the same code as the simulated game's); and the screen's
// controls (its size, the player's own size, the background) as the state
// holds them.
import { $ } from "../dom.js";
import { engine, state, tables } from "../state.js";
import { screenSide } from "../rules/layout.js";
import { embeddedImageKey } from "../page_data.js";

/** @typedef {import("../../engine/engine").DrawRequest} DrawRequest */

/** @type {Record<string, HTMLImageElement>} the battery images by the paths the plug-in's table names */
const images = {};
/** @type {HTMLCanvasElement | null} */
let scene = null;

/**
 * Loads the battery images, by their relative paths ("battery_textures/battery-05.png" …).
 * @param {Record<string, string>} urls
 */
export async function loadImages(urls) {
    await Promise.all(Object.entries(urls).map(([path, url]) => new Promise((resolve) => {
        const image = new Image();
        image.onload = resolve;
        image.onerror = resolve;
        image.src = url;
        images[path] = image;
    })));
}

/**
 * The page's own backdrop, a street at dusk drawn with a few rectangles: it
 * only gives the battery something to stand on. (The preview draws a
 * backdrop of its own.)
 * @param {number} width @param {number} height
 */
function makeScene(width, height) {
    const off = document.createElement("canvas");
    off.width = width;
    off.height = height;
    const g = /** @type {CanvasRenderingContext2D} */ (off.getContext("2d"));
    const horizon = Math.floor(height * 2 / 3);
    const sky = g.createLinearGradient(0, 0, 0, horizon);
    sky.addColorStop(0, "rgb(96,126,168)");
    sky.addColorStop(1, "rgb(156,180,204)");
    g.fillStyle = sky;
    g.fillRect(0, 0, width, horizon);
    g.fillStyle = "rgb(58,60,62)";
    g.fillRect(0, horizon, width, height - horizon);
    const unit = Math.max(1, Math.floor(width / 64));
    for (let x = 0, i = 0; x < width; i++) {
        const blockWidth = unit * (2 + (i * 7) % 3);
        const blockHeight = height / 12 + ((i * 2654435761) % 9973 % 7) * (height / 28);
        const shade = 44 + (i % 3) * 6;
        g.fillStyle = `rgb(${shade},${shade + 4},${shade + 14})`;
        g.fillRect(x, horizon - blockHeight, blockWidth, blockHeight);
        x += blockWidth;
    }
    return off;
}

/** The image of each path the plug-in asked for, found once. @type {Map<string, HTMLImageElement | undefined>} */
const imageByPath = new Map();

/** @param {DrawRequest} request */
function imageOf(request) {
    let image = imageByPath.get(request.path);
    if (image === undefined && !imageByPath.has(request.path)) {
        const key = embeddedImageKey(request.path, tables().images);
        image = key === undefined ? undefined : images[key];
        imageByPath.set(request.path, image);
    }
    return image;
}

/**
 * The screen's controls as the state has them: the list's size, or the
 * player's own in the custom fields, each field marked where it is out of
 * range (and the screen kept as it was).
 */
export function renderScreenControls() {
    const { width, height } = state.screen;
    /** @type {HTMLSelectElement} */ ($("screen-size")).value = state.customScreen ? "custom" : `${width}x${height}`;
    $("custom-size").hidden = !state.customScreen;
    let valid = true;
    for (const side of /** @type {const} */ (["width", "height"])) {
        const input = /** @type {HTMLInputElement} */ ($(`custom-${side}`));
        const text = state.customSize[side];
        if (input.value !== text) input.value = text;
        const inRange = screenSide(text) !== null;
        input.setAttribute("aria-invalid", String(!inRange));
        valid = valid && inRange;
    }
    $("custom-size-error").hidden = !state.customScreen || valid;
    // The list offers the screenshot once one is chosen.
    const background = /** @type {HTMLSelectElement} */ ($("background"));
    const screenshotOption = /** @type {HTMLOptionElement} */ (background.querySelector('option[value="screenshot"]'));
    screenshotOption.hidden = screenshotOption.disabled = !state.screenshot;
    background.value = state.background;
}

/** @type {{canvas: HTMLCanvasElement, context: CanvasRenderingContext2D} | null} */
let screen = null;

export function renderScreen() {
    if (!screen) {
        const canvas = /** @type {HTMLCanvasElement} */ ($("screen"));
        screen = { canvas, context: /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d")) };
    }
    const { canvas, context } = screen;
    const { width, height } = state.screen;
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        scene = null;
    }
    if (state.background === "screenshot" && state.screenshot) {
        context.drawImage(state.screenshot, 0, 0, width, height);
    } else {
        if (!scene) scene = makeScene(width, height);
        context.drawImage(scene, 0, 0);
    }
    const { boxes, opacities } = engine.shownRequests;
    // Only what the game draws: where the battery will show is the
    // outline over the screen, never a faint image that could pass for a fade.
    const requests = engine.requests;
    for (let i = 0; i < requests.length; i++) {
        const image = imageOf(/** @type {DrawRequest} */ (requests[i]));
        const box = boxes[i];
        if (!image || !box) continue;
        context.globalAlpha = /** @type {number} */ (opacities[i]);
        context.drawImage(image, box.left, box.top, box.width, box.height);
        context.globalAlpha = 1;
    }
}
