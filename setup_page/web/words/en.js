// The page's words in English, by stable code. {name} puts in a value; a
// backtick pair marks a name the page shows as code. Key names, the
// settings' names, file names and the host's names stay as they are in
// every language.

/** @type {Record<string, string | Partial<Record<Intl.LDMLPluralRule, string>>>} */
export const en = {
    // The page as a whole
    "page.title": "Tallowmark setup",
    "page.intro": "This page runs the plug-in's own code in your browser, offline. It reads your " +
        "`Tallowmark.xml` exactly as the plug-in does, shows where the battery appears in the game and how it " +
        "fades, and saves a file the plug-in reads back as shown.",
    "page.loading": "Loading the plug-in's code…",
    "page.language": "Language",
    "page.running": "The plug-in's own code runs on this page. Nothing is sent anywhere.",
    "page.stopped": "The plug-in's code stopped: {error}. Reload the page.",
    "page.failed": "The plug-in's code could not start: {error}.",

    // Installing, in short
    "install.heading": "Installing, in short",
    "install.hook": "Install Script Hook V from its download page (www.dev-c.com/gtav/scripthookv/): copy " +
        "`ScriptHookV.dll` and its ASI loader from the `bin` folder of its zip into the game folder. The loader is " +
        "`dinput8.dll` for GTA V Legacy (`GTA5.exe`) and `xinput1_4.dll` for GTA V Enhanced (`GTA5_Enhanced.exe`). " +
        "After every game update, Script Hook V needs its new release.",
    "install.plugin": "Copy `Tallowmark.asi` and the folder `battery_textures` from Tallowmark's zip into the game " +
        "folder itself, next to `GTA5.exe` or `GTA5_Enhanced.exe`: not in a folder of their own, not in `mods`.",
    "install.settings": "Copy `Tallowmark.xml` there too, or save one from this page (section 4).",
    "install.start": "Start the game in story mode and hold {key}. Script Hook V works only in story mode, " +
        "never in GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Check my game folder",
    "folder.intro": "If the battery never shows, the page can tell why. Choose the game folder: the one that " +
        "holds `GTA5.exe` (GTA V Legacy) or `GTA5_Enhanced.exe` (GTA V Enhanced). The page checks Script Hook V, " +
        "the ASI loader, the plug-in, its images, the settings file and the logs the game left, and says what " +
        "to do.",
    "folder.choose": "choose the game folder…",
    "folder.inputLabel": "the game folder",
    "folder.pick": "open the game folder, to save into it too",
    "folder.note": "Your browser calls this “uploading” and asks first: it only lets this page read the files " +
        "on your computer. Nothing leaves your computer.",
    "folder.pickNote": "This browser also offers “open the game folder, to save into it too”: then Save writes " +
        "`Tallowmark.xml` straight into the folder. Browsers refuse that for folders inside Program Files, where " +
        "“choose the game folder…” still works.",
    "folder.again": "check this folder again",
    // "check again" where the folder came through "Choose the game folder…": the browser then asks for it once more.
    "folder.againChoose": "check again (choose the game folder once more)",
    // Where to ask for help; ".page" is followed by the project's own page for questions, where the release names one.
    "folder.helpWhere": "Asking for help? Ask where you downloaded Tallowmark: the page you got it from has its " +
        "comments or questions. Paste the report there.",
    "folder.helpWhere.page": "Asking for help? Ask where you downloaded Tallowmark: the page you got it from has " +
        "its comments or questions. Paste the report there, or ask on Tallowmark's own page for questions:",
    // The help report: the text for a help thread, always in English (the words say "the report").
    "folder.copy": "copy the report for a help thread",
    "folder.reportLabel": "The report for a help thread (in English)",

    // 1. The settings file
    "file.heading": "1. Your settings file",
    "file.drop": "Drop your `Tallowmark.xml` anywhere in this part of the page, or",
    "file.choose": "choose it",
    "file.input": "your Tallowmark.xml",
    "file.sample": "Until then the page shows the sample settings.",
    "file.sampleName": "the sample settings",
    "file.read": "Read from {name}.",
    "file.readWith": "Read from {name}: {message}",
    "file.changed": "You changed the values on this page: the table shows the file as it is, with the values in use " +
        "now beside it, and Save writes those.",
    "file.changedNothingShows": "You changed the values on this page (the table shows the file as it is, with the values in " +
        "use now beside it), and with them nothing would show in the game. {problems}",
    "file.nothingShows": "Nothing would show in the game with this file. {problems}",
    "file.nameTxt": "The file is called {name}: Windows hid the `.txt` that Notepad added. The plug-in reads " +
        "only `Tallowmark.xml`: rename it (in Explorer, first turn on File name extensions: on Windows 11 " +
        "under View › Show, on Windows 10 on the View tab), or save one from this page.",
    "file.nameCopy": "The file is called {name}: the browser added \" (1)\" because a file of the same name was " +
        "already there. The plug-in reads only `Tallowmark.xml`: rename it, replacing the old one.",
    "file.nameOther": "The file is called {name}, but the plug-in reads only `Tallowmark.xml`: rename it before " +
        "you copy it into the game folder.",
    "file.keyFix": "use {code} ({name}) as the key",
    "report.setting": "Setting",
    "report.text": "What the file says",
    "report.value": "What the plug-in uses",
    "report.notes": "Notes",
    "report.missing": "(missing)",
    "report.noText": "(nothing, or a comment or tag first)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, not a key)",
    "report.changed": "now {value} (changed on this page)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "No number: the key is a Windows key code such as 0x72 (F3), so this reads as 0.",
    "report.key-name": "“{text}” is a key's name, but the plug-in needs its code: for {name} write {code}. " +
        "Until then this reads as 0.",
    "report.key-out-of-range": "{number} is too large for a key code, so this reads as 0.",
    "report.octal-value": "A 0 at the start makes the plug-in read the number in base 8: {number} is {value}. " +
        "Leave out the 0, or write the code with 0x, as in 0x72.",
    "report.octal-stops": "A 0 at the start makes the plug-in read the rest in base 8, which has no digit " +
        "“{digit}”: the number ends before it, so this reads as 0.",
    "report.ignored-text": "Only “{number}” is read; “{rest}” after it is left out.",
    "report.no-such-key": "Key code {value} is not a key on a Windows keyboard or mouse, so holding any key " +
        "shows nothing.",
    "report.hex-meant": "{number} is {name}; 0x{number} is {hexName}. For {hexName}, write {code}.",
    "report.hex-meant-no-key": "{number} is not a key; 0x{number} is {hexName}. For {hexName}, write {code}.",
    "report.number-no-digits": "No number, so this reads as 0. Write a number with a full stop, such as 0.05.",
    "report.number-out-of-range": "“{number}” is too large or too close to 0 for the plug-in, so this reads as 0.",
    "report.decimal-comma": "A decimal comma: the plug-in reads only “{number}”. Write the number with a full " +
        "stop: {fixed}.",
    "report.no-size": "A size of 0 or less: nothing shows.",
    "report.off-screen": "Outside 0 to 1: the middle of the battery lies off the screen.",
    "report.unreadable-as-saved": "The plug-in cannot read the file as it is saved (see above), so this reads as 0.",
    "report.unreadable-empty": "The file is empty, so this reads as 0.",
    "report.unreadable-not-settings": "This is not a settings file (see above), so this reads as 0.",
    "report.unreadable-broken": "The file is broken before the end of its `<SETTINGS>` part (see above), so " +
        "this reads as 0.",
    "report.no-settings": "The file has no `<SETTINGS>` at its top, so every value reads as 0.",
    "report.no-element": "There is no `<{name}>` inside `<SETTINGS>`, so this reads as 0.",
    "report.no-element-other-case": "The file says `<{written}>`, but the plug-in looks for `<{name}>` written " +
        "exactly so, in capitals, so this reads as 0.",
    "report.empty": "Nothing is written here, so this reads as 0.",
    "report.blank": "Only spaces are written here, so this reads as 0.",
    "report.comment-first": "A comment comes before the number, and the plug-in reads only what comes first, " +
        "so this reads as 0. Put the number first.",
    "report.element-first": "A tag comes before the number, and the plug-in reads only what comes first, so " +
        "this reads as 0. Put the number first.",
    "report.file-missing": "There is no {file} in the game folder, so every value reads as 0.",
    "report.file-web-page": "This is a web page, not a settings file: the browser saved the page instead of " +
        "the file. Every value reads as 0. Download {file} again, or save one from this page.",
    "report.file-utf-16": "The file is saved as UTF-16 (Notepad calls it “UTF-16 LE”, or “Unicode” in older " +
        "versions of Windows 10), which the plug-in cannot read, so every value reads as 0. In Notepad choose " +
        "Save As and set Encoding to UTF-8.",
    "report.file-empty": "The file is empty, so every value reads as 0. Save a new one from this page.",
    "report.file-not-settings": "This is not a settings file: it holds no settings text, so every value reads " +
        "as 0. Choose {file}, or save a new one from this page.",
    "report.file-broken-after": "The file is broken on line {line}, after its `<SETTINGS>` part: that part is " +
        "read, the rest is not.",
    "report.file-broken-before": "The file is broken on line {line}, before its `<SETTINGS>` part ends, so the " +
        "plug-in reads nothing from it and every value reads as 0. Check that every `<NAME>` has its " +
        "`</NAME>`, or save a new file from this page.",
    "report.second-same-line": "The file has a second `<SETTINGS>` part, which the plug-in leaves out: only the " +
        "first is read. Keep one.",
    "report.second-on-line": "Only the first `<SETTINGS>` part is read, the one on line {first}; the one on line " +
        "{next} is left out. Keep one.",
    "report.size-screen-widths": "“{number}” makes the battery {number} times the screen's width: a size is a part " +
        "of the screen's width, so 0.05 is 5%. For {number}%, write {fraction}.",
    "report.percent-written": "The plug-in reads only “{number}” and leaves out the “%”: a value here is a part of " +
        "1, not a percentage. For {number}%, write {fraction}.",
    "report.pixels-written": "The plug-in reads only “{number}” and leaves out the “px”: a value here is a part of " +
        "the screen, not pixels. For {number} pixels on a 1920×1080 screen, write {fraction}.",
    "report.unreadable-utf-16": "The file holds “{text}” here, but saved as UTF-16 (see above) the plug-in cannot " +
        "read it, so this reads as 0.",
    "report.second-holds": "The second `<SETTINGS>` part, on line {line}, holds “{text}” here, which the plug-in " +
        "leaves out.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} holds “{text}”: write {code} for {name}.",
    "problem.key": "{setting} holds “{text}”, which reads as key code {value}, not a key: write a key code " +
        "such as 0x72 (F3).",
    "problem.keyMissing": "{setting} holds no key code, so it reads as 0: write one, such as 0x72 (F3).",
    "problem.sizeComma": "{setting} holds “{text}”, which reads as 0 because of its comma: write {fixed}.",
    "problem.size": "{setting} holds “{text}”, which reads as 0 or less: write a size such as {example}.",
    "problem.sizeMissing": "{setting} holds no size, so it reads as 0: write one, such as {example}.",
    "problem.position": "{setting} holds “{text}”, outside 0 to 1, so the middle of the battery lies off the " +
        "screen: write a value from 0 to 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Where it shows, and how it fades",
    "preview.screen": "Screen",
    "preview.custom": "my own size…",
    "preview.customWidth": "screen width in pixels",
    "preview.customHeight": "screen height in pixels",
    "preview.customError": "Width and height go from 16 to 16384 pixels.",
    "preview.background": "Background",
    "preview.scene": "a street scene",
    "preview.screenshot": "my screenshot",
    "preview.chooseScreenshot": "choose a screenshot…",
    "preview.screenshotInput": "a screenshot of the game",
    "preview.notAnImage": "{name} is not an image the browser can read, so the background stays as it was. " +
        "Choose a screenshot (PNG or JPEG).",
    "preview.charge": "Charge",
    "preview.noReading": "no reading (a desktop PC)",
    "preview.ownBattery": "use this computer's battery",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (this computer)",
    "preview.chargeNone": "no reading",
    // {zero}: 0 per cent, as the language writes a percentage.
    "preview.chargeNote": "The game reads the charge every 10 seconds; here a change shows at once. At {zero} the " +
        "plug-in keeps the image it showed before, and with no reading, as on a desktop PC, it shows a full " +
        "battery.",
    "preview.boxLabel": "the battery: arrow keys move it by a pixel, Shift+arrows by ten, Ctrl+arrows resize it",
    "preview.boxTitle": "Drag to move it; drag the corner to resize it; or use the arrow keys",
    "preview.boxHint": "hold {key} to see it",
    "preview.boxHintNoKey": "hold the show key to see it",
    "preview.boxNote": "The outline shows where the battery will be. Drag it to move it and its corner to resize " +
        "it, or Tab to it and use the arrow keys (Shift+arrows: ten pixels; Ctrl+arrows: resize). " +
        "“fit on every screen” brings it back onto the screen.",
    "preview.fit": "fit on every screen",
    "preview.fitTitle": "Moves it across and down as little as needed",
    "preview.tooLarge": "The battery is too large to fit on every screen: make it smaller first.",
    "preview.stepped": "{setting} now {value}",
    "warning.noSize": "With a size of 0 or less nothing shows.",
    "warning.comma": "{name} reads as 0 because of its decimal comma: write it with a full stop.",
    "warning.offHere": "At {size} the battery lies partly or wholly off the screen.",
    // {sizes}: the common screen sizes, as a list; {count}: how many (a catalog may give plural forms).
    "warning.offCommon": "At {sizes} the battery lies partly off the screen.",
    // {count} pixels, the smallest side that is easy to see; {size} the battery's size in pixels.
    "warning.small": {
        one: "At 1920×1080 the battery is smaller than {count} pixel on a side ({size}): hard to see.",
        other: "At 1920×1080 the battery is smaller than {count} pixels on a side ({size}): hard to see.",
    },

    "numbers.width": "Width (part of the screen's width)",
    "numbers.height": "Height (in the same unit as the width)",
    "numbers.across": "Across (0 left edge, 1 right edge)",
    "numbers.down": "Down (0 top edge, 1 bottom edge)",
    "numbers.keepShape": "keep the battery's 5:9 shape",
    "numbers.note": "You may type a comma or a full stop; the file always gets a full stop (0.05), which is what " +
        "the plug-in reads.",
    "numbers.commaTaken": "{typed} was taken as {number}: the file gets a full stop, which is what the plug-in " +
        "reads.",

    "try.hold": "hold to show",
    "try.orHold": "or hold, on this page,",
    "try.theKey": "the show key",
    "try.note": "While you hold the key the battery shows. When you let go it stays for about two seconds, then " +
        "fades out and is gone 3 seconds after you let go. This is the plug-in's own loop, on this page's clock.",
    "phase.full": "showing",
    "phase.letGo": "let go: stays a moment, then fades out by 3 s",
    "phase.hidden": "hidden",
    "phase.solid": "fully visible",
    "phase.solidFading": "still fully visible: the fade has begun",
    "phase.visible": "{percent} visible",

    // 3. The show key
    "key.heading": "3. The show key",
    "key.now": "Now:",
    "key.noKey": "not a key",
    "key.current": "{name} ({code})",
    "key.capture": "press the key you want…",
    "key.capturing": "now press it… (Esc cancels)",
    "key.orChoose": "or choose",
    "key.option": "{name} ({code})",
    "key.captured": "{name} has the Windows key code {code}.",
    "key.capturedByPosition": "{name} has the Windows key code {code}, taken from where the key lies as on a US " +
        "keyboard: the browser gave no code of its own for it (as while an input method is on). On another layout " +
        "Windows may call that key something else; if the battery does not show in the game, choose the key from " +
        "the list.",
    "key.leftButtonAsk": "That was the left mouse button. Make it the show key?",
    "key.useLeftButton": "use the left mouse button",
    "key.cancelled": "Cancelled: the show key is still {name}.",
    "key.cancelledNoKey": "Cancelled: the show key stays as it was.",
    "key.unknown": "The browser reports that key as “{key}”, which has no Windows key code here: choose it from " +
        "the list.",
    "key.use.move": "On foot in GTA V, {name} moves you, so holding it to see the battery moves you too.",
    "key.use.jump": "On foot in GTA V, {name} jumps, so holding it to see the battery makes you jump too.",
    "key.use.sprint": "On foot in GTA V, {name} sprints, so holding it to see the battery makes you sprint too.",
    "key.use.sprintEither": "The battery shows with either Shift. On foot in GTA V, Left Shift sprints, so holding " +
        "it to see the battery makes you sprint too.",
    "key.use.stealth": "On foot in GTA V, {name} puts you in stealth mode (you crouch), so holding it to see the " +
        "battery does that too.",
    "key.use.stealthEither": "The battery shows with either Ctrl. On foot in GTA V, Left Ctrl puts you in stealth " +
        "mode, so holding it to see the battery does that too.",
    "key.use.characterWheel": "In GTA V, holding {name} opens the wheel for switching characters, so holding it to " +
        "see the battery opens it too.",
    "key.use.characterWheelEither": "The battery shows with either Alt. In GTA V, holding Left Alt opens the wheel " +
        "for switching characters, so holding it to see the battery opens it too.",
    "key.use.context": "On foot in GTA V, {name} talks to people, picks things up and does what the game offers on " +
        "screen, so holding it to see the battery may do that too.",
    "key.use.vehicle": "In GTA V, {name} gets you into a vehicle and out of it, so holding it to see the battery " +
        "beside a car gets you in.",
    "key.use.cover": "On foot in GTA V, {name} takes cover (in a fight it is the heavy attack), so holding it to " +
        "see the battery does that too.",
    "key.use.reload": "On foot in GTA V, {name} reloads your weapon (in a fight it is the light attack), so " +
        "holding it to see the battery does that too.",
    "key.use.weaponWheel": "In GTA V, holding {name} opens the weapon wheel and slows the game down, so holding it " +
        "to see the battery does that too.",
    "key.use.attack": "On foot in GTA V, {name} shoots or punches, so holding it to see the battery does that too.",
    "key.use.aim": "On foot in GTA V, {name} aims your weapon, so holding it to see the battery aims too.",
    "key.use.phone": "In GTA V, {name} takes out the phone, so pressing it to see the battery does that too.",
    "key.use.pause": "In GTA V, {name} opens the pause menu and pauses the game, so the game stops each time you " +
        "look at the battery. Choose another key.",
    "key.use.lookBehind": "On foot in GTA V, holding {name} looks behind you, so holding it to see the battery " +
        "turns the camera too.",
    "key.use.camera": "In GTA V, {name} changes the camera view, so pressing it to see the battery changes the " +
        "view too.",
    "key.use.grenade": "On foot in GTA V, {name} throws the grenade or other thrown weapon you carry, so holding " +
        "it to see the battery can throw one too.",
    "key.use.character": "In story mode, {name} switches to another character (F5 Michael, F6 Franklin, F7 " +
        "Trevor), so pressing it to see the battery switches too.",
    "key.use.startMenu": "Windows takes {name} before the game does: it opens the Start menu and takes you out of " +
        "the game. Choose another key.",
    "key.use.screenshot": "Windows takes {name} before the game does, for a screenshot, so the game may never see " +
        "it held and the battery may not show. Choose another key.",
    "key.browserNote": "A browser cannot see every key: the Windows key, Print Screen, the Fn key and keys the " +
        "browser or Windows keep for themselves (such as F11 or Alt+Tab) never reach a page, and some browsers " +
        "do not tell left and right Shift, Ctrl and Alt apart. Choose those from the list.",

    // 4. Save
    "save.heading": "4. Save",
    "save.download": "download {file}",
    "save.into": "save {file} into {folder}",
    "save.revert": "back to my file",
    "save.reset": "back to the sample settings",
    "save.where": "Put the file in the game folder, next to `GTA5.exe` or `GTA5_Enhanced.exe`, for a normal " +
        "start of the game (Steam, Epic, Rockstar Launcher). Restart the game after changing it.",
    "save.textLabel": "The file Save writes (always in English, so that helpers in any forum can read it):",
    "save.downloaded": "Downloaded {file}: put it in the game folder, next to `GTA5.exe` or " +
        "`GTA5_Enhanced.exe`. If your browser named it “Tallowmark (1).xml” or similar, because an older one " +
        "was in your downloads, rename it to {file}: the plug-in reads only that name.",
    "save.failed": "The page could not write into {folder} ({error}); Windows may keep that folder for " +
        "administrators, as it keeps Program Files. It downloaded {file} instead: copy it into {folder}, next to " +
        "the game.",
    "save.nothingShows": "Note: with these settings nothing shows in the game. {problems}",
    "save.ownValues": "Your file is saved as UTF-16, which the plug-in cannot read, so Save wrote its values as " +
        "UTF-8 (shown above).",
    "save.sampleValues": "Your file holds nothing the plug-in can read, so Save wrote the sample settings (shown " +
        "above) instead of zeros: change them on this page and save again if you like.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} in {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game"; below it stand
    // "folder.gameFolderDefaults" and one "folder.pickGameFolder.default" line for each store's folder ({folders}).
    "folder.pickGameFolder": "Pick the game folder, the one that holds {games}.",
    "folder.gameFolderDefaults": "Where the stores install it by default:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition}, {folders}",

    "finding.not-game-folder.zip": "\"{folder}\" is the folder unpacked from Tallowmark's zip ({plugin} beside " +
        "Tallowmark-setup.html), not the game folder.",
    // The steps after it, one a line: what to copy, where to, and to check there.
    "finding.not-game-folder.zip.copy": "Copy {plugin}, the battery_textures folder and {settings} from \"{folder}\".",
    "finding.not-game-folder.zip.paste": "Paste them into the game folder, the one with {games}, not into a " +
        "folder of their own.",
    "finding.not-game-folder.zip.check": "Check that folder here.",
    "finding.not-game-folder.documents": "\"{folder}\" is the game's settings folder in Documents (it holds " +
        "settings.xml and Profiles), not the game folder, where the game itself is installed.",
    "finding.not-game-folder.parent": "The game is one folder further in, in {path}: pick that folder itself.",
    "finding.not-game-folder.none": "There is no {executables} in \"{folder}\".",
    "finding.script-hook-missing": "ScriptHookV.dll is missing. Tallowmark runs inside Script Hook V: install it " +
        "into the game folder (ScriptHookV.dll and {loader} from its zip's bin folder, not the bin folder itself), " +
        "in the release for your game version.",
    "finding.script-hook-missing.below": "ScriptHookV.dll is not in the game folder. It is in {path}, below the " +
        "game folder: move it up into the game folder. Script Hook V's zip keeps it in its bin folder; the game " +
        "folder must hold it itself, with {loader}.",
    "finding.hook-outdated": "Script Hook V does not know this game version: every game update needs a new " +
        "release of Script Hook V, and no .asi plug-in starts until it is installed. Install the release for your " +
        "game version (its ScriptHookV.dll into the game folder).",
    "finding.hook-outdated.versions": "Script Hook V does not know this game version (it is {hookVersion}, {exe} " +
        "{gameVersion}): every game update needs a new release of Script Hook V, and no .asi plug-in starts until " +
        "it is installed. Install the release for your game version (its ScriptHookV.dll into the game folder).",
    "finding.hook-outdated.legacy-only": "Script Hook V does not know this game version (it is {hookVersion}, " +
        "which knows only GTA V Legacy; this folder holds {edition}, {exe} {gameVersion}): every game update " +
        "needs a new release of Script Hook V, and no .asi plug-in starts until it is installed. Install the " +
        "release for your game version (its ScriptHookV.dll into the game folder).",
    "finding.hook-fatal": "Script Hook V stopped with \"{fatal}\". Install its latest release; if that does not " +
        "help, take the other plug-ins out one by one.",
    // {name}: one of Tallowmark's images, named in Script Hook V's fatal line {fatal}.
    "finding.hook-fatal.texture": "Script Hook V ended the game on Tallowmark's image {name}: \"{fatal}\". The " +
        "game could not load that image: copy the battery_textures folder from the zip again, with all eleven " +
        "images.",
    "finding.hook-fatal.texture.old": "This {plugin} is version {installed}, which hands every image to Script " +
        "Hook V unexamined: copy {plugin} from the zip too. The one there, version {page}, leaves out an image " +
        "the game cannot load, and the game starts.",
    "finding.asi-loader-missing": "{loader}, the ASI loader that comes with Script Hook V for {edition}, is " +
        "missing: without a loader no .asi plug-in starts. Copy it from Script Hook V's zip.",
    "finding.asi-loader-missing.below": "{loader}, the ASI loader that comes with Script Hook V, is not in the " +
        "game folder. It is in {path}, below the game folder: move it up into the game folder.",
    "finding.asi-loader-missing.other": "The {others} here is the other edition's loader: {edition} needs {loader}.",
    "finding.asi-loader-missing.another": "(Another ASI loader under another name serves as well.)",
    "finding.loader-found-none": "The loader's log shows it started loading .asi plug-ins and found none, though " +
        "the game folder holds {asiFiles}. The known cause is a folder path with letters outside Windows' code " +
        "page for programs that are not Unicode (Cyrillic letters on an English Windows, for example): the loader " +
        "cannot spell such a path. Move the game into a folder whose path has only plain Latin letters (for " +
        "example C:\\Games\\), or set Windows' language for non-Unicode programs to that language (Control Panel, " +
        "Region, Administrative, Change system locale), then start the game again.",
    "finding.plugin-missing": "{plugin} is not in the game folder, nor below it: copy it from the zip next to {exe}.",
    "finding.plugin-elsewhere": "{plugin} is in {folder}, a folder below the game folder. Move it up into the " +
        "game folder, next to {exe}, and battery_textures beside it.",
    "finding.plugin-elsewhere.mods": "{plugin} is in {folder}, a folder below the game folder. OpenIV's mods " +
        "folder holds replaced game files, never plug-ins: nothing loads an .asi from there. Move it up into the " +
        "game folder, next to {exe}, and battery_textures beside it.",
    "finding.plugin-elsewhere.loader-folder": "{plugin} is in {folder}, a folder below the game folder. Script " +
        "Hook V's own loader looks for .asi files in the game folder only (other loaders may look there too). " +
        "Move it up into the game folder, next to {exe}, and battery_textures beside it.",
    "finding.loader-failed": "The loader's log says {plugin} failed to load. It needs only ScriptHookV.dll and " +
        "Windows' own DLLs, so the usual cause is a missing ScriptHookV.dll, or one that security software " +
        "blocked: check its quarantine.",
    "finding.plugin-crashed": "Script Hook V's log shows an exception while executing {plugin}: its script " +
        "stopped. Copy {plugin} from the zip again and start the game once more; if it happens again, copy this " +
        "page's report (the button below) into your request for help.",
    // {count} other .asi files ({copies}) that are Tallowmark too, beside {plugin}.
    "finding.plugin-copies": {
        one: "The game folder also holds {copies}, a second copy of Tallowmark beside {plugin}. The loader loads " +
            "every .asi there, so each copy draws the battery, and an older copy still ends the game on an image " +
            "it cannot load. Delete {copies} and keep {plugin}.",
        other: "The game folder also holds {copies}, more copies of Tallowmark beside {plugin}. The loader " +
            "loads every .asi there, so each copy draws the battery, and an older copy still ends the game on an " +
            "image it cannot load. Delete {copies} and keep {plugin}.",
    },
    // {count} of them ({loaded}) loaded, by the loader's log.
    "finding.plugin-copies.loaded": {
        one: "The loader's log shows {loaded} loaded as well as {plugin}.",
        other: "The loader's log shows {loaded} loaded as well as {plugin}.",
    },
    "finding.plugin-not-ours": "This {plugin} does not carry Tallowmark's name and version (Explorer shows them " +
        "under Properties, Details): it is not the file from Tallowmark's zip, or it is damaged. Copy {plugin} " +
        "from the zip again.",
    "finding.textures-missing.nested": "The images are in {found}, one battery_textures folder too deep: move " +
        "them up into {dir}, beside {plugin}.",
    "finding.textures-missing.loose": "The battery images lie loose beside {plugin}: they belong in a folder " +
        "named battery_textures there. Copy the battery_textures folder from the zip next to {plugin}.",
    "finding.textures-missing.elsewhere": "battery_textures is not beside {plugin}. It is in {found}, below the " +
        "game folder: move it up into the game folder.",
    "finding.textures-missing.plugin-below": "battery_textures is not beside {plugin}, which looks for {dir}: the " +
        "folder is in the game folder, where it belongs. Move {plugin} up into the game folder, beside it.",
    "finding.textures-missing.empty": "{dir} holds none of the eleven battery images: copy the battery_textures " +
        "folder from the zip again.",
    "finding.textures-missing.missing": "There is no battery_textures folder beside {plugin} in {folder}: copy the " +
        "folder from the zip there, with its eleven images.",
    "finding.textures-missing.missing-below": "There is no battery_textures folder beside {plugin} in {folder} " +
        "either: when you move {plugin} into the game folder, copy battery_textures from the zip next to it there.",
    "finding.texture-missing": "{name} is missing from battery_textures: copy it from the zip.",
    "finding.texture-unreadable": "{name} is not an image the game can load (it is not a PNG, it is cut short " +
        "or damaged, or it is larger than the game takes): copy it from the zip again.",
    // The charges one image shows ({from} and {to} as percentages), put into the sentences below as {charges}.
    "finding.texture-charges": "from {from} to {to}",
    "finding.texture-charges.no-reading": "from {from} to {to}, or when there is no reading (a desktop PC)",
    // What a missing or broken image does, after the sentence that names it: with the installed plug-in
    // from version {since} on ("new"), older ("old", version {installed}; the zip's is {page}), or of a
    // version the page cannot tell ("unknown"); ".all" when every image is wanting.
    "finding.texture-effect.new": "The game still starts: the plug-in leaves the image out, and while the " +
        "charge is {charges}, no battery shows.",
    "finding.texture-effect.new.all": "The game still starts: the plug-in leaves the images out, and no battery " +
        "shows at any charge.",
    "finding.texture-effect.old": "This {plugin} is version {installed}, which ends the game at start-up on such " +
        "an image. The one in the zip, version {page}, does not: with it the game starts, and while the charge " +
        "is {charges}, no battery shows.",
    "finding.texture-effect.old.all": "This {plugin} is version {installed}, which ends the game at start-up " +
        "when its images are missing. The one in the zip, version {page}, does not: with it the game starts, " +
        "but no battery shows until the images are in place.",
    "finding.texture-effect.unknown": "A {plugin} older than version {since} ends the game at start-up on such " +
        "an image; from {since} on the game starts, and while the charge is {charges}, no battery shows.",
    "finding.texture-effect.unknown.all": "A {plugin} older than version {since} ends the game at start-up when " +
        "its images are missing; from {since} on the game starts, but no battery shows until the images are in " +
        "place.",
    "finding.settings-missing": "There is no {settings} in the game folder, so the key code and the sizes are 0 " +
        "and nothing shows.",
    "finding.settings-missing.none": "Copy it from the zip next to {exe}, or save one from this page.",
    "finding.settings-missing.txt": "There is a {path}: Windows hides the .txt, so it looks right in Explorer. " +
        "Rename it to {settings} (or save one from this page).",
    "finding.settings-missing.double-xml": "There is a {path}: Windows hides the last .xml, so it looks right in " +
        "Explorer. Rename it to {settings}.",
    "finding.settings-missing.copy": "There is a {path}, a second download the browser renamed: rename it to " +
        "{settings} (delete or rename the old one first, if any).",
    "finding.settings-missing.below": "The one in {path} is not read there: move it up into the game folder.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "With this {settings} nothing would show. {problems} Section 1 below says what " +
        "the plug-in reads from it.",
    "finding.plugin-version.newer": "The installed {plugin} is version {installed}, this page {page}: the " +
        "installed plug-in is newer. Use the page from the same zip as the plug-in.",
    "finding.plugin-version.older": "The installed {plugin} is version {installed}, this page {page}: this page " +
        "is newer. Use the page from the same zip as the plug-in.",
    // {count} logs ({logs}) written by the other edition's game ({logEdition}).
    "finding.logs-other-edition": {
        one: "{logs} was written by {logEdition}, and this folder holds {edition} ({exe}): it was copied here from " +
            "the other edition's game folder, so what it says of Tallowmark is not about this game. Start {exe} " +
            "once in story mode, then check again.",
        other: "{logs} were written by {logEdition}, and this folder holds {edition} ({exe}): they were copied " +
            "here from the other edition's game folder, so what they say of Tallowmark is not about this game. " +
            "Start {exe} once in story mode, then check again.",
    },
    "finding.logs-older-than-game": "Script Hook V's log was written by game version {logGame}, and {exe} is now " +
        "{gameVersion}: the game was updated after it was last started, so what the logs say of Tallowmark is " +
        "from before the update. Start the game once in story mode, then check again.",
    "finding.hook-no-plugin": "Script Hook V's log has no line for {plugin}: the game has not been started since " +
        "it was installed, or the loader did not load it.",
    "finding.hook-registered-only": "Script Hook V registered Tallowmark's script but its log shows no launch: " +
        "the game may have stopped before it got that far. Start the game and load story mode (Script Hook V " +
        "stays off in GTA Online).",
    "finding.logs-older-than-plugin": "Both logs are older than the installed {plugin}: start the game once, " +
        "then check again.",
    "finding.game-found": "This folder holds {edition}: {exe}.",
    "finding.game-found.version": "This folder holds {edition}: {exe} version {gameVersion}.",
    "finding.game-found.hook": "This folder holds {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "This folder holds {edition}: {exe} version {gameVersion}; Script Hook V " +
        "{hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll carries version {hookFileVersion}, in a form the page does " +
        "not compare.",
    "finding.game-version-unknown": "This {exe} carries no file version, so the page cannot tell which game " +
        "version it is and compares none.",
    "finding.plugin-in-loader-folder": "{plugin} is in {folder}, and there is no asiloader.log: Script Hook V's " +
        "own loader would write one and looks in the game folder only, but another ASI loader (such as Ultimate " +
        "ASI Loader, which writes no log) may load it from there. If the battery never shows, move {plugin} and " +
        "battery_textures up into the game folder.",
    "finding.no-logs-yet": "There are no logs from the loader or Script Hook V yet, so the page cannot tell " +
        "whether they loaded Tallowmark: start the game once in story mode, then check again.",
    "finding.loader-loaded": "The loader's log shows {plugin} loaded.",
    "finding.hook-running": "Script Hook V's log shows Tallowmark's script launched.",
    "finding.textures-created": "Script Hook V's log shows all eleven of Tallowmark's images created.",
    // {count} of the eleven images created; {missing} lists the others.
    "finding.textures-created.partial": "Script Hook V's log shows {count} of Tallowmark's eleven images created, " +
        "but not {missing}.",
    // {count} loads of the plug-in, each with its images; {sets} lists them, each as one of the two entries below.
    "finding.textures-created.sets": "Script Hook V's log shows Tallowmark's images created {count} times, once " +
        "for each load of the plug-in (more than one copy of {plugin}, or the plug-in loaded again): {sets}.",
    "finding.textures-created.set": "all eleven in {folder}",
    "finding.textures-created.set.partial": "{count} of eleven in {folder}, but not {missing}",
    "finding.all-good": "Nothing here stands in the way: hold {key} in the game.",
    "finding.all-good.no-key": "Nothing here stands in the way: hold the show key in the game.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Reading the folder… (a game folder holds thousands of files: the browser lists " +
        "them all first, which can take some seconds)",
    "folder.status.checking": "Reading {folder}…",
    "folder.status.checked": "Checked {folder}:",
    "folder.status.checkedReplaced": "Checked {folder} (its {settings} now stands in section 1, in place of your " +
        "changes on this page):",
    "folder.status.checkedSaved": "Checked {folder} again, after saving {settings} into it:",
    "folder.status.couldNotRead": "The page could not read that folder: {error}.",
    "folder.status.noFiles": "That folder holds no files: pick the game folder, the one with {executables}.",
    "folder.status.noPicker": "No folder was opened: the picker was cancelled, or the browser refused the folder " +
        "(Chromium and Edge refuse system folders and all inside them, Program Files among them, where Steam, Epic " +
        "and Rockstar install the game by default). Use \"choose the game folder\" (the first button) instead; Save " +
        "then downloads the file.",
    // The help report copied, or shown below for the player to copy
    "folder.status.copied": "The report is copied: paste it into your request for help. It holds no Windows " +
        "user name.",
    "folder.status.copyRefused": "The browser did not let the page copy. The report is below: select it and " +
        "copy it.",
    // A link after the settings finding, to section 1's report on the settings file (not the help report)
    "folder.status.seeReport": "See the report.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} already holds these settings.",
    "folder.save.saved": "Saved {path}. Restart the game to use it.",
    "folder.save.savedWithBackup": "Saved {path}. The file it replaced is in {backup}. Restart the game to use it.",
    "folder.save.notAllowed": "the browser was not allowed to write into the folder",
};

export default en;
