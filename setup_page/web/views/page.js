// The whole page from the state, after every change of it: the values, the
// words that come and go, and the fixed words when the language or the show
// key they name changed.
import { $ } from "../dom.js";
import { engine, state } from "../state.js";
import { keyLabel, say, showStaticWords, speakLanguage, speaking } from "../words/say.js";
import { renderReport } from "./report.js";
import { renderBox, renderNumbers, renderWarnings } from "./layout.js";
import { renderKey, renderKeyList } from "./key.js";
import { renderScreenControls } from "./screen.js";
import { renderSavedText } from "./save.js";
import { renderFolder } from "./folder.js";
import { renderCharge } from "./values.js";
import { renderTransient } from "./transient.js";

/**
 * The language and the show key that the page's fixed words were last said
 * for: what the DOM shows, not a fact of the page. The fixed words and the
 * key list are said again only when one of them changed, so that a drag
 * step touches neither.
 */
const wordsSaid = { language: "", key: -1 };

/** Every view, from the state: the values, and the words when the language changes. */
export function renderValues() {
    // The words of every view are the state's language's.
    speakLanguage(state.language);
    const language = /** @type {HTMLSelectElement} */ ($("language"));
    if (language.value !== state.language) language.value = state.language;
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
    renderReport(engine.fileProblems, engine.problems);
    renderNumbers();
    /** @type {HTMLInputElement} */ ($("keep-shape")).checked = state.keepShape;
    renderKey();
    renderBox();
    renderWarnings();
    renderSavedText();
    renderCharge();
    renderScreenControls();
    renderFolder();
}

/** The page's fixed words, with the values they name (the show key). */
function renderStaticWords() {
    showStaticWords(document, { key: keyLabel(engine.showKey.name) || say("try.theKey"),
                                zero: speaking().percent(0) });
}
