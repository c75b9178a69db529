// The few DOM helpers every view uses.

/**
 * The page's element with id `id`; the page's HTML holds every id the
 * scripts ask for, so a missing one is a fault of the page.
 * @template {HTMLElement} [T=HTMLElement]
 * @param {string} id
 * @returns {T}
 */
export function $(id) {
    const element = document.getElementById(id);
    if (!element) throw new Error(`the page has no #${id}`);
    return /** @type {T} */ (element);
}

/**
 * Sets an element's text only when it changes, so that a drag step leaves
 * the rest of the page as it is.
 * @param {Element} element @param {string} text
 */
export function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
}
