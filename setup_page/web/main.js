// The setup page: shows what the plug-in reads from a settings file and why,
// draws the battery where the game would, lets the player move, resize and
// try it, and saves a file the plug-in reads back as shown. Every value,
// reason, file text and draw request comes from the plug-in's own code (the
// engine). This is the page's one entry: it starts the engine, renders the
// views from the state after every change, and wires every event of the
// page to the state.
import { $ } from "./dom.js";
import { embeddedImageFiles, embeddedImageKey, pageData, unpacked } from "./page_data.js";
import {
    dispatch, engine, errorFacts, onChange, readAside, runFrame, startEngine, state, tables, unsavedEdits,
} from "./state.js";
import { COMMON_SIZES, SCREENS, draggedValues, fitPosition, steppedValues } from "./rules/layout.js";
import { ESCAPE, LEFT_BUTTON, isDown, keyReader, mouseButtonCode } from "./rules/keys.js";
import { keyEntry, meantKey, settingsProblems, unreadableAsAWhole } from "./rules/settings_problems.js";
import { readableAsSaved } from "./rules/encoding.js";
import { commaAsPoint } from "./rules/decimal_comma.js";
import { keyLabel, say, show, showStaticWords, speaker, speaking, useSpeaker, words } from "./words/say.js";
import { en } from "./words/en.js";
import { LANGUAGES, chooseLanguage, isLanguage } from "./words/languages.js";
import { withMessages } from "./words/report.js";
import { renderReport } from "./views/report.js";
import {
    boxAt, numberFields, pageScale, renderBox, renderNumbers, renderStepped, renderTooLargeToFit, renderWarnings,
} from "./views/layout.js";
import { renderKey, renderKeyList } from "./views/key.js";
import { loadImages, renderScreen, renderScreenControls } from "./views/screen.js";
import { renderPhase } from "./views/phase.js";
import { renderSaveTarget, renderSavedText } from "./views/save.js";
import { renderCharge } from "./views/values.js";
import { renderTransient } from "./views/transient.js";
import { createFolderCheck } from "./folder_check/flow.js";
import { installInterface } from "./interface.js";

/** @typedef {import("../engine/engine").Settings} Settings */
/** @typedef {import("./words/say.js").Catalog} Catalog */
/** @typedef {import("./state.js").Said} Said */

const keyName = (/** @type {number} */ code) => engine.plugin.keyName(code);
const floatText = (/** @type {number} */ value) => engine.plugin.floatText(value);

/** What the settings problems ask of the engine: its key names, its float text and its table of the settings. */
const answers = () => ({ keyName, floatText, settingFields: tables().settings });

/** Why nothing at all would show with the values in use. */
const problemsNow = () => settingsProblems(engine.report, engine.settings, answers(), engine.sizeExamples);

/** Why nothing at all would show with the file as it was opened. */
const fileProblems = () => state.edited
    ? settingsProblems(engine.fileReport, engine.fileSettings, answers(), engine.sizeExamples) : problemsNow();

/**
 * The language and the show key that the page's fixed words were last said
 * for: what the DOM shows, not a fact of the page. The fixed words, the key
 * list and the folder's findings are said again only when one of them
 * changed, so that a drag step touches none of them.
 */
const wordsSaid = { language: "", key: -1 };

/** Every view, from the state, after every change of it: the values, and the words when the language changes. */
function renderValues() {
    renderTransient();
    // Before the engine runs, only the words that come and go have anything to show.
    if (!engine.settings) return;
    const languageChanged = wordsSaid.language !== state.language;
    const keyChanged = wordsSaid.key !== engine.settings.showIndicatorKey;
    wordsSaid.language = state.language;
    wordsSaid.key = engine.settings.showIndicatorKey;
    if (languageChanged) {
        document.documentElement.lang = state.language;
        document.title = say("page.title");
        renderKeyList();
    }
    if (languageChanged || keyChanged) renderStaticWords();
    if (keyChanged && folderCheck) folderCheck.keyChanged();
    renderReport(fileProblems(), problemsNow());
    renderNumbers();
    /** @type {HTMLInputElement} */ ($("keep-shape")).checked = state.keepShape;
    renderKey();
    renderBox();
    renderWarnings();
    renderSavedText();
    renderCharge();
    renderScreenControls();
    if (languageChanged) sayFolderAgain();
}

