// "Check my game folder": the page reads the game folder the player picks,
// offline, and says why nothing would show, worst first, each finding with a
// stable code and what to do. It reads only what a finding needs: the names
// at the top and in scripts\ and plugins\, the battery images, the settings
// file, the version resources of GTA5.exe and Tallowmark.asi (through
// File.slice, never whole), and the head and tail of the host's two logs.
// Names match as Windows matches them, without regard to case.

const LOG_HEAD = 4096;
const LOG_TAIL = 256 * 1024;
const PLUGIN_FOLDERS = ["scripts", "plugins"];

// The findings' codes, worst first; those after "logs-older-than-plugin" are
// good news or notes, and do not stand in the way of "all-good".
const FINDING_ORDER = [
    "not-game-folder", "script-hook-missing", "hook-outdated", "hook-fatal", "asi-loader-missing",
    "plugin-missing", "plugin-elsewhere", "loader-failed", "plugin-not-ours", "textures-missing", "texture-missing",
    "texture-unreadable", "settings-missing", "settings-problem", "plugin-version", "hook-no-plugin",
    "hook-registered-only", "logs-older-than-plugin",
    "game-version-unknown", "loader-loaded", "hook-running", "all-good",
];
const PROBLEMS = new Set(FINDING_ORDER.slice(0, FINDING_ORDER.indexOf("logs-older-than-plugin") + 1));

// A folder as the check sees it, from either way in: its entries by
// lower-case name, each a file (a File, read lazily) or a folder (opened
// only when asked for).
function folderFromFiles(files) {
    const root = { name: "", files: new Map(), folders: new Map() };
    for (const file of files) {
        const parts = file.webkitRelativePath.split("/");
        root.name = parts[0];
        let folder = root;
        for (const part of parts.slice(1, -1)) {
            const key = part.toLowerCase();
            if (!folder.folders.has(key)) folder.folders.set(key, { name: part, files: new Map(), folders: new Map() });
            folder = folder.folders.get(key);
        }
        folder.files.set(parts[parts.length - 1].toLowerCase(), file);
    }
    const wrap = (folder, path) => ({
        name: folder.name,
        path,
        file: async (name) => folder.files.get(name.toLowerCase()) || null,
        folder: async (name) => {
            const sub = folder.folders.get(name.toLowerCase());
            return sub ? wrap(sub, `${path}${sub.name}\\`) : null;
        },
    });
    return wrap(root, "");
}

function folderFromHandle(handle, path = "") {
    // Listed once, on the first question; later ones wait for the same listing.
    let listing = null;
    const list = () => {
        listing = listing || (async () => {
            const entries = new Map();
            for await (const [name, entry] of handle.entries()) entries.set(name.toLowerCase(), entry);
            return entries;
        })();
        return listing;
    };
    return {
        name: handle.name,
        path,
        handle,
        file: async (name) => {
            const entry = (await list()).get(name.toLowerCase());
            return entry && entry.kind === "file" ? entry.getFile() : null;
        },
        folder: async (name) => {
            const entry = (await list()).get(name.toLowerCase());
            return entry && entry.kind === "directory" ? folderFromHandle(entry, `${path}${entry.name}\\`) : null;
        },
    };
}

// The file version of a Windows program or library: [major, minor, build,
// revision] and whether it is this project's plug-in, or null when the file
// carries no version resource the engine can read.
async function fileVersion(file) {
    const head = new Uint8Array(await file.slice(0, engine.plugin.peHeadSize()).arrayBuffer());
    const range = engine.plugin.peResourceRange(head);
    if (!range.found) return null;
    const resources = new Uint8Array(await file.slice(range.offset, range.offset + range.length).arrayBuffer());
    const version = engine.plugin.peVersion(resources, range.baseRva);
    if (!version.found) return null;
    const { ms, ls } = version;
    return { number: [ms >>> 16, ms & 0xFFFF, ls >>> 16, ls & 0xFFFF], ours: version.ours };
}

