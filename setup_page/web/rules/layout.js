// Where the battery lies on the screens a player may have: the common
// screen sizes, the off-screen test, moving it onto every screen, the 5:9
// shape, and tidy fractions for dragged values. Pure arithmetic over the
// game's own screen rule, which the caller passes in as `boxAt`.

/** @typedef {import("../../engine/engine").DrawRequest} DrawRequest */
/** @typedef {import("../../engine/engine").Settings} Settings */
/** @typedef {import("../engine_host.js").Box} Box */
/** @typedef {(request: DrawRequest, width: number, height: number) => Box} BoxAt */

/** @type {[string, [number, number][]][]} the common sizes by aspect ratio */
export const SCREENS = [
    ["16:9", [[1280, 720], [1366, 768], [1600, 900], [1920, 1080], [2560, 1440], [3840, 2160]]],
    ["16:10", [[1280, 800], [1440, 900], [1680, 1050], [1920, 1200], [2560, 1600]]],
    ["21:9", [[2560, 1080], [3440, 1440], [3840, 1600]]],
    ["32:9", [[3840, 1080], [5120, 1440]]],
    ["4:3", [[1024, 768], [1280, 960], [1600, 1200]]],
];
export const COMMON_SIZES = SCREENS.flatMap(([, sizes]) => sizes);

/** Whether a screen size is one of the common ones. @param {number} width @param {number} height */
export const isCommonSize = (width, height) => COMMON_SIZES.some(([w, h]) => w === width && h === height);

/**
 * A side of a screen size as typed, in whole pixels; null outside 16 to
 * 16384, where the screen stays as it was.
 * @param {string} text
 */
export function screenSide(text) {
    const side = Math.round(Number(text));
    return side >= 16 && side <= 16384 ? side : null;
}

// The smallest box side that is still easy to see, in pixels of a 1920x1080 screen.
export const SMALLEST_SIDE = 4;

/**
 * Off by more than half a pixel: the sample's top edge may lie on the
 * screen's edge, give or take the rounding of single-precision arithmetic.
 * @param {Box} box @param {number} width @param {number} height
 */
export function offScreen(box, width, height) {
    const slack = 0.5;
    return box.left < -slack || box.top < -slack || box.left + box.width > width + slack ||
           box.top + box.height > height + slack;
}

/** Whether a request draws anything: both sizes above 0. @param {DrawRequest} probe */
export const drawsSomething = (probe) => probe.sizeX > 0 && probe.sizeY > 0;

/**
 * The common sizes at which the image lies partly off the screen.
 * @param {DrawRequest} probe @param {BoxAt} boxAt
 * @returns {[number, number][]}
 */
export function commonSizesOff(probe, boxAt) {
    return COMMON_SIZES.filter(([w, h]) => offScreen(boxAt(probe, w, h), w, h));
}

/**
 * POS_X and POS_Y moved as little as they can so that the image lies on
 * every screen of `screens`, or null when it is too large for that. The
 * box's edges move with the position by its screen's width and height, so
 * each screen bounds the position from both sides. The position keeps four
 * decimals, as a player would type it: the nearest such value, or the next
 * one inward where that does not fit (the bounds carry float rounding: the
 * old sample's lower bound for POS_Y is 0.16000001).
 * @param {DrawRequest} probe @param {[number, number][]} screens @param {BoxAt} boxAt
 * @returns {{posX: number, posY: number} | null}
 */
export function fitPosition(probe, screens, boxAt) {
    let [lowX, highX, lowY, highY] = [-Infinity, Infinity, -Infinity, Infinity];
    for (const [w, h] of screens) {
        const box = boxAt(probe, w, h);
        // The box at this position, shifted to touch each edge.
        lowX = Math.max(lowX, probe.posX - box.left / w);
        highX = Math.min(highX, probe.posX + (w - box.left - box.width) / w);
        lowY = Math.max(lowY, probe.posY - box.top / h);
        highY = Math.min(highY, probe.posY + (h - box.top - box.height) / h);
    }
    if (lowX > highX || lowY > highY) return null;
    /** @param {number} posX @param {number} posY */
    const fits = (posX, posY) => screens.every(([w, h]) => !offScreen(boxAt({ ...probe, posX, posY }, w, h), w, h));
    /** @param {number} value @param {number} low @param {number} high */
    const nearest = (value, low, high) => {
        if (value >= low && value <= high) return [value];
        const bound = value < low ? low : high;
        const inward = value < low ? Math.ceil(bound * 1e4) : Math.floor(bound * 1e4);
        return [Math.round(bound * 1e4) / 1e4, inward / 1e4].map(Math.fround);
    };
    const xs = nearest(probe.posX, lowX, highX), ys = nearest(probe.posY, lowY, highY);
    const lastY = /** @type {number} */ (ys[ys.length - 1]);
    const posX = xs.find((x) => fits(x, lastY)) ?? /** @type {number} */ (xs[xs.length - 1]);
    const posY = ys.find((y) => fits(posX, y)) ?? lastY;
    return { posX, posY };
}

