// The findings of "Check my game folder", one row each: its stable code, its
// severity (a problem stands in the way of the battery showing; a note does
// not), and its words as a function of the facts the rules raised it with.
// The rows stand in the order they are shown within each severity: of
// several problems, the one that keeps the others from mattering first.
// Every word the folder check says of a folder is here.

import { EDITIONS } from "./game_files.js";

/** @typedef {import("./types.js").Raised} Raised */
/** @typedef {import("./types.js").Finding} Finding */

/** @typedef {{code: string, severity: "problem" | "note", words: (d: Record<string, any>) => string}} FindingRow */

/** @param {number[]} number */
export const versionText = (number) => number.join(".");

const gameFolder = () => "Pick the game folder, the one that holds " +
    EDITIONS.map((e) => `${e.exe} (${e.title})`).join(" or ") + ". By default it is: " +
    EDITIONS.map((e) => `${e.title}, ${e.defaultFolders.join("; ")}`).join(". ") + ".";
/** @param {string} path */
const moveUp = (path) => `It is in ${path}, below the game folder: move it up into the game folder.`;

/** @type {FindingRow[]} */
export const FINDINGS = [
    { code: "not-game-folder", severity: "problem", words: (d) => {
        const kind = d.wrongFolder && d.wrongFolder.kind;
        if (kind === "zip") {
            return `"${d.folderName}" is the folder unpacked from Tallowmark's zip (${d.pluginFileName} beside ` +
                "Tallowmark-setup.html), not the game folder. Copy " + `${d.pluginFileName}, battery_textures ` +
                `and ${d.settingsFileName} from it into the game folder, then check that folder here. ` +
                gameFolder();
        }
        if (kind === "documents") {
            return `"${d.folderName}" is the game's settings folder in Documents (it holds settings.xml and ` +
                "Profiles), not the game folder, where the game itself is installed. " + gameFolder();
        }
        if (kind === "parent") {
            return `The game is one folder further in, in ${d.folderName}\\${d.wrongFolder.path}: pick that ` +
                "folder itself.";
        }
        return `There is no ${EDITIONS.map((e) => e.exe).join(" and no ")} in "${d.folderName}". ${gameFolder()}`;
    } },
    { code: "script-hook-missing", severity: "problem", words: (d) => d.below ?
        `ScriptHookV.dll is not in the game folder. ${moveUp(d.below)} Script Hook V's zip keeps it in its bin ` +
            `folder; the game folder must hold it itself, with ${d.loader}.` :
        "ScriptHookV.dll is missing. Tallowmark runs inside Script Hook V: install it into the game folder " +
            `(ScriptHookV.dll and ${d.loader} from its zip's bin folder, not the bin folder itself), in the ` +
            "release for your game version." },
    { code: "hook-outdated", severity: "problem", words: (d) => {
        const which = d.hookVersion && d.gameVersion ? (d.editionKnown ?
            ` (it is ${d.hookVersion}, ${d.exe} ${d.gameVersion})` :
            ` (it is ${d.hookVersion}, which knows only GTA V Legacy; this folder holds ${d.editionTitle}, ` +
                `${d.exe} ${d.gameVersion})`) : "";
        return `Script Hook V does not know this game version${which}: every game update needs a new release ` +
            "of Script Hook V, and no .asi plug-in starts until it is installed. Install the release for your " +
            "game version (its ScriptHookV.dll into the game folder).";
    } },
    { code: "hook-fatal", severity: "problem", words: (d) => `Script Hook V stopped with "${d.fatal}". ` +
        "Install its latest release; if that does not help, take the other plug-ins out one by one." },
    { code: "asi-loader-missing", severity: "problem", words: (d) => {
        const other = d.otherLoaders.length ? ` The ${d.otherLoaders.join(" and ")} here is the other ` +
            `edition's loader: ${d.editionTitle} needs ${d.loader}.` : "";
        return d.below ?
            `${d.loader}, the ASI loader that comes with Script Hook V, is not in the game folder. ` +
                `${moveUp(d.below)}${other}` :
            `${d.loader}, the ASI loader that comes with Script Hook V for ${d.editionTitle}, is missing: ` +
                "without a loader no .asi plug-in starts. Copy it from Script Hook V's zip." + other +
                " (Another ASI loader under another name serves as well.)";
    } },
    { code: "loader-found-none", severity: "problem", words: (d) => "The loader's log shows it started " +
        `loading .asi plug-ins and found none, though the game folder holds ${d.asiFiles.join(", ")}. The known ` +
        "cause is a folder path with letters outside Windows' code page for programs that are not Unicode " +
        "(Cyrillic letters on an English Windows, for example): the loader cannot spell such a path. Move the " +
        "game into a folder whose path has only plain Latin letters (for example C:\\Games\\), or set Windows' " +
        "language for non-Unicode programs to that language (Control Panel, Region, Administrative, Change " +
        "system locale), then start the game again." },
    { code: "plugin-missing", severity: "problem", words: (d) =>
        `${d.pluginFileName} is not in the game folder, nor below it: copy it from the zip next to ${d.exe}.` },
    { code: "plugin-elsewhere", severity: "problem", words: (d) => `${d.pluginFileName} is in ` +
        `${d.folderName}\\${d.dir}, a folder below the game folder. ` +
        (d.inMods ? "OpenIV's mods folder holds replaced game files, never plug-ins: nothing loads an .asi " +
            "from there. " : d.inLoaderFolder ? "Script Hook V's own loader looks for .asi files in the game " +
            "folder only (other loaders may look there too). " : "") +
        `Move it up into the game folder, next to ${d.exe}, and battery_textures beside it.` },
    { code: "loader-failed", severity: "problem", words: (d) => `The loader's log says ${d.pluginFileName} ` +
        "failed to load. It needs only ScriptHookV.dll and Windows' own DLLs, so the usual cause is a missing " +
        "ScriptHookV.dll, or one that security software blocked: check its quarantine." },
    { code: "plugin-crashed", severity: "problem", words: (d) => "Script Hook V's log shows an exception while " +
        `executing ${d.pluginFileName}: its script stopped. Copy ${d.pluginFileName} from the zip again and ` +
        "start the game once more; if it happens again, copy this page's report (the button below) into your " +
        "request for help." },
    { code: "plugin-not-ours", severity: "problem", words: (d) => `This ${d.pluginFileName} does not carry ` +
        "Tallowmark's version resource: it is not the file from Tallowmark's zip, or it is damaged. Copy " +
        `${d.pluginFileName} from the zip again.` },
    { code: "textures-missing", severity: "problem", words: (d) => {
        switch (d.state) {
        case "nested":
            return `The images are in ${d.found}, one battery_textures folder too deep: move them up into ` +
                `${d.dir}, beside ${d.pluginFileName}.`;
        case "loose":
            return `The battery images lie loose beside ${d.pluginFileName}: they belong in a folder named ` +
                `battery_textures there. Copy the battery_textures folder from the zip next to ${d.pluginFileName}.`;
        case "elsewhere":
            return d.foundAtTop
                ? `battery_textures is not beside ${d.pluginFileName}, which looks for ${d.dir}: the folder is in ` +
                  `the game folder, where it belongs. Move ${d.pluginFileName} up into the game folder, beside it.`
                : `battery_textures is not beside ${d.pluginFileName}. ${moveUp(d.found)}`;
        case "empty":
            return `${d.dir} holds none of the eleven battery images: copy the battery_textures folder from ` +
                "the zip again.";
        default:
            return `There is no battery_textures folder beside ${d.pluginFileName} in ${d.folderName}\\` +
                (d.pluginDir === "" ? ": copy the folder from the zip there, with its eleven images." :
                    `${d.pluginDir} either: when you move ${d.pluginFileName} into the game folder, copy ` +
                    "battery_textures from the zip next to it there.");
        }
    } },
    { code: "texture-missing", severity: "problem", words: (d) =>
        `${d.name} is missing from battery_textures: copy it from the zip.` },
    { code: "texture-unreadable", severity: "problem", words: (d) => `${d.name} cannot be read as an image ` +
        "(it may be cut short or damaged): copy it from the zip again." },
    { code: "settings-missing", severity: "problem", words: (d) => `There is no ${d.settingsFileName} in the ` +
        "game folder, so the key code and the sizes are 0 and nothing shows. " + (
        !d.nearMiss ? `Copy it from the zip next to ${d.exe}, or save one from this page.` :
        d.nearMiss.kind === "txt" ? `There is a ${d.nearMiss.path}: Windows hides the .txt, so it looks right ` +
            `in Explorer. Rename it to ${d.settingsFileName} (or save one from this page).` :
        d.nearMiss.kind === "double-xml" ? `There is a ${d.nearMiss.path}: Windows hides the last .xml, so it ` +
            `looks right in Explorer. Rename it to ${d.settingsFileName}.` :
        d.nearMiss.kind === "copy" ? `There is a ${d.nearMiss.path}, a second download the browser renamed: ` +
            `rename it to ${d.settingsFileName} (delete or rename the old one first, if any).` :
        `The one in ${d.nearMiss.path} is not read there: move it up into the game folder.`) },
    { code: "settings-problem", severity: "problem", words: (d) => `With this ${d.settingsFileName} nothing ` +
        `would show. ${d.problems.map((/** @type {{message: string}} */ p) => p.message).join(" ")} ` +
        "Section 1 below says what the plug-in reads from it." },
    { code: "plugin-version", severity: "problem", words: (d) => `The installed ${d.pluginFileName} is ` +
        `version ${d.installed}, this page ${d.page}: ${d.pluginNewer ? "the installed plug-in is newer" :
            "this page is newer"}. Use the page from the same zip as the plug-in.` },
    { code: "logs-older-than-game", severity: "problem", words: (d) => `Script Hook V's log was written by ` +
        `game version ${d.logGame}, and ${d.exe} is now ${d.gameVersion}: the game was updated after it was ` +
        "last started, so what the logs say of Tallowmark is from before the update. Start the game once in " +
        "story mode, then check again." },
    { code: "hook-no-plugin", severity: "problem", words: (d) => `Script Hook V's log has no line for ` +
        `${d.pluginFileName}: the game has not been started since it was installed, or the loader did not ` +
        "load it." },
    { code: "hook-registered-only", severity: "problem", words: () => "Script Hook V registered Tallowmark's " +
        "script but its log shows no launch: the game may have stopped before it got that far. Start the game " +
        "and load story mode (Script Hook V stays off in GTA Online)." },
    { code: "logs-older-than-plugin", severity: "problem", words: (d) => "Both logs are older than the " +
        `installed ${d.pluginFileName}: start the game once, then check again.` },

    { code: "game-found", severity: "note", words: (d) => `This folder holds ${d.editionTitle}: ${d.exe}` +
        (d.gameVersion ? ` version ${d.gameVersion}` : "") +
        (d.hookVersion ? `; Script Hook V ${d.hookVersion}` : "") +
        (d.hookFileVersion ? `; ScriptHookV.dll carries version ${d.hookFileVersion}, in a form the page does ` +
            "not compare" : "") + "." },
    { code: "game-version-unknown", severity: "note", words: (d) => `This ${d.exe} carries no file version, ` +
        "so the page cannot tell which game version it is and compares none." },
    { code: "plugin-in-loader-folder", severity: "note", words: (d) => `${d.pluginFileName} is in ` +
        `${d.folderName}\\${d.dir}, and there is no asiloader.log: Script Hook V's own loader would write one ` +
        `and looks in the game folder only, but another ASI loader (such as Ultimate ASI Loader, which writes ` +
        `no log) may load it from there. If the battery never shows, move ${d.pluginFileName} and ` +
        "battery_textures up into the game folder." },
    { code: "no-logs-yet", severity: "note", words: () => "There are no logs from the loader or Script Hook V " +
        "yet, so the page cannot tell whether they loaded Tallowmark: start the game once in story mode, then " +
        "check again." },
    { code: "loader-loaded", severity: "note", words: (d) => `The loader's log shows ${d.pluginFileName} loaded.` },
    { code: "hook-running", severity: "note", words: () => "Script Hook V's log shows Tallowmark's script launched." },
    { code: "all-good", severity: "note", words: (d) => "Nothing here stands in the way: hold " +
        `${d.showKeyName || "the show key"} in the game.` },
];

const rows = new Map(FINDINGS.map((row, index) => [row.code, { row, index }]));

/** @param {string} code */
export function findingRow(code) {
    const found = rows.get(code);
    if (!found) throw new Error(`no finding ${code}`);
    return found;
}

/** @param {string} code */
export const isProblem = (code) => findingRow(code).row.severity === "problem";

/**
 * The raised findings in words, problems first, each severity in the table's order.
 * @param {Raised[]} raised
 * @returns {Finding[]}
 */
export function describe(raised) {
    const rank = (/** @type {Raised} */ r) => {
        const { row, index } = findingRow(r.code);
        return (row.severity === "problem" ? 0 : FINDINGS.length) + index;
    };
    return [...raised].sort((a, b) => rank(a) - rank(b)).map((r) => {
        const { row } = findingRow(r.code);
        return { code: r.code, message: row.words(r.data), path: r.path, severity: row.severity };
    });
}