const versionText = (number) => number.join(".");
function compareVersions(a, b) {
    for (let i = 0; i < 4; i++) if (a[i] !== b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// The lines of a log's first 4 KB and last 256 KB (all of it when it is small).
async function logLines(file) {
    const decode = async (from, to) => new TextDecoder().decode(await file.slice(from, to).arrayBuffer());
    const text = file.size <= LOG_HEAD + LOG_TAIL ? await decode(0, file.size) :
        (await decode(0, LOG_HEAD)) + "\n" + (await decode(file.size - LOG_TAIL, file.size));
    return text.split(/\r?\n/);
}

// What the ASI loader's log says of the plug-in: "loaded", "failed" or null.
function loaderVerdict(lines) {
    let verdict = null;
    let loading = null;
    for (const line of lines) {
        const start = /^\s*ASI: Loading "(.*)"\s*$/.exec(line);
        if (start) {
            loading = start[1];
            continue;
        }
        const result = /^\s+"([^"]+)"\s*(=>\s*0x[0-9a-f]+|failed to load)/i.exec(line);
        if (result && loading !== null && result[1].toLowerCase() === "tallowmark.asi") {
            verdict = result[2].toLowerCase().startsWith("failed") ? "failed" : "loaded";
        }
    }
    return verdict;
}

// What Script Hook V's log says: its own version, fatal errors, and whether
// it registered and launched the plug-in's script.
function hookLog(lines) {
    const log = { version: null, unknownGame: false, fatal: null, registered: false, launched: false };
    const first = /^\/\/ GTA V SCRIPT HOOK \(build [^,]*, v(\d+)\.(\d+)\.(\d+)\.(\d+)\)/.exec(lines[0] || "");
    if (first) log.version = first.slice(1, 5).map(Number);
    for (const line of lines) {
        const entry = /^\[\d\d:\d\d:\d\d\]\s*(.*)$/.exec(line);
        if (!entry) continue;
        const text = entry[1];
        let match;
        if (/^FATAL: Unknown game version/.test(text)) log.unknownGame = true;
        else if ((match = /^FATAL: (.*)$/.exec(text))) log.fatal = log.fatal || match[0].trim();
        else if ((match = /^INIT: Registering script '([^']+)'/.exec(text))) {
            if (match[1].toLowerCase() === "tallowmark.asi") log.registered = true;
        } else if ((match = /^CORE: Launching main\(\) for '([^']+)'/.exec(text))) {
            if (match[1].toLowerCase() === "tallowmark.asi") log.launched = true;
        }
    }
    return log;
}

// The reasons in the page's report why nothing at all would show: no key,
// no size, the centre off the screen, a damaged file. An image partly off
// some screens still shows, so it is not one of them.
function settingsProblems(report, values) {
    const problems = [];
    if (report.file.status === "damaged") problems.push(report.file.message);
    if (!engine.plugin.keyName(values.showIndicatorKey)) {
        problems.push(`the key code ${values.showIndicatorKey} names no key`);
    }
    if (!(values.sizeX > 0) || !(values.sizeY > 0)) problems.push("a size is 0 or less");
    if (!(values.posX >= 0 && values.posX <= 1 && values.posY >= 0 && values.posY <= 1)) {
        problems.push("the image's centre lies off the screen, so at least half of it does too");
    }
    return problems;
}

