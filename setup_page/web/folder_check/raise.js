// From a folder's facts to the findings it raises, each with the facts its
// words need and the path it names. Pure: facts in, raised findings out;
// their words and their order are the findings table's (findings.js).

import { edition as editionOf, SCRIPT_HOOK, LOADER_LOG, HOOK_LOG, LOADER_FOLDERS, OPENIV_MODS } from "./game_files.js";
import { hookVersionFromFile } from "./logs.js";
import { isProblem, releaseText, versionText } from "./findings.js";

/** @typedef {import("./types.js").Facts} Facts */
/** @typedef {import("./types.js").Raised} Raised */
/** @typedef {import("./types.js").HookVersion} HookVersion */

/**
 * The first release whose plug-in checks each image and leaves out one the
 * game cannot load; older ones hand every image to Script Hook V, which ends
 * the game on such an image.
 */
const CHECKS_IMAGES_SINCE = [1, 1, 0, 0];

/** @param {string} a @param {string} b */
const sameName = (a, b) => a.toLowerCase() === b.toLowerCase();

/**
 * The charges an image shows, from the plug-in's one table: those above the
 * image before it (from 1 for the emptiest, as a charge of 0 keeps the image
 * shown before) up to its own; the fullest also shows "no reading".
 * @param {Facts["images"]} images
 * @param {string} name
 */
export function chargesOf(images, name) {
    const at = images.findIndex((image) => sameName(image.name, name));
    if (at < 0) throw new Error(`no image ${name}`);
    return { from: at === 0 ? 1 : images[at - 1].percent + 1, to: images[at].percent, noReading: at === images.length - 1 };
}

/** @param {number[]} a @param {number[]} b */
function compareVersions(a, b) {
    for (let i = 0; i < Math.max(a.length, b.length); i++) {
        const x = a[i] || 0;
        const y = b[i] || 0;
        if (x !== y) return x < y ? -1 : 1;
    }
    return 0;
}

/**
 * The game's file version as text, and its build where the version has the
 * form 1.0.<build>.<revision>.
 * @param {Facts} facts
 */
function gameOf(facts) {
    const game = facts.gameVersion ? facts.gameVersion.number : null;
    /** @type {number[] | null} */
    const gameBuild = game && game[0] === 1 && game[1] === 0 ? [game[2], game[3]] : null;
    return { game, gameText: game ? versionText(game) : null, gameBuild };
}

/**
 * Script Hook V's version: ScriptHookV.dll's own, where it carries one in a
 * known form (fromFile); else its log's first line, unless the DLL is newer
 * than that log (then the log is its predecessor's).
 * @param {Facts} facts
 * @param {import("./types.js").HookLog | null} hookLogCurrent
 */
function hookVersionOf(facts, hookLogCurrent) {
    const fromFile = facts.scriptHookVersion ? hookVersionFromFile(facts.scriptHookVersion.number) : null;
    return { fromFile, hookVersion: fromFile || (hookLogCurrent && hookLogCurrent.version) || null };
}

/**
 * What Script Hook V's log says, and of which plug-in; whether Script Hook V
 * is older than the game.
 * @param {Facts} facts
 * @param {import("./game_files.js").EditionId} editionId
 * @param {number[] | null} gameBuild
 */
function hookOf(facts, editionId, gameBuild) {
    const hook = facts.hookLog;
    const hookLogCurrent = hook && !facts.scriptHookNewerThanLog ? hook : null;
    // What the log says of the plug-in installed now: written after it was put there.
    const plugin = facts.plugin;
    const hookOfPlugin = hook && plugin && !plugin.newerThanHookLog ? hook : null;
    const textureFatal = hookLogCurrent && hookOfPlugin ? hookOfPlugin.textureFatal : null;
    const { fromFile, hookVersion } = hookVersionOf(facts, hookLogCurrent);
    /** @param {HookVersion} v */
    const knowsGame = (v) => {
        const known = v[editionId];
        return Boolean(known && gameBuild && compareVersions([known.build, known.revision], gameBuild) >= 0);
    };
    const hookOlder = Boolean(hookVersion && gameBuild && !knowsGame(hookVersion));
    const outdated = hookOlder || Boolean(hookLogCurrent && hookLogCurrent.unknownGame);
    return { hook, hookLogCurrent, hookOfPlugin, textureFatal, fromFile, hookVersion, hookOlder, outdated };
}

