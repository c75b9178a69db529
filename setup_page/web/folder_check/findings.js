// The findings of "Check my game folder", one row each: its stable code, its
// severity (a problem stands in the way of the battery showing; a note does
// not), and its words as a function of the facts the rules raised it with
// and of the speaker whose words they are. The rows stand in the order they
// are shown within each severity: of several problems, the one that keeps
// the others from mattering first. The words themselves are the catalog's
// (words/en.js, "finding.<code>" and "finding.<code>.<variant>"): a row
// picks the entry that fits the facts and names every value in it.

import { EDITIONS } from "./game_files.js";

/** @typedef {import("./types.js").Raised} Raised */
/** @typedef {import("./types.js").Finding} Finding */
/** @typedef {import("../words/say.js").Speaker} Speaker */
/** @typedef {import("./types.js").Facts} Facts */
/** @typedef {import("../state.js").FolderChecked} FolderChecked */

/**
 * A row: its code, its severity, whether a note is good news (a tick) or
 * only tells something (for some notes, by the facts they were raised
 * with), whether its words end in "then check again" (where the page
 * shows its "check again" button), and its words. Words in steps stand
 * one step a line ("\n"), after the line that says what is wrong; a part
 * after an empty line is said below the steps.
 * @typedef {{code: string, severity: "problem" | "note", good?: boolean | ((d: Record<string, any>) => boolean),
 *            checkAgain?: boolean, words: (d: Record<string, any>, s: Speaker) => string}} FindingRow
 */

/** @param {number[]} number */
export const versionText = (number) => number.join(".");

/**
 * Tallowmark's own version (the plug-in's or the page's) in the one form its
 * releases are named by: "1.1.0", with a fourth part only where it is not 0
 * ("1.1.0.2"); a file version of 1.1.0.0 and the page's 1.1.0 read the same.
 * @param {number[]} number
 */
export const releaseText = (number) => {
    const parts = [...number, 0, 0, 0].slice(0, Math.max(3, number.length));
    return (parts.length > 3 && parts.slice(3).every((n) => n === 0) ? parts.slice(0, 3) : parts).join(".");
};

/** Two sentences one after the other, or the one that is not empty. @param {Speaker} s @param {string} first @param {string} next */
const then = (s, first, next) => (first && next ? s.words("folder.then", { first, next }) : first || next);

/** Sentences one after the other. @param {Speaker} s @param {string[]} list */
const sentences = (s, list) => list.reduce((first, next) => then(s, first, next), "");

/** The game's executables, as a list with "or". @param {Speaker} s */
const executables = (s) => s.list(EDITIONS.map((e) => e.exe), "or");

/** The game's executables with their editions, as a list with "or". @param {Speaker} s */
const games = (s) => s.list(EDITIONS.map((e) => s.words("folder.pickGameFolder.game", { exe: e.exe, edition: e.title })), "or");

/** Where the stores put the game folder, one folder a line. @param {Speaker} s */
const defaultFolders = (s) => [s.words("folder.gameFolderDefaults"), ...EDITIONS.flatMap((e) => e.defaultFolders.map(
    (folder) => s.words("folder.pickGameFolder.default", { edition: e.title, folders: folder })))].join("\n");

/** Which folder is the game folder, and where the stores put it. @param {Speaker} s */
const gameFolder = (s) => `${s.words("folder.pickGameFolder", { games: games(s) })}\n\n${defaultFolders(s)}`;

/** @param {Record<string, any>} d the folder below the game folder, as the finding names it */
const inFolder = (d) => `${d.folderName}\\${d.dir}`;

/**
 * What an image the game cannot load does, with the installed plug-in: the
 * game starts and the image's charges (d.from to d.to, and "no reading" for
 * the fullest) show nothing, or, all images wanting (`all`), nothing shows;
 * an older plug-in ends the game instead, and the zip's does not.
 * @param {Record<string, any>} d @param {Speaker} s @param {boolean} all
 */
