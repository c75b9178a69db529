// The setup page: shows what the plug-in reads from a settings file and why,
// draws the battery where the game would, lets the player move, resize and
// try it, and saves a file the plug-in reads back as shown. Every value,
// reason, file text and draw request comes from the plug-in's own code (the
// engine). This is the page's one entry: it starts the engine, renders the
// views from the state after every change, and wires every event of the
// page to the state.
import { $ } from "./dom.js";
import { pageData } from "./page_data.js";
import {
    SAMPLE_NAME, chooseCharge, engine, readAside, runFrame, setFile, setScreen, setValues,
    startEngine, state, tables, onChange, useBattery,
} from "./state.js";
import { SCREENS, COMMON_SIZES, draggedValues, fitPosition, shapeKept, steppedValues } from "./rules/layout.js";
import { keysByBrowserCode, virtualKey } from "./rules/keys.js";
import { settingsProblems } from "./folder_pending.js";
import { renderReport } from "./views/report.js";
import {
    boxAt, numberFields, pageScale, renderBox, renderNumbers, renderTooLargeToFit, renderWarnings, setShownWidth,
} from "./views/layout.js";
import {
    cancelledNote, capturedNote, renderKey, renderKeyList, renderKeyNote, unknownKeyNote,
} from "./views/key.js";
import { loadImages, renderScreen } from "./views/screen.js";
import { renderEngineStopped, renderPhase } from "./views/phase.js";
import { renderSaveStatus, renderSaveTarget, renderSavedText } from "./views/save.js";
import { createFolderCheck } from "./folder_pending.js";
import { installInterface } from "./interface.js";

/** @typedef {import("../engine/engine").Settings} Settings */

/** Every view that shows the values, after every change of them. */
function renderValues() {
    renderReport();
    renderNumbers();
    renderKey();
    renderBox();
    renderWarnings();
    renderSavedText();
}

const sampleBytes = () => new TextEncoder().encode(pageData.sample);

/** The folder check, with what it needs of the engine and the page. */
function makeFolderCheck() {
    return createFolderCheck({
        pe: {
            peHeadSize: () => engine.plugin.peHeadSize(),
            peResourceRange: (head) => engine.plugin.peResourceRange(head),
            peVersion: (resources, baseRva) => engine.plugin.peVersion(resources, baseRva),
        },
        readSettings: (bytes) => readAside(bytes, (p) => ({ report: p.report(), values: p.settings() })),
        openSettingsFile: (bytes, name) => {
            const replaced = state.edited;
            setFile(bytes, name);
            return replaced;
        },
        keyName: (code) => engine.plugin.keyName(code),
        showKey: () => engine.settings.showIndicatorKey,
        imagePaths: tables().images,
        settingsFileName: tables().settingsFileName,
        pluginFileName: tables().pluginFileName,
        pageVersion: pageData.version,
    });
}

/** @type {ReturnType<typeof createFolderCheck>} */
let folderCheck;

// --- saving ------------------------------------------------------------------

