// Trying it: the phase of the fade, in words and numbers, each frame.
import { $, setText } from "../dom.js";
import { engine, showKeyHeld } from "../state.js";
import { say, speaking } from "../words/say.js";
import { percentText } from "./values.js";

/** What the words said last: their code, whether solid, how visible, the language, whether fading. */
const last = { words: "", solid: false, percent: -1, lang: "", fading: false };

const PHASE_WORDS = ["phase.full", "phase.letGo", "phase.hidden"];

// The words change as the player sees the key go: "let go" from the moment
// the key is released, though the battery stays solid a moment longer
// (phase() still says "full" until the fade has begun). They change only
// with what the player did, so that a screen reader announces each once;
// how visible it is stands beside them.
export function renderPhase() {
    const phase = engine.phase;
    const held = showKeyHeld();
    const hidden = phase.phase === "hidden";
    const words = hidden ? "phase.hidden" : phase.phase === "full" && held ? "phase.full" : "phase.letGo";
    const opacity = engine.phaseOpacity;
    // Solid apart from the per cent, since 99.6 % visible rounds to 100 and
    // must still be told as fading.
    const solid = !hidden && opacity >= 1;
    const percent = hidden || solid ? -1 : Math.round(opacity * 100);
    $("box").classList.toggle("showing", !hidden || held);
    // Once the fade has begun (phase() says "fading") the game still draws
    // it solid for a moment: said so, never "fully visible" alone.
    const lang = speaking().lang, fading = phase.phase === "fading";
    if (saidAlready(words, solid, percent, lang, fading)) return;
    if (lang !== last.lang) sizePhaseRoom();
    Object.assign(last, { words, solid, percent, lang, fading });
    setText($("phase"), say(words));
    setText($("opacity"), solid ? say(fading ? "phase.solidFading" : "phase.solid")
        : percent < 0 ? "" : say("phase.visible", { percent: percentText(percent) }));
}

/** The phase's words in the page's language, hidden beside them, so that their place is as wide as the longest. */
function sizePhaseRoom() {
    const room = /** @type {HTMLElement} */ (document.querySelector(".phase-room"));
    room.textContent = "";
    for (const code of PHASE_WORDS) {
        const span = document.createElement("span");
        span.textContent = say(code);
        room.appendChild(span);
    }
}

/**
 * Whether the words said last say these already; compared value by value,
 * so that a frame that changes nothing makes nothing.
 * @param {string} words @param {boolean} solid @param {number} percent @param {string} lang @param {boolean} fading
 */
const saidAlready = (words, solid, percent, lang, fading) => words === last.words && solid === last.solid &&
    percent === last.percent && lang === last.lang && fading === last.fading;
