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
}

// Off by more than half a pixel: the sample's top edge lies on the screen's
// edge, give or take the rounding of single-precision arithmetic.
function offScreen(box, width, height) {
    const slack = 0.5;
    return box.left < -slack || box.top < -slack || box.left + box.width > width + slack ||
           box.top + box.height > height + slack;
}

function renderWarnings() {
    const messages = [];
    const probe = engine.probeDraw;
    if (probe) {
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
        if (!(probe.sizeX > 0) || !(probe.sizeY > 0)) messages.push("With a size of 0 nothing shows.");
    }
    $("warnings").textContent = messages.join(" ");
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
                posX: Math.fround(s.posX + dx / state.screen.width),
                posY: Math.fround(s.posY + dy / state.screen.height),
            });
            return;
        }
        // The centre stays put, so the corner moves by half the growth.
        const width = Math.max(2, drag.box.width + 2 * dx);
        const height = $("keep-shape").checked ? width * 9 / 5 : Math.max(2, drag.box.height + 2 * dy);
        const sizeX = drag.box.width > 0 ? s.sizeX * width / drag.box.width : width / state.screen.width;
        const sizeY = drag.box.height > 0 ? s.sizeY * height / drag.box.height : height / state.screen.width;
        setValues({ sizeX: Math.fround(sizeX), sizeY: Math.fround(sizeY) });
    });
    const end = () => { drag = null; };
    element.addEventListener("pointerup", end);
    element.addEventListener("pointercancel", end);
}

function setUpNumbers() {
    for (const [name, , id] of numberFields()) {
        const input = $(id);
        input.addEventListener("change", () => setValues({}, { name, text: input.value }));
    }
}
