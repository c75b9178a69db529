// Every word a player reads, by its stable code: the catalog of the page's
// language gives the words, with named values put in ({name}). A backtick
// pair marks a name the page shows as code (`Tallowmark.xml`).
import { en } from "./en.js";

/** @typedef {Record<string, string>} Catalog */
/** @typedef {Record<string, string | number>} Params */

/** @type {Catalog} */
let catalog = en;

/** The catalog the page speaks from now on. @param {Catalog} next */
export function useCatalog(next) {
    catalog = next;
}

/**
 * The words for `code` with `params` put in, backticks kept; the English
 * words where the catalog lacks the code, and the code itself where English
 * lacks it too, so that a missing entry shows rather than breaks the page.
 * @param {string} code @param {Params} [params]
 */
export function words(code, params = {}) {
    const template = catalog[code] ?? en[code] ?? code;
    return template.replace(/\{(\w+)\}/g, (whole, name) => (name in params ? String(params[name]) : whole));
}

/** The words as plain text, without the backticks that mark names. @param {string} code @param {Params} [params] */
export function say(code, params = {}) {
    return words(code, params).replace(/`/g, "");
}

/**
 * Shows words in an element: text, with each `name` as a <code> element.
 * Changes nothing when the words are the same as before, so that a drag step
 * leaves the page as it is.
 * @param {Element} element @param {string} text words as `words` gives them
 */
export function show(element, text) {
    if (element instanceof HTMLElement && element.dataset["shown"] === text) return;
    element.textContent = "";
    text.split("`").forEach((part, i) => {
        if (part === "") return;
        if (i % 2 === 1) {
            const code = document.createElement("code");
            code.textContent = part;
            element.appendChild(code);
        } else {
            element.appendChild(document.createTextNode(part));
        }
    });
    if (element instanceof HTMLElement) element.dataset["shown"] = text;
}

/**
 * Fills every element that names its words with data-say (text) or
 * data-say-label (its aria-label), from the page's catalog.
 * @param {ParentNode} root @param {Params} [params] values the page's static words name
 */
export function showStaticWords(root, params = {}) {
    for (const element of root.querySelectorAll("[data-say]")) {
        show(element, words(/** @type {string} */ (element.getAttribute("data-say")), params));
    }
    for (const element of root.querySelectorAll("[data-say-label]")) {
        element.setAttribute("aria-label", say(/** @type {string} */ (element.getAttribute("data-say-label")), params));
    }
    for (const element of root.querySelectorAll("[data-say-title]")) {
        element.setAttribute("title", say(/** @type {string} */ (element.getAttribute("data-say-title")), params));
    }
}
