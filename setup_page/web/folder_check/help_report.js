// The help report: the plain text for a help thread, the page's and the plug-in's
// versions (in the one form of Tallowmark's releases), the edition and its
// executable's file version, Script Hook V's version, the loader, the other
// .asi files in the game folder, what the plug-in reads from the settings
// file, every finding with its code and words, and the log lines that name
// the plug-in or are fatal errors or exceptions. Windows user names in
// paths are replaced by <user>, in every form a path spells them.
//
// This text is always in English, whatever the page's language, for the
// helpers who answer in those threads: its labels stand here in code, not in
// the catalog, and the findings come in described by the English speaker.

import { edition as editionOf, SCRIPT_HOOK, LOADER_LOG, HOOK_LOG } from "./game_files.js";
import { hookVersionFromFile } from "./logs.js";
import { releaseText, versionText } from "./findings.js";

/** @typedef {import("./types.js").Facts} Facts */
/** @typedef {import("./types.js").Finding} Finding */

/**
 * Replaces the user name in every "C:\Users\<name>\" (either slash, or
 * doubled ones as an escaped path writes them, any drive).
 * @param {string} text
 */
export function withoutUserNames(text) {
    return text.replace(/([A-Za-z]:[\\/]+Users[\\/]+)[^\\/"'\r\n]+/gi, "$1<user>");
}

/** The settings the plug-in reads from the folder's file, one line each. @param {Facts} facts */
function settingsLines(facts) {
    const settings = facts.settings;
    if (!settings.here || !settings.read) {
        return [`Settings: no ${facts.settingsFileName} in the game folder` +
            (settings.nearMiss ? ` (one at ${settings.nearMiss.path})` : "")];
    }
    const { file, key, keyName, sizes, texts } = settings.read;
    const lines = [`Settings: ${facts.settingsFileName} in the game folder` + (file === "ok" ? "" : ` (${file})`)];
    for (const { name, found, text } of texts) {
        const shown = name === "SHOW_INDICATOR_KEY" ? `${key} (0x${key.toString(16).toUpperCase()}` +
            `${keyName ? `, ${keyName}` : ""})` : sizes[name] || "";
        lines.push(`  ${name}: ${found ? JSON.stringify(text) : "not in the file"} reads as ${shown}`);
    }
    return lines;
}

/**
 * @param {Facts} facts
 * @param {Finding[]} findings in English
 * @returns {string}
 */
export function helpReport(facts, findings) {
    const lines = ["Tallowmark: Check my game folder",
        `Page: ${releaseText(facts.pageVersion.split(".").map(Number))}`];
    const plugin = facts.plugin;
    lines.push(`Plug-in: ${!plugin ? `no ${facts.pluginFileName} found` :
        `${plugin.dir}${facts.pluginFileName} ` + (!plugin.version ? "(no version resource)" :
            plugin.version.ours ? releaseText(plugin.version.number) :
                `file version ${versionText(plugin.version.number)} (not Tallowmark's)`)}`);
    if (!facts.edition) {
        lines.push("Game: not a game folder" + (facts.wrongFolder ? ` (${facts.wrongFolder.kind})` : ""));
    } else {
        const edition = editionOf(facts.edition);
        lines.push(`Game: ${edition.title}, ${edition.exe} ` +
            (facts.gameVersion ? versionText(facts.gameVersion.number) : "(no file version)"));
        const file = facts.scriptHookVersion;
        const known = file && hookVersionFromFile(file.number);
        const fromLog = facts.hookLog && facts.hookLog.version;
        lines.push(`Script Hook V: ${!facts.scriptHook.here ? `no ${SCRIPT_HOOK} in the game folder` +
            (facts.scriptHook.below ? ` (one in ${facts.scriptHook.below})` : "") :
            file ? `${SCRIPT_HOOK} file version ${versionText(file.number)}${known ? ` (${known.text})` : ""}` :
                `${SCRIPT_HOOK} in the game folder (its version is in its log's first line)`}` +
            (fromLog ? `; its log: ${fromLog.text}` : facts.hookLog ? "" : `; no ${HOOK_LOG} yet`) +
            (facts.hookLog && facts.hookLog.gameTag ? `, ${facts.hookLog.gameTag.text}` : ""));
        lines.push(`Loader: ${edition.loader} ${facts.loader.here ? "in the game folder" :
            facts.loader.below ? `in ${facts.loader.below}` : "missing"}` +
            (facts.otherLoaders.length ? `; also ${facts.otherLoaders.join(", ")}` : "") +
            (facts.loaderLog ? `; ${LOADER_LOG}: ${facts.loaderLog.header || "present"}` : `; no ${LOADER_LOG}`));
        const others = facts.asiFiles.filter((name) => name.toLowerCase() !== facts.pluginFileName.toLowerCase())
            .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase(), "en"));
        lines.push(`Other .asi files: ${others.length ? others.join(", ") : "none"}`);
        lines.push(...settingsLines(facts));
    }
    lines.push("", "Findings:");
    for (const finding of findings) {
        // Words in steps: one line each, indented under the finding.
        const [first, ...more] = finding.message.split("\n");
        lines.push(`- ${finding.code} (${finding.severity}): ${first}` + (finding.path ? ` [${finding.path}]` : ""));
        for (const line of more.filter((l) => l)) lines.push(`    ${line}`);
    }
    /** @param {string} name @param {string[]} logLines */
    const logPart = (name, logLines) => {
        if (!logLines.length) return;
        lines.push("", `${name}:`);
        for (const line of logLines) lines.push(`  ${line}`);
    };
    if (facts.loaderLog) logPart(LOADER_LOG, facts.loaderLog.notable);
    if (facts.hookLog) {
        logPart(HOOK_LOG, [facts.hookLog.header, ...facts.hookLog.notable].filter((line) => line));
    }
    return withoutUserNames(lines.join("\n") + "\n");
}
