// The page's languages, each by its tag and its own name, and the choice of
// one from the browser's list of the player's languages.

/** @type {{tag: string, name: string}[]} */
export const LANGUAGES = [
    { tag: "en", name: "English" },
    { tag: "de", name: "Deutsch" },
    { tag: "fr", name: "Français" },
    { tag: "es", name: "Español" },
    { tag: "pt-BR", name: "Português (Brasil)" },
    { tag: "ru", name: "Русский" },
    { tag: "pl", name: "Polski" },
    { tag: "it", name: "Italiano" },
    { tag: "tr", name: "Türkçe" },
    { tag: "zh-CN", name: "简体中文" },
];

/**
 * The page's language for a player who prefers `preferred` (the browser's
 * navigator.languages, most wanted first): the first the page has, by its
 * whole tag or else by its language alone ("pt-PT" finds "pt-BR", "es-MX"
 * finds "es"); English when it has none of them.
 * @param {readonly string[]} preferred
 */
export function chooseLanguage(preferred) {
    const primary = (/** @type {string} */ tag) => tag.toLowerCase().split("-")[0];
    for (const wanted of preferred) {
        const exact = LANGUAGES.find((l) => l.tag.toLowerCase() === wanted.toLowerCase());
        if (exact) return exact.tag;
        const same = LANGUAGES.find((l) => primary(l.tag) === primary(wanted));
        if (same) return same.tag;
    }
    return "en";
}

/** Whether the page has the language `tag`. @param {unknown} tag */
export const isLanguage = (tag) => LANGUAGES.some((l) => l.tag === tag);
