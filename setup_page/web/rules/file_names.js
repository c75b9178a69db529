// Names a settings file gets when it was meant to be the plug-in's: Notepad's
// added .txt (which Explorer hides), a second download's "(1)" (Windows and
// most browsers write "Tallowmark (1).xml", some "Tallowmark(1).xml"), or the
// extension written twice. Compared as Windows does, whatever the case.

/** @typedef {"txt" | "copy" | "double-xml"} NearMiss */

/** @param {string} text */
const literal = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/**
 * How `name` was meant to be `fileName`; null when it is that name or
 * another name altogether.
 * @param {string} name @param {string} fileName
 * @returns {NearMiss | null}
 */
export function nearMiss(name, fileName) {
    const lower = name.toLowerCase(), right = fileName.toLowerCase();
    const dot = right.lastIndexOf(".");
    const extension = dot < 0 ? "" : right.slice(dot);
    if (lower === `${right}.txt`) return "txt";
    if (extension && lower === right + extension) return "double-xml";
    const copy = new RegExp(`^${literal(dot < 0 ? right : right.slice(0, dot))} ?\\(\\d+\\)${literal(extension)}$`);
    return copy.test(lower) ? "copy" : null;
}
