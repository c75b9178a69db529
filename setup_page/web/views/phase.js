// Section 4: the phase of the fade, in words and numbers.
import { $, setText } from "../dom.js";
import { engine } from "../state.js";

const PHASE_WORDS = {
    full: "showing",
    fading: "let go: stays solid a moment, then fades out by 3 s",
    hidden: "hidden",
};

// The words say what the player sees and change only with the phase, so
// that a screen reader announces each change once; the numbers are beside them.
export function renderPhase() {
    const phase = engine.phase;
    setText($("phase"), PHASE_WORDS[phase.phase]);
    setText($("opacity"), phase.phase === "hidden" ? "" :
        `(opacity passed ${phase.alpha.toFixed(3)}, drawn as ${engine.plugin.shownOpacity(phase.alpha).toFixed(3)})`);
    $("box").classList.toggle("showing", phase.phase !== "hidden");
}

/** Says that the engine stopped, and why. @param {unknown} error */
export function renderEngineStopped(error) {
    setText($("engine-status"), `The engine stopped: ${error}`);
}
