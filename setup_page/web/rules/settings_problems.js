// Why nothing at all would show with a settings file: a damaged file, no
// key, no size, the image's centre off the screen. An image partly off some
// screens still shows, so that is not one of them. Pure: the page's report
// and the values the plug-in read in; each problem out with a stable code
// and a sentence that names the setting, quotes what the file holds and says
// what to write instead. The folder check and Save both say these.
import { say } from "../words/say.js";

/** @typedef {import("../../engine/engine").SettingsReport} SettingsReport */
/** @typedef {import("../../engine/engine").Settings} Settings */
/** @typedef {SettingsReport["settings"][number]} SettingReport */

/**
 * What the file holds for a setting, as the sentence quotes it; null when
 * it holds nothing the player wrote (no element, or nothing first).
 * @param {SettingReport | undefined} entry
 */
const written = (entry) => (entry && entry.found && entry.text.trim() !== "" ? entry.text.trim() : null);

/**
 * @param {SettingsReport} report
 * @param {Settings} values
 * @param {(code: number) => string} keyName "" when the code names no key
 * @returns {{code: string, message: string}[]}
 */
export function settingsProblems(report, values, keyName) {
    /** @type {{code: string, message: string}[]} */
    const problems = [];
    // The report's own words for a file the plug-in cannot read at all;
    // then nothing is to be said of each setting. A file broken only after
    // its settings is read as it is, so only its values count.
    if (report.file.status === "damaged" && report.settings.every((s) => s.reasons.some((r) => r.code === "file-unreadable"))) {
        return [{ code: report.file.code, message: report.file.message }];
    }
    const [key, ...numbers] = report.settings;
    if (!keyName(values.showIndicatorKey)) {
        const meant = key && key.reasons.find((r) => ["key-name", "hex-meant", "hex-meant-no-key"].includes(r.words));
        const params = meant ? meant.params : null;
        const text = written(key);
        const setting = key ? key.name : "";
        problems.push({ code: "no-key", message: params
            ? say("problem.keyMeant", { setting, text: text || "", code: params["code"] || "",
                                       name: (params["name"] || params["hexName"]) || "" })
            : text ? say("problem.key", { setting, text, value: values.showIndicatorKey })
            : say("problem.keyMissing", { setting }) });
    }
    /** @type {[SettingReport | undefined, number][]} */
    const sizes = [[numbers[0], values.sizeX], [numbers[1], values.sizeY]];
    for (const [entry, value] of sizes) {
        if (!entry || value > 0) continue;
        const text = written(entry);
        const comma = entry.reasons.find((r) => r.code === "decimal-comma");
        const fixed = comma ? comma.params["fixed"] : null;
        problems.push({ code: "no-size", message: fixed ? say("problem.sizeComma", { setting: entry.name, text: text || "", fixed })
            : text ? say("problem.size", { setting: entry.name, text })
            : say("problem.sizeMissing", { setting: entry.name }) });
    }
    /** @type {[SettingReport | undefined, number][]} */
    const positions = [[numbers[2], values.posX], [numbers[3], values.posY]];
    for (const [entry, value] of positions) {
        if (!entry || (value >= 0 && value <= 1)) continue;
        problems.push({ code: "off-screen", message: say("problem.position", { setting: entry.name,
                                                                                text: written(entry) || String(value) }) });
    }
    return problems;
}