async function checkFolder(folder) {
    const findings = [];
    const add = (code, message, path = "") => findings.push({ code, message, path });
    const where = (name) => `${folder.name}\\${name}`;

    const exe = await folder.file("GTA5.exe");
    if (!exe) {
        add("not-game-folder", `There is no GTA5.exe in "${folder.name}". Pick the game folder: the one that ` +
            "holds GTA5.exe (for Steam usually C:\\Program Files (x86)\\Steam\\steamapps\\common\\Grand Theft Auto V).");
        return findings;
    }
    const game = await fileVersion(exe);
    if (!game) {
        add("game-version-unknown", "This GTA5.exe carries no file version, so the page cannot tell which game " +
            "version it is and compares none.", where("GTA5.exe"));
    }
    if (!(await folder.file("ScriptHookV.dll"))) {
        add("script-hook-missing", "ScriptHookV.dll is missing. Tallowmark runs inside Script Hook V: install it " +
            "(ScriptHookV.dll and dinput8.dll from its zip's bin folder) into the game folder, in the release for " +
            "your game version.", where("ScriptHookV.dll"));
    }
    if (!(await folder.file("dinput8.dll"))) {
        add("asi-loader-missing", "dinput8.dll, the ASI loader that comes with Script Hook V, is missing: without a " +
            "loader no .asi plug-in starts. Copy it from Script Hook V's zip. (Another ASI loader under another " +
            "name serves as well.)", where("dinput8.dll"));
    }

    // The plug-in, in the game folder or where a player may have put it.
    let plugin = await folder.file("Tallowmark.asi");
    let pluginFolder = plugin ? folder : null;
    if (!plugin) {
        for (const name of PLUGIN_FOLDERS) {
            const sub = await folder.folder(name);
            const found = sub && await sub.file("Tallowmark.asi");
            if (found) {
                plugin = found;
                pluginFolder = sub;
                add("plugin-elsewhere", `Tallowmark.asi is in ${folder.name}\\${sub.path}, not in the game folder. ` +
                    "Script Hook V's own loader looks for .asi files in the game folder (other loaders may look " +
                    "there too): move Tallowmark.asi there, and battery_textures beside it.",
                    `${folder.name}\\${sub.path}Tallowmark.asi`);
                break;
            }
        }
        if (!plugin) {
            add("plugin-missing", "Tallowmark.asi is not in the game folder: copy it from the zip next to GTA5.exe.",
                where("Tallowmark.asi"));
        }
    }
    const pluginPath = plugin ? `${folder.name}\\${pluginFolder.path}` : "";
    if (plugin) {
        const installed = await fileVersion(plugin);
        const page = [...PAGE_VERSION.split(".").map(Number), 0, 0, 0, 0].slice(0, 4);
        if (!installed || !installed.ours) {
            add("plugin-not-ours", "This Tallowmark.asi does not carry Tallowmark's version resource: it is not " +
                "the file from Tallowmark's zip, or it is damaged. Copy Tallowmark.asi from the zip again.",
                `${pluginPath}Tallowmark.asi`);
        } else if (compareVersions(installed.number, page) !== 0) {
            const newer = compareVersions(installed.number, page) > 0 ? "the installed plug-in is newer" :
                "this page is newer";
            add("plugin-version", `The installed Tallowmark.asi is version ${versionText(installed.number)}, this ` +
                `page ${versionText(page)}: ${newer}. Use the page from the same zip as the plug-in.`,
                `${pluginPath}Tallowmark.asi`);
        }
        // The images' folder and names, as the plug-in asks for them.
        const images = engine.plugin.batteryImagePaths().map((p) => p.split("/"));
        const texturesName = images[0][0];
        const textures = await pluginFolder.folder(texturesName);
        if (!textures) {
            add("textures-missing", `There is no battery_textures folder beside Tallowmark.asi in ${pluginPath}` +
                (pluginFolder === folder ? ": copy the folder from the zip there, with its eleven images." :
                    " either: when you move Tallowmark.asi into the game folder, copy battery_textures from the " +
                    "zip next to it there."), `${pluginPath}battery_textures`);
        } else {
            for (const [, name] of images) {
                const image = await textures.file(name);
                const path = `${pluginPath}${texturesName}\\${name}`;
                if (!image) {
                    add("texture-missing", `${name} is missing from battery_textures: copy it from the zip.`, path);
                    continue;
                }
                try {
                    (await createImageBitmap(image)).close();
                } catch (error) {
                    add("texture-unreadable", `${name} cannot be read as an image (it may be cut short or damaged): ` +
                        "copy it from the zip again.", path);
                }
            }
        }
    }

    // The settings, in the game folder (the working directory of a normal launch).
    const settings = await folder.file("Tallowmark.xml");
    if (!settings) {
        const stray = pluginFolder && pluginFolder !== folder && await pluginFolder.file("Tallowmark.xml");
        // Notepad adds .txt, and Explorer hides it.
        const text = await folder.file("Tallowmark.xml.txt");
        add("settings-missing", "There is no Tallowmark.xml in the game folder, so the key code and the sizes are " +
            "0 and nothing shows. " + (text ? "There is a Tallowmark.xml.txt: Windows hides the .txt, so it looks " +
            "right in Explorer. Rename it to Tallowmark.xml (or save one from this page)." :
            stray ? `The one in ${pluginPath} is not read there: move it next to GTA5.exe.` :
            "Copy it from the zip next to GTA5.exe, or save one from this page."), where("Tallowmark.xml"));
    } else {
        const bytes = new Uint8Array(await settings.arrayBuffer());
        const [report, values] = readAside(bytes, (p) => [p.report(), p.settings()]);
        const problems = settingsProblems(report, values);
        if (problems.length) {
            add("settings-problem", `With this Tallowmark.xml nothing would show: ${problems.join("; ")}. ` +
                "Section 1 below says what the plug-in reads from it.", where("Tallowmark.xml"));
        }
    }

    // The host's two logs, as it left them at the last start of the game.
    const loaderFile = await folder.file("asiloader.log");
    const hookFile = await folder.file("ScriptHookV.log");
    if (loaderFile) {
        const verdict = loaderVerdict(await logLines(loaderFile));
        if (verdict === "failed") {
            add("loader-failed", "The loader's log says Tallowmark.asi failed to load. It needs only " +
                "ScriptHookV.dll and Windows' own DLLs, so the usual cause is a missing ScriptHookV.dll, or one " +
                "that security software blocked: check its quarantine.", where("asiloader.log"));
        } else if (verdict === "loaded") {
            add("loader-loaded", "The loader's log shows Tallowmark.asi loaded.", where("asiloader.log"));
        }
    }
    // A ScriptHookV.dll newer than its log has not run yet: what the log says
    // of its version and its errors belongs to the one it replaced.
    const hookDll = await folder.file("ScriptHookV.dll");
    const staleHook = hookFile && hookDll && hookFile.lastModified < hookDll.lastModified;
    if (hookFile) {
        const log = hookLog(await logLines(hookFile));
        const older = game && log.version && compareVersions(log.version, game.number) < 0;
        if (staleHook) {
            // Nothing to say of the old one's version or errors.
        } else if (log.unknownGame || older) {
            add("hook-outdated", "Script Hook V does not know this game version" +
                (older ? ` (it is v${versionText(log.version)}, the game ${versionText(game.number)})` : "") +
                ": every game update needs a new release of Script Hook V. Install the release for your game " +
                "version.", where("ScriptHookV.log"));
        } else if (log.fatal) {
            add("hook-fatal", `Script Hook V stopped with "${log.fatal}". Install its latest release; if that ` +
                "does not help, take the other plug-ins out one by one.", where("ScriptHookV.log"));
        }
        if (log.launched) {
            add("hook-running", "Script Hook V's log shows Tallowmark's script launched.", where("ScriptHookV.log"));
        } else if (log.registered) {
            add("hook-registered-only", "Script Hook V registered Tallowmark's script but its log shows no launch: " +
                "the game may have stopped before it got that far. Start the game and load story mode (Script " +
                "Hook V stays off in GTA Online).", where("ScriptHookV.log"));
        } else if (staleHook || (!log.unknownGame && !log.fatal)) {
            add("hook-no-plugin", "Script Hook V's log has no line for Tallowmark.asi: the game has not been " +
                "started since it was installed, or the loader did not load it.", where("ScriptHookV.log"));
        }
    }
    if (plugin && loaderFile && hookFile &&
        loaderFile.lastModified < plugin.lastModified && hookFile.lastModified < plugin.lastModified) {
        add("logs-older-than-plugin", "Both logs are older than the installed Tallowmark.asi: start the game once, " +
            "then check again.", where(""));
    }
    if (!findings.some((finding) => PROBLEMS.has(finding.code))) {
        add("all-good", "Nothing here stands in the way: hold " +
            `${engine.plugin.keyName(engine.settings.showIndicatorKey) || "the show key"} in the game.`);
    }
    return findings.sort((a, b) => FINDING_ORDER.indexOf(a.code) - FINDING_ORDER.indexOf(b.code));
}

