// The game's screen on the page: the background, then every draw request
// still showing, placed, stacked and faded by the game's rules, which the
// engine carries (the same code as the simulated game's).

const canvas = $("screen");
const context = canvas.getContext("2d");
const images = {};  // the battery images by the percentage in their names
let scene = null;

// How wide the screen shows on the page, in CSS pixels: kept from the
// browser's layout as it changes, so that a drag step never waits for one.
let shownWidth = 0;
new ResizeObserver((entries) => {
    shownWidth = entries[entries.length - 1].contentRect.width;
    if (engine.plugin) renderBox();
}).observe(canvas);
const pageScale = () => (shownWidth || canvas.clientWidth) / state.screen.width;

// The screen rectangle of a request as the plug-in would make it on a
// width x height screen: the same request, with the aspect ratio it would
// query there.
function boxAt(request, width, height) {
    return engine.plugin.screenBox(request, width, height, Math.fround(width / height));
}

// The page's own backdrop, a street at dusk drawn with a few rectangles: it
// only gives the battery something to stand on. (The preview draws a
// backdrop of its own.)
function makeScene(width, height) {
    const off = document.createElement("canvas");
    off.width = width;
    off.height = height;
    const g = off.getContext("2d");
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

function imageOf(request) {
    return images[(request.path.match(/battery-(\d+)\.png$/) || [])[1]];
}

function renderScreen() {
    const { width, height } = state.screen;
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        scene = null;
    }
    if (state.screenshot) {
        context.drawImage(state.screenshot, 0, 0, width, height);
    } else {
        if (!scene) scene = makeScene(width, height);
        context.drawImage(scene, 0, 0);
    }
    const plugin = engine.plugin;
    const now = tick();
    engine.requests = engine.requests.filter((r) => plugin.requestShows(r, now));
    const stacked = [...engine.requests].sort((a, b) => (plugin.drawnBefore(a, b) ? -1 : plugin.drawnBefore(b, a) ? 1 : 0));
    // While nothing shows, the battery is drawn faintly where it will show.
    const faint = stacked.length === 0 && engine.probeDraw ? [engine.probeDraw] : [];
    for (const request of faint.length ? faint : stacked) {
        const image = imageOf(request);
        if (!image) continue;
        const box = plugin.screenBox(request, width, height);
        context.globalAlpha = faint.length ? FAINT : plugin.shownOpacity(request.alpha);
        context.drawImage(image, box.left, box.top, box.width, box.height);
        context.globalAlpha = 1;
    }
}

const FAINT = 0.3;
