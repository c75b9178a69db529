// The words that come and go (what Save did, the engine's state, a
// screenshot that was no image …), from the state, in the page's language now.
import { $ } from "../dom.js";
import { state } from "../state.js";
import { show } from "../words/say.js";

export function renderTransient() {
    for (const [id, text] of state.transient) show($(id), text());
}