/**
 * A log the other edition's game wrote (copied here with its folder's
 * files): what it says is not of this game; and Script Hook V's log from
 * before a game update.
 * @param {Facts} facts
 * @param {import("./game_files.js").EditionId} editionId
 * @param {number[] | null} gameBuild
 */
function logEditionsOf(facts, editionId, gameBuild) {
    const tag = facts.hookLog && facts.hookLog.gameTag;
    const loaderLog = facts.loaderLog;
    const otherEditionLogs = [
        ...(loaderLog && loaderLog.edition && loaderLog.edition !== editionId ? [{ log: LOADER_LOG, of: loaderLog.edition }] : []),
        ...(tag && tag.edition !== editionId ? [{ log: HOOK_LOG, of: tag.edition }] : []),
    ];
    // The game updated since Script Hook V's log was written: its game version is not the executable's.
    const beforeUpdate = Boolean(tag && gameBuild && tag.edition === editionId &&
        compareVersions([tag.build, tag.revision], gameBuild) !== 0);
    // What the logs say of the plug-in counts only for logs of this game, as it is now.
    const logsOfThisGame = !beforeUpdate && otherEditionLogs.length === 0;
    return { tag, otherEditionLogs, beforeUpdate, logsOfThisGame };
}

/**
 * What an image the game cannot load does with the installed plug-in.
 * @param {Facts} facts
 * @param {number[]} page the page's release
 */
function imageEffectOf(facts, page) {
    const plugin = facts.plugin;
    return {
        gate: !plugin || !plugin.version || !plugin.version.ours ? "unknown" :
            compareVersions(plugin.version.number, CHECKS_IMAGES_SINCE) >= 0 ? "new" : "old",
        installed: plugin && plugin.version ? releaseText(plugin.version.number) : "",
        page: releaseText(page), since: releaseText(CHECKS_IMAGES_SINCE),
    };
}

/**
 * The facts of a game folder and what the rules derive from them, with
 * where a finding's path lies and how a finding is raised.
 * @param {Facts} facts
 * @param {import("./game_files.js").Edition} edition
 * @param {(code: string, path: string, data?: Record<string, any>) => void} add
 */
function raising(facts, edition, add) {
    const { game, gameText, gameBuild } = gameOf(facts);
    const page = [...facts.pageVersion.split(".").map(Number), 0, 0, 0, 0].slice(0, 4);
    return { facts, edition, add, plugin: facts.plugin, loaderLog: facts.loaderLog, game, gameText, page,
        /** @param {string} name */
        where: (name) => `${facts.folderName}\\${name}`,
        imageEffect: imageEffectOf(facts, page),
        ...hookOf(facts, edition.id, gameBuild), ...logEditionsOf(facts, edition.id, gameBuild) };
}

/** @typedef {ReturnType<typeof raising>} Raising */

/** The game, its version, Script Hook V and the loader. @param {Raising} r */
function raiseGame(r) {
    const { facts, edition, add, where, hookVersion, fromFile } = r;
    add("game-found", where(edition.exe), { gameVersion: r.gameText, hookVersion: hookVersion && hookVersion.text,
        hookFileVersion: facts.scriptHookVersion && !fromFile ? versionText(facts.scriptHookVersion.number) : null });
    if (!r.game) add("game-version-unknown", where(edition.exe));
    if (!facts.scriptHook.here) {
        add("script-hook-missing", where(facts.scriptHook.below || SCRIPT_HOOK), { below: facts.scriptHook.below });
    }
    raiseHook(r);
    raiseLoader(r);
}

/** Script Hook V older than the game, or a fatal error in its log. @param {Raising} r */
function raiseHook(r) {
    const { edition, add, where, hookVersion, fromFile } = r;
    if (r.outdated) {
        add("hook-outdated", where(fromFile ? SCRIPT_HOOK : HOOK_LOG), { hookVersion: r.hookOlder && hookVersion ?
            hookVersion.text : null, gameVersion: r.gameText, editionKnown: Boolean(hookVersion && hookVersion[edition.id]) });
    } else if (r.textureFatal) {
        add("hook-fatal", where(HOOK_LOG), { fatal: r.textureFatal.text, image: r.textureFatal.name, ...r.imageEffect });
    } else if (r.hookLogCurrent && r.hookLogCurrent.fatal) {
        add("hook-fatal", where(HOOK_LOG), { fatal: r.hookLogCurrent.fatal, image: null });
    }
}