/** The folder's words and Save's target, in the page's language now. */
function sayFolderAgain() {
    if (!folderCheck) return;
    folderCheck.languageChanged();
    renderSaveTarget(folderCheck.pickedFolder(), tables().settingsFileName);
}

/** The page's fixed words, with the values they name (the show key). */
function renderStaticWords() {
    showStaticWords(document, { key: keyLabel(keyName(engine.settings.showIndicatorKey)) || say("try.theKey"),
                                zero: speaking().percent(0) });
}

/**
 * Has the element `id` say `said`, one part after the other, until something
 * else happens there; nothing for none.
 * @param {string} id @param {Said[]} said
 */
const sayNow = (id, said) => dispatch({ type: "say", id, said });

const sampleBytes = () => new TextEncoder().encode(pageData.sample);

/** The folder check, with what it needs of the engine and the page. */
function makeFolderCheck() {
    const check = createFolderCheck({
        pe: {
            peHeadSize: () => engine.plugin.peHeadSize(),
            peResourceRange: (head) => engine.plugin.peResourceRange(head),
            peVersion: (resources, baseRva) => engine.plugin.peVersion(resources, baseRva),
        },
        readSettings: (bytes) => readAside(bytes, (p) => ({ report: withMessages(p.report()), values: p.settings() })),
        hasEdits: () => state.edited,
        keyName,
        keyCodeText: (code) => engine.plugin.keyCodeText(code),
        floatText,
        settingFields: tables().settings,
        showKey: () => engine.settings.showIndicatorKey,
        images: tables().images,
        imageCheck: { ...tables().imageCheck,
            loadable: (size, head, tail) => engine.plugin.imageLoadable(size, head, tail) },
        settingsFileName: tables().settingsFileName,
        pluginFileName: tables().pluginFileName,
        pageVersion: pageData.version,
        sizeExamples: engine.sizeExamples,
        pickedFolderChanged: (folder) => renderSaveTarget(folder, tables().settingsFileName),
    });
    // The folder's settings file, handed back by the check, stands in section 1.
    check.events.addEventListener("settings-file", (event) => {
        const { bytes, folderName } = /** @type {import("./folder_check/flow.js").SettingsFileEvent} */ (event).detail;
        dispatch({ type: "file", bytes, name: tables().settingsFileName, fileName: tables().settingsFileName, folder: folderName });
    });
    return check;
}

/** @type {ReturnType<typeof createFolderCheck>} */
let folderCheck;

// --- the language ------------------------------------------------------------

/** The catalogs unpacked so far, by tag. @type {Map<string, Catalog>} */
const catalogs = new Map([["en", en]]);
const STORED_LANGUAGE = "tallowmark-language";

/** Speaks `tag` from now on: the catalog unpacked once, the page's lang set. @param {string} tag */
async function useLanguage(tag) {
    let catalog = catalogs.get(tag);
    if (!catalog) {
        const packed = pageData.catalogs[tag];
        catalog = packed ? JSON.parse(new TextDecoder().decode(await unpacked(packed))) : en;
        catalogs.set(tag, /** @type {Catalog} */ (catalog));
    }
    useSpeaker(speaker(tag, /** @type {Catalog} */ (catalog)));
    /** @type {HTMLSelectElement} */ ($("language")).value = tag;
    dispatch({ type: "language", tag });
}

/** The language the player chose here before, where the browser kept it. */
function storedLanguage() {
    try {
        return localStorage.getItem(STORED_LANGUAGE);
    } catch {
        return null;
    }
}

