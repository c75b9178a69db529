// Why nothing at all would show with a settings file: a damaged file, no
// key, no size, the image's centre off the screen. An image partly off some
// screens still shows, so that is not one of them. Pure: the page's report
// and the values the plug-in read in; each problem out with a stable code
// and the words of a sentence that names the setting, quotes what the file
// holds and says what to write instead, with their values: the views say
// them in the page's language. The folder check and Save both say these.
import { shapeKept } from "./layout.js";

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

/**
 * @param {SettingsReport} report
 * @param {Settings} values
 * @param {{keyName: (code: number) => string, floatText: (value: number) => string}} plugin the plug-in's key
 *     names ("" for a code that names no key) and its shortest text of a value that reads back as it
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
    const [key, ...numbers] = report.settings;
    if (!plugin.keyName(values.showIndicatorKey)) {
        const meant = meantKey(key);
        const text = written(key);
        const setting = key ? key.name : "";
        problems.push(meant
            ? problem("no-key", "problem.keyMeant", { setting, text: text || "", code: meant.code, name: meant.name })
            : text ? problem("no-key", "problem.key", { setting, text, value: values.showIndicatorKey })
            : problem("no-key", "problem.keyMissing", { setting }));
    }
    /** @type {[SettingReport | undefined, number, "sizeX" | "sizeY", number][]} */
    const sizes = [[numbers[0], values.sizeX, "sizeX", values.sizeY], [numbers[1], values.sizeY, "sizeY", values.sizeX]];
    for (const [entry, value, member, other] of sizes) {
        if (!entry || value > 0) continue;
        // A size that keeps the battery's shape with the other one, where
        // that is set; else the sample's.
        const example = other > 0 ? plugin.floatText(shapeKept(member === "sizeX" ? "sizeY" : "sizeX", other)) : examples[member];
        const text = written(entry);
        const comma = entry.reasons.find((r) => r.code === "decimal-comma");
        const fixed = comma ? comma.params["fixed"] : null;
        problems.push(fixed ? problem("no-size", "problem.sizeComma", { setting: entry.name, text: text || "", fixed })
            : text ? problem("no-size", "problem.size", { setting: entry.name, text, example })
            : problem("no-size", "problem.sizeMissing", { setting: entry.name, example }));
    }
    /** @type {[SettingReport | undefined, number][]} */
    const positions = [[numbers[2], values.posX], [numbers[3], values.posY]];
    for (const [entry, value] of positions) {
        if (!entry || (value >= 0 && value <= 1)) continue;
        problems.push(problem("off-screen", "problem.position", { setting: entry.name,
                                                                  text: written(entry) || String(value) }));
    }
    return problems;
}
