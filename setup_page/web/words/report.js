// The engine's report on a settings file, with each message in the page's words.
import { say } from "./say.js";

/** @typedef {import("../../engine/engine").EngineSettingsReport} EngineSettingsReport */
/** @typedef {import("../../engine/engine").SettingsReport} SettingsReport */

/** @param {EngineSettingsReport} report @returns {SettingsReport} */
export function withMessages(report) {
    return {
        file: { ...report.file, message: report.file.words ? say("report." + report.file.words, report.file.params) : "" },
        settings: report.settings.map((setting) => ({
            ...setting,
            reasons: setting.reasons.map((reason) => ({ ...reason, message: say("report." + reason.words, reason.params) })),
        })),
    };
}