/** @param {string} text */
function download(text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/xml" }));
    link.download = tables().settingsFileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// Into the game folder when one was opened to save into, else a download.
async function save() {
    const fileName = tables().settingsFileName;
    const text = engine.plugin.fileText(engine.settings);
    const folder = folderCheck.pickedFolder();
    // Saved all the same, since the player may mean it, but said plainly.
    const problems = settingsProblems(engine.report, engine.settings, (code) => engine.plugin.keyName(code));
    const warning = problems.length ? ` Note: with these settings nothing shows in the game (${problems.join("; ")}).` : "";
    if (!folder) {
        download(text);
        renderSaveStatus(`Downloaded ${fileName}: put it in the game folder, next to GTA5.exe.` + warning);
        return;
    }
    try {
        renderSaveStatus((await folderCheck.saveInto(folder, text)) + warning);
    } catch (error) {
        download(text);
        renderSaveStatus(`The page could not write into ${folder.name} (${errorText(error)}); ` +
            "Windows may keep that folder for administrators, as it keeps Program Files. It downloaded " +
            `${fileName} instead: copy it into ${folder.name}, next to GTA5.exe.` + warning);
    }
}

/** @param {unknown} error */
const errorText = (error) => (error instanceof Error ? error.message : String(error));

// --- the controls ------------------------------------------------------------

function setUpScreen() {
    const select = /** @type {HTMLSelectElement} */ ($("screen-size"));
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
    custom.textContent = "custom…";
    select.appendChild(custom);
    select.value = "1920x1080";
    const sizeInputs = ["custom-width", "custom-height"].map((id) => /** @type {HTMLInputElement} */ ($(id)));
    // A size outside 16 to 16384 is marked and said, and the screen stays as it was.
    const readCustom = () => {
        const sizes = sizeInputs.map((input) => Math.round(Number(input.value)));
        const valid = sizes.map((size) => size >= 16 && size <= 16384);
        sizeInputs.forEach((input, i) => input.setAttribute("aria-invalid", String(!valid[i])));
        $("custom-size-error").hidden = valid.every(Boolean);
        if (valid.every(Boolean)) setScreen(/** @type {number} */ (sizes[0]), /** @type {number} */ (sizes[1]));
    };
    for (const input of sizeInputs) {
        input.setAttribute("aria-describedby", "custom-size-error");
        input.addEventListener("change", readCustom);
    }
    select.addEventListener("change", () => {
        $("custom-size").hidden = select.value !== "custom";
        if (select.value === "custom") return readCustom();
        const [w, h] = select.value.split("x").map(Number);
        setScreen(/** @type {number} */ (w), /** @type {number} */ (h));
    });

    const background = /** @type {HTMLSelectElement} */ ($("background"));
    const screenshotInput = /** @type {HTMLInputElement} */ ($("screenshot-input"));
    background.addEventListener("change", () => {
        if (background.value === "screenshot") screenshotInput.click();
        else state.screenshot = null;
    });
    screenshotInput.addEventListener("change", async () => {
        const file = screenshotInput.files && screenshotInput.files[0];
        if (!file) return;
        try {
            state.screenshot = await createImageBitmap(file);
        } catch {
            background.value = "scene";
            $("background-status").textContent = `${file.name} is not an image the browser can read: the street ` +
                "scene stays. Choose a screenshot (PNG or JPEG).";
            return;
        }
        $("background-status").textContent = "";
        // A screenshot sets the screen size.
        select.value = "custom";
        $("custom-size").hidden = false;
        const [widthInput, heightInput] = /** @type {[HTMLInputElement, HTMLInputElement]} */ (sizeInputs);
        widthInput.value = String(state.screenshot.width);
        heightInput.value = String(state.screenshot.height);
        setScreen(state.screenshot.width, state.screenshot.height);
    });

    new ResizeObserver((entries) => {
        const last = entries[entries.length - 1];
        if (last) setShownWidth(last.contentRect.width);
        if (engine.plugin) renderBox();
    }).observe($("screen"));
}

function showCharge() {
    $("charge-value").textContent = state.battery ? `${Math.round(state.battery.level * 100)} % (this computer)` :
        state.noReading ? "no reading" : `${state.charge} %`;
}

function setUpCharge() {
    const charge = /** @type {HTMLInputElement} */ ($("charge"));
    const noReading = /** @type {HTMLInputElement} */ ($("no-reading"));
    // The game samples the charge every 10 seconds; a fresh load samples it
    // on its first frame, so a change shows at once.
    const choose = () => {
        chooseCharge(Number(charge.value), noReading.checked);
        showCharge();
    };
    charge.addEventListener("input", choose);
    noReading.addEventListener("change", choose);
    const own = $("own-battery");
    const navigatorBattery = /** @type {{getBattery?: () => Promise<{level: number}>}} */ (navigator);
    if (navigatorBattery.getBattery) {
        const getBattery = navigatorBattery.getBattery.bind(navigator);
        own.hidden = false;
        own.addEventListener("click", async () => {
            useBattery(await getBattery());
            showCharge();
        });
    }
    showCharge();
}

function setUpTry() {
    const hold = $("hold");
    /** @param {boolean} down */
    const press = (down) => {
        state.holdButton = down;
        hold.classList.toggle("held", down);
    };
    hold.addEventListener("pointerdown", (event) => { event.preventDefault(); press(true); });
    hold.addEventListener("pointerup", () => press(false));
    hold.addEventListener("pointerleave", () => press(false));
    // Space and Enter hold it as well, for as long as they are down.
    /** @param {KeyboardEvent} event */
    const holdKey = (event) => event.key === " " || event.key === "Enter";
    hold.addEventListener("keydown", (event) => {
        if (!holdKey(event)) return;
        event.preventDefault();
        press(true);
    });
    hold.addEventListener("keyup", (event) => { if (holdKey(event)) press(false); });
    hold.addEventListener("blur", () => press(false));
}

function setUpFile() {
    const fileInput = /** @type {HTMLInputElement} */ ($("file-input"));
    $("file-choose").addEventListener("click", () => fileInput.click());
    $("reset").addEventListener("click", () => {
        renderKeyNote("");
        renderSaveStatus("");
        setFile(sampleBytes(), SAMPLE_NAME);
    });
    /** @param {File} file */
    const readFile = async (file) => setFile(new Uint8Array(await file.arrayBuffer()), file.name);
    fileInput.addEventListener("change", () => {
        const file = fileInput.files && fileInput.files[0];
        if (file) readFile(file);
    });
    const drop = $("drop");
    drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("over"); });
    drop.addEventListener("dragleave", () => drop.classList.remove("over"));
    // A file dropped anywhere else must not make the browser open it in
    // place of the page, which would lose what the player changed here.
    for (const type of ["dragover", "drop"]) {
        window.addEventListener(type, (event) => {
            const transfer = /** @type {DragEvent} */ (event).dataTransfer;
            if (transfer && [...transfer.types].includes("Files")) event.preventDefault();
        });
    }
    drop.addEventListener("drop", (event) => {
        event.preventDefault();
        drop.classList.remove("over");
        const file = event.dataTransfer && event.dataTransfer.files[0];
        if (file) readFile(file);
    });
    $("save").addEventListener("click", () => { save(); });
}

