// Trying it: the phase of the fade, in words and numbers, each frame.
import { $, setText } from "../dom.js";
import { engine, showKeyHeld } from "../state.js";
import { say, speaking } from "../words/say.js";
import { percentText } from "./values.js";

/** What the words said last (their code, how visible, the language), so that a frame like the last says nothing anew. */
let shown = "";

// The words change as the player sees the key go: "let go" from the moment
// the key is released, though the battery stays solid a moment longer
// (phase() still says "full" until the fade has begun). They change only
// with what the player did, so that a screen reader announces each once;
// how visible it is stands beside them.
export function renderPhase() {
    const phase = engine.phase;
    const held = showKeyHeld();
    const words = phase.phase === "hidden" ? "phase.hidden" : phase.phase === "full" && held ? "phase.full"
        : "phase.letGo";
    const opacity = engine.plugin.shownOpacity(phase.alpha);
    // "solid" apart from the per cent, since 99.6 % visible rounds to 100
    // and must still be told as fading.
    const numbers = phase.phase === "hidden" ? "" : opacity >= 1 ? "solid" : String(Math.round(opacity * 100));
    $("box").classList.toggle("showing", phase.phase !== "hidden" || held);
    const now = `${words} ${numbers} ${speaking().lang}`;
    if (now === shown) return;
    shown = now;
    setText($("phase"), say(words));
    setText($("opacity"), numbers === "" ? "" : numbers === "solid" ? say("phase.solid")
        : say("phase.visible", { percent: percentText(Number(numbers)) }));
}