function setUpLanguage() {
    const select = /** @type {HTMLSelectElement} */ ($("language"));
    for (const { tag, name } of LANGUAGES) {
        const option = document.createElement("option");
        option.value = tag;
        option.lang = tag;
        option.textContent = name;
        select.appendChild(option);
    }
    select.value = speaking().lang;
    select.addEventListener("change", async () => {
        await useLanguage(select.value);
        try {
            localStorage.setItem(STORED_LANGUAGE, select.value);
        } catch {
            // A browser that keeps nothing for file:// pages: the choice lasts this visit.
        }
    });
}

// --- saving ------------------------------------------------------------------

/** @param {string} text */
function download(text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/xml" }));
    link.download = tables().settingsFileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

/**
 * Before Save writes a file the plug-in cannot read at all, the values it
 * should write instead, with the words that say so: the file's own where it
 * is only saved in another encoding, else the sample's. Put in as edits, so
 * that the page shows what Save writes. Null where the file is readable.
 * @returns {Said | null}
 */
function replaceUnreadable() {
    if (state.edited || !unreadableAsAWhole(engine.report) || !state.fileBytes) return null;
    const asSaved = readableAsSaved(state.fileBytes);
    const own = asSaved ? readAside(asSaved, (p) => ({ report: withMessages(p.report()), values: p.settings() })) : null;
    if (own && settingsProblems(own.report, own.values, answers(), engine.sizeExamples).length === 0) {
        dispatch({ type: "values", values: own.values });
        return { code: "save.ownValues" };
    }
    dispatch({ type: "values", values: readAside(sampleBytes(), (p) => p.settings()) });
    return { code: "save.sampleValues" };
}

// Into the game folder when one was opened to save into, else a download.
async function save() {
    const file = tables().settingsFileName;
    const replaced = replaceUnreadable();
    const text = engine.plugin.fileText(engine.settings);
    const folder = folderCheck.pickedFolder();
    // Saved all the same, since the player may mean it, but said plainly;
    // the problems as they were at the save, said in the language of the moment.
    const problems = problemsNow();
    /** @param {Said} outcome */
    const status = (outcome) => [...(replaced ? [replaced] : []), outcome,
                                 ...(problems.length ? [{ code: "save.nothingShows", problems }] : [])];
    // Written into the folder or downloaded, the values are in a file now.
    dispatch({ type: "saved", text });
    if (!folder) {
        download(text);
        sayNow("save-status", status({ code: "save.downloaded", params: { file } }));
        return;
    }
    try {
        sayNow("save-status", status(await folderCheck.saveInto(folder, text)));
    } catch (error) {
        download(text);
        sayNow("save-status", status({ code: "save.failed", params: { folder: folder.name, file }, error: errorFacts(error) }));
    }
}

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
    custom.dataset["say"] = "preview.custom";
    select.appendChild(custom);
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

    // The background list only switches between what is there; choosing a
    // screenshot is the button's, so that no key in the list opens a dialog.
    const background = /** @type {HTMLSelectElement} */ ($("background"));
    const screenshotOption = /** @type {HTMLOptionElement} */ (background.querySelector('option[value="screenshot"]'));
    const screenshotInput = /** @type {HTMLInputElement} */ ($("screenshot-input"));
    /** @type {ImageBitmap | null} */
    let screenshot = null;
    background.addEventListener("change", () => {
        state.screenshot = background.value === "screenshot" ? screenshot : null;
    });
    $("screenshot-choose").addEventListener("click", () => {
        screenshotInput.value = "";
        screenshotInput.click();
    });
    screenshotInput.addEventListener("change", async () => {
        const file = screenshotInput.files && screenshotInput.files[0];
        if (!file) return;
        try {
            screenshot = await createImageBitmap(file);
        } catch {
            sayNow("background-status", [{ code: "preview.notAnImage", params: { name: file.name } }]);
            return;
        }
        sayNow("background-status", []);
        screenshotOption.hidden = screenshotOption.disabled = false;
        background.value = "screenshot";
        state.screenshot = screenshot;
        // A screenshot sets the screen size, as the player's own.
        dispatch({ type: "screen", width: screenshot.width, height: screenshot.height, from: "custom" });
    });

    new ResizeObserver((entries) => {
        const last = entries[entries.length - 1];
        if (last) dispatch({ type: "shownWidth", width: last.contentRect.width });
    }).observe($("screen"));
}

