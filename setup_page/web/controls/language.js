// The page's language: the list of languages, the catalogs unpacked as they
// are first asked for, and the choice kept where the browser keeps it. The
// state holds the language; the page's view speaks it and shows it chosen.
import { $ } from "../dom.js";
import { pageData, unpacked } from "../page_data.js";
import { dispatch } from "../actions.js";
import { addCatalog, hasCatalog } from "../words/say.js";
import { en } from "../words/en.js";
import { LANGUAGES } from "../words/languages.js";

/** @typedef {import("../words/say.js").Catalog} Catalog */

const STORED_LANGUAGE = "tallowmark-language";

/** Speaks `tag` from now on: its catalog unpacked once, then the state's language. @param {string} tag */
export async function useLanguage(tag) {
    if (!hasCatalog(tag)) {
        const packed = pageData.catalogs[tag];
        addCatalog(tag, packed ? /** @type {Catalog} */ (JSON.parse(new TextDecoder().decode(await unpacked(packed)))) : en);
    }
    dispatch({ type: "language", tag });
}

/** The language the player chose here before, where the browser kept it. */
export function storedLanguage() {
    try {
        return localStorage.getItem(STORED_LANGUAGE);
    } catch {
        return null;
    }
}

export function setUpLanguage() {
    const select = /** @type {HTMLSelectElement} */ ($("language"));
    for (const { tag, name } of LANGUAGES) {
        const option = document.createElement("option");
        option.value = tag;
        option.lang = tag;
        option.textContent = name;
        select.appendChild(option);
    }
    select.addEventListener("change", async () => {
        await useLanguage(select.value);
        try {
            localStorage.setItem(STORED_LANGUAGE, select.value);
        } catch {
            // A browser that keeps nothing for file:// pages: the choice lasts this visit.
        }
    });
}
