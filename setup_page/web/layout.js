// Where the battery shows: the dashed box over the screen, dragging it and
// its corner, the typed numbers, and the warnings for screens it does not fit.

const SCREENS = [
    ["16:9", [[1280, 720], [1366, 768], [1600, 900], [1920, 1080], [2560, 1440], [3840, 2160]]],
    ["16:10", [[1280, 800], [1440, 900], [1680, 1050], [1920, 1200], [2560, 1600]]],
    ["21:9", [[2560, 1080], [3440, 1440], [3840, 1600]]],
    ["32:9", [[3840, 1080], [5120, 1440]]],
    ["4:3", [[1024, 768], [1280, 960], [1600, 1200]]],
];
const COMMON_SIZES = SCREENS.flatMap(([, sizes]) => sizes);

// The number fields: [element name, field, input id] for the four settings
// after the key ("SIZE_X" is shown in #size-x).
const numberFields = () => engine.plugin.settingNames().slice(1)
    .map(([name, field]) => [name, field, name.toLowerCase().replace("_", "-")]);

// A value as the page shows it: a key with its code and name, a number as
// the shortest text that the plug-in reads back as the same float.
function shown(value, field) {
    if (field === "showIndicatorKey") {
        const name = engine.plugin.keyName(value);
        return `${value} (0x${(value >>> 0).toString(16).toUpperCase()}${name ? ", " + name : ", no key"})`;
    }
    return engine.plugin.floatText(value);
}

function renderNumbers() {
    for (const [, field, id] of numberFields()) {
        const input = $(id);
        if (document.activeElement !== input) input.value = shown(engine.settings[field], field);
    }
}

function renderBox() {
    const element = $("box");
    const probe = engine.probeDraw;
    if (!probe) {
        element.hidden = true;
        return;
    }
    element.hidden = false;
    const box = boxAt(probe, state.screen.width, state.screen.height);
    const scale = pageScale();
    element.style.left = `${box.left * scale}px`;
    element.style.top = `${box.top * scale}px`;
    element.style.width = `${Math.max(2, box.width * scale)}px`;
    element.style.height = `${Math.max(2, box.height * scale)}px`;
    // With no area nothing will show, so there is nothing to hold a key for.
    element.classList.toggle("empty", !(probe.sizeX > 0 && probe.sizeY > 0));
    // The hint under the box keeps to the screen's side the box is on.
    element.classList.toggle("right", box.left + box.width / 2 > state.screen.width / 2);
}

// Off by more than half a pixel: the sample's top edge lies on the screen's
// edge, give or take the rounding of single-precision arithmetic.
function offScreen(box, width, height) {
    const slack = 0.5;
    return box.left < -slack || box.top < -slack || box.left + box.width > width + slack ||
           box.top + box.height > height + slack;
}

// The screens the image must fit: the one chosen and the common ones.
const screensToFit = () => [[state.screen.width, state.screen.height], ...COMMON_SIZES];

// The smallest box side that is still easy to see, in pixels of a 1920x1080 screen.
const SMALLEST_SIDE = 4;

function renderWarnings() {
    const messages = [];
    const probe = engine.probeDraw;
    if (probe && !(probe.sizeX > 0 && probe.sizeY > 0)) {
        // Nothing shows at all, so where it would lie does not matter.
        messages.push("With a size of 0 or less nothing shows.");
        for (const entry of engine.report.settings) {
            if (entry.name.startsWith("SIZE") && entry.reasons.some((r) => r.code === "decimal-comma")) {
                messages.push(`${entry.name} reads as 0 because of its decimal comma: write it with a full stop.`);
            }
        }
    } else if (probe) {
        const { width, height } = state.screen;
        if (offScreen(boxAt(probe, width, height), width, height)) {
            messages.push(`At ${width}×${height} the image lies partly or wholly off the screen.`);
        } else {
            const off = COMMON_SIZES.filter(([w, h]) => offScreen(boxAt(probe, w, h), w, h));
            if (off.length) {
                messages.push(`At ${off.map(([w, h]) => `${w}×${h}`).join(", ")} the image lies partly off ` +
                              "the screen.");
            }
        }
        const small = boxAt(probe, 1920, 1080);
        if (small.width < SMALLEST_SIDE || small.height < SMALLEST_SIDE) {
            messages.push(`At 1920×1080 the image is smaller than ${SMALLEST_SIDE} pixels on a side ` +
                          `(${small.width.toFixed(1)}×${small.height.toFixed(1)}): hard to see.`);
        }
    }
    setText($("warnings"), messages.join(" "));
    $("fit").disabled = !probe || !(probe.sizeX > 0 && probe.sizeY > 0);
}

// Moves POS_X and POS_Y as little as it can so that the image lies on every
// screen to fit. The box's edges move with the position by its screen's
// width and height, so each screen bounds the position from both sides.
function fitEveryScreen() {
    const probe = engine.probeDraw;
    if (!probe) return;
    let [lowX, highX, lowY, highY] = [-Infinity, Infinity, -Infinity, Infinity];
    for (const [w, h] of screensToFit()) {
        const box = boxAt(probe, w, h);
        // The box at this position, shifted to touch each edge.
        lowX = Math.max(lowX, probe.posX - box.left / w);
        highX = Math.min(highX, probe.posX + (w - box.left - box.width) / w);
        lowY = Math.max(lowY, probe.posY - box.top / h);
        highY = Math.min(highY, probe.posY + (h - box.top - box.height) / h);
    }
    if (lowX > highX || lowY > highY) {
        setText($("warnings"), "The image is too large to fit on every screen: make it smaller first.");
        return;
    }
    // The nearest position inside the bounds, written with four decimals as
    // a player would type it where that still fits (the bounds carry float
    // rounding: the sample's lower bound for POS_Y is 0.16000001).
    const fits = (posX, posY) => screensToFit().every(([w, h]) =>
        !offScreen(boxAt(Object.assign({}, probe, { posX, posY }), w, h), w, h));
    const nearest = (value, low, high) => {
        if (value >= low && value <= high) return [value];
        const bound = value < low ? low : high;
        const inward = value < low ? Math.ceil(bound * 1e4) : Math.floor(bound * 1e4);
        return [Math.round(bound * 1e4) / 1e4, inward / 1e4, bound].map(Math.fround);
    };
    const xs = nearest(engine.settings.posX, lowX, highX), ys = nearest(engine.settings.posY, lowY, highY);
    const posX = xs.find((x) => fits(x, ys[ys.length - 1])) ?? xs[xs.length - 1];
    const posY = ys.find((y) => fits(posX, y)) ?? ys[ys.length - 1];
    setValues({ posX, posY });
}