// The last check's findings, and the folder picked through the directory
// picker, which Save can write into.
const folderCheck = { findings: null, done: Promise.resolve(), pickedFolder: null, count: 0 };

function renderFindings(findings) {
    const list = $("folder-findings");
    list.textContent = "";
    for (const finding of findings) {
        const item = document.createElement("li");
        item.dataset.code = finding.code;
        item.className = PROBLEMS.has(finding.code) ? "problem" : "good";
        item.textContent = finding.message;
        if (finding.code === "settings-problem") {
            const link = document.createElement("a");
            link.href = "#file-section";
            link.textContent = "See the report.";
            item.append(" ", link);
        }
        if (finding.path) {
            const path = document.createElement("code");
            path.textContent = finding.path;
            item.append(" ", path);
        }
        list.appendChild(item);
    }
}

// Opens the folder's Tallowmark.xml in section 1, as if dropped there, so
// that Save writes the player's own file as edited; then checks the folder.
// Each check has a number; one started later makes an earlier one's results stale.
async function useFolder(folder) {
    const check = ++folderCheck.count;
    const current = () => check === folderCheck.count;
    $("folder-status").textContent = `Checking ${folder.name}…`;
    const settings = await folder.file("Tallowmark.xml");
    const bytes = settings && new Uint8Array(await settings.arrayBuffer());
    if (!current()) return;
    const replaced = bytes && state.edited;
    if (bytes) setFile(bytes, `Tallowmark.xml in ${folder.name}`);
    const findings = await checkFolder(folder);
    if (!current()) return;
    folderCheck.findings = findings;
    renderFindings(findings);
    $("folder-status").textContent = `Checked ${folder.name}` +
        (replaced ? " (its Tallowmark.xml now stands in section 1, in place of your changes on this page):" : ":");
}

