// The page's words in German, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = Spielordner
//   show key           = Anzeigetaste
//   settings file      = Einstellungsdatei
//   Script Hook V      = Script Hook V
//   ASI loader         = ASI-Loader (short: Loader)
//   story mode         = Story-Modus
//   battery            = Akku (its images: Akku-Bilder)
//   charge             = Ladestand ("no reading" = kein Ladestand)
//   plug-in            = Plug-in (an .asi plug-in = .asi-Plug-in)
//   fade (out)         = ausblenden
//   show (appear)      = erscheinen
//   hold a key         = (eine Taste) gedrückt halten / halten
//   let go             = loslassen
//   key code           = Tastencode
//   reads as 0         = zählt als 0
//   full stop, decimal comma = Punkt, Dezimalkomma
//   sample settings    = Beispieleinstellungen
//   zip                = ZIP-Datei
//   log                = Log
//   report             = Bericht
//   help thread        = Hilfe-Thread; request for help = Hilfe-Anfrage
//   release (of Script Hook V), game version = Version, Spielversion
//   edition            = Edition
//   screen             = Bildschirm
//   outline            = Umriss
//   button             = Button
//   Notepad            = Editor (Notepad), as the German Windows calls it; its "Save As" =
//                        „Speichern unter“, "Encoding" = „Codierung“; UTF-16 there = „UTF-16 LE“
//                        (Windows 10 1903 on, Windows 11), „Unicode“ in older Windows 10
//                        (German Notepad's own menus and Save As dialog; the names of Windows'
//                        encodings as de.wikipedia.org/wiki/Windows_Editor lists them)
//   file name extensions = Dateinamenerweiterungen (Endung for one: die Endung .txt);
//                        Windows 11: „Anzeigen“ › „Einblenden“ › „Dateinamenerweiterungen“,
//                        Windows 10: Registerkarte „Ansicht“, „Dateinamenerweiterungen“
//                        (support.microsoft.com/de-de/windows/allgemeine-dateinamenerweiterungen-in-windows-
//                        da4a4430-8e76-89c5-59f7-1cdbbc75cb01)
//   Explorer's Properties, Details = „Eigenschaften“, Registerkarte „Details“ (Explorer's context menu)
//   Program Files      = the path stays Program Files; Explorer shows it as „Programme“
//   Documents          = the path stays Documents; Explorer shows it as „Dokumente“
//                        (support.microsoft.com/de-de: „Sichern Ihrer Ordner Dokumente, Bilder und
//                        Desktop mit OneDrive“)
//   Control Panel, Region, Administrative, Change system locale
//                      = Systemsteuerung › „Region“ › Registerkarte „Verwaltung“ › „Gebietsschema ändern“
//   non-Unicode programs = Unicode-inkompatible Programme (the same tab: „Sprache für
//                        Unicode-inkompatible Programme“)
//   keys (prose and labels) as German keyboards print them and German Windows names them:
//                        Strg, Umschalt (Umschalttaste), Alt, Alt Gr, Entf, Einfg, Pos1, Ende,
//                        Bild auf, Bild ab, Druck, Rollen, Num, Untbr, Feststelltaste, Rücktaste,
//                        Eingabetaste, Leertaste, Pfeil nach links …, Ziffernblock 0 …
//                        (learn.microsoft.com/de-de/office/vba/Language/Reference/User-Interface-Help/
//                        sendkeys-statement and …/office/vba/api/excel.application.onkey: RÜCKTASTE,
//                        UNTBR, FESTSTELLTASTE, ENTF, ENDE, EINGABETASTE, POS1, EINFG, BILD-AB, BILD-AUF,
//                        ROLLEN; learn.microsoft.com/de-de/windows/win32/api/shobjidl_core/
//                        nf-shobjidl_core-iexecutecommand-setkeystate: STRG-TASTE, UMSCHALTTASTE;
//                        learn.microsoft.com/de-de/dotnet/api/system.windows.forms.shortcut: EINFG,
//                        UMSCHALT+ENTF). The English names stay in the saved file, the report and
//                        keyName(); the entries key.label.* at the end give the labels.

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Tallowmark einrichten",
    "page.intro": "Diese Seite führt den Code des Plug-ins selbst in deinem Browser aus, offline. Sie liest " +
        "deine `Tallowmark.xml` genau so wie das Plug-in, zeigt, wo der Akku im Spiel erscheint und wie er " +
        "ausgeblendet wird, und speichert eine Datei, die das Plug-in genau so einliest, wie die Seite sie " +
        "zeigt.",
    "page.loading": "Der Code des Plug-ins wird geladen…",
    "page.language": "Sprache",
    "page.running": "Auf dieser Seite läuft der Code des Plug-ins selbst. Nichts wird irgendwohin gesendet.",
    "page.stopped": "Der Code des Plug-ins ist stehen geblieben: {error}. Lade die Seite neu.",
    "page.failed": "Der Code des Plug-ins konnte nicht starten: {error}.",

    // Installing, in short
    "install.heading": "Installation in Kürze",
    "install.hook": "Installiere Script Hook V von seiner Downloadseite (www.dev-c.com/gtav/scripthookv/): Kopiere " +
        "`ScriptHookV.dll` und den ASI-Loader aus dem Ordner `bin` seiner ZIP-Datei in den Spielordner. Der Loader " +
        "ist `dinput8.dll` für GTA V Legacy (`GTA5.exe`) und `xinput1_4.dll` für GTA V Enhanced " +
        "(`GTA5_Enhanced.exe`). Nach jedem Spielupdate braucht Script Hook V seine neue Version.",
    "install.plugin": "Kopiere `Tallowmark.asi` und den Ordner `battery_textures` aus der ZIP-Datei von Tallowmark " +
        "direkt in den Spielordner, neben `GTA5.exe` oder `GTA5_Enhanced.exe`: nicht in einen eigenen Ordner, nicht " +
        "in `mods`.",
    "install.settings": "Kopiere auch `Tallowmark.xml` dorthin oder speichere eine über diese Seite (Abschnitt 4).",
    "install.start": "Starte das Spiel im Story-Modus und halte {key} gedrückt. Script Hook V funktioniert nur " +
        "im Story-Modus, nie in GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Meinen Spielordner prüfen",
    "folder.intro": "Wenn der Akku nie erscheint, kann dir die Seite sagen, warum. Wähle den Spielordner: den, " +
        "in dem `GTA5.exe` (GTA V Legacy) oder `GTA5_Enhanced.exe` (GTA V Enhanced) liegt. Die Seite prüft " +
        "Script Hook V, den ASI-Loader, das Plug-in, seine Bilder, die Einstellungsdatei und die Logs, die das " +
        "Spiel hinterlassen hat, und sagt dir, was zu tun ist.",
    "folder.choose": "Spielordner wählen…",
    "folder.inputLabel": "der Spielordner",
    "folder.pick": "Spielordner öffnen, auch zum Speichern",
    "folder.note": "Dein Browser spricht dabei von „Hochladen“ und fragt vorher nach. Gemeint ist nur, dass " +
        "diese Seite die Dateien auf deinem Computer lesen darf: Nichts verlässt deinen Computer.",
    "folder.pickNote": "Dieser Browser bietet auch „Spielordner öffnen, auch zum Speichern“ an: Dann schreibt " +
        "die Seite beim Speichern `Tallowmark.xml` direkt in den Ordner. Bei Ordnern in Program Files (im " +
        "Explorer „Programme“) lehnen Browser das ab; dort klappt „Spielordner wählen…“ trotzdem.",
    "folder.again": "Ordner erneut prüfen",
    "folder.againChoose": "erneut prüfen (den Spielordner noch einmal auswählen)",
    "folder.helpWhere": "Du brauchst Hilfe? Frag dort, wo du Tallowmark heruntergeladen hast: Die Seite, von der " +
        "du es hast, hat Kommentare oder Platz für Fragen. Füg den Bericht dort ein.",
    "folder.helpWhere.page": "Du brauchst Hilfe? Frag dort, wo du Tallowmark heruntergeladen hast: Die Seite, " +
        "von der du es hast, hat Kommentare oder Platz für Fragen. Füg den Bericht dort ein, oder frag auf " +
        "Tallowmarks eigener Seite für Fragen:",
    "folder.copy": "Bericht für Hilfe-Thread kopieren",
    "folder.reportLabel": "Der Bericht für einen Hilfe-Thread (auf Englisch)",

    // 1. The settings file
    "file.heading": "1. Deine Einstellungsdatei",
    "file.drop": "Zieh deine `Tallowmark.xml` irgendwo auf diesen Teil der Seite oder",
    "file.choose": "wähle sie aus",
    "file.input": "deine Tallowmark.xml",
    "file.sample": "Bis dahin zeigt die Seite die Beispieleinstellungen.",
    "file.sampleName": "den Beispieleinstellungen",
    "file.read": "Gelesen aus {name}.",
    "file.readWith": "Gelesen aus {name}: {message}",
    "file.changed": "Du hast die Werte auf dieser Seite geändert: Die Tabelle zeigt die Datei, wie sie ist, daneben " +
        "die Werte, die jetzt gelten, und Speichern schreibt diese.",
    "file.changedNothingShows": "Du hast die Werte auf dieser Seite geändert (die Tabelle zeigt die Datei, wie sie ist, " +
        "daneben die Werte, die jetzt gelten), und mit ihnen würde im Spiel nichts erscheinen. {problems}",
    "file.nothingShows": "Mit dieser Datei würde im Spiel nichts erscheinen. {problems}",
    "file.nameTxt": "Die Datei heißt {name}: Windows hat die Endung `.txt` ausgeblendet, die der Editor " +
        "(Notepad) angehängt hat. Das Plug-in liest nur `Tallowmark.xml`: Benenne sie um (schalte dazu im " +
        "Explorer zuerst die Dateinamenerweiterungen ein: unter Windows 11 über „Anzeigen“ › „Einblenden“ › " +
        "„Dateinamenerweiterungen“, unter Windows 10 auf der Registerkarte „Ansicht“) oder speichere eine über " +
        "diese Seite.",
    "file.nameCopy": "Die Datei heißt {name}: Der Browser hat „ (1)“ angehängt, weil dort schon eine Datei mit " +
        "demselben Namen lag. Das Plug-in liest nur `Tallowmark.xml`: Benenne sie um und ersetze damit die alte.",
    "file.nameOther": "Die Datei heißt {name}, aber das Plug-in liest nur `Tallowmark.xml`: Benenne sie um, " +
        "bevor du sie in den Spielordner kopierst.",
    "file.keyFix": "{code} ({name}) als Taste nehmen",
    "report.setting": "Einstellung",
    "report.text": "Was in der Datei steht",
    "report.value": "Was das Plug-in verwendet",
    "report.notes": "Hinweise",
    "report.missing": "(fehlt)",
    "report.noText": "(nichts, oder zuerst ein Kommentar oder Tag)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, keine Taste)",
    "report.changed": "jetzt {value} (auf dieser Seite geändert)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Keine Zahl, also zählt das als 0: Die Taste wird als Windows-Tastencode angegeben, " +
        "etwa 0x72 (F3).",
    "report.key-name": "„{text}“ ist der Name einer Taste, aber das Plug-in braucht ihren Code: Für {name} " +
        "schreib {code}. Bis dahin zählt das als 0.",
    "report.key-out-of-range": "{number} ist zu groß für einen Tastencode, also zählt das als 0.",
    "report.octal-value": "Wegen der 0 am Anfang liest das Plug-in die Zahl im Achtersystem: {number} ergibt " +
        "{value}. Lass die 0 weg oder schreib den Code mit 0x, wie in 0x72.",
    "report.octal-stops": "Wegen der 0 am Anfang liest das Plug-in den Rest im Achtersystem, und das hat keine " +
        "Ziffer „{digit}“: Die Zahl endet davor, also zählt das als 0.",
    "report.ignored-text": "Nur „{number}“ wird gelesen; „{rest}“ danach wird ignoriert.",
    "report.no-such-key": "Tastencode {value} ist keine Taste auf einer Windows-Tastatur oder -Maus, also " +
        "erscheint nichts, egal welche Taste du hältst.",
    "report.hex-meant": "{number} ist {name}; 0x{number} ist {hexName}. Für {hexName} schreib {code}.",
    "report.hex-meant-no-key": "{number} ist keine Taste; 0x{number} ist {hexName}. Für {hexName} schreib {code}.",
    "report.number-no-digits": "Keine Zahl, also zählt das als 0. Schreib eine Zahl mit Punkt, etwa 0.05.",
    "report.number-out-of-range": "„{number}“ ist für das Plug-in zu groß oder zu nah an 0, also zählt das als 0.",
    "report.decimal-comma": "Ein Dezimalkomma: Das Plug-in liest nur „{number}“. Schreib die Zahl mit Punkt: {fixed}.",
    "report.no-size": "Eine Größe von 0 oder weniger: Es erscheint nichts.",
    "report.off-screen": "Außerhalb von 0 bis 1: Die Mitte des Akkus liegt außerhalb des Bildschirms.",
    "report.unreadable-as-saved": "Das Plug-in kann die Datei so, wie sie gespeichert ist, nicht lesen (siehe " +
        "oben), also zählt das als 0.",
    "report.unreadable-empty": "Die Datei ist leer, also zählt das als 0.",
    "report.unreadable-not-settings": "Das ist keine Einstellungsdatei (siehe oben), also zählt das als 0.",
    "report.unreadable-broken": "Die Datei ist vor dem Ende ihres Teils `<SETTINGS>` kaputt (siehe oben), also " +
        "zählt das als 0.",
    "report.no-settings": "Die Datei hat oben kein `<SETTINGS>`, also zählt jeder Wert als 0.",
    "report.no-element": "In `<SETTINGS>` steht kein `<{name}>`, also zählt das als 0.",
    "report.no-element-other-case": "In der Datei steht `<{written}>`, aber das Plug-in sucht genau `<{name}>`, " +
        "in Großbuchstaben, also zählt das als 0.",
    "report.empty": "Hier steht nichts, also zählt das als 0.",
    "report.blank": "Hier stehen nur Leerzeichen, also zählt das als 0.",
    "report.comment-first": "Vor der Zahl steht ein Kommentar, und das Plug-in liest nur, was zuerst kommt, also " +
        "zählt das als 0. Schreib die Zahl an den Anfang.",
    "report.element-first": "Vor der Zahl steht ein Tag, und das Plug-in liest nur, was zuerst kommt, also zählt " +
        "das als 0. Schreib die Zahl an den Anfang.",
    "report.file-missing": "Im Spielordner gibt es keine {file}, also zählt jeder Wert als 0.",
    "report.file-web-page": "Das ist eine Webseite, keine Einstellungsdatei: Der Browser hat die Seite statt der " +
        "Datei gespeichert. Jeder Wert zählt als 0. Lade {file} noch einmal herunter oder speichere eine über " +
        "diese Seite.",
    "report.file-utf-16": "Die Datei ist als UTF-16 gespeichert (der Editor nennt das „UTF-16 LE“, in älteren " +
        "Versionen von Windows 10 „Unicode“), und so kann das Plug-in sie nicht lesen, also zählt jeder Wert " +
        "als 0. Wähle im Editor (Notepad) „Speichern unter“ und stell die „Codierung“ auf UTF-8.",
    "report.file-empty": "Die Datei ist leer, also zählt jeder Wert als 0. Speichere über diese Seite eine neue.",
    "report.file-not-settings": "Das ist keine Einstellungsdatei: Es steht kein Einstellungstext darin, also " +
        "zählt jeder Wert als 0. Wähle {file} oder speichere über diese Seite eine neue.",
    "report.file-broken-after": "Die Datei ist in Zeile {line} kaputt, nach ihrem Teil `<SETTINGS>`: Dieser Teil " +
        "wird gelesen, der Rest nicht.",
    "report.file-broken-before": "Die Datei ist in Zeile {line} kaputt, bevor ihr Teil `<SETTINGS>` endet, also " +
        "liest das Plug-in nichts daraus, und jeder Wert zählt als 0. Prüf, ob zu jedem `<NAME>` ein `</NAME>` " +
        "gehört, oder speichere über diese Seite eine neue Datei.",
    "report.second-same-line": "Die Datei hat einen zweiten Teil `<SETTINGS>`, den das Plug-in ignoriert: Nur " +
        "der erste wird gelesen. Behalte nur einen.",
    "report.second-on-line": "Nur der erste Teil `<SETTINGS>` wird gelesen, der in Zeile {first}; der in Zeile " +
        "{next} wird ignoriert. Behalte nur einen.",
    "report.size-screen-widths": "„{number}“ macht den Akku {number}-mal so breit wie den Bildschirm: Eine Größe ist " +
        "ein Teil der Bildschirmbreite, 0.05 sind also 5 %. Für {number} % schreib {fraction}.",
    "report.percent-written": "Das Plug-in liest nur „{number}“ und lässt das „%“ weg: Ein Wert ist hier ein Teil " +
        "von 1, keine Prozentangabe. Für {number} % schreib {fraction}.",
    "report.pixels-written": "Das Plug-in liest nur „{number}“ und lässt das „px“ weg: Ein Wert ist hier ein Teil " +
        "des Bildschirms, keine Pixelzahl. Für {number} Pixel auf einem 1920×1080-Bildschirm schreib {fraction}.",
    "report.unreadable-utf-16": "Hier steht „{text}“, aber als UTF-16 gespeichert (siehe oben) kann das Plug-in es " +
        "nicht lesen, also zählt das als 0.",
    "report.second-holds": "Der zweite Teil `<SETTINGS>` in Zeile {line} enthält hier „{text}“, doch das Plug-in " +
        "ignoriert ihn.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "In {setting} steht „{text}“: Schreib {code} für {name}.",
    "problem.key": "In {setting} steht „{text}“, das ergibt Tastencode {value}, und das ist keine Taste: Schreib " +
        "einen Tastencode wie 0x72 (F3).",
    "problem.keyMissing": "In {setting} steht kein Tastencode, also zählt es als 0: Schreib einen hinein, etwa " +
        "0x72 (F3).",
    "problem.sizeComma": "In {setting} steht „{text}“, und das zählt wegen des Kommas als 0: Schreib {fixed}.",
    "problem.size": "In {setting} steht „{text}“, und das zählt als 0 oder weniger: Schreib eine Größe wie {example}.",
    "problem.sizeMissing": "In {setting} steht keine Größe, also zählt es als 0: Schreib eine hinein, etwa {example}.",
    "problem.position": "In {setting} steht „{text}“, außerhalb von 0 bis 1, also liegt die Mitte des Akkus " +
        "außerhalb des Bildschirms: Schreib einen Wert von 0 bis 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Wo der Akku erscheint und wie er ausgeblendet wird",
    "preview.screen": "Bildschirm",
    "preview.custom": "eigene Größe…",
    "preview.customWidth": "Bildschirmbreite in Pixeln",
    "preview.customHeight": "Bildschirmhöhe in Pixeln",
    "preview.customError": "Breite und Höhe gehen von 16 bis 16384 Pixel.",
    "preview.background": "Hintergrund",
    "preview.scene": "eine Straßenszene",
    "preview.screenshot": "mein Screenshot",
    "preview.chooseScreenshot": "Screenshot wählen…",
    "preview.screenshotInput": "ein Screenshot aus dem Spiel",
    "preview.notAnImage": "{name} ist kein Bild, das der Browser lesen kann, also bleibt der Hintergrund, wie er " +
        "war. Wähle einen Screenshot (PNG oder JPEG).",
    "preview.charge": "Ladestand",
    "preview.noReading": "kein Ladestand (ein Desktop-PC)",
    "preview.ownBattery": "Akku dieses Computers nehmen",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (dieser Computer)",
    "preview.chargeNone": "kein Ladestand",
    "preview.chargeNote": "Das Spiel liest den Ladestand alle 10 Sekunden; hier erscheint eine Änderung sofort. " +
        "Bei {zero} behält das Plug-in das Bild, das es vorher gezeigt hat, und ohne Ladestand, wie bei einem " +
        "Desktop-PC, zeigt es einen vollen Akku.",
    "preview.boxLabel": "der Akku: Pfeiltasten verschieben ihn um ein Pixel, Umschalt+Pfeiltasten um zehn, " +
        "Strg+Pfeiltasten ändern seine Größe",
    "preview.boxTitle": "Zum Verschieben ziehen, für die Größe an der Ecke ziehen oder die Pfeiltasten nutzen",
    "preview.boxHint": "halte {key}, um ihn zu sehen",
    "preview.boxHintNoKey": "halte die Anzeigetaste, um ihn zu sehen",
    "preview.boxNote": "Der Umriss zeigt, wo der Akku sein wird. Zieh ihn, um ihn zu verschieben, und seine " +
        "Ecke, um die Größe zu ändern, oder spring mit Tab zu ihm und nutze die Pfeiltasten " +
        "(Umschalt+Pfeiltasten: zehn Pixel; Strg+Pfeiltasten: Größe ändern). Mit „an alle Bildschirme anpassen“ " +
        "holst du ihn zurück auf den Bildschirm.",
    "preview.fit": "an alle Bildschirme anpassen",
    "preview.fitTitle": "Verschiebt ihn waagrecht und senkrecht so wenig wie nötig",
    "preview.tooLarge": "Der Akku ist zu groß, um auf jeden Bildschirm zu passen: Mach ihn zuerst kleiner.",
    "preview.stepped": "{setting} jetzt {value}",
    "warning.noSize": "Bei einer Größe von 0 oder weniger erscheint nichts.",
    "warning.comma": "{name} zählt wegen des Dezimalkommas als 0: Schreib die Zahl mit Punkt.",
    "warning.offHere": "Bei {size} liegt der Akku teilweise oder ganz außerhalb des Bildschirms.",
    "warning.offCommon": "Bei {sizes} liegt der Akku teilweise außerhalb des Bildschirms.",
    "warning.small": {
        "one": "Bei 1920×1080 ist eine Seite des Akkus kürzer als {count} Pixel ({size}): schwer zu erkennen.",
        "other": "Bei 1920×1080 ist eine Seite des Akkus kürzer als {count} Pixel ({size}): schwer zu erkennen.",
    },

    "numbers.width": "Breite (Anteil an der Bildschirmbreite)",
    "numbers.height": "Höhe (in derselben Einheit wie die Breite)",
    "numbers.across": "Von links (0 linker Rand, 1 rechter Rand)",
    "numbers.down": "Von oben (0 oberer Rand, 1 unterer Rand)",
    "numbers.keepShape": "die 5:9-Form des Akkus behalten",
    "numbers.note": "Du kannst ein Komma oder einen Punkt tippen; in die Datei kommt immer ein Punkt (0.05), " +
        "denn den liest das Plug-in.",
    "numbers.commaTaken": "{typed} wurde als {number} übernommen: In die Datei kommt ein Punkt, denn den liest " +
        "das Plug-in.",

    "try.hold": "zum Anzeigen halten",
    "try.orHold": "oder halte auf dieser Seite",
    "try.theKey": "die Anzeigetaste",
    "try.note": "Solange du die Taste hältst, ist der Akku zu sehen. Wenn du loslässt, bleibt er etwa zwei " +
        "Sekunden, dann wird er ausgeblendet und ist 3 Sekunden nach dem Loslassen verschwunden. Das ist der " +
        "Ablauf des Plug-ins selbst, im Takt dieser Seite.",
    "phase.full": "wird angezeigt",
    "phase.letGo": "losgelassen: bleibt kurz, ist nach 3 s ausgeblendet",
    "phase.hidden": "verborgen",
    "phase.solid": "voll sichtbar",
    "phase.solidFading": "noch voll sichtbar: das Ausblenden hat begonnen",
    "phase.visible": "{percent} sichtbar",

    // 3. The show key
    "key.heading": "3. Die Anzeigetaste",
    "key.now": "Aktuell:",
    "key.noKey": "keine Taste",
    "key.current": "{name} ({code})",
    "key.capture": "gewünschte Taste drücken…",
    "key.capturing": "jetzt drücken… (Esc bricht ab)",
    "key.orChoose": "oder wähle",
    "key.option": "{name} ({code})",
    "key.captured": "{name} hat den Windows-Tastencode {code}.",
    "key.capturedByPosition": "{name} hat den Windows-Tastencode {code}, ermittelt aus der Lage der Taste wie auf " +
        "einer US-Tastatur: Der Browser hat für sie keinen eigenen Code gemeldet (etwa während eine Eingabemethode " +
        "aktiv ist). Bei einem anderen Layout kann Windows diese Taste anders nennen; erscheint der Akku im Spiel " +
        "nicht, wähle die Taste aus der Liste.",
    "key.leftButtonAsk": "Das war die linke Maustaste. Soll sie die Anzeigetaste werden?",
    "key.useLeftButton": "linke Maustaste nehmen",
    "key.cancelled": "Abgebrochen: Die Anzeigetaste bleibt {name}.",
    "key.cancelledNoKey": "Abgebrochen: Die Anzeigetaste bleibt, wie sie war.",
    "key.unknown": "Der Browser meldet diese Taste als „{key}“, und dafür gibt es hier keinen " +
        "Windows-Tastencode: Wähle sie aus der Liste.",
    "key.use.move": "Zu Fuß bewegst du dich in GTA V mit {name}; hältst du sie, um den Akku zu sehen, läufst du " +
        "also auch los.",
    "key.use.jump": "Zu Fuß springst du in GTA V mit {name}; hältst du sie, um den Akku zu sehen, springst du also " +
        "auch.",
    "key.use.sprint": "Zu Fuß sprintest du in GTA V mit {name}; hältst du sie, um den Akku zu sehen, sprintest du " +
        "also auch.",
    "key.use.sprintEither": "Der Akku erscheint mit jeder der beiden Umschalttasten. Zu Fuß sprintest du in GTA " +
        "V mit der linken Umschalttaste; hältst du sie, um den Akku zu sehen, sprintest du also auch.",
    "key.use.stealth": "Zu Fuß wechselst du in GTA V mit {name} in den Schleichmodus (du duckst dich); hältst du " +
        "sie, um den Akku zu sehen, passiert das also auch.",
    "key.use.stealthEither": "Der Akku erscheint mit jeder der beiden Strg-Tasten. Zu Fuß wechselst du in GTA V " +
        "mit der linken Strg-Taste in den Schleichmodus; hältst du sie, um den Akku zu sehen, passiert das also auch.",
    "key.use.characterWheel": "Hältst du in GTA V {name}, öffnet sich das Rad zum Wechseln der Figur – also auch, " +
        "wenn du sie hältst, um den Akku zu sehen.",
    "key.use.characterWheelEither": "Der Akku erscheint mit jeder der beiden Alt-Tasten. Hältst du in GTA V die " +
        "linke Alt-Taste, öffnet sich das Rad zum Wechseln der Figur – also auch, wenn du sie hältst, um den Akku " +
        "zu sehen.",
    "key.use.context": "Zu Fuß sprichst du in GTA V mit {name} Leute an, hebst Dinge auf und tust, was das Spiel " +
        "gerade anbietet; hältst du sie, um den Akku zu sehen, kann das also auch passieren.",
    "key.use.vehicle": "In GTA V steigst du mit {name} in ein Fahrzeug ein und wieder aus; hältst du sie neben " +
        "einem Auto, um den Akku zu sehen, steigst du also ein.",
    "key.use.cover": "Zu Fuß gehst du in GTA V mit {name} in Deckung (im Kampf ist sie der schwere Schlag); hältst " +
        "du sie, um den Akku zu sehen, passiert das also auch.",
    "key.use.reload": "Zu Fuß lädst du in GTA V mit {name} deine Waffe nach (im Kampf ist sie der leichte Schlag); " +
        "hältst du sie, um den Akku zu sehen, passiert das also auch.",
    "key.use.weaponWheel": "Hältst du in GTA V {name}, öffnet sich das Waffenrad und das Spiel läuft langsamer – " +
        "also auch, wenn du sie hältst, um den Akku zu sehen.",
    "key.use.attack": "Zu Fuß schießt oder schlägst du in GTA V mit {name}; hältst du sie, um den Akku zu sehen, " +
        "passiert das also auch.",
    "key.use.aim": "Zu Fuß zielst du in GTA V mit {name}; hältst du sie, um den Akku zu sehen, zielst du also auch.",
    "key.use.phone": "In GTA V holst du mit {name} das Handy heraus; drückst du sie, um den Akku zu sehen, " +
        "passiert das also auch.",
    "key.use.pause": "In GTA V öffnet {name} das Pausenmenü und hält das Spiel an: Jedes Mal, wenn du auf den Akku " +
        "schaust, steht das Spiel still. Wähle eine andere Taste.",
    "key.use.lookBehind": "Zu Fuß schaust du in GTA V mit {name} hinter dich; hältst du sie, um den Akku zu sehen, " +
        "dreht sich also auch die Kamera.",
    "key.use.camera": "In GTA V wechselst du mit {name} die Kameraansicht; drückst du sie, um den Akku zu sehen, " +
        "wechselt also auch die Ansicht.",
    "key.use.grenade": "Zu Fuß wirfst du in GTA V mit {name} die Granate oder andere Wurfwaffe, die du dabeihast; " +
        "hältst du sie, um den Akku zu sehen, fliegt also womöglich eine.",
    "key.use.character": "Im Story-Modus wechselst du mit {name} zu einer anderen Figur (F5 Michael, F6 Franklin, " +
        "F7 Trevor); drückst du sie, um den Akku zu sehen, wechselst du also auch.",
    "key.use.startMenu": "Windows nimmt {name}, bevor das Spiel sie sieht: Die Taste öffnet das Startmenü und holt " +
        "dich aus dem Spiel. Wähle eine andere Taste.",
    "key.use.screenshot": "Windows nimmt {name} für ein Bildschirmfoto, bevor das Spiel sie sieht: Das Spiel merkt " +
        "womöglich nie, dass sie gehalten wird, und der Akku erscheint nicht. Wähle eine andere Taste.",
    "key.browserNote": "Ein Browser sieht nicht jede Taste: Die Windows-Taste, die Druck-Taste, die Fn-Taste " +
        "und Tasten, die der Browser oder Windows für sich behalten (etwa F11 oder Alt+Tab), kommen nie bei " +
        "einer Seite an, und manche Browser unterscheiden nicht zwischen linker und rechter Umschalt-, Strg- " +
        "und Alt-Taste. Wähle diese aus der Liste.",

    // 4. Save
    "save.heading": "4. Speichern",
    "save.download": "{file} herunterladen",
    "save.into": "{file} in {folder} speichern",
    "save.revert": "zurück zu meiner Datei",
    "save.reset": "zurück zu den Beispieleinstellungen",
    "save.where": "Leg die Datei in den Spielordner, neben `GTA5.exe` oder `GTA5_Enhanced.exe`, wenn du das " +
        "Spiel ganz normal startest (Steam, Epic, Rockstar Launcher). Starte das Spiel nach einer Änderung neu.",
    "save.textLabel": "Die Datei, die beim Speichern entsteht (immer auf Englisch, damit Helfer in jedem Forum " +
        "sie lesen können):",
    "save.downloaded": "{file} heruntergeladen: Leg sie in den Spielordner, neben `GTA5.exe` oder " +
        "`GTA5_Enhanced.exe`. Wenn dein Browser sie „Tallowmark (1).xml“ oder ähnlich genannt hat, weil schon " +
        "eine ältere in deinen Downloads lag, benenne sie in {file} um: Das Plug-in liest nur diesen Namen.",
    "save.failed": "Die Seite konnte nicht in {folder} schreiben ({error}); Windows behält diesen Ordner " +
        "vielleicht Administratoren vor, wie Program Files (im Explorer „Programme“). Sie hat {file} " +
        "stattdessen heruntergeladen: Kopiere die Datei nach {folder}, neben das Spiel.",
    "save.nothingShows": "Hinweis: Mit diesen Einstellungen erscheint im Spiel nichts. {problems}",
    "save.ownValues": "Deine Datei ist als UTF-16 gespeichert, das das Plug-in nicht lesen kann; deshalb wurden ihre " +
        "Werte als UTF-8 geschrieben (oben zu sehen).",
    "save.sampleValues": "Deine Datei enthält nichts, was das Plug-in lesen kann; deshalb wurden statt Nullen die " +
        "Beispieleinstellungen geschrieben (oben zu sehen). Ändere sie hier und speichere erneut, wenn du magst.",

    // Check my game folder: what it says of a folder
    // Two sentences one after the other.
    "folder.then": "{first} {next}",

    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} im Ordner {folder}",

    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Wähle den Spielordner, also den, in dem {games} liegt.",
    "folder.gameFolderDefaults": "Hier installieren ihn die Stores standardmäßig:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition}, {folders}",

    "finding.not-game-folder.zip": "„{folder}“ ist der Ordner, der aus der ZIP-Datei von Tallowmark entpackt " +
        "wurde ({plugin} neben Tallowmark-setup.html), nicht der Spielordner.",
    "finding.not-game-folder.zip.copy": "Kopiere {plugin}, den Ordner battery_textures und {settings} aus „{folder}“.",
    "finding.not-game-folder.zip.paste": "Füg sie in den Spielordner ein, den mit {games}, nicht in einen " +
        "eigenen Ordner.",
    "finding.not-game-folder.zip.check": "Prüf dann hier diesen Ordner.",
    "finding.not-game-folder.documents": "„{folder}“ ist der Einstellungsordner des Spiels in Documents (im " +
        "Explorer „Dokumente“; darin liegen settings.xml und Profiles), nicht der Spielordner, in dem das Spiel " +
        "selbst installiert ist.",
    "finding.not-game-folder.parent": "Das Spiel liegt einen Ordner tiefer, in {path}: Wähle genau diesen Ordner.",
    "finding.not-game-folder.none": "In „{folder}“ liegt keine {executables}.",
    "finding.script-hook-missing": "ScriptHookV.dll fehlt. Tallowmark läuft innerhalb von Script Hook V: " +
        "Installiere es in den Spielordner (ScriptHookV.dll und {loader} aus dem Ordner bin seiner ZIP-Datei, " +
        "nicht den Ordner bin selbst), und zwar die Version für deine Spielversion.",
    "finding.script-hook-missing.below": "ScriptHookV.dll liegt nicht im Spielordner, sondern in {path}, " +
        "unterhalb des Spielordners: Verschieb sie nach oben in den Spielordner. In der ZIP-Datei von Script " +
        "Hook V liegt sie im Ordner bin; im Spielordner muss sie direkt liegen, zusammen mit {loader}.",
    "finding.hook-outdated": "Script Hook V kennt diese Spielversion nicht: Nach jedem Spiel-Update braucht es " +
        "eine neue Version von Script Hook V, und bis die installiert ist, startet kein .asi-Plug-in. " +
        "Installiere die Version für deine Spielversion (ihre ScriptHookV.dll in den Spielordner).",
    "finding.hook-outdated.versions": "Script Hook V kennt diese Spielversion nicht (installiert ist " +
        "{hookVersion}, und {exe} hat {gameVersion}): Nach jedem Spiel-Update braucht es eine neue Version von " +
        "Script Hook V, und bis die installiert ist, startet kein .asi-Plug-in. Installiere die Version für " +
        "deine Spielversion (ihre ScriptHookV.dll in den Spielordner).",
    "finding.hook-outdated.legacy-only": "Script Hook V kennt diese Spielversion nicht (installiert ist " +
        "{hookVersion}, und die kennt nur GTA V Legacy; in diesem Ordner liegt aber {edition}, {exe} " +
        "{gameVersion}): Nach jedem Spiel-Update braucht es eine neue Version von Script Hook V, und bis die " +
        "installiert ist, startet kein .asi-Plug-in. Installiere die Version für deine Spielversion (ihre " +
        "ScriptHookV.dll in den Spielordner).",
    "finding.hook-fatal": "Script Hook V ist mit „{fatal}“ abgebrochen. Installiere die neueste Version; wenn " +
        "das nicht hilft, nimm die anderen Plug-ins eins nach dem anderen heraus.",
    "finding.hook-fatal.texture": "Script Hook V hat das Spiel bei Tallowmarks Bild {name} beendet: „{fatal}“. " +
        "Das Spiel konnte dieses Bild nicht laden: Kopiere den Ordner battery_textures noch einmal aus der " +
        "ZIP-Datei, mit allen elf Bildern.",
    "finding.hook-fatal.texture.old": "Diese {plugin} hat Version {installed} und gibt jedes Bild ungeprüft an " +
        "Script Hook V weiter: Kopiere auch {plugin} aus der ZIP-Datei. Die dortige, Version {page}, lässt ein " +
        "Bild, das das Spiel nicht laden kann, weg, und das Spiel startet.",
    "finding.asi-loader-missing": "{loader}, der ASI-Loader, der bei Script Hook V für {edition} dabei ist, " +
        "fehlt: Ohne Loader startet kein .asi-Plug-in. Kopiere ihn aus der ZIP-Datei von Script Hook V.",
    "finding.asi-loader-missing.below": "{loader}, der ASI-Loader, der bei Script Hook V dabei ist, liegt nicht " +
        "im Spielordner, sondern in {path}, unterhalb des Spielordners: Verschieb ihn nach oben in den Spielordner.",
    "finding.asi-loader-missing.other": "{others} hier ist der Loader der anderen Edition: {edition} braucht {loader}.",
    "finding.asi-loader-missing.another": "(Ein anderer ASI-Loader mit anderem Namen tut es auch.)",
    "finding.loader-found-none": "Laut Log hat der Loader begonnen, .asi-Plug-ins zu laden, aber keins " +
        "gefunden, obwohl der Spielordner {asiFiles} enthält. Die bekannte Ursache: Im Pfad des Ordners stehen " +
        "Buchstaben, die nicht in der Codepage liegen, die Windows für Unicode-inkompatible Programme verwendet " +
        "(zum Beispiel kyrillische Buchstaben auf einem englischen Windows), und mit so einem Pfad kommt der " +
        "Loader nicht zurecht. Verschieb das Spiel in einen Ordner, in dessen Pfad nur einfache lateinische " +
        "Buchstaben stehen (zum Beispiel C:\\Games\\), oder stell die Sprache für Unicode-inkompatible " +
        "Programme auf diese Sprache um (Systemsteuerung › „Region“ › Registerkarte „Verwaltung“ › " +
        "„Gebietsschema ändern“) und starte das Spiel dann neu.",
    "finding.plugin-missing": "{plugin} liegt weder im Spielordner noch darunter: Kopiere es aus der ZIP-Datei " +
        "neben {exe}.",
    "finding.plugin-elsewhere": "{plugin} liegt in {folder}, einem Ordner unterhalb des Spielordners. Verschieb " +
        "es nach oben in den Spielordner, neben {exe}, und battery_textures daneben.",
    "finding.plugin-elsewhere.mods": "{plugin} liegt in {folder}, einem Ordner unterhalb des Spielordners. Der " +
        "Ordner mods von OpenIV ist für ersetzte Spieldateien da, nie für Plug-ins: Von dort lädt nichts eine " +
        ".asi. Verschieb es nach oben in den Spielordner, neben {exe}, und battery_textures daneben.",
    "finding.plugin-elsewhere.loader-folder": "{plugin} liegt in {folder}, einem Ordner unterhalb des " +
        "Spielordners. Der eigene Loader von Script Hook V sucht .asi-Dateien nur im Spielordner (andere Loader " +
        "suchen vielleicht auch in diesem Ordner). Verschieb es nach oben in den Spielordner, neben {exe}, und " +
        "battery_textures daneben.",
    "finding.loader-failed": "Laut Log des Loaders konnte {plugin} nicht geladen werden. Es braucht nur " +
        "ScriptHookV.dll und die DLLs von Windows selbst, meist fehlt also ScriptHookV.dll, oder dein " +
        "Virenschutz hat sie blockiert: Schau in seiner Quarantäne nach.",
    "finding.plugin-crashed": "Das Log von Script Hook V zeigt einen Fehler (Exception) beim Ausführen von " +
        "{plugin}: Sein Skript wurde beendet. Kopiere {plugin} noch einmal aus der ZIP-Datei und starte das " +
        "Spiel erneut; wenn es wieder passiert, kopier den Bericht dieser Seite (Button unten) in deine " +
        "Hilfe-Anfrage.",
    "finding.plugin-copies": {
        one: "Im Spielordner liegt außerdem {copies}, eine zweite Kopie von Tallowmark neben {plugin}. Der " +
            "Loader lädt jede .asi dort, also zeichnet jede Kopie den Akku, und eine ältere Kopie beendet das " +
            "Spiel weiterhin bei einem Bild, das sie nicht laden kann. Lösch {copies} und behalte {plugin}.",
        other: "Im Spielordner liegen außerdem {copies}, weitere Kopien von Tallowmark neben {plugin}. Der " +
            "Loader lädt jede .asi dort, also zeichnet jede Kopie den Akku, und eine ältere Kopie beendet das " +
            "Spiel weiterhin bei einem Bild, das sie nicht laden kann. Lösch {copies} und behalte {plugin}.",
    },
    "finding.plugin-copies.loaded": {
        one: "Laut Log des Loaders wurde {loaded} ebenso geladen wie {plugin}.",
        other: "Laut Log des Loaders wurden {loaded} ebenso geladen wie {plugin}.",
    },
    "finding.plugin-not-ours": "Diese {plugin} trägt nicht den Namen und die Version von Tallowmark (der " +
        "Explorer zeigt beides unter „Eigenschaften“, Registerkarte „Details“): Sie ist nicht die Datei aus der " +
        "ZIP-Datei von Tallowmark, oder sie ist beschädigt. Kopiere {plugin} noch einmal aus der ZIP-Datei.",
    "finding.textures-missing.nested": "Die Bilder liegen in {found}, einen Ordner battery_textures zu tief: " +
        "Verschieb sie nach oben in {dir}, neben {plugin}.",
    "finding.textures-missing.loose": "Die Akku-Bilder liegen lose neben {plugin}: Sie gehören dort in einen " +
        "Ordner namens battery_textures. Kopiere den Ordner battery_textures aus der ZIP-Datei neben {plugin}.",
    "finding.textures-missing.elsewhere": "Der Ordner battery_textures liegt nicht neben {plugin}, sondern in " +
        "{found}, unterhalb des Spielordners: Verschieb ihn nach oben in den Spielordner.",
    "finding.textures-missing.plugin-below": "Der Ordner battery_textures liegt nicht neben {plugin}, das nach " +
        "{dir} sucht: Der Ordner liegt im Spielordner, wo er hingehört. Verschieb {plugin} nach oben in den " +
        "Spielordner, daneben.",
    "finding.textures-missing.empty": "In {dir} liegt keins der elf Akku-Bilder: Kopiere den Ordner " +
        "battery_textures noch einmal aus der ZIP-Datei.",
    "finding.textures-missing.missing": "Neben {plugin} in {folder} gibt es keinen Ordner battery_textures: " +
        "Kopiere den Ordner mit seinen elf Bildern aus der ZIP-Datei dorthin.",
    "finding.textures-missing.missing-below": "Auch neben {plugin} in {folder} gibt es keinen Ordner " +
        "battery_textures: Wenn du {plugin} in den Spielordner verschiebst, kopier battery_textures aus der " +
        "ZIP-Datei dort daneben.",
    "finding.texture-missing": "{name} fehlt in battery_textures: Kopiere es aus der ZIP-Datei.",
    "finding.texture-unreadable": "{name} ist kein Bild, das das Spiel laden kann (es ist kein PNG, es ist " +
        "unvollständig oder beschädigt, oder es ist größer, als das Spiel es annimmt): Kopiere es noch einmal " +
        "aus der ZIP-Datei.",
    "finding.texture-charges": "von {from} bis {to}",
    "finding.texture-charges.no-reading": "von {from} bis {to} und ohne Ladestand (Desktop-PC)",
    "finding.texture-effect.new": "Das Spiel startet trotzdem: Das Plug-in lässt das Bild weg, und bei einem " +
        "Ladestand {charges} erscheint kein Akku.",
    "finding.texture-effect.new.all": "Das Spiel startet trotzdem: Das Plug-in lässt die Bilder weg, und der " +
        "Akku erscheint bei keinem Ladestand.",
    "finding.texture-effect.old": "Diese {plugin} hat Version {installed} und beendet das Spiel beim Start, " +
        "wenn ein Bild so ist. Die aus der ZIP-Datei, Version {page}, tut das nicht: Mit ihr startet das " +
        "Spiel, und bei einem Ladestand {charges} erscheint kein Akku.",
    "finding.texture-effect.old.all": "Diese {plugin} hat Version {installed} und beendet das Spiel beim " +
        "Start, wenn ihre Bilder fehlen. Die aus der ZIP-Datei, Version {page}, tut das nicht: Mit ihr startet " +
        "das Spiel, aber es erscheint kein Akku, bis die Bilder an ihrem Platz sind.",
    "finding.texture-effect.unknown": "Eine {plugin} älter als Version {since} beendet das Spiel beim Start, " +
        "wenn ein Bild so ist; ab {since} startet das Spiel, und bei einem Ladestand {charges} erscheint kein " +
        "Akku.",
    "finding.texture-effect.unknown.all": "Eine {plugin} älter als Version {since} beendet das Spiel beim " +
        "Start, wenn ihre Bilder fehlen; ab {since} startet das Spiel, aber es erscheint kein Akku, bis die " +
        "Bilder an ihrem Platz sind.",
    "finding.settings-missing": "Im Spielordner gibt es keine {settings}, also sind der Tastencode und die " +
        "Größen 0, und es erscheint nichts.",
    "finding.settings-missing.none": "Kopiere sie aus der ZIP-Datei neben {exe} oder speichere eine über diese Seite.",
    "finding.settings-missing.txt": "Es gibt eine Datei {path}: Windows blendet die Endung .txt aus, deshalb " +
        "sieht sie im Explorer richtig aus. Benenne sie in {settings} um (oder speichere eine über diese Seite).",
    "finding.settings-missing.double-xml": "Es gibt eine Datei {path}: Windows blendet die zweite Endung .xml " +
        "aus, deshalb sieht sie im Explorer richtig aus. Benenne sie in {settings} um.",
    "finding.settings-missing.copy": "Es gibt eine Datei {path}, einen zweiten Download, den der Browser " +
        "umbenannt hat: Benenne sie in {settings} um (lösch die alte vorher oder benenne sie um, falls es eine " +
        "gibt).",
    "finding.settings-missing.below": "Die Datei in {path} wird dort nicht gelesen: Verschieb sie nach oben in " +
        "den Spielordner.",

    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Mit dieser {settings} würde nichts erscheinen. {problems} Abschnitt 1 unten " +
        "zeigt, was das Plug-in daraus liest.",
    "finding.plugin-version.newer": "Die installierte {plugin} hat Version {installed}, diese Seite {page}: Das " +
        "installierte Plug-in ist neuer. Nimm die Seite aus derselben ZIP-Datei wie das Plug-in.",
    "finding.plugin-version.older": "Die installierte {plugin} hat Version {installed}, diese Seite {page}: " +
        "Diese Seite ist neuer. Nimm die Seite aus derselben ZIP-Datei wie das Plug-in.",
    "finding.logs-other-edition": {
        one: "{logs} stammt von {logEdition}, dieser Ordner enthält aber {edition} ({exe}): Die Datei wurde aus " +
            "dem Spielordner der anderen Edition hierher kopiert, also sagt sie über Tallowmark nichts zu diesem " +
            "Spiel. Starte {exe} einmal im Story-Modus und prüf dann noch einmal.",
        other: "{logs} stammen von {logEdition}, dieser Ordner enthält aber {edition} ({exe}): Die Dateien " +
            "wurden aus dem Spielordner der anderen Edition hierher kopiert, also sagen sie über Tallowmark " +
            "nichts zu diesem Spiel. Starte {exe} einmal im Story-Modus und prüf dann noch einmal.",
    },
    "finding.logs-older-than-game": "Das Log von Script Hook V stammt von Spielversion {logGame}, und {exe} ist " +
        "jetzt {gameVersion}: Das Spiel wurde seit dem letzten Start aktualisiert, also stammt, was die Logs " +
        "über Tallowmark sagen, von vor dem Update. Starte das Spiel einmal im Story-Modus und prüf dann noch " +
        "einmal.",
    "finding.hook-no-plugin": "Im Log von Script Hook V steht keine Zeile zu {plugin}: Das Spiel wurde seit der " +
        "Installation nicht gestartet, oder der Loader hat es nicht geladen.",
    "finding.hook-registered-only": "Script Hook V hat das Skript von Tallowmark registriert, laut Log aber nie " +
        "gestartet: Vielleicht wurde das Spiel beendet, bevor es so weit war. Starte das Spiel und lade den " +
        "Story-Modus (in GTA Online bleibt Script Hook V abgeschaltet).",
    "finding.logs-older-than-plugin": "Beide Logs sind älter als die installierte {plugin}: Starte das Spiel " +
        "einmal und prüf dann noch einmal.",
    "finding.game-found": "In diesem Ordner liegt {edition}: {exe}.",
    "finding.game-found.version": "In diesem Ordner liegt {edition}: {exe} Version {gameVersion}.",
    "finding.game-found.hook": "In diesem Ordner liegt {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "In diesem Ordner liegt {edition}: {exe} Version {gameVersion}; Script " +
        "Hook V {hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll hat die Version {hookFileVersion}, in einer Form, die die " +
        "Seite nicht vergleichen kann.",
    "finding.game-version-unknown": "Diese {exe} hat keine Dateiversion, deshalb kann die Seite nicht sagen, " +
        "welche Spielversion es ist, und vergleicht keine.",
    "finding.plugin-in-loader-folder": "{plugin} liegt in {folder}, und es gibt kein asiloader.log: Der eigene " +
        "Loader von Script Hook V würde eins schreiben und sucht nur im Spielordner, aber ein anderer ASI-Loader " +
        "(etwa Ultimate ASI Loader, der kein Log schreibt) lädt es vielleicht von dort. Wenn der Akku nie " +
        "erscheint, verschieb {plugin} und battery_textures nach oben in den Spielordner.",
    "finding.no-logs-yet": "Es gibt noch keine Logs vom Loader oder von Script Hook V, deshalb kann die Seite " +
        "nicht sagen, ob sie Tallowmark geladen haben: Starte das Spiel einmal im Story-Modus und prüf dann noch " +
        "einmal.",
    "finding.loader-loaded": "Laut Log des Loaders wurde {plugin} geladen.",
    "finding.hook-running": "Laut Log von Script Hook V wurde das Skript von Tallowmark gestartet.",
    "finding.textures-created": "Laut Log von Script Hook V wurden alle elf Bilder von Tallowmark angelegt.",
    "finding.textures-created.partial": "Laut Log von Script Hook V wurden {count} der elf Bilder von " +
        "Tallowmark angelegt, {missing} nicht.",
    "finding.textures-created.sets": "Laut Log von Script Hook V wurden die Bilder von Tallowmark {count}-mal " +
        "angelegt, einmal für jedes Laden des Plug-ins (mehr als eine Kopie von {plugin}, oder das Plug-in " +
        "wurde erneut geladen): {sets}.",
    "finding.textures-created.set": "alle elf in {folder}",
    "finding.textures-created.set.partial": "{count} von elf in {folder}, {missing} nicht",
    "finding.all-good": "Hier steht nichts im Weg: Halte im Spiel {key} gedrückt.",
    "finding.all-good.no-key": "Hier steht nichts im Weg: Halte im Spiel die Anzeigetaste gedrückt.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Der Ordner wird gelesen… (ein Spielordner enthält Tausende Dateien: Der Browser " +
        "listet erst alle auf, das kann ein paar Sekunden dauern)",
    "folder.status.checking": "{folder} wird gelesen…",
    "folder.status.checked": "{folder} geprüft:",
    "folder.status.checkedReplaced": "{folder} geprüft (seine {settings} steht jetzt in Abschnitt 1, anstelle " +
        "deiner Änderungen auf dieser Seite):",
    "folder.status.checkedSaved": "{folder} erneut geprüft, nachdem {settings} dort gespeichert wurde:",
    "folder.status.couldNotRead": "Die Seite konnte diesen Ordner nicht lesen: {error}.",
    "folder.status.noFiles": "In diesem Ordner liegen keine Dateien: Wähle den Spielordner, den mit {executables}.",
    "folder.status.noPicker": "Es wurde kein Ordner geöffnet: Die Auswahl wurde abgebrochen, oder der Browser " +
        "hat den Ordner abgelehnt (Chromium und Edge lehnen Systemordner und alles darin ab, auch Program " +
        "Files, im Explorer „Programme“, wo Steam, Epic und Rockstar das Spiel standardmäßig installieren). " +
        "Nimm stattdessen „Spielordner wählen…“ (den ersten Button); beim Speichern wird die Datei dann " +
        "heruntergeladen.",
    "folder.status.copied": "Der Bericht ist kopiert: Füg ihn in deine Hilfe-Anfrage ein. Er enthält keinen " +
        "Windows-Benutzernamen.",
    "folder.status.copyRefused": "Der Browser hat der Seite das Kopieren nicht erlaubt. Der Bericht steht unten: " +
        "Markiere ihn und kopiere ihn.",

    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Zum Bericht.",


    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} enthält diese Einstellungen schon.",
    "folder.save.saved": "{path} gespeichert. Starte das Spiel neu, damit es die Datei nutzt.",
    "folder.save.savedWithBackup": "{path} gespeichert. Die ersetzte Datei liegt in {backup}. Starte das Spiel " +
        "neu, damit es die Datei nutzt.",
    "folder.save.notAllowed": "der Browser durfte nicht in den Ordner schreiben",

    // The keys as German keyboards and German Windows label them (the key table's English
    // names stay in the saved file, the help-thread report and keyName()). The OEM keys are
    // labelled by the key that gives their code on the German (QWERTZ) layout.
    "key.label.Left mouse button": "Linke Maustaste",
    "key.label.Right mouse button": "Rechte Maustaste",
    "key.label.Middle mouse button": "Mittlere Maustaste",
    "key.label.Mouse button 4": "Maustaste 4",
    "key.label.Mouse button 5": "Maustaste 5",
    "key.label.Break": "Untbr",
    "key.label.Backspace": "Rücktaste",
    "key.label.Enter": "Eingabetaste",
    "key.label.Shift": "Umschalt",
    "key.label.Left Shift": "Umschalt links",
    "key.label.Right Shift": "Umschalt rechts",
    "key.label.Ctrl": "Strg",
    "key.label.Left Ctrl": "Strg links",
    "key.label.Right Ctrl": "Strg rechts",
    "key.label.Left Alt": "Alt links",
    "key.label.Right Alt": "Alt Gr",
    "key.label.Clear": "Ziffernblock 5 (ohne Num)",
    "key.label.Convert": "IME-Konvertierung",
    "key.label.No convert": "IME-Nichtkonvertierung",
    "key.label.Caps Lock": "Feststelltaste",
    "key.label.Space": "Leertaste",
    "key.label.Page Up": "Bild auf",
    "key.label.Page Down": "Bild ab",
    "key.label.Home": "Pos1",
    "key.label.End": "Ende",
    "key.label.Insert": "Einfg",
    "key.label.Delete": "Entf",
    "key.label.Left arrow": "Pfeil nach links",
    "key.label.Up arrow": "Pfeil nach oben",
    "key.label.Right arrow": "Pfeil nach rechts",
    "key.label.Down arrow": "Pfeil nach unten",
    "key.label.Print Screen": "Druck",
    "key.label.Scroll Lock": "Rollen",
    "key.label.Num Lock": "Num",
    "key.label.Help": "Hilfe",
    "key.label.Left Windows": "Windows-Taste links",
    "key.label.Right Windows": "Windows-Taste rechts",
    "key.label.Menu": "Menütaste",
    "key.label.Sleep": "Standby",
    "key.label.Numpad 0": "Ziffernblock 0",
    "key.label.Numpad 1": "Ziffernblock 1",
    "key.label.Numpad 2": "Ziffernblock 2",
    "key.label.Numpad 3": "Ziffernblock 3",
    "key.label.Numpad 4": "Ziffernblock 4",
    "key.label.Numpad 5": "Ziffernblock 5",
    "key.label.Numpad 6": "Ziffernblock 6",
    "key.label.Numpad 7": "Ziffernblock 7",
    "key.label.Numpad 8": "Ziffernblock 8",
    "key.label.Numpad 9": "Ziffernblock 9",
    "key.label.Numpad *": "Ziffernblock *",
    "key.label.Numpad +": "Ziffernblock +",
    "key.label.Numpad -": "Ziffernblock -",
    "key.label.Numpad /": "Ziffernblock /",
    "key.label.Numpad .": "Ziffernblock ,",
    "key.label.Numpad separator": "Ziffernblock-Trennzeichen",
    "key.label.Browser back": "Browser zurück",
    "key.label.Browser forward": "Browser vorwärts",
    "key.label.Browser refresh": "Browser aktualisieren",
    "key.label.Browser stop": "Browser abbrechen",
    "key.label.Browser search": "Browser-Suche",
    "key.label.Browser favourites": "Browser-Favoriten",
    "key.label.Browser home": "Browser-Startseite",
    "key.label.Volume mute": "Stummschalten",
    "key.label.Volume down": "Leiser",
    "key.label.Volume up": "Lauter",
    "key.label.Next track": "Nächster Titel",
    "key.label.Previous track": "Vorheriger Titel",
    "key.label.Stop media": "Wiedergabe stoppen",
    "key.label.Play/Pause media": "Wiedergabe/Pause",
    "key.label.Start mail": "E-Mail",
    "key.label.Select media": "Medienauswahl",
    "key.label.Start application 1": "Anwendung 1",
    "key.label.Start application 2": "Anwendung 2",
    "key.label.;": "Ü",
    "key.label.=": "+",
    "key.label./": "#",
    "key.label.`": "Ö",
    "key.label.[": "ß",
    "key.label.\\": "^",
    "key.label.]": "´",
    "key.label.'": "Ä",
    "key.label.< > (beside left Shift)": "< > | (neben Umschalt links)",
};