// A dragged fraction of the screen as a player would type it: the nearest
// number with at most four decimals that lands on the same pixel of a screen
// `pixels` wide (or high), or the exact one where none does.
function tidyFraction(value, pixels) {
    const pixel = Math.floor(value * pixels);
    const candidates = [Math.round(value * 1e4), Math.floor(value * 1e4), Math.ceil(value * 1e4)]
        .map((n) => n / 1e4).filter((c) => Math.floor(Math.fround(c) * pixels) === pixel);
    return Math.fround(candidates.length ? candidates[0] : value);
}

// Dragging the box moves the centre by the same fraction of the screen;
// dragging its corner scales SIZE_X and SIZE_Y with the box's width and height.
function setUpDragging() {
    const element = $("box");
    let drag = null;
    element.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        element.setPointerCapture(event.pointerId);
        drag = {
            x: event.clientX, y: event.clientY, resize: event.target === $("corner"),
            start: Object.assign({}, engine.settings),
            box: boxAt(engine.probeDraw, state.screen.width, state.screen.height),
        };
    });
    element.addEventListener("pointermove", (event) => {
        if (!drag) return;
        const scale = 1 / pageScale();
        const dx = (event.clientX - drag.x) * scale, dy = (event.clientY - drag.y) * scale;
        const s = drag.start;
        if (!drag.resize) {
            setValues({
                posX: tidyFraction(s.posX + dx / state.screen.width, 3840),
                posY: tidyFraction(s.posY + dy / state.screen.height, 2160),
            });
            return;
        }
        // The centre stays put, so the corner moves by half the growth.
        // Sizes get at most four decimals too (a pixel of a 3840 wide screen
        // is 1/3840 of either), and SIZE_Y is then exactly 9/5 of SIZE_X.
        const width = Math.max(2, drag.box.width + 2 * dx);
        const sizeX = tidyFraction(drag.box.width > 0 ? s.sizeX * width / drag.box.width : width / state.screen.width,
                                   3840);
        if ($("keep-shape").checked) {
            setValues({ sizeX, sizeY: shapeKept("sizeX", sizeX) });
            return;
        }
        const height = Math.max(2, drag.box.height + 2 * dy);
        const sizeY = drag.box.height > 0 ? s.sizeY * height / drag.box.height : height / state.screen.width;
        setValues({ sizeX, sizeY: tidyFraction(sizeY, 3840) });
    });
    const end = () => { drag = null; };
    element.addEventListener("pointerup", end);
    element.addEventListener("pointercancel", end);
}

// The other size for the battery's 5:9 shape: SIZE_Y is a fraction of the
// screen width too (the game scales it by the aspect ratio), so the shape
// holds when SIZE_Y is 9/5 of SIZE_X on any screen.
function shapeKept(field, value) {
    return Math.fround(field === "sizeX" ? value * 9 / 5 : value * 5 / 9);
}

function setUpNumbers() {
    for (const [name, field, id] of numberFields()) {
        const input = $(id);
        input.addEventListener("change", () => {
            const typed = { name, text: input.value };
            setValues({}, typed);
            // A typed size moves the other one with it, unless it reads as 0.
            const value = engine.settings[field];
            if (field.startsWith("size") && $("keep-shape").checked && value > 0) {
                setValues({ [field === "sizeX" ? "sizeY" : "sizeX"]: shapeKept(field, value) }, typed);
            }
        });
    }
}

// The box as a keyboard control: arrows move it by one pixel of a 1920x1080
// screen, Shift+arrows by ten, Ctrl+arrows resize it (Alt+arrows are the
// browser's back and forward).
function setUpBoxKeys() {
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    $("box").addEventListener("keydown", (event) => {
        const step = steps[event.key];
        if (!step || event.altKey || event.metaKey) return;
        event.preventDefault();
        event.stopPropagation();
        const n = event.shiftKey ? 10 : 1;
        const s = engine.settings;
        if (!event.ctrlKey) {
            setValues({ posX: Math.fround(s.posX + n * step[0] / 1920), posY: Math.fround(s.posY + n * step[1] / 1080) });
            return;
        }
        // A pixel of width is 1/1920 of SIZE_X; a pixel of height, 1/1920 of
        // SIZE_Y as well, since the game scales SIZE_Y by 1920/1080.
        const keep = $("keep-shape").checked;
        if (step[0] !== 0) {
            const sizeX = Math.fround(s.sizeX + n * step[0] / 1920);
            setValues(keep ? { sizeX, sizeY: shapeKept("sizeX", sizeX) } : { sizeX });
        } else {
            const sizeY = Math.fround(s.sizeY - n * step[1] / 1920);
            setValues(keep ? { sizeY, sizeX: shapeKept("sizeY", sizeY) } : { sizeY });
        }
    });
}