function setUpCharge() {
    const charge = /** @type {HTMLInputElement} */ ($("charge"));
    const noReading = /** @type {HTMLInputElement} */ ($("no-reading"));
    // The game samples the charge every 10 seconds; a fresh load samples it
    // on its first frame, so a change shows at once.
    const choose = () => dispatch({ type: "charge", percent: Number(charge.value), noReading: noReading.checked });
    charge.addEventListener("input", choose);
    noReading.addEventListener("change", choose);
    const own = $("own-battery");
    const navigatorBattery = /** @type {{getBattery?: () => Promise<{level: number}>}} */ (navigator);
    if (navigatorBattery.getBattery) {
        const getBattery = navigatorBattery.getBattery.bind(navigator);
        own.hidden = false;
        own.addEventListener("click", async () => dispatch({ type: "battery", battery: await getBattery() }));
    }
}

function setUpTry() {
    const hold = $("hold");
    /** @param {boolean} down */
    const press = (down) => {
        state.holdButton = down;
        hold.classList.toggle("held", down);
    };
    // The pointer keeps the button while it is down, so that nothing the
    // page does meanwhile (or a scroll) moves the button from under it.
    hold.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        hold.setPointerCapture(event.pointerId);
        press(true);
    });
    hold.addEventListener("pointerup", () => press(false));
    hold.addEventListener("pointercancel", () => press(false));
    hold.addEventListener("lostpointercapture", () => press(false));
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
        dispatch({ type: "sample", sample: sampleBytes() });
    });
    $("revert").addEventListener("click", () => {
        dispatch({ type: "revert" });
    });
    // The key the file meant, from the file's own report, as the button offers it.
    $("key-fix").addEventListener("click", () => {
        const meant = meantKey(keyEntry(engine.fileReport, tables().settings));
        const code = meant ? Number(meant.value) : 0;
        if (code > 0) dispatch({ type: "values", values: { showIndicatorKey: code } });
    });
    /** @param {File} file */
    const readFile = async (file) => dispatch({ type: "file", bytes: new Uint8Array(await file.arrayBuffer()), name: file.name });
    fileInput.addEventListener("change", () => {
        const file = fileInput.files && fileInput.files[0];
        if (file) readFile(file);
    });
    // The whole of section 1 takes a dropped file.
    const zone = $("file-section");
    const drop = $("drop");
    /** @param {Event} event */
    const hasFiles = (event) => {
        const transfer = /** @type {DragEvent} */ (event).dataTransfer;
        return !!transfer && [...transfer.types].includes("Files");
    };
    zone.addEventListener("dragover", (event) => {
        if (!hasFiles(event)) return;
        event.preventDefault();
        drop.classList.add("over");
    });
    zone.addEventListener("dragleave", (event) => {
        if (!(event.relatedTarget instanceof Node && zone.contains(event.relatedTarget))) drop.classList.remove("over");
    });
    // A file dropped anywhere else must not make the browser open it in
    // place of the page, which would lose what the player changed here.
    for (const type of ["dragover", "drop"]) {
        window.addEventListener(type, (event) => { if (hasFiles(event)) event.preventDefault(); });
    }
    zone.addEventListener("drop", (event) => {
        event.preventDefault();
        drop.classList.remove("over");
        const file = event.dataTransfer && event.dataTransfer.files[0];
        if (file) readFile(file);
    });
    $("save").addEventListener("click", () => { save(); });
}

function setUpNumbers() {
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
            sayNow("numbers-note", [pointed !== null ? { code: "numbers.commaTaken", params: { typed: typedText, number: pointed } }
                : { code: "numbers.note" }]);
            dispatch({ type: "number", element, member, text });
        });
    }
    $("fit").addEventListener("click", () => {
        const probe = engine.probeDraw;
        if (!probe) return;
        const fitted = fitPosition(probe, [[state.screen.width, state.screen.height], ...COMMON_SIZES], boxAt);
        if (fitted) dispatch({ type: "values", values: fitted });
        else renderTooLargeToFit();
    });
}

