// The page's language: the list of languages, the catalogs unpacked as they
// are first asked for, and the choice kept where the browser keeps it.
import { $ } from "../dom.js";
import { pageData, unpacked } from "../page_data.js";
import { dispatch } from "../actions.js";
import { speaker, speaking, useSpeaker } from "../words/say.js";
import { en } from "../words/en.js";
import { LANGUAGES } from "../words/languages.js";

/** @typedef {import("../words/say.js").Catalog} Catalog */

/** The catalogs unpacked so far, by tag. @type {Map<string, Catalog>} */
const catalogs = new Map([["en", en]]);
const STORED_LANGUAGE = "tallowmark-language";

/** Speaks `tag` from now on: the catalog unpacked once, the page's lang set. @param {string} tag */
export async function useLanguage(tag) {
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
