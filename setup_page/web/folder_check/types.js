// The types the folder check shares with the rest of the page, as JSDoc.

/** @typedef {import("./game_files.js").EditionId} EditionId */

/** @typedef {{ number: number[], ours: boolean }} FileVersion */

/** @typedef {import("../../engine/engine").EngineSettingsReport} SettingsReport */
/** @typedef {import("../../engine/engine").Settings} Settings */

/**
 * The engine's reader of a Windows file's version, in two steps from slices.
 * @typedef {object} PeReader
 * @property {() => number} peHeadSize
 * @property {(head: Uint8Array) => {found: boolean, offset: number, length: number, baseRva: number}} peResourceRange
 * @property {(resources: Uint8Array, baseRva: number) => {found: boolean, ms: number, ls: number, ours: boolean}} peVersion
 */

/**
 * The plug-in's image check: whether a file of `size` bytes whose first
 * `headSize` bytes are `head` and last `tailSize` bytes are `tail` is an
 * image the game can load (fewer bytes for a shorter file).
 * @typedef {object} ImageCheck
 * @property {number} headSize
 * @property {number} tailSize
 * @property {(size: number, head: Uint8Array, tail: Uint8Array) => boolean} loadable
 */

/** @typedef {{path: string, percent: number}} BatteryImage one of the plug-in's images: its path below the plug-in's folder, the top of its charges */

/**
 * What the folder check needs from the page.
 * @typedef {object} FolderContext
 * @property {PeReader} pe
 * @property {(bytes: Uint8Array) => {report: SettingsReport, values: Settings}} readSettings the plug-in's reader and the engine's report (codes), on those bytes
 * @property {() => boolean} hasEdits whether the page holds the player's edits, which the folder's settings file replaces in section 1
 * @property {(code: number) => string} keyName "" when the code names no key
 * @property {(code: number) => string} keyCodeText a key code as the settings file writes it ("0x72", "-0x5")
 * @property {(value: number) => string} floatText the shortest text of a value that the plug-in reads back as it
 * @property {import("../../engine/engine").PageTables["settings"]} settingFields the engine's table of the settings
 * @property {() => number} showKey the show key in use now
 * @property {BatteryImage[]} images "battery_textures/battery-05.png" … as the plug-in asks for them, emptiest first
 * @property {ImageCheck} imageCheck
 * @property {string} settingsFileName from the engine
 * @property {string} pluginFileName from the engine
 * @property {string} pageVersion
 * @property {{sizeX: string, sizeY: string}} sizeExamples sizes to suggest where one is missing, as the file writes them
 */

/**
 * What the check as a whole needs of the page besides: the page's one way
 * of changing its state, which holds what the check finds, and that state.
 * @typedef {FolderContext & {dispatch: (action: import("../actions.js").Action) => void,
 *     folderState: () => import("../state.js").FolderState}} FolderCheckContext
 */

/**
 * A folder as the check sees it, from either way in. Names match without
 * regard to case; `names()` gives them as they are spelled.
 * @typedef {object} Folder
 * @property {string} name
 * @property {string} path its path below the picked folder, with a trailing "\\" ("" for the picked folder)
 * @property {FileSystemDirectoryHandle | null} handle the picker's handle (the picked folder only), which Save writes through
 * @property {(name: string) => Promise<File | null>} file
 * @property {(name: string) => Promise<Folder | null>} folder
 * @property {() => Promise<{files: string[], folders: string[]}>} names
 */

/**
 * Script Hook V's version in either of its forms: the Legacy build it knows
 * and, from the releases for both editions on, the Enhanced build.
 * @typedef {object} HookVersion
 * @property {string} text as Script Hook V writes it: "v1.0.573.1a", "v3586.0/889.22"
 * @property {{build: number, revision: number} | null} legacy
 * @property {{build: number, revision: number} | null} enhanced
 */

/**
 * What the ASI loader's log says.
 * @typedef {object} LoaderLog
 * @property {EditionId | null} edition from its first line
 * @property {string} header its first line, when it is the loader's
 * @property {boolean} loadingStarted "LOADER: Loading *.asi plugins"
 * @property {boolean} loadingFinished "LOADER: Finished loading *.asi plugins"
 * @property {number} asiLines "ASI: Loading …" lines between the two
 * @property {"loaded" | "failed" | null} plugin what became of the plug-in
 * @property {string[]} loaded the file names of every .asi it loaded, in its order
 * @property {string[]} notable the lines that name the plug-in
 */