const imageEffect = (d, s, all) => s.words(`finding.texture-effect.${d.gate}${all ? ".all" : ""}`, {
    plugin: d.pluginFileName, installed: d.installed, page: d.page, since: d.since,
    charges: all ? "" : s.words(d.noReading ? "finding.texture-charges.no-reading" : "finding.texture-charges",
        { from: s.percent(d.from), to: s.percent(d.to) }),
});

/** One load's images in Script Hook V's log. @param {Speaker} s @param {{folder: string, created: number, missing: string[]}} set */
const textureSet = (s, set) => (set.missing.length ?
    s.words("finding.textures-created.set.partial", { count: set.created, folder: set.folder, missing: s.list(set.missing, "and") }) :
    s.words("finding.textures-created.set", { folder: set.folder }));

/** @type {FindingRow[]} */
export const FINDINGS = [
    { code: "not-game-folder", severity: "problem", words: (d, s) => {
        const kind = d.wrongFolder ? d.wrongFolder.kind : "none";
        const params = { folder: d.folderName, plugin: d.pluginFileName, settings: d.settingsFileName,
            path: kind === "parent" ? `${d.folderName}\\${d.wrongFolder.path}` : "", executables: executables(s) };
        const said = s.words(`finding.not-game-folder.${kind}`, params);
        if (kind === "zip") {
            // What to do, in steps: what to copy, where to, and to check there.
            return [said, s.words("finding.not-game-folder.zip.copy", params),
                s.words("finding.not-game-folder.zip.paste", { games: games(s) }),
                s.words("finding.not-game-folder.zip.check"), "", defaultFolders(s)].join("\n");
        }
        return kind === "parent" ? said : then(s, said, gameFolder(s));
    } },
    { code: "script-hook-missing", severity: "problem", words: (d, s) =>
        s.words(d.below ? "finding.script-hook-missing.below" : "finding.script-hook-missing",
            { path: d.below || "", loader: d.loader }) },
    { code: "hook-outdated", severity: "problem", words: (d, s) => s.words(!(d.hookVersion && d.gameVersion) ?
        "finding.hook-outdated" : d.editionKnown ? "finding.hook-outdated.versions" : "finding.hook-outdated.legacy-only",
    { hookVersion: d.hookVersion || "", gameVersion: d.gameVersion || "", exe: d.exe, edition: d.editionTitle }) },
    { code: "hook-fatal", severity: "problem", words: (d, s) => (d.image ?
        then(s, s.words("finding.hook-fatal.texture", { fatal: d.fatal, name: d.image }),
            d.gate === "old" ? s.words("finding.hook-fatal.texture.old",
                { plugin: d.pluginFileName, installed: d.installed, page: d.page }) : "") :
        s.words("finding.hook-fatal", { fatal: d.fatal })) },
    { code: "asi-loader-missing", severity: "problem", words: (d, s) => {
        const params = { loader: d.loader, edition: d.editionTitle, path: d.below || "",
            others: s.list(d.otherLoaders, "and") };
        const other = d.otherLoaders.length ? s.words("finding.asi-loader-missing.other", params) : "";
        return d.below ? then(s, s.words("finding.asi-loader-missing.below", params), other) :
            sentences(s, [s.words("finding.asi-loader-missing", params), other,
                s.words("finding.asi-loader-missing.another")]);
    } },
    { code: "loader-found-none", severity: "problem", words: (d, s) =>
        s.words("finding.loader-found-none", { asiFiles: s.list(d.asiFiles, "and") }) },
    { code: "plugin-missing", severity: "problem", words: (d, s) =>
        s.words("finding.plugin-missing", { plugin: d.pluginFileName, exe: d.exe }) },
    { code: "plugin-elsewhere", severity: "problem", words: (d, s) => s.words(d.inMods ? "finding.plugin-elsewhere.mods" :
        d.inLoaderFolder ? "finding.plugin-elsewhere.loader-folder" : "finding.plugin-elsewhere",
    { plugin: d.pluginFileName, folder: inFolder(d), exe: d.exe }) },
    { code: "loader-failed", severity: "problem", words: (d, s) =>
        s.words("finding.loader-failed", { plugin: d.pluginFileName }) },
    { code: "plugin-crashed", severity: "problem", words: (d, s) =>
        s.words("finding.plugin-crashed", { plugin: d.pluginFileName }) },
    { code: "plugin-not-ours", severity: "problem", words: (d, s) =>
        s.words("finding.plugin-not-ours", { plugin: d.pluginFileName }) },
    { code: "plugin-copies", severity: "problem", words: (d, s) => {
        const params = { plugin: d.pluginFileName, copies: s.list(d.copies, "and"), loaded: s.list(d.loaded, "and") };
        return then(s, s.words("finding.plugin-copies", { ...params, count: d.copies.length }),
            d.loaded.length && d.pluginLoaded ? s.words("finding.plugin-copies.loaded", { ...params, count: d.loaded.length }) : "");
    } },
    { code: "textures-missing", severity: "problem", words: (d, s) => {
        const variant = d.state === "elsewhere" ? (d.foundAtTop ? "plugin-below" : "elsewhere") :
            ["nested", "loose", "empty"].includes(d.state) ? d.state : d.pluginDir === "" ? "missing" : "missing-below";
        return then(s, s.words(`finding.textures-missing.${variant}`, { plugin: d.pluginFileName, dir: d.dir,
            found: d.found || "", folder: `${d.folderName}\\${d.pluginDir}` }), imageEffect(d, s, true));
    } },
    { code: "texture-missing", severity: "problem", words: (d, s) =>
        then(s, s.words("finding.texture-missing", { name: d.name }), imageEffect(d, s, false)) },
    { code: "texture-unreadable", severity: "problem", words: (d, s) =>
        then(s, s.words("finding.texture-unreadable", { name: d.name }), imageEffect(d, s, false)) },
    { code: "settings-missing", severity: "problem", words: (d, s) => {
        const params = { settings: d.settingsFileName, exe: d.exe, path: d.nearMiss ? d.nearMiss.path : "" };
        return then(s, s.words("finding.settings-missing", params),
            s.words(`finding.settings-missing.${d.nearMiss ? d.nearMiss.kind : "none"}`, params));
    } },
    { code: "settings-problem", severity: "problem", words: (d, s) => s.words("finding.settings-problem", {
        settings: d.settingsFileName,
        problems: sentences(s, d.problems.map((/** @type {{words: string, params: Record<string, string | number>}} */ p) =>
            s.say(p.words, p.params))),
    }) },
    { code: "plugin-version", severity: "problem", words: (d, s) =>
        s.words(d.pluginNewer ? "finding.plugin-version.newer" : "finding.plugin-version.older",
            { plugin: d.pluginFileName, installed: d.installed, page: d.page }) },
    { code: "logs-other-edition", severity: "problem", checkAgain: true, words: (d, s) =>
        s.words("finding.logs-other-edition", { count: d.logs.length, logs: s.list(d.logs, "and"),
            logEdition: d.logEdition, edition: d.editionTitle, exe: d.exe }) },
    { code: "logs-older-than-game", severity: "problem", checkAgain: true, words: (d, s) => s.words("finding.logs-older-than-game",
        { logGame: d.logGame, exe: d.exe, gameVersion: d.gameVersion }) },
    { code: "hook-no-plugin", severity: "problem", words: (d, s) =>
        s.words("finding.hook-no-plugin", { plugin: d.pluginFileName }) },
    { code: "hook-registered-only", severity: "problem", words: (_d, s) => s.words("finding.hook-registered-only") },
    { code: "logs-older-than-plugin", severity: "problem", checkAgain: true, words: (d, s) =>
        s.words("finding.logs-older-than-plugin", { plugin: d.pluginFileName }) },

    { code: "game-found", severity: "note", words: (d, s) => {
        const variant = d.gameVersion ? (d.hookVersion ? ".version-hook" : ".version") : d.hookVersion ? ".hook" : "";
        const params = { edition: d.editionTitle, exe: d.exe, gameVersion: d.gameVersion || "",
            hookVersion: d.hookVersion || "", hookFileVersion: d.hookFileVersion || "" };
        return then(s, s.words(`finding.game-found${variant}`, params),
            d.hookFileVersion ? s.words("finding.game-found.hook-file", params) : "");
    } },
    { code: "game-version-unknown", severity: "note", words: (d, s) =>
        s.words("finding.game-version-unknown", { exe: d.exe }) },
    { code: "plugin-in-loader-folder", severity: "note", words: (d, s) =>
        s.words("finding.plugin-in-loader-folder", { plugin: d.pluginFileName, folder: inFolder(d) }) },
    { code: "no-logs-yet", severity: "note", checkAgain: true, words: (_d, s) => s.words("finding.no-logs-yet") },
    { code: "loader-loaded", severity: "note", good: true, words: (d, s) =>
        s.words("finding.loader-loaded", { plugin: d.pluginFileName }) },
    { code: "hook-running", severity: "note", good: true, words: (_d, s) => s.words("finding.hook-running") },
    { code: "textures-created", severity: "note", good: (d) => d.sets.every((/** @type {{missing: string[]}} */ set) =>
        set.missing.length === 0), words: (d, s) => {
        if (d.sets.length > 1) {
            return s.words("finding.textures-created.sets", { count: d.sets.length, plugin: d.pluginFileName,
                sets: s.list(d.sets.map((/** @type {any} */ set) => textureSet(s, set)), "and") });
        }
        const [set] = d.sets;
        return set.missing.length ? s.words("finding.textures-created.partial",
            { count: set.created, missing: s.list(set.missing, "and") }) : s.words("finding.textures-created");
    } },
    { code: "all-good", severity: "note", good: true, words: (d, s) =>
        s.words(d.showKeyName ? "finding.all-good" : "finding.all-good.no-key", { key: d.showKeyName || "" }) },
];