function setUpNumbers() {
    const keepShape = /** @type {HTMLInputElement} */ ($("keep-shape"));
    for (const { element, member, id } of numberFields()) {
        const input = /** @type {HTMLInputElement} */ ($(id));
        input.addEventListener("change", () => {
            const typed = { name: element, text: input.value };
            setValues({}, typed);
            // A typed size moves the other one with it, unless it reads as 0.
            const value = engine.settings[member];
            if ((member === "sizeX" || member === "sizeY") && keepShape.checked && value > 0) {
                setValues({ [member === "sizeX" ? "sizeY" : "sizeX"]: shapeKept(member, value) }, typed);
            }
        });
    }
    $("fit").addEventListener("click", () => {
        const probe = engine.probeDraw;
        if (!probe) return;
        const fitted = fitPosition(probe, [[state.screen.width, state.screen.height], ...COMMON_SIZES], boxAt);
        if (fitted) setValues(fitted);
        else renderTooLargeToFit();
    });
}

// Dragging the box moves the centre by the same fraction of the screen;
// dragging its corner scales SIZE_X and SIZE_Y with the box's width and height.
function setUpDragging() {
    const element = $("box");
    const keepShape = /** @type {HTMLInputElement} */ ($("keep-shape"));
    /** @type {{x: number, y: number, resize: boolean, start: Settings, box: import("./engine_host.js").Box} | null} */
    let drag = null;
    element.addEventListener("pointerdown", (event) => {
        if (!engine.probeDraw) return;
        event.preventDefault();
        element.setPointerCapture(event.pointerId);
        drag = {
            x: event.clientX, y: event.clientY, resize: event.target === $("corner"),
            start: { ...engine.settings },
            box: boxAt(engine.probeDraw, state.screen.width, state.screen.height),
        };
    });
    element.addEventListener("pointermove", (event) => {
        if (!drag) return;
        const scale = 1 / pageScale();
        const dx = (event.clientX - drag.x) * scale, dy = (event.clientY - drag.y) * scale;
        setValues(draggedValues(drag, dx, dy, state.screen, keepShape.checked));
    });
    const end = () => { drag = null; };
    element.addEventListener("pointerup", end);
    element.addEventListener("pointercancel", end);

    // The box as a keyboard control: arrows move it by one pixel of a
    // 1920x1080 screen, Shift+arrows by ten, Ctrl+arrows resize it
    // (Alt+arrows are the browser's back and forward).
    /** @type {Record<string, [number, number]>} */
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    element.addEventListener("keydown", (event) => {
        const step = steps[event.key];
        if (!step || event.altKey || event.metaKey) return;
        event.preventDefault();
        event.stopPropagation();
        setValues(steppedValues(engine.settings, step, event.shiftKey ? 10 : 1, event.ctrlKey, keepShape.checked));
    });
}