// Dragging the box moves the centre by the same fraction of the screen;
// dragging its corner scales SIZE_X and SIZE_Y with the box's width and height.
function setUpDragging() {
    const element = $("box");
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
        dispatch({ type: "values", values: draggedValues(drag, dx, dy, state.screen, state.keepShape) });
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
        // Space would scroll the page from under the battery: the outline has no use for it.
        if (event.key === " ") {
            event.preventDefault();
            return;
        }
        const step = steps[event.key];
        if (!step || event.altKey || event.metaKey) return;
        event.preventDefault();
        event.stopPropagation();
        const before = { ...engine.settings };
        dispatch({ type: "values",
                   values: steppedValues(engine.settings, step, event.shiftKey ? 10 : 1, event.ctrlKey, state.keepShape) });
        renderStepped(before);
    });
}

function setUpKeys() {
    const readKey = keyReader(tables().keys);
    const list = /** @type {HTMLSelectElement} */ ($("key-list"));
    const capture = $("key-capture");
    list.addEventListener("change", () => dispatch({ type: "chooseKey", code: Number(list.value), note: null }));
    capture.addEventListener("click", () => dispatch({ type: "startKeyCapture" }));
    $("key-left").addEventListener("click", () => {
        dispatch({ type: "chooseKey", code: LEFT_BUTTON, note: { kind: "captured", code: LEFT_BUTTON } });
        capture.focus();
    });
    // Capture ends when the button loses the focus, so that keys typed
    // elsewhere afterwards never become the show key.
    capture.addEventListener("blur", () => {
        if (state.capturingKey) dispatch({ type: "endKeyCapture" });
    });
    window.addEventListener("keydown", (event) => {
        const { code, byPosition } = readKey(event);
        if (state.capturingKey) {
            event.preventDefault();
            // Esc cancels: in the game it opens the pause menu, so it makes a
            // poor show key (the list still offers it, and says so).
            const showKey = engine.settings.showIndicatorKey;
            if (code === ESCAPE) dispatch({ type: "endKeyCapture", note: { kind: "cancelled", code: showKey } });
            else if (code === 0) {
                dispatch({ type: "chooseKey", code: showKey, note: { kind: "unknown", key: event.code || event.key } });
            } else dispatch({ type: "chooseKey", code, note: { kind: byPosition ? "capturedByPosition" : "captured", code } });
            return;
        }
        if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
        if (code !== 0) state.pressedKeys.add(code);
        if (engine.settings && code !== 0 && isDown(new Set([code]), engine.settings.showIndicatorKey)) {
            event.preventDefault();
        }
    });
    window.addEventListener("keyup", (event) => { state.pressedKeys.delete(readKey(event).code); });
    window.addEventListener("blur", () => state.pressedKeys.clear());

    // While the page waits for a key, a mouse button pressed anywhere is the
    // key: taken as it goes down, and the rest of that click (the focus
    // moving, a context menu, the back and forward buttons' navigation) is
    // the page's, so nothing else happens. The left button, which also
    // chooses everything on the page, is taken only when the player says so.
    let clickTaken = false;
    window.addEventListener("pointerdown", (event) => {
        clickTaken = false;
        if (!state.capturingKey || event.pointerType !== "mouse") return;
        const code = mouseButtonCode(event.button);
        if (code === 0) return;
        event.stopPropagation();
        clickTaken = true;
        if (code !== LEFT_BUTTON) dispatch({ type: "chooseKey", code, note: { kind: "captured", code } });
        else dispatch({ type: "askLeftButton" });
    }, true);
    for (const type of ["mousedown", "mouseup", "click", "auxclick", "contextmenu", "pointerup"]) {
        window.addEventListener(type, (event) => {
            if (!clickTaken) return;
            event.preventDefault();
            event.stopPropagation();
            // The focus goes to the question once the click is over.
            if (type === "mouseup" && state.confirmingLeftButton) $("key-left").focus();
        }, true);
    }
    window.addEventListener("keydown", () => { clickTaken = false; }, true);
}