const rows = new Map(FINDINGS.map((row, index) => [row.code, { row, index }]));

/** @param {string} code */
function findingRow(code) {
    const found = rows.get(code);
    if (!found) throw new Error(`no finding ${code}`);
    return found;
}

/** @param {string} code */
export const isProblem = (code) => findingRow(code).row.severity === "problem";

/** Whether a finding's words end in "then check again". @param {string} code */
export const saysCheckAgain = (code) => findingRow(code).row.checkAgain === true;

/**
 * The raised findings in the words of `speaker`, problems first, each
 * severity in the table's order.
 * @param {Raised[]} raised
 * @param {Speaker} speaker
 * @returns {Finding[]}
 */
export function describe(raised, speaker) {
    const rank = (/** @type {Raised} */ r) => {
        const { row, index } = findingRow(r.code);
        return (row.severity === "problem" ? 0 : FINDINGS.length) + index;
    };
    return [...raised].sort((a, b) => rank(a) - rank(b)).map((r) => {
        const { row } = findingRow(r.code);
        const good = typeof row.good === "function" ? row.good(r.data) : row.good === true;
        return { code: r.code, message: row.words(r.data, speaker), path: r.path, severity: row.severity, good };
    });
}

/**
 * A check's facts and findings with the show key named `showKeyName`: the
 * folder's files are as they were, but the findings that name the show key
 * say the one in use now.
 * @param {FolderChecked} checked @param {string} showKeyName @returns {FolderChecked}
 */
export function withShowKeyName(checked, showKeyName) {
    if (checked.facts.showKeyName === showKeyName) return checked;
    return {
        facts: { ...checked.facts, showKeyName },
        raised: checked.raised.map((r) => ("showKeyName" in r.data ? { ...r, data: { ...r.data, showKeyName } } : r)),
    };
}

/**
 * A check's findings in `speaker`'s words, with the show key named
 * `showKeyName`, the one in use now.
 * @param {FolderChecked} checked @param {string} showKeyName @param {Speaker} speaker
 */
export const describeChecked = (checked, showKeyName, speaker) =>
    describe(withShowKeyName(checked, showKeyName).raised, speaker);