function setUpKeys() {
    const byBrowserCode = keysByBrowserCode(tables().keys);
    const list = /** @type {HTMLSelectElement} */ ($("key-list"));
    const capture = $("key-capture");
    renderKeyList();
    /** @param {number} code @param {string} note */
    const setKey = (code, note) => {
        renderKeyNote(note);
        setValues({ showIndicatorKey: code });
    };
    list.addEventListener("change", () => setKey(Number(list.value), ""));
    capture.addEventListener("click", () => {
        state.capturingKey = true;
        renderKey();
    });
    // Capture ends when the button loses the focus, so that keys typed
    // elsewhere afterwards never become the show key.
    capture.addEventListener("blur", () => {
        if (!state.capturingKey) return;
        state.capturingKey = false;
        renderKey();
    });
    window.addEventListener("keydown", (event) => {
        const code = virtualKey(event, byBrowserCode);
        if (state.capturingKey) {
            event.preventDefault();
            state.capturingKey = false;
            // Esc cancels: in the game it opens the pause menu, so it makes a
            // poor show key (the list still offers it).
            if (code !== 0 && code === byBrowserCode.get("Escape")) {
                renderKeyNote(cancelledNote());
                renderKey();
                return;
            }
            if (code === 0) setKey(engine.settings.showIndicatorKey, unknownKeyNote(event));
            else setKey(code, capturedNote(code));
            return;
        }
        if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
        if (code !== 0) state.pressedKeys.add(code);
        if (engine.settings && code === engine.settings.showIndicatorKey) event.preventDefault();
    });
    window.addEventListener("keyup", (event) => { state.pressedKeys.delete(virtualKey(event, byBrowserCode)); });
    window.addEventListener("blur", () => state.pressedKeys.clear());
}

function setUpFolderCheck() {
    folderCheck = makeFolderCheck();
    const input = /** @type {HTMLInputElement} */ ($("game-folder-input"));
    // Emptied as it opens, so that picking the same folder again checks it again.
    input.addEventListener("click", () => { input.value = ""; });
    input.addEventListener("change", () => { folderCheck.fromFiles(/** @type {FileList} */ (input.files)); });
    const pick = $("game-folder-pick");
    pick.hidden = typeof (/** @type {any} */ (window)).showDirectoryPicker !== "function";
    pick.addEventListener("click", () => { folderCheck.fromPicker(); });
    renderSaveTarget(null, tables().settingsFileName);
}

// --- the loop ----------------------------------------------------------------

function frame() {
    const stopped = runFrame();
    if (stopped !== null) renderEngineStopped(stopped);
    renderPhase();
    renderScreen();
    requestAnimationFrame(frame);
}

async function start() {
    await loadImages(pageData.images);
    const module = Uint8Array.from(atob(pageData.engine), (c) => c.charCodeAt(0));
    onChange(renderValues);
    await startEngine(module, sampleBytes());
    setUpScreen();
    setUpCharge();
    setUpTry();
    setUpFile();
    setUpNumbers();
    setUpDragging();
    setUpKeys();
    setUpFolderCheck();
    renderValues();
    $("engine-status").textContent = `The plug-in's own code, ${module.length} bytes of WebAssembly, runs on ` +
        "this page; nothing is sent anywhere.";
    requestAnimationFrame(frame);
    // For the benchmark: when the page became usable, after navigation.
    performance.mark("tallowmark-ready");
    resolveReady();
}

/** @type {() => void} */
let resolveReady = () => {};
installInterface({
    ready: new Promise((resolve) => { resolveReady = () => resolve(undefined); }),
    folderReport: () => folderCheck.report(),
    warnings: () => $("warnings").textContent || "",
    boxAt,
});

start().catch((error) => {
    $("engine-status").textContent = `The engine could not start: ${error}`;
    throw error;
});
