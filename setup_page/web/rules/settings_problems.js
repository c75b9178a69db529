// Why nothing at all would show with a settings file: a damaged file, no
// key, no size, the image's centre off the screen. An image partly off some
// screens still shows, so that is not one of them. Pure: the page's report
// and the values the plug-in read in; each problem out with a stable code
// and the words of a sentence that names the setting, quotes what the file
// holds and says what to write instead, with their values: the views say
// them in the page's language. The folder check and Save both say these.
import { otherSize, shapeKept } from "./layout.js";

/** @typedef {{code: string, words: string, params: Record<string, string | number>}} Problem */

/** A problem by its code and the words that say it. @param {string} code @param {string} words @param {Record<string, string | number>} params @returns {Problem} */
const problem = (code, words, params) => ({ code, words, params });

/** @typedef {import("../../engine/engine").EngineSettingsReport} SettingsReport */
/** @typedef {import("../../engine/engine").Settings} Settings */
/** @typedef {SettingsReport["settings"][number]} SettingReport */

/**
 * What the file holds for a setting, as the sentence quotes it; null when
 * it holds nothing the player wrote (no element, or nothing first).
 * @param {SettingReport | undefined} entry
 */
const written = (entry) => (entry && entry.found && entry.text.trim() !== "" ? entry.text.trim() : null);

/**
 * The key a show-key setting meant where it wrote a key's name ("F3") or
 * hexadecimal without its 0x ("72"): its code as the file should write it,
 * its name and its value; null when it meant none of these.
 * @param {SettingReport | undefined} entry
 * @returns {{code: string, name: string, value: string} | null}
 */
export function meantKey(entry) {
    const meant = entry && entry.reasons.find((r) => ["key-name", "hex-meant", "hex-meant-no-key"].includes(r.words));
    if (!meant) return null;
    const p = meant.params;
    return { code: p["code"] || "", name: (meant.words === "key-name" ? p["name"] : p["hexName"]) || "",
             value: p["value"] || "" };
}

/**
 * Whether the plug-in can read nothing from the file: empty, UTF-16, no
 * settings text, broken before its settings end. A file broken only after
 * them is read up to there.
 * @param {SettingsReport} report
 */
export const unreadableAsAWhole = (report) => report.file.status === "damaged" &&
    report.settings.every((s) => s.reasons.some((r) => r.code === "file-unreadable"));

/** @typedef {import("../../engine/engine").PageTables["settings"]} SettingFields */

/**
 * The settings of one role, each with its member and what the report says of it, in the table's order.
 * @param {SettingsReport} report @param {SettingFields} fields @param {SettingFields[number]["role"]} role
 */
const withRole = (report, fields, role) => fields.filter((f) => f.role === role).map((field) =>
    ({ member: field.member, entry: report.settings.find((s) => s.name === field.element) }));

/** What the report says of the show key's setting. @param {SettingsReport} report @param {SettingFields} fields */
export const keyEntry = (report, fields) => withRole(report, fields, "key")[0]?.entry;

/**
 * Why a size reads as 0 or less, and what to write: the fixed number where a
 * decimal comma cut it short, else `example`.
 * @param {SettingReport} entry @param {string} example @returns {Problem}
 */
function sizeProblem(entry, example) {
    const text = written(entry);
    const comma = entry.reasons.find((r) => r.code === "decimal-comma");
    const fixed = comma ? comma.params["fixed"] : null;
    return fixed ? problem("no-size", "problem.sizeComma", { setting: entry.name, text: text || "", fixed })
        : text ? problem("no-size", "problem.size", { setting: entry.name, text, example })
        : problem("no-size", "problem.sizeMissing", { setting: entry.name, example });
}

/** Why the show key names no key, and what to write. @param {SettingReport | undefined} entry @param {Settings} values @returns {Problem} */
function keyProblem(entry, values) {
    const meant = meantKey(entry);
    const text = written(entry);
    const setting = entry ? entry.name : "";
    return meant ? problem("no-key", "problem.keyMeant", { setting, text: text || "", code: meant.code, name: meant.name })
        : text ? problem("no-key", "problem.key", { setting, text, value: values.showIndicatorKey })
        : problem("no-key", "problem.keyMissing", { setting });
}

/**
 * @param {SettingsReport} report
 * @param {Settings} values
 * @param {{keyName: (code: number) => string, floatText: (value: number) => string, settingFields: SettingFields}} plugin
 *     the plug-in's key names ("" for a code that names no key), its shortest text of a value that reads
 *     back as it, and the engine's table of the settings, by which each is found by its role
 * @param {{sizeX: string, sizeY: string}} examples sizes to suggest, as the file writes them (the sample's)
 * @returns {Problem[]}
 */
export function settingsProblems(report, values, plugin, examples) {
    /** @type {Problem[]} */
    const problems = [];
    // The report's own words for a file the plug-in cannot read at all;
    // then nothing is to be said of each setting. A file broken only after
    // its settings is read as it is, so only its values count.
    if (unreadableAsAWhole(report)) {
        return [problem(report.file.code, "report." + report.file.words, report.file.params)];
    }
    for (const { member, entry } of withRole(report, plugin.settingFields, "key")) {
        if (!plugin.keyName(values[member])) problems.push(keyProblem(entry, values));
    }
    for (const { member, entry } of withRole(report, plugin.settingFields, "size")) {
        if (!entry || values[member] > 0 || (member !== "sizeX" && member !== "sizeY")) continue;
        // A size that keeps the battery's shape with the other one, where
        // that is set; else the sample's.
        const other = otherSize(member);
        const example = values[other] > 0 ? plugin.floatText(shapeKept(other, values[other])) : examples[member];
        problems.push(sizeProblem(entry, example));
    }
    for (const { member, entry } of withRole(report, plugin.settingFields, "position")) {
        const value = values[member];
        if (!entry || (value >= 0 && value <= 1)) continue;
        problems.push(problem("off-screen", "problem.position", { setting: entry.name,
                                                                  text: written(entry) || String(value) }));
    }
    return problems;
}
