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
import { describe, releaseText, versionText, withShowKeyName } from "./findings.js";
import { english } from "../words/say.js";

/** @typedef {import("./types.js").Facts} Facts */
/** @typedef {import("./types.js").Finding} Finding */
/** @typedef {import("../state.js").FolderChecked} FolderChecked */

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
    const { file, key, keyCode, keyName, sizes, texts } = settings.read;
    const lines = [`Settings: ${facts.settingsFileName} in the game folder` + (file === "ok" ? "" : ` (${file})`)];
    for (const { name, found, text } of texts) {
        // The numbers by their elements; the one setting that is none, the key.
        const shown = sizes[name] ?? `${key} (${keyCode}${keyName ? `, ${keyName}` : ""})`;
        lines.push(`  ${name}: ${found ? JSON.stringify(text) : "not in the file"} reads as ${shown}`);
    }
    return lines;
}

/** The plug-in's line. @param {Facts} facts */
function pluginLine(facts) {
    const plugin = facts.plugin;
    return `Plug-in: ${!plugin ? `no ${facts.pluginFileName} found` :
        `${plugin.dir}${facts.pluginFileName} ` + (!plugin.version ? "(no version resource)" :
            plugin.version.ours ? releaseText(plugin.version.number) :
                `file version ${versionText(plugin.version.number)} (not Tallowmark's)`)}`;
}

/** Script Hook V's line: where it lies, its file's and its log's versions. @param {Facts} facts */
function scriptHookLine(facts) {
    const file = facts.scriptHookVersion;
    const known = file && hookVersionFromFile(file.number);
    const fromLog = facts.hookLog && facts.hookLog.version;
    return `Script Hook V: ${!facts.scriptHook.here ? `no ${SCRIPT_HOOK} in the game folder` +
        (facts.scriptHook.below ? ` (one in ${facts.scriptHook.below})` : "") :
        file ? `${SCRIPT_HOOK} file version ${versionText(file.number)}${known ? ` (${known.text})` : ""}` :
            `${SCRIPT_HOOK} in the game folder (its version is in its log's first line)`}` +
        (fromLog ? `; its log: ${fromLog.text}` : facts.hookLog ? "" : `; no ${HOOK_LOG} yet`) +
        (facts.hookLog && facts.hookLog.gameTag ? `, ${facts.hookLog.gameTag.text}` : "");
}

/** The loader's line. @param {Facts} facts @param {{loader: string}} edition */
function loaderLine(facts, edition) {
    return `Loader: ${edition.loader} ${facts.loader.here ? "in the game folder" :
        facts.loader.below ? `in ${facts.loader.below}` : "missing"}` +
        (facts.otherLoaders.length ? `; also ${facts.otherLoaders.join(", ")}` : "") +
        (facts.loaderLog ? `; ${LOADER_LOG}: ${facts.loaderLog.header || "present"}` : `; no ${LOADER_LOG}`);
}

/** The game's lines: the edition and its version, Script Hook V, the loader, the .asi files, the settings. @param {Facts} facts */
function gameLines(facts) {
    if (!facts.edition) return ["Game: not a game folder" + (facts.wrongFolder ? ` (${facts.wrongFolder.kind})` : "")];
    const edition = editionOf(facts.edition);
    const others = facts.asiFiles.filter((name) => name.toLowerCase() !== facts.pluginFileName.toLowerCase())
        .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase(), "en"));
    return [`Game: ${edition.title}, ${edition.exe} ` +
        (facts.gameVersion ? versionText(facts.gameVersion.number) : "(no file version)"),
    scriptHookLine(facts), loaderLine(facts, edition),
    `Other .asi files: ${others.length ? others.join(", ") : "none"}`, ...settingsLines(facts)];
}

/** Every finding, its words in steps one line each, indented under it. @param {Finding[]} findings */
function findingLines(findings) {
    return findings.flatMap((finding) => {
        const [first, ...more] = finding.message.split("\n");
        return [`- ${finding.code} (${finding.severity}): ${first}` + (finding.path ? ` [${finding.path}]` : ""),
            ...more.filter((l) => l).map((line) => `    ${line}`)];
    });
}

/** A log's lines under its name, or none. @param {string} name @param {string[]} logLines */
const logPart = (name, logLines) => (logLines.length ? ["", `${name}:`, ...logLines.map((line) => `  ${line}`)] : []);

/**
 * @param {Facts} facts
 * @param {Finding[]} findings in English
 * @returns {string}
 */
export function helpReport(facts, findings) {
    const lines = ["Tallowmark: Check my game folder",
        `Page: ${releaseText(facts.pageVersion.split(".").map(Number))}`, pluginLine(facts), ...gameLines(facts),
        "", "Findings:", ...findingLines(findings)];
    if (facts.loaderLog) lines.push(...logPart(LOADER_LOG, facts.loaderLog.notable));
    if (facts.hookLog) {
        lines.push(...logPart(HOOK_LOG, [facts.hookLog.header, ...facts.hookLog.notable].filter((line) => line)));
    }
    return withoutUserNames(lines.join("\n") + "\n");
}

/**
 * The help report of a check, with the show key named `showKeyName`: its
 * facts and its findings in English.
 * @param {FolderChecked} checked @param {string} showKeyName
 */
export function helpReportOf(checked, showKeyName) {
    const named = withShowKeyName(checked, showKeyName);
    return helpReport(named.facts, describe(named.raised, english));
}
