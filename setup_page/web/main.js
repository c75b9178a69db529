// The setup page: shows what the plug-in reads from a settings file and why,
// draws the battery where the game would, lets the player move, resize and
// try it, and saves a file the plug-in reads back as shown. Every value,
// reason, file text and draw request comes from the plug-in's own code (the
// engine). This is the page's one entry: it starts the engine, has the views
// render from the state after every change, sets up the controls
// (controls/), runs the frame loop and installs window.tallowmark.
import { $ } from "./dom.js";
import { embeddedImageFiles, embeddedImageKey, pageData, unpacked } from "./page_data.js";
import { dispatch, onChange, startEngine } from "./actions.js";
import { runFrame } from "./game.js";
import { errorFacts, tables } from "./state.js";
import { chooseLanguage, isLanguage } from "./words/languages.js";
import { renderValues } from "./views/page.js";
import { loadImages, renderScreen } from "./views/screen.js";
import { renderPhase } from "./views/phase.js";
import { sampleBytes } from "./sample.js";
import { setUpScreen } from "./controls/screen.js";
import { setUpCharge } from "./controls/charge.js";
import { setUpTry } from "./controls/try.js";
import { setUpFile } from "./controls/file.js";
import { setUpNumbers } from "./controls/numbers.js";
import { setUpDragging } from "./controls/dragging.js";
import { setUpKeys } from "./controls/keys.js";
import { setUpLeaving } from "./controls/leaving.js";
import { folderCheck, setUpFolderCheck } from "./controls/folder.js";
import { setUpLanguage, storedLanguage, useLanguage } from "./controls/language.js";
import { installInterface } from "./interface.js";

/** @typedef {import("./state.js").Said} Said */

/** Has the element `id` say `said` until something else happens there. @param {string} id @param {Said[]} said */
const sayNow = (id, said) => dispatch({ type: "say", id, said });

function frame() {
    const stopped = runFrame();
    if (stopped !== null) sayNow("engine-status", [{ code: "page.stopped", error: errorFacts(stopped) }]);
    renderPhase();
    renderScreen();
    requestAnimationFrame(frame);
}

/** The plug-in's images, at the paths its table names: battery_textures/battery-05.png is the embedded "05". */
function imagesBelowPlugin() {
    const imageFiles = embeddedImageFiles();
    return (/** @type {string} */ relativePath) => {
        const key = embeddedImageKey(relativePath, tables().images);
        return key === undefined ? null : imageFiles.get(key) || null;
    };
}

async function start() {
    onChange(renderValues);
    await loadImages(pageData.images);
    const stored = storedLanguage();
    await useLanguage(isLanguage(stored) ? /** @type {string} */ (stored) : chooseLanguage(navigator.languages || []));
    sayNow("engine-status", [{ code: "page.loading" }]);
    sayNow("numbers-note", [{ code: "numbers.note" }]);
    const module = await unpacked(pageData.engine);
    await startEngine(module, sampleBytes(), imagesBelowPlugin());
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
    folderReport: () => /** @type {NonNullable<ReturnType<typeof folderCheck>>} */ (folderCheck()).findingsAndHelpReport(),
    warnings: () => $("warnings").textContent || "",
});

start().catch((error) => {
    sayNow("engine-status", [{ code: "page.failed", error: errorFacts(error), errorWhole: true }]);
    throw error;
});