// Edits are never lost to a navigation unasked: while some are not saved,
// the browser asks before it leaves the page (the back button, a reload, a
// closed tab). Browsers say their own words in that question, and ask only
// on a page the player has used (edits without that came from a script).
function setUpLeaving() {
    const activation = /** @type {{userActivation?: {hasBeenActive: boolean}}} */ (navigator).userActivation;
    window.addEventListener("beforeunload", (event) => {
        if (!unsavedEdits() || (activation && !activation.hasBeenActive)) return;
        event.preventDefault();
        // Browsers from before preventDefault asked only for a return value.
        event.returnValue = true;
    });
}

function setUpFolderCheck() {
    folderCheck = makeFolderCheck();
    const folderInput = /** @type {HTMLInputElement} */ ($("game-folder-input"));
    // Emptied as it opens, so that picking the same folder again checks it again.
    folderInput.addEventListener("click", () => { folderInput.value = ""; folderCheck.choosing(); });
    folderInput.addEventListener("cancel", () => folderCheck.chooserCancelled());
    folderInput.addEventListener("change", () => folderCheck.fromFiles(folderInput.files || []));
    $("game-folder-pick").addEventListener("click", () => folderCheck.fromPicker());
    // Through the folder input, checking again is choosing the folder once more.
    $("folder-again").addEventListener("click", () => {
        void folderCheck.again().then((checked) => { if (!checked) folderInput.click(); });
    });
    // Where to ask for help: where Tallowmark was downloaded, and the
    // project's own page for questions where the build names one.
    const helpPage = pageData.helpPage || "";
    if (/^https?:\/\//.test(helpPage)) {
        const link = /** @type {HTMLAnchorElement} */ ($("folder-help-page"));
        link.href = helpPage;
        link.textContent = helpPage;
        link.hidden = false;
        const where = $("folder-help-where");
        where.dataset["say"] = "folder.helpWhere.page";
        show(where, words("folder.helpWhere.page"));
    }
    $("folder-copy").addEventListener("click", () => folderCheck.copyReport());
    renderSaveTarget(null, tables().settingsFileName);
}

// --- the loop ----------------------------------------------------------------

function frame() {
    const stopped = runFrame();
    if (stopped !== null) {
        sayNow("engine-status", [{ code: "page.stopped", error: errorFacts(stopped) }]);
    }
    renderPhase();
    renderScreen();
    requestAnimationFrame(frame);
}

async function start() {
    onChange(renderValues);
    await loadImages(pageData.images);
    const stored = storedLanguage();
    await useLanguage(isLanguage(stored) ? /** @type {string} */ (stored) : chooseLanguage(navigator.languages || []));
    sayNow("engine-status", [{ code: "page.loading" }]);
    sayNow("numbers-note", [{ code: "numbers.note" }]);
    const module = await unpacked(pageData.engine);
    const imageFiles = embeddedImageFiles();
    // The plug-in's images, at the paths its table names: battery_textures/battery-05.png is the embedded "05".
    const imageAt = (/** @type {string} */ relativePath) => {
        const key = embeddedImageKey(relativePath, tables().images);
        return key === undefined ? null : imageFiles.get(key) || null;
    };
    await startEngine(module, sampleBytes(), imageAt);
    setUpScreen();
    setUpCharge();
    setUpTry();
    setUpFile();
    setUpNumbers();
    setUpDragging();
    setUpKeys();
    setUpLeaving();
    setUpFolderCheck();
    setUpLanguage();
    renderValues();
    sayNow("engine-status", [{ code: "page.running" }]);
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
    sayNow("engine-status", [{ code: "page.failed", error: errorFacts(error), errorWhole: true }]);
    throw error;
});