/**
 * A value the page computed, as a player would type it: at most four
 * decimals, in single precision as the plug-in stores it.
 * @param {number} value
 */
export const tidy = (value) => Math.fround(Math.round(value * 1e4) / 1e4);

/**
 * A dragged fraction of the screen as a player would type it: the nearest
 * number with at most four decimals that lands on the same pixel of a screen
 * `pixels` wide (or high), or the nearest with four decimals where none does.
 * @param {number} value @param {number} pixels
 */
export function tidyFraction(value, pixels) {
    const pixel = Math.floor(value * pixels);
    const candidates = [Math.round(value * 1e4), Math.floor(value * 1e4), Math.ceil(value * 1e4)]
        .map((n) => n / 1e4).filter((c) => Math.floor(Math.fround(c) * pixels) === pixel);
    return candidates.length ? Math.fround(/** @type {number} */ (candidates[0])) : tidy(value);
}

/**
 * The other size for the battery's 5:9 shape: SIZE_Y is a fraction of the
 * screen width too (the game scales it by the aspect ratio), so the shape
 * holds when SIZE_Y is 9/5 of SIZE_X on any screen (to four decimals).
 * @param {"sizeX" | "sizeY"} field the size given @param {number} value
 */
export function shapeKept(field, value) {
    return tidy(field === "sizeX" ? value * 9 / 5 : value * 5 / 9);
}

/** The size that moves with `field` to keep the battery's shape. @param {"sizeX" | "sizeY"} field @returns {"sizeX" | "sizeY"} */
export const otherSize = (field) => (field === "sizeX" ? "sizeY" : "sizeX");

/**
 * A size and the change that keeps the battery's 5:9 shape with it, where
 * the shape is kept; the size alone where not. The one place where a
 * changed size moves the other.
 * @param {"sizeX" | "sizeY"} field @param {number} value @param {boolean} keepShape
 * @returns {Partial<Settings>}
 */
export const withShape = (field, value, keepShape) =>
    (keepShape ? { [field]: value, [otherSize(field)]: shapeKept(field, value) } : { [field]: value });

/**
 * Whether two sizes have the battery's 5:9 shape, to the four decimals a
 * player writes (0.05 and 0.09, 0.0513 and 0.0923), so that a change of one
 * may move the other with it.
 * @param {number} sizeX @param {number} sizeY
 */
export function hasShape(sizeX, sizeY) {
    return sizeX > 0 && sizeY > 0 && Math.abs(sizeY - sizeX * 9 / 5) <= 1e-4;
}

/**
 * The values after dragging the box by (dx, dy) screen pixels from where
 * the drag started: the centre moves by the same fraction of the screen;
 * dragging the corner scales the sizes with the box's width and height (the
 * centre stays put, so the corner moves by half the growth). Values get at
 * most four decimals (a pixel of a 3840 wide screen is 1/3840 of either).
 * @param {{start: Settings, box: Box, resize: boolean}} drag
 * @param {number} dx @param {number} dy
 * @param {{width: number, height: number}} screen @param {boolean} keepShape
 * @returns {Partial<Settings>}
 */
export function draggedValues(drag, dx, dy, screen, keepShape) {
    const s = drag.start;
    if (!drag.resize) {
        return {
            posX: tidyFraction(s.posX + dx / screen.width, 3840),
            posY: tidyFraction(s.posY + dy / screen.height, 2160),
        };
    }
    const width = Math.max(2, drag.box.width + 2 * dx);
    const sizeX = tidyFraction(drag.box.width > 0 ? s.sizeX * width / drag.box.width : width / screen.width, 3840);
    if (keepShape) return withShape("sizeX", sizeX, true);
    const height = Math.max(2, drag.box.height + 2 * dy);
    const sizeY = drag.box.height > 0 ? s.sizeY * height / drag.box.height : height / screen.width;
    return { sizeX, sizeY: tidyFraction(sizeY, 3840) };
}

/**
 * The values after an arrow key on the box: arrows move it by one pixel of
 * a 1920x1080 screen (`n` pixels), Ctrl+arrows resize it. A pixel of width
 * is 1/1920 of SIZE_X; a pixel of height 1/1920 of SIZE_Y as well, since the
 * game scales SIZE_Y by 1920/1080. Each value keeps four decimals and lands
 * on the pixel the exact step reaches.
 * @param {Settings} s @param {[number, number]} step @param {number} n
 * @param {boolean} resize @param {boolean} keepShape
 * @returns {Partial<Settings>}
 */
export function steppedValues(s, step, n, resize, keepShape) {
    if (!resize) {
        return { posX: tidyFraction(s.posX + n * step[0] / 1920, 1920),
                 posY: tidyFraction(s.posY + n * step[1] / 1080, 1080) };
    }
    if (step[0] !== 0) {
        const sizeX = tidyFraction(s.sizeX + n * step[0] / 1920, 1920);
        return withShape("sizeX", sizeX, keepShape);
    }
    const sizeY = tidyFraction(s.sizeY - n * step[1] / 1920, 1920);
    return withShape("sizeY", sizeY, keepShape);
}