/**
 * What Script Hook V's log says.
 * @typedef {object} HookLog
 * @property {HookVersion | null} version from its first line
 * @property {string} header its first line, when it is Script Hook V's
 * @property {{edition: EditionId, build: number, revision: number, text: string} | null} gameTag "game version is VER_…"
 * @property {boolean} unknownGame "FATAL: Unknown game version"
 * @property {string | null} fatal the first other "FATAL: …"
 * @property {boolean} registered
 * @property {boolean} launched
 * @property {boolean} crashed an exception while executing the plug-in's script
 * @property {boolean} unregistered
 * @property {TextureSet[]} textureSets the plug-in's images Script Hook V created, one set per load of the plug-in
 * @property {{name: string, text: string} | null} textureFatal the first "FATAL" line that names one of the plug-in's images
 * @property {string[]} notable the lines that name the plug-in or its images, and the fatal and exception lines
 */

/**
 * One load's texture lines: the folder the plug-in joined its images' paths
 * to (as the log spells it), and the images' file names in the log's order.
 * @typedef {{folder: string, created: string[]}} TextureSet
 */

/** @typedef {{here: boolean, below: string | null}} Placed a file in the game folder, or where below it */

/**
 * @typedef {object} PluginFacts
 * @property {string} dir the folder it lies in, below the game folder ("" for the game folder itself)
 * @property {FileVersion | null} version
 * @property {boolean} newerThanLogs modified after both logs were written (false without both)
 * @property {boolean} newerThanHookLog modified after Script Hook V's log was written (false without it)
 */

/**
 * @typedef {object} TextureFacts
 * @property {"ok" | "missing" | "empty" | "nested" | "loose" | "elsewhere"} state
 * @property {string} dir where the images' folder belongs (below the game folder)
 * @property {string | null} found where the images are instead ("nested", "loose", "elsewhere")
 * @property {string[]} missing images missing from a folder that holds some
 * @property {string[]} unreadable images the game cannot load (the plug-in's own check)
 * @property {boolean} holdsImages whether the folder found "elsewhere" holds the images
 */

/**
 * @typedef {object} SettingsFacts
 * @property {boolean} here in the game folder
 * @property {{path: string, kind: import("../rules/file_names.js").NearMiss | "below"} | null} nearMiss a file that was meant to be it
 * @property {{code: string, words: string, params: Record<string, string | number>}[]} problems why nothing would
 *   show with it: each problem's code, and the catalog's code and parameters that say it
 * @property {{file: string, key: number, keyCode: string, keyName: string, sizes: Record<string, string>,
 *   texts: {name: string, found: boolean, text: string}[]}} [read] what the plug-in reads from it: the report's code
 *   for the file as a whole, the key code it uses and its name ("" for none), the other values it uses by their
 *   elements' names (as the shortest text that reads back as each), each setting's text
 */

/**
 * Another .asi in the game folder that is Tallowmark too, by its name or its version.
 * @typedef {object} PluginCopy
 * @property {string} name as spelled
 * @property {FileVersion | null} version
 * @property {boolean} loaded the loader's log shows it loaded
 */

/**
 * Everything the rules decide from: plain data, gathered from a folder.
 * @typedef {object} Facts
 * @property {string} folderName
 * @property {string} pluginFileName
 * @property {string} settingsFileName
 * @property {string} pageVersion
 * @property {{name: string, percent: number}[]} images the plug-in's images by file name, emptiest first
 * @property {string} showKeyName "" when the show key names no key
 * @property {EditionId | null} edition null: neither executable lies in the folder
 * @property {{kind: "zip" | "documents" | "parent", path: string} | null} wrongFolder what a folder without the game seems to be
 * @property {FileVersion | null} gameVersion the executable's file version
 * @property {Placed} scriptHook
 * @property {FileVersion | null} scriptHookVersion ScriptHookV.dll's own file version
 * @property {boolean} scriptHookNewerThanLog ScriptHookV.dll modified after its log
 * @property {Placed} loader the edition's loader
 * @property {string[]} otherLoaders the other edition's loader, where it lies in the game folder
 * @property {string[]} asiFiles the .asi files in the game folder
 * @property {PluginCopy[]} pluginCopies the other .asi files there that are Tallowmark too
 * @property {PluginFacts | null} plugin
 * @property {TextureFacts | null} textures beside the plug-in (null without one)
 * @property {SettingsFacts} settings
 * @property {LoaderLog | null} loaderLog
 * @property {HookLog | null} hookLog
 */

/** @typedef {{code: string, path: string, data: Record<string, any>}} Raised a finding the rules raise, before words */
/** @typedef {{code: string, message: string, path: string, severity: "problem" | "note", good?: boolean}} Finding */

export {};