/** The loader, and a log where it loaded no .asi at all. @param {Raising} r */
function raiseLoader(r) {
    const { facts, edition, add, where } = r;
    if (!facts.loader.here) {
        add("asi-loader-missing", where(facts.loader.below || edition.loader),
            { below: facts.loader.below, otherLoaders: facts.otherLoaders });
    }
    const loaderLog = r.loaderLog;
    if (loaderLog && loaderLog.loadingStarted && loaderLog.loadingFinished && loaderLog.asiLines === 0 &&
        facts.asiFiles.length) {
        add("loader-found-none", where(LOADER_LOG), { asiFiles: facts.asiFiles });
    }
}

/** The plug-in: where it lies, whether it is Tallowmark, and at which release. @param {Raising} r */
function raisePlugin(r) {
    const { facts, add, where, plugin, page } = r;
    if (!plugin) {
        add("plugin-missing", where(facts.pluginFileName));
        return;
    }
    const pluginPath = where(plugin.dir + facts.pluginFileName);
    const dir = plugin.dir.toLowerCase();
    const inLoaderFolder = LOADER_FOLDERS.some((name) => dir === `${name}\\`);
    if (plugin.dir && inLoaderFolder && !r.loaderLog) {
        add("plugin-in-loader-folder", pluginPath, { dir: plugin.dir });
    } else if (plugin.dir) {
        add("plugin-elsewhere", pluginPath, { dir: plugin.dir, inLoaderFolder,
            inMods: dir.startsWith(`${OPENIV_MODS}\\`) });
    }
    if (!plugin.version || !plugin.version.ours) {
        add("plugin-not-ours", pluginPath);
    } else if (compareVersions(plugin.version.number, page) !== 0) {
        add("plugin-version", pluginPath, { installed: releaseText(plugin.version.number),
            page: releaseText(page), pluginNewer: compareVersions(plugin.version.number, page) > 0 });
    }
}

/** The images beside the plug-in. @param {Raising} r */
function raiseTextures(r) {
    const { facts, add, where, plugin, imageEffect } = r;
    const textures = facts.textures;
    if (!plugin || !textures) return;
    if (textures.state === "ok") {
        for (const name of textures.missing) {
            add("texture-missing", where(`${textures.dir}\\${name}`),
                { name, ...chargesOf(facts.images, name), ...imageEffect });
        }
        for (const name of textures.unreadable) {
            add("texture-unreadable", where(`${textures.dir}\\${name}`),
                { name, ...chargesOf(facts.images, name), ...imageEffect });
        }
        return;
    }
    // Found in the game folder itself while the plug-in lies below it:
    // the images are where they belong, and it is the plug-in that moves.
    const foundAtTop = textures.holdsImages && !!textures.found && !textures.found.includes("\\") &&
        plugin.dir !== "";
    add("textures-missing", where(foundAtTop ? textures.dir : textures.found || textures.dir), {
        state: textures.state, dir: where(textures.dir), found: textures.found && where(textures.found),
        pluginDir: plugin.dir, foundAtTop, ...imageEffect });
}

/** The settings file, and second copies of the plug-in in the game folder (the loader loads each). @param {Raising} r */
function raiseSettingsAndCopies(r) {
    const { facts, add, where, plugin, loaderLog } = r;
    const settings = facts.settings;
    if (!settings.here) {
        add("settings-missing", where(settings.nearMiss ? settings.nearMiss.path : facts.settingsFileName),
            { nearMiss: settings.nearMiss && { kind: settings.nearMiss.kind, path: where(settings.nearMiss.path) } });
    } else if (settings.problems.length) {
        add("settings-problem", where(facts.settingsFileName), { problems: settings.problems });
    }
    if (plugin && facts.pluginCopies.length) {
        const copies = facts.pluginCopies;
        add("plugin-copies", where(copies[0].name), { copies: copies.map((c) => c.name),
            loaded: copies.filter((c) => c.loaded).map((c) => c.name),
            pluginLoaded: Boolean(loaderLog && loaderLog.plugin === "loaded") });
    }
}

