// Section 4: the phase of the fade, in words and numbers.
import { $, setText } from "../dom.js";
import { engine, showKeyHeld } from "../state.js";
import { say } from "../words/say.js";
import { percentText } from "./values.js";

// The words change as the player sees the key go: "let go" from the moment
// the key is released, though the battery stays solid a moment longer
// (phase() still says "full" until the fade has begun). They change only
// with what the player did, so that a screen reader announces each once;
// how visible it is stands beside them.
export function renderPhase() {
    const phase = engine.phase;
    const words = phase.phase === "hidden" ? "phase.hidden" : phase.phase === "full" && showKeyHeld() ? "phase.full"
        : "phase.letGo";
    setText($("phase"), say(words));
    const opacity = engine.plugin.shownOpacity(phase.alpha);
    setText($("opacity"), phase.phase === "hidden" ? "" : opacity >= 1 ? say("phase.solid")
        : say("phase.visible", { percent: percentText(opacity * 100) }));
    $("box").classList.toggle("showing", phase.phase !== "hidden" || showKeyHeld());
}

/** Says that the engine stopped, and why. @param {unknown} error */
export function renderEngineStopped(error) {
    setText($("engine-status"), say("page.stopped", { error: String(error) }));
}