function checkFolderSafely(folder) {
    folderCheck.done = useFolder(folder).catch((error) => {
        $("folder-status").textContent = `The page could not read that folder: ${error.message || error}.`;
    });
    return folderCheck.done;
}

function setUpFolderCheck() {
    const input = $("game-folder-input");
    // Emptied as it opens, so that picking the same folder again checks it again.
    input.addEventListener("click", () => { input.value = ""; });
    input.addEventListener("change", () => {
        folderCheck.pickedFolder = null;
        renderSaveTarget();
        if (input.files.length) {
            checkFolderSafely(folderFromFiles(input.files));
        } else {
            $("folder-status").textContent = "That folder holds no files: pick the game folder, the one with GTA5.exe.";
        }
    });
    const pick = $("game-folder-pick");
    pick.hidden = typeof window.showDirectoryPicker !== "function";
    pick.addEventListener("click", async () => {
        // Looked up when clicked, so that whatever stands there then is used.
        const picker = window.showDirectoryPicker;
        if (typeof picker !== "function") return;
        let handle;
        try {
            handle = await picker.call(window, { id: "tallowmark-game-folder", mode: "read" });
        } catch (error) {
            $("folder-status").textContent = "No folder was opened: the picker was cancelled, or the browser " +
                "refused the folder (Chromium and Edge refuse system folders and all inside them, Program Files " +
                "among them, where Steam, Epic and Rockstar install the game by default). Use \"choose the game " +
                "folder\" (the first button) instead; Save then downloads the file.";
            return;
        }
        const folder = folderFromHandle(handle);
        try {
            folderCheck.pickedFolder = (await folder.file("GTA5.exe")) ? folder : null;
        } catch (error) {
            folderCheck.pickedFolder = null;
        }
        renderSaveTarget();
        checkFolderSafely(folder);
    });
}

function renderSaveTarget() {
    const folder = folderCheck.pickedFolder;
    $("save").textContent = folder ? `save Tallowmark.xml into ${folder.name}` : "download Tallowmark.xml";
}

const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);

// Writes the settings into the picked game folder. An existing file's bytes
// go to Tallowmark.xml.bak first, or .bak-2, -3 and on where that name holds
// other bytes, unless a backup already holds the same bytes: no backup is
// overwritten, and nothing else is written or deleted.
async function saveIntoFolder(folder, text) {
    const handle = folder.handle;
    if ((await handle.queryPermission({ mode: "readwrite" })) !== "granted" &&
        (await handle.requestPermission({ mode: "readwrite" })) !== "granted") {
        throw new Error("the browser was not allowed to write into the folder");
    }
    const names = new Map();
    for await (const [name, entry] of handle.entries()) names.set(name.toLowerCase(), entry);
    const bytes = new TextEncoder().encode(text);
    const existing = names.get("tallowmark.xml");
    let backup = null;
    if (existing && existing.kind === "file") {
        const old = new Uint8Array(await (await existing.getFile()).arrayBuffer());
        if (sameBytes(old, bytes)) return `${folder.name}\\${existing.name} already holds these settings.`;
        const backupName = (n) => (n === 1 ? "Tallowmark.xml.bak" : `Tallowmark.xml.bak-${n}`);
        // A backup that already holds these bytes will do, wherever it is.
        for (const [key, entry] of names) {
            if (entry.kind === "file" && /^tallowmark\.xml\.bak(-\d+)?$/.test(key) &&
                sameBytes(new Uint8Array(await (await entry.getFile()).arrayBuffer()), old)) {
                backup = entry.name;
                break;
            }
        }
        for (let n = 1; !backup; n++) {
            if (names.has(backupName(n).toLowerCase())) continue;
            const writable = await (await handle.getFileHandle(backupName(n), { create: true })).createWritable();
            await writable.write(old);
            await writable.close();
            backup = backupName(n);
        }
    }
    const target = existing && existing.kind === "file" ? existing.name : "Tallowmark.xml";
    const writable = await (await handle.getFileHandle(target, { create: true })).createWritable();
    await writable.write(bytes);
    await writable.close();
    return `Saved ${folder.name}\\${target}.` + (backup ? ` The file it replaced is in ${folder.name}\\${backup}.` : "") +
        " Restart the game to use it.";
}