/**
 * What the logs say of the plug-in: only of the one there now, and not as
 * good news when they are from before a game update or of the other edition.
 * (A log's lines on a plug-in that is gone are of a file no longer there.)
 * @param {Raising} r
 */
function raiseLogs(r) {
    const { add, where, plugin, loaderLog, hook, otherEditionLogs } = r;
    if (plugin && loaderLog && loaderLog.plugin === "failed" && otherEditionLogs.every((o) => o.log !== LOADER_LOG)) {
        add("loader-failed", where(LOADER_LOG));
    } else if (plugin && loaderLog && loaderLog.plugin === "loaded" && r.logsOfThisGame) add("loader-loaded", where(LOADER_LOG));
    if (plugin && hook && hook.crashed && !otherEditionLogs.length) add("plugin-crashed", where(HOOK_LOG));
    raiseLogsOfThisGame(r);
}

/** Logs of another game (the other edition's, or from before an update), else what Script Hook V's says. @param {Raising} r */
function raiseLogsOfThisGame(r) {
    const { add, where, plugin, hook, tag, otherEditionLogs, edition } = r;
    if (otherEditionLogs.length) {
        add("logs-other-edition", where(otherEditionLogs[0].log), { logs: otherEditionLogs.map((o) => o.log),
            logEdition: editionOf(otherEditionLogs[0].of).title,
            logGame: tag && tag.edition !== edition.id ? `1.0.${tag.build}.${tag.revision}` : null });
    } else if (r.beforeUpdate && tag) {
        add("logs-older-than-game", where(HOOK_LOG), { logGame: `1.0.${tag.build}.${tag.revision}`,
            gameVersion: r.gameText });
    } else if (plugin && hook) {
        if (hook.launched) {
            // Not good news when the host ended the game on one of its images.
            if (!hook.crashed && !r.textureFatal) add("hook-running", where(HOOK_LOG));
        } else if (hook.registered) {
            add("hook-registered-only", where(HOOK_LOG));
        } else if (r.facts.scriptHookNewerThanLog || (!hook.unknownGame && !hook.fatal)) {
            add("hook-no-plugin", where(HOOK_LOG));
        }
    }
}

/** The images Script Hook V created for the installed plug-in, each load's set; logs older than the plug-in, or none. @param {Raising} r */
function raiseLogAge(r) {
    const { facts, add, where, plugin, hook, hookOfPlugin } = r;
    if (hookOfPlugin && r.logsOfThisGame && hookOfPlugin.textureSets.length) {
        add("textures-created", where(HOOK_LOG), { sets: hookOfPlugin.textureSets.map((set) => ({
            folder: set.folder, created: set.created.length,
            missing: facts.images.map((i) => i.name).filter((name) => !set.created.some((c) => sameName(c, name))),
        })) });
    }
    if (plugin && plugin.newerThanLogs) add("logs-older-than-plugin", where(""));
    if (!r.loaderLog && !hook) add("no-logs-yet", where(""));
}

/**
 * @param {Facts} facts
 * @returns {Raised[]}
 */
export function raise(facts) {
    /** @type {Raised[]} */
    const raised = [];
    const common = { folderName: facts.folderName, pluginFileName: facts.pluginFileName,
        settingsFileName: facts.settingsFileName, showKeyName: facts.showKeyName };
    /** @param {string} code @param {string} path @param {Record<string, any>} [data] */
    const add = (code, path, data = {}) => { raised.push({ code, path, data: { ...common, ...data } }); };

    if (!facts.edition) {
        add("not-game-folder", "", { wrongFolder: facts.wrongFolder });
        return raised;
    }
    const edition = editionOf(facts.edition);
    Object.assign(common, { exe: edition.exe, loader: edition.loader, editionTitle: edition.title });
    const r = raising(facts, edition, add);
    for (const step of [raiseGame, raisePlugin, raiseTextures, raiseSettingsAndCopies, raiseLogs, raiseLogAge]) step(r);
    if (!raised.some((x) => isProblem(x.code))) add("all-good", "");
    return raised;
}
