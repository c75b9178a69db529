// Why nothing at all would show with a settings file: a damaged file, no
// key, no size, the image's centre off the screen. An image partly off some
// screens still shows, so that is not one of them. Pure: the page's report
// and the values the plug-in read in, each reason out with a stable code.
// The folder check and Save both say these.

/** @typedef {import("../folder/types.js").SettingsReport} SettingsReport */
/** @typedef {import("../folder/types.js").Settings} Settings */

/** @type {Record<string, (values: Settings) => string>} */
export const SETTINGS_PROBLEM_WORDS = {
    "no-key": (values) => `the key code ${values.showIndicatorKey} names no key`,
    "no-size": () => "a size is 0 or less",
    "off-screen": () => "the image's centre lies off the screen, so at least half of it does too",
};

/**
 * @param {SettingsReport} report
 * @param {Settings} values
 * @param {(code: number) => string} keyName "" when the code names no key
 * @returns {{code: string, message: string}[]}
 */
export function settingsProblems(report, values, keyName) {
    /** @type {{code: string, message: string}[]} */
    const problems = [];
    /** @param {string} code */
    const add = (code) => problems.push({ code, message: SETTINGS_PROBLEM_WORDS[code](values) });
    // The report's own words for a damaged file, keyed by its code there.
    if (report.file.status === "damaged") problems.push({ code: report.file.code, message: report.file.message });
    if (!keyName(values.showIndicatorKey)) add("no-key");
    if (!(values.sizeX > 0) || !(values.sizeY > 0)) add("no-size");
    if (!(values.posX >= 0 && values.posX <= 1 && values.posY >= 0 && values.posY <= 1)) add("off-screen");
    return problems;
}
