// The words that come and go (what Save did, the engine's state, a
// screenshot that was no image …), from the state's codes, in the page's
// language now.
import { $ } from "../dom.js";
import { state } from "../state.js";
import { say, sentences, show, words } from "../words/say.js";
import { NOT_ALLOWED, SAVE_SAID } from "../folder_check/save_to_folder.js";

/** @typedef {import("../state.js").Said} Said */
/** @typedef {import("../state.js").ErrorFacts} ErrorFacts */

/**
 * An exception in words: Save's refusal by the browser as the page says it,
 * else its message, or with `whole` all of it as the browser writes an
 * exception ("TypeError: …").
 * @param {ErrorFacts} error @param {boolean} whole
 */
function errorWords(error, whole) {
    if (error.name === NOT_ALLOWED) return partWords(SAVE_SAID.notAllowed());
    if (!whole || !error.name) return error.message;
    return error.message ? `${error.name}: ${error.message}` : error.name;
}

/** One thing said, in the page's language now, backticks kept for names. @param {Said} part */
function partWords(part) {
    const params = { ...part.params };
    if (part.error) params["error"] = errorWords(part.error, part.errorWhole === true);
    if (part.problems) params["problems"] = sentences(part.problems.map((p) => say(p.words, p.params)));
    return words(part.code, params);
}

/** The parts said one after the other; "" for none. @param {Said[]} parts */
export const saidWords = (parts) => parts.map(partWords).join(" ");

export function renderTransient() {
    for (const [id, parts] of state.transient) show($(id), saidWords(parts));
}
