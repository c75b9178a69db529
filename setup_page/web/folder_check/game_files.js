// The names of the game's and the host's files, in one place: the two
// editions of the game with their executables and Script Hook V's loader for
// each, Script Hook V itself, the two logs, the folders other loaders read,
// and the names that tell a wrong folder. The settings file's and the
// plug-in's names are not here: they come from the engine. Names match as
// Windows matches them, without regard to case.

/** @typedef {"legacy" | "enhanced"} EditionId */

/**
 * @typedef {object} Edition
 * @property {EditionId} id
 * @property {string} title the edition as a player knows it
 * @property {string} exe the game's executable, whose file version is the game's
 * @property {string} loader Script Hook V's ASI loader for this edition
 * @property {string[]} defaultFolders where the stores install this edition
 */

/** @type {Edition[]} */
export const EDITIONS = [
    {
        id: "legacy",
        title: "GTA V Legacy",
        exe: "GTA5.exe",
        loader: "dinput8.dll",
        defaultFolders: [
            "Steam: C:\\Program Files (x86)\\Steam\\steamapps\\common\\Grand Theft Auto V",
            // A Steam library on another drive.
            "Steam: D:\\SteamLibrary\\steamapps\\common\\Grand Theft Auto V",
            "Epic: C:\\Program Files\\Epic Games\\GTAV",
            "Rockstar: C:\\Program Files\\Rockstar Games\\Grand Theft Auto V",
        ],
    },
    {
        id: "enhanced",
        title: "GTA V Enhanced",
        exe: "GTA5_Enhanced.exe",
        loader: "xinput1_4.dll",
        defaultFolders: [
            "Steam: C:\\Program Files (x86)\\Steam\\steamapps\\common\\Grand Theft Auto V Enhanced",
            "Steam: D:\\SteamLibrary\\steamapps\\common\\Grand Theft Auto V Enhanced",
            "Epic: C:\\Program Files\\Epic Games\\GTAVEnhanced",
        ],
    },
];

/** @param {EditionId} id */
export function edition(id) {
    const found = EDITIONS.find((e) => e.id === id);
    if (!found) throw new Error(`no edition ${id}`);
    return found;
}

export const SCRIPT_HOOK = "ScriptHookV.dll";
export const LOADER_LOG = "asiloader.log";
export const HOOK_LOG = "ScriptHookV.log";

/** Folders from which other ASI loaders (Ultimate ASI Loader) also load plug-ins. */
export const LOADER_FOLDERS = ["scripts", "plugins"];
/** OpenIV's folder of replaced game files, where plug-ins are never loaded from. */
export const OPENIV_MODS = "mods";

/** The setup page's own file, which lies beside the plug-in in the folder unpacked from the zip. */
export const SETUP_PAGE = "Tallowmark-setup.html";

/** The game's settings folder in Documents (Rockstar Games\GTA V) holds these. */
export const DOCUMENTS_SETTINGS_FILE = "settings.xml";
export const DOCUMENTS_PROFILES = "Profiles";

/** How deep below the picked folder the check looks for misplaced files (names only). */
export const SEARCH_DEPTH = 2;
