// Every word a player reads, by its stable code: the catalog of the page's
// language gives the words, with named values put in ({name}). A backtick
// pair marks a name the page shows as code (`Tallowmark.xml`). An entry may
// also be a set of plural forms ({one: "…", other: "…"}), chosen by the
// value `count` through the language's own plural rules.
import { en } from "./en.js";

/** @typedef {string | Partial<Record<Intl.LDMLPluralRule, string>>} Entry */
/** @typedef {Record<string, Entry>} Catalog */
/** @typedef {Record<string, string | number>} Params */

/**
 * The words of one language.
 * @typedef {object} Speaker
 * @property {string} lang its tag: "en", "de", "pt-BR" …
 * @property {(code: string, params?: Params) => string} words the words for a code, backticks kept
 * @property {(code: string, params?: Params) => string} say the words as plain text, without backticks
 * @property {(items: string[], kind: "and" | "or") => string} list "A, B and C" in the language
 * @property {(sentences: string[]) => string} sentences whole sentences one after the other, as the language joins them
 * @property {(percent: number) => string} percent "47 %", "%47" … for 0 to 100
 * @property {(value: number) => string} tenths a number with one decimal, as the language writes it ("1.9", "1,9")
 * @property {(name: string) => string} keyLabel a key's English name as keyboards of the language label it
 */

// Chinese and Japanese run sentences on without a space, and set a space
// between their own characters and a Latin name beside them.
const CJK = /^(zh|ja)\b/;
const ideograph = "\\p{Script=Han}\\p{Script=Hiragana}\\p{Script=Katakana}";
const latinThenIdeograph = new RegExp(`([\\p{Script=Latin}\\d.)_\\]>])([${ideograph}])`, "gu");
const ideographThenLatin = new RegExp(`([${ideograph}])([\\p{Script=Latin}\\d(<\\[])`, "gu");
/** A space between a Latin name and the ideographs beside it. @param {string} text */
const spacedLatin = (text) => text.replace(latinThenIdeograph, "$1 $2").replace(ideographThenLatin, "$1 $2");

/**
 * A speaker of `catalog`, in the language `lang`; the English words stand
 * in for a code the catalog lacks, and the code itself where English lacks
 * it too, so that a missing entry shows rather than breaks the page.
 * @param {string} lang @param {Catalog} catalog
 * @returns {Speaker}
 */
export function speaker(lang, catalog) {
    const plurals = new Intl.PluralRules(lang);
    const and = new Intl.ListFormat(lang, { type: "conjunction" });
    const or = new Intl.ListFormat(lang, { type: "disjunction" });
    const percent = new Intl.NumberFormat(lang, { style: "percent", maximumFractionDigits: 0 });
    const cjk = CJK.test(lang);
    const tenths = new Intl.NumberFormat(lang, { minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false });
    /** The entry's template for `code`, its plural form chosen by `count`. @param {string} code @param {Params} params */
    const template = (code, params) => {
        const entry = catalog[code] ?? en[code] ?? code;
        return typeof entry === "string" ? entry
            : entry[plurals.select(Number(params["count"] ?? 0))] ?? entry.other ?? Object.values(entry)[0] ?? code;
    };
    /** @param {string} text @param {Params} params */
    const filled = (text, params) =>
        text.replace(/\{(\w+)\}/g, (whole, name) => (name in params ? String(params[name]) : whole));
    return {
        lang,
        words: (code, params = {}) => filled(template(code, params), params),
        // The template's backticks go; a value's own (the key named `) stay.
        say: (code, params = {}) => filled(template(code, params).replace(/`/g, ""), params),
        list: (items, kind) => {
            const text = (kind === "and" ? and : or).format(items);
            return cjk ? spacedLatin(text) : text;
        },
        sentences: (items) => items.filter(Boolean).join(cjk ? "" : " "),
        percent: (value) => percent.format(value / 100),
        tenths: (value) => tenths.format(value),
        keyLabel: (name) => {
            const label = catalog[`key.label.${name}`];
            return typeof label === "string" ? label : name;
        },
    };
}

/** The English words: the page's own, and the help-thread report's. */
export const english = speaker("en", en);

let current = english;

/** The speakers of the catalogs unpacked so far, by tag; English's from the start. @type {Map<string, Speaker>} */
const speakers = new Map([["en", english]]);

/** Keeps the speaker of `catalog`, the words of the language `tag`. @param {string} tag @param {Catalog} catalog */
export function addCatalog(tag, catalog) {
    speakers.set(tag, speaker(tag, catalog));
}

/** Whether the catalog of the language `tag` is in. @param {string} tag */
export const hasCatalog = (tag) => speakers.has(tag);

/**
 * The page's words from now on are those of the language `tag` (the state's),
 * once its catalog is in; English's until then.
 * @param {string} tag
 */
export function speakLanguage(tag) {
    current = speakers.get(tag) ?? english;
}

/** An error as the page tells it: its message, or what it is. @param {unknown} error */
export const errorText = (error) => (error instanceof Error ? error.message : String(error));

/** The page's language now. */
export const speaking = () => current;

/** The words for `code` in the page's language, backticks kept. @param {string} code @param {Params} [params] */
export const words = (code, params = {}) => current.words(code, params);

/** The words as plain text, without the backticks that mark names. @param {string} code @param {Params} [params] */
export const say = (code, params = {}) => current.say(code, params);

/** Sentences one after the other, as the page's language joins them; empty ones left out. @param {string[]} items */
export const sentences = (items) => current.sentences(items);

/**
 * A key's name as keyboards of the page's language label it ("Entf" for
 * Delete in German); the English name where the language labels it so. The
 * saved file, the help-thread report and keyName() keep the English names.
 * @param {string} name the key table's English name, or ""
 */
export const keyLabel = (name) => (name ? current.keyLabel(name) : "");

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
 * Fills every element that names its words with data-say (text),
 * data-say-label (its aria-label) or data-say-title (its title), from the
 * page's catalog.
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
