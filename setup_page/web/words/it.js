// The page's words in Italian, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = cartella del gioco
//   show key           = tasto della batteria (the key held to show it)
//   settings file      = file delle impostazioni
//   sample settings    = impostazioni di esempio
//   Script Hook V      = Script Hook V
//   ASI loader         = loader ASI; the loader = il loader
//   story mode         = modalità storia
//   battery            = batteria (feminine: "vederla", "spostarla")
//   charge             = carica
//   plug-in            = plug-in
//   fade (out)         = svanire
//   reads as 0         = vale 0
//   key code           = codice tasto
//   full stop          = punto; decimal comma = virgola
//   below the game folder = in una sottocartella (della cartella del gioco)
//   report (help thread) = il report (as players say it); help thread = richiesta di aiuto
//   log                = log; zip = lo zip
//   release (of Script Hook V) = versione
//   resize             = ridimensionare; exception (in a log) = eccezione
//   Nothing here stands in the way = Qui non c'è nessun problema
//
// Windows in Italian Windows' own words (from Microsoft's Italian pages or
// the Italian Windows program itself):
//   Explorer           = Esplora file
//   File name extensions = «Estensioni nomi file»: on Windows 11 under
//                        «Visualizza» > «Mostra», on Windows 10 on the
//                        «Visualizza» tab
//                        (support.microsoft.com/it-it/windows/estensioni-di-file-comuni-in-windows-da4a4430-8e76-89c5-59f7-1cdbbc75cb01)
//   Properties, Details = «Proprietà», scheda «Dettagli» (Explorer's dialog)
//   C:\Program Files    = shown as «Programmi» («Programmi (x86)») in Explorer
//                        (windows.microsoft.com/it-IT/windows-vista/File-names-and-file-name-extensions-frequently-asked-questions
//                        writes C:\Programmi); Documents is shown as «Documenti».
//                        A path keeps the name on disk; the shown name goes beside it
//   Notepad            = Blocco note: «Salva con nome», «Codifica», «UTF-16 LE»
//                        (Windows 10 1903 on, Windows 11), «Unicode» before
//                        (Notepad's own Italian menus)
//   Control Panel      = Pannello di controllo > «Area geografica» > scheda
//                        «Opzioni di amministrazione» > «Cambia impostazioni locali
//                        del sistema» («Lingua per programmi non Unicode»)
//   Start menu         = menu Start
//   Keys               = as Italian keyboards print them and Microsoft's Italian
//                        «Tasti di scelta rapida di Windows» names them
//                        (support.microsoft.com/it-it/windows/tasti-di-scelta-rapida-di-windows-dcc61a57-8ff0-cffe-9796-cb9706c75eec):
//                        Maiusc, Ctrl, Alt, Alt Gr (right Alt), Esc, Invio, Canc,
//                        Ins, Fine, Pag↑, Pag↓, Bloc Maiusc, Bloc Num, Bloc Scorr,
//                        Stamp, Spazio, frecce (Home, Tab, Backspace and Esc keep
//                        their English labels, as Italian keyboards print them);
//                        the key.label.* entries at the end, used in prose too
// Quotation marks: «…» without spaces, as Italian writes them. File names,
// paths, key codes and `names` stay as written.

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Configurazione di Tallowmark",
    "page.intro": "Questa pagina fa girare nel tuo browser, offline, il codice stesso del plug-in. Legge il tuo " +
        "`Tallowmark.xml` esattamente come lo legge il plug-in, mostra dove compare la batteria nel gioco e come " +
        "svanisce, e salva un file che il plug-in rilegge proprio come lo vedi qui.",
    "page.loading": "Caricamento del codice del plug-in…",
    "page.language": "Lingua",
    "page.running": "Su questa pagina gira il codice stesso del plug-in. Non viene inviato nulla da nessuna parte.",
    "page.stopped": "Il codice del plug-in si è fermato: {error}. Ricarica la pagina.",
    "page.failed": "Il codice del plug-in non è riuscito ad avviarsi: {error}.",

    // Installing, in short
    "install.heading": "Installazione in breve",
    "install.hook": "Installa Script Hook V dalla sua pagina di download (www.dev-c.com/gtav/scripthookv/): copia " +
        "`ScriptHookV.dll` e il suo loader ASI dalla cartella `bin` del suo zip nella cartella del gioco. Il loader " +
        "è `dinput8.dll` per GTA V Legacy (`GTA5.exe`) e `xinput1_4.dll` per GTA V Enhanced (`GTA5_Enhanced.exe`). " +
        "Dopo ogni aggiornamento del gioco, Script Hook V ha bisogno della sua nuova versione.",
    "install.plugin": "Copia `Tallowmark.asi` e la cartella `battery_textures` dallo zip di Tallowmark direttamente " +
        "nella cartella del gioco, accanto a `GTA5.exe` o `GTA5_Enhanced.exe`: non in una cartella a parte, non in " +
        "`mods`.",
    "install.settings": "Copia lì anche `Tallowmark.xml`, oppure salvane uno da questa pagina (sezione 4).",
    "install.start": "Avvia il gioco in modalità storia e tieni premuto {key}. Script Hook V funziona solo in " +
        "modalità storia, mai in GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Controlla la cartella del gioco",
    "folder.intro": "Se la batteria non compare mai, la pagina può dirti perché. Scegli la cartella del gioco: " +
        "quella che contiene `GTA5.exe` (GTA V Legacy) o `GTA5_Enhanced.exe` (GTA V Enhanced). La pagina " +
        "controlla Script Hook V, il loader ASI, il plug-in, le sue immagini, il file delle impostazioni e i log " +
        "lasciati dal gioco, e ti dice cosa fare.",
    "folder.choose": "scegli la cartella del gioco…",
    "folder.inputLabel": "la cartella del gioco",
    "folder.pick": "apri la cartella del gioco, anche per salvarci",
    "folder.note": "Il tuo browser lo chiama «caricare» e prima ti chiede conferma: in realtà permette solo a " +
        "questa pagina di leggere i file sul tuo computer. Nulla esce dal tuo computer.",
    "folder.pickNote": "Questo browser offre anche «apri la cartella del gioco, anche per salvarci»: così, quando " +
        "salvi, `Tallowmark.xml` finisce direttamente nella cartella. I browser non lo permettono per le cartelle " +
        "dentro Program Files, dove «scegli la cartella del gioco…» funziona comunque.",
    "folder.again": "ricontrolla questa cartella",
    "folder.againChoose": "ricontrolla (scegli di nuovo la cartella del gioco)",
    "folder.helpWhere": "Ti serve aiuto? Chiedi dove hai scaricato Tallowmark: la pagina da cui l'hai preso ha i " +
        "suoi commenti o le sue domande. Incolla lì il report.",
    "folder.helpWhere.page": "Ti serve aiuto? Chiedi dove hai scaricato Tallowmark: la pagina da cui l'hai preso " +
        "ha i suoi commenti o le sue domande. Incolla lì il report, oppure chiedi sulla pagina di Tallowmark " +
        "dedicata alle domande:",
    "folder.copy": "copia il report per chiedere aiuto",
    "folder.reportLabel": "Il report per chiedere aiuto (in inglese)",

    // 1. The settings file
    "file.heading": "1. Il tuo file delle impostazioni",
    "file.drop": "Trascina il tuo `Tallowmark.xml` in un punto qualsiasi di questa parte della pagina, oppure",
    "file.choose": "sceglilo",
    "file.input": "il tuo Tallowmark.xml",
    "file.sample": "Fino ad allora la pagina mostra le impostazioni di esempio.",
    "file.sampleName": "le impostazioni di esempio",
    "file.read": "In uso: {name}.",
    "file.readWith": "In uso: {name}. {message}",
    "file.changed": "Hai cambiato i valori su questa pagina: la tabella mostra il file così com'è, con accanto i " +
        "valori in uso adesso, e sono questi che vengono salvati.",
    "file.changedNothingShows": "Hai cambiato i valori su questa pagina (la tabella mostra il file così com'è, con accanto i " +
        "valori in uso adesso), e con questi nel gioco non comparirebbe nulla. {problems}",
    "file.nothingShows": "Con questo file, nel gioco non comparirebbe nulla. {problems}",
    "file.nameTxt": "Il file si chiama {name}: Windows ha nascosto il `.txt` aggiunto dal Blocco note. Il plug-in " +
        "legge solo `Tallowmark.xml`: rinominalo (prima, in Esplora file, attiva «Estensioni nomi file»: in " +
        "Windows 11 da «Visualizza» > «Mostra», in Windows 10 nella scheda «Visualizza»), oppure salvane uno da " +
        "questa pagina.",
    "file.nameCopy": "Il file si chiama {name}: il browser ha aggiunto «(1)» perché c'era già un file con lo " +
        "stesso nome. Il plug-in legge solo `Tallowmark.xml`: rinominalo, sostituendo quello vecchio.",
    "file.nameOther": "Il file si chiama {name}, ma il plug-in legge solo `Tallowmark.xml`: rinominalo prima di " +
        "copiarlo nella cartella del gioco.",
    "file.keyFix": "usa {code} ({name}) come tasto",
    "report.setting": "Impostazione",
    "report.text": "Cosa dice il file",
    "report.value": "Cosa usa il plug-in",
    "report.notes": "Note",
    "report.missing": "(manca)",
    "report.noText": "(niente, oppure prima un commento o un tag)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, non è un tasto)",
    "report.changed": "ora {value} (cambiato su questa pagina)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Non c'è un numero (il tasto va scritto con il suo codice di Windows, come 0x72 per " +
        "F3), quindi qui vale 0.",
    "report.key-name": "«{text}» è il nome di un tasto, ma al plug-in serve il suo codice: per {name} scrivi " +
        "{code}. Finché non lo cambi, qui vale 0.",
    "report.key-out-of-range": "{number} è troppo grande per un codice tasto, quindi qui vale 0.",
    "report.octal-value": "Con uno 0 all'inizio il plug-in legge il numero in base 8: {number} diventa {value}. " +
        "Togli lo 0, oppure scrivi il codice con 0x, come in 0x72.",
    "report.octal-stops": "Con uno 0 all'inizio il plug-in legge il resto in base 8, dove la cifra «{digit}» non " +
        "esiste: il numero finisce prima, quindi qui vale 0.",
    "report.ignored-text": "Viene letto solo «{number}»; quello che segue, «{rest}», viene ignorato.",
    "report.no-such-key": "Il codice tasto {value} non corrisponde a nessun tasto di tastiera o mouse in Windows, " +
        "quindi tenere premuto un tasto qualsiasi non mostra nulla.",
    "report.hex-meant": "{number} è {name}; 0x{number} è {hexName}. Per {hexName} scrivi {code}.",
    "report.hex-meant-no-key": "{number} non è un tasto; 0x{number} è {hexName}. Per {hexName} scrivi {code}.",
    "report.number-no-digits": "Nessun numero, quindi qui vale 0. Scrivi un numero con il punto, come 0.05.",
    "report.number-out-of-range": "«{number}» è troppo grande o troppo vicino a 0 per il plug-in, quindi qui vale 0.",
    "report.decimal-comma": "C'è una virgola: il plug-in legge solo «{number}». Scrivi il numero con il punto: " +
        "{fixed}.",
    "report.no-size": "Una dimensione di 0 o meno: non compare nulla.",
    "report.off-screen": "Non è tra 0 e 1: il centro della batteria finisce fuori dallo schermo.",
    "report.unreadable-as-saved": "Il plug-in non riesce a leggere il file così com'è salvato (vedi sopra), " +
        "quindi qui vale 0.",
    "report.unreadable-empty": "Il file è vuoto, quindi qui vale 0.",
    "report.unreadable-not-settings": "Questo non è un file delle impostazioni (vedi sopra), quindi qui vale 0.",
    "report.unreadable-broken": "Il file ha un errore prima della fine della sua parte `<SETTINGS>` (vedi sopra), " +
        "quindi qui vale 0.",
    "report.no-settings": "Il file non ha `<SETTINGS>` all'inizio, quindi tutti i valori valgono 0.",
    "report.no-element": "Dentro `<SETTINGS>` non c'è `<{name}>`, quindi qui vale 0.",
    "report.no-element-other-case": "Nel file c'è scritto `<{written}>`, ma il plug-in cerca `<{name}>` scritto " +
        "esattamente così, in maiuscolo, quindi qui vale 0.",
    "report.empty": "Qui non c'è scritto niente, quindi vale 0.",
    "report.blank": "Qui ci sono solo spazi, quindi vale 0.",
    "report.comment-first": "Prima del numero c'è un commento, e il plug-in legge solo ciò che viene per primo, " +
        "quindi qui vale 0. Metti il numero per primo.",
    "report.element-first": "Prima del numero c'è un tag, e il plug-in legge solo ciò che viene per primo, quindi " +
        "qui vale 0. Metti il numero per primo.",
    "report.file-missing": "Nella cartella del gioco non c'è {file}, quindi tutti i valori valgono 0.",
    "report.file-web-page": "Questa è una pagina web, non un file delle impostazioni: il browser ha salvato la " +
        "pagina invece del file. Tutti i valori valgono 0. Scarica di nuovo {file}, oppure salvane uno da questa " +
        "pagina.",
    "report.file-utf-16": "Il file è salvato in UTF-16 (il Blocco note lo chiama «UTF-16 LE», o «Unicode» nelle versioni " +
        "meno recenti di Windows 10), che il plug-in non sa leggere, quindi tutti i valori valgono 0. Nel Blocco " +
        "note scegli «Salva con nome» e imposta «Codifica» su UTF-8.",
    "report.file-empty": "Il file è vuoto, quindi tutti i valori valgono 0. Salvane uno nuovo da questa pagina.",
    "report.file-not-settings": "Questo non è un file delle impostazioni: non contiene impostazioni, quindi tutti " +
        "i valori valgono 0. Scegli {file}, oppure salvane uno nuovo da questa pagina.",
    "report.file-broken-after": "Il file ha un errore alla riga {line}, dopo la sua parte `<SETTINGS>`: quella " +
        "parte viene letta, il resto no.",
    "report.file-broken-before": "Il file ha un errore alla riga {line}, prima della fine della sua parte " +
        "`<SETTINGS>`, quindi il plug-in non ne legge nulla e tutti i valori valgono 0. Controlla che ogni " +
        "`<NAME>` abbia il suo `</NAME>`, oppure salva un file nuovo da questa pagina.",
    "report.second-same-line": "Il file ha una seconda parte `<SETTINGS>`, che il plug-in ignora: viene letta " +
        "solo la prima. Tienine una sola.",
    "report.second-on-line": "Viene letta solo la prima parte `<SETTINGS>`, quella alla riga {first}; quella alla " +
        "riga {next} viene ignorata. Tienine una sola.",
    "report.size-screen-widths": "«{number}» rende la batteria {number} volte più larga dello schermo: una " +
        "dimensione è una parte della larghezza dello schermo, quindi 0.05 è il 5 %. Per il {number} %, scrivi " +
        "{fraction}.",
    "report.percent-written": "Il plug-in legge solo «{number}» e ignora il «%»: qui un valore è una parte di 1, non " +
        "una percentuale. Per il {number} %, scrivi {fraction}.",
    "report.pixels-written": "Il plug-in legge solo «{number}» e ignora il «px»: qui un valore è una parte dello " +
        "schermo, non un numero di pixel. Per {number} pixel su uno schermo 1920×1080, scrivi {fraction}.",
    "report.unreadable-utf-16": "Qui il file contiene «{text}», ma è salvato in UTF-16 (vedi sopra) e il plug-in non " +
        "riesce a leggerlo, quindi qui vale 0.",
    "report.second-holds": "La seconda parte `<SETTINGS>`, alla riga {line}, contiene qui «{text}», che il plug-in " +
        "ignora.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} contiene «{text}»: per {name} scrivi {code}.",
    "problem.key": "{setting} contiene «{text}», letto come codice tasto {value}, che non è un tasto: scrivi un " +
        "codice tasto come 0x72 (F3).",
    "problem.keyMissing": "{setting} non contiene un codice tasto, quindi vale 0: scrivine uno, come 0x72 (F3).",
    "problem.sizeComma": "{setting} contiene «{text}», che vale 0 per colpa della virgola: scrivi {fixed}.",
    "problem.size": "{setting} contiene «{text}», che vale 0 o meno: scrivi una dimensione come {example}.",
    "problem.sizeMissing": "{setting} non contiene una dimensione, quindi vale 0: scrivine una, come {example}.",
    "problem.position": "{setting} contiene «{text}», che non è tra 0 e 1, quindi il centro della batteria " +
        "finisce fuori dallo schermo: scrivi un valore da 0 a 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Dove compare e come svanisce",
    "preview.screen": "Schermo",
    "preview.custom": "altra misura…",
    "preview.customWidth": "larghezza dello schermo in pixel",
    "preview.customHeight": "altezza dello schermo in pixel",
    "preview.customError": "Larghezza e altezza vanno da 16 a 16384 pixel.",
    "preview.background": "Sfondo",
    "preview.scene": "una scena di strada",
    "preview.screenshot": "il mio screenshot",
    "preview.chooseScreenshot": "scegli uno screenshot…",
    "preview.screenshotInput": "uno screenshot del gioco",
    "preview.notAnImage": "{name} non è un'immagine che il browser sa leggere, quindi lo sfondo resta com'era. " +
        "Scegli uno screenshot (PNG o JPEG).",
    "preview.charge": "Carica",
    "preview.noReading": "nessun dato (PC fisso)",
    "preview.ownBattery": "usa la batteria di questo computer",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (questo computer)",
    "preview.chargeNone": "nessun dato",
    "preview.chargeNote": "Il gioco legge la carica ogni 10 secondi; qui una modifica si vede subito. Allo {zero} il " +
        "plug-in tiene l'immagine che mostrava prima, e senza dati sulla carica, come su un PC fisso, mostra una " +
        "batteria piena.",
    "preview.boxLabel": "la batteria: le frecce la spostano di un pixel, Maiusc+frecce di dieci, Ctrl+frecce la " +
        "ridimensionano",
    "preview.boxTitle": "Trascinala per spostarla; trascina l'angolo per ridimensionarla; oppure usa le frecce",
    "preview.boxHint": "tieni premuto {key} per vederla",
    "preview.boxHintNoKey": "tieni premuto il tasto della batteria per vederla",
    "preview.boxNote": "Il riquadro tratteggiato mostra dove sarà la batteria. Trascinalo per spostarlo e " +
        "trascina il suo angolo per ridimensionarlo, oppure raggiungilo con Tab e usa le frecce (Maiusc+frecce: " +
        "dieci pixel; Ctrl+frecce: ridimensiona). «adatta a ogni schermo» lo riporta dentro lo schermo.",
    "preview.fit": "adatta a ogni schermo",
    "preview.fitTitle": "La sposta in orizzontale e in verticale solo quanto serve",
    "preview.tooLarge": "La batteria è troppo grande per stare su tutti gli schermi: prima rimpiccioliscila.",
    "preview.stepped": "{setting} ora è {value}",
    "warning.noSize": "Con una dimensione di 0 o meno non compare nulla.",
    "warning.comma": "{name} vale 0 per colpa della virgola: scrivilo con il punto.",
    "warning.offHere": "A {size} la batteria finisce in parte o del tutto fuori dallo schermo.",
    "warning.offCommon": "A {sizes} la batteria finisce in parte fuori dallo schermo.",
    "warning.small": {
        one: "A 1920×1080 la batteria misura meno di {count} pixel per lato ({size}): si vede a fatica.",
        many: "A 1920×1080 la batteria misura meno di {count} di pixel per lato ({size}): si vede a fatica.",
        other: "A 1920×1080 la batteria misura meno di {count} pixel per lato ({size}): si vede a fatica.",
    },

    "numbers.width": "Larghezza (frazione della larghezza dello schermo)",
    "numbers.height": "Altezza (stessa unità della larghezza)",
    "numbers.across": "Orizzontale (0 a sinistra, 1 a destra)",
    "numbers.down": "Verticale (0 in alto, 1 in basso)",
    "numbers.keepShape": "mantieni la forma 5:9 della batteria",
    "numbers.note": "Puoi scrivere la virgola o il punto; nel file va sempre il punto (0.05), perché è quello che " +
        "legge il plug-in.",
    "numbers.commaTaken": "{typed} è stato letto come {number}: nel file va il punto, perché è quello che legge " +
        "il plug-in.",

    "try.hold": "tieni premuto per vederla",
    "try.orHold": "oppure tieni premuto qui",
    "try.theKey": "il tasto della batteria",
    "try.note": "Finché tieni premuto il tasto, la batteria si vede. Quando lo lasci resta per circa due secondi, " +
        "poi svanisce e sparisce del tutto 3 secondi dopo che l'hai lasciato. È il ciclo stesso del plug-in, con " +
        "l'orologio di questa pagina.",
    "phase.full": "si vede",
    "phase.letGo": "rilasciato: resta, poi svanisce entro 3 s",
    "phase.hidden": "nascosta",
    "phase.solid": "del tutto visibile",
    "phase.solidFading": "ancora del tutto visibile: la dissolvenza è iniziata",
    "phase.visible": "visibile al {percent}",

    // 3. The show key
    "key.heading": "3. Il tasto della batteria",
    "key.now": "Ora:",
    "key.noKey": "nessun tasto",
    "key.current": "{name} ({code})",
    "key.capture": "premi il tasto che vuoi…",
    "key.capturing": "ora premilo… (Esc annulla)",
    "key.orChoose": "oppure scegli",
    "key.option": "{name} ({code})",
    "key.captured": "{name} ha il codice tasto di Windows {code}.",
    "key.capturedByPosition": "{name} ha il codice tasto di Windows {code}, ricavato dalla posizione del tasto come su una " +
        "tastiera americana: il browser non ha dato un codice suo per questo tasto (come succede quando è attivo " +
        "un editor del metodo di input, IME). Con un altro layout Windows può vederlo come un altro tasto; se la " +
        "batteria non appare nel gioco, scegli il tasto dall'elenco.",
    "key.leftButtonAsk": "Era il tasto sinistro del mouse. Vuoi che sia il tasto della batteria?",
    "key.useLeftButton": "usa il tasto sinistro del mouse",
    "key.cancelled": "Annullato: il tasto della batteria resta {name}.",
    "key.cancelledNoKey": "Annullato: il tasto della batteria resta com'era.",
    "key.unknown": "Il browser chiama quel tasto «{key}», e qui non ha un codice tasto di Windows: sceglilo " +
        "dall'elenco.",
    "key.use.move": "A piedi in GTA V, {name} serve a muoversi: se lo tieni premuto per vedere la batteria, il " +
        "personaggio si muove.",
    "key.use.jump": "A piedi in GTA V, {name} serve a saltare: se lo tieni premuto per vedere la batteria, il " +
        "personaggio salta.",
    "key.use.sprint": "A piedi in GTA V, {name} serve a scattare: se lo tieni premuto per vedere la batteria, " +
        "il personaggio scatta.",
    "key.use.sprintEither": "La batteria compare sia con il Maiusc sinistro sia con quello destro. A piedi in " +
        "GTA V, il Maiusc sinistro serve a scattare: se lo tieni premuto per vedere la batteria, il personaggio " +
        "scatta.",
    "key.use.stealth": "A piedi in GTA V, {name} attiva la modalità furtiva (il personaggio si abbassa): se lo " +
        "tieni premuto per vedere la batteria, succede anche questo.",
    "key.use.stealthEither": "La batteria compare sia con il Ctrl sinistro sia con quello destro. A piedi in " +
        "GTA V, il Ctrl sinistro attiva la modalità furtiva: se lo tieni premuto per vedere la batteria, succede " +
        "anche questo.",
    "key.use.characterWheel": "In GTA V, tenere premuto {name} apre la ruota dei personaggi: se lo tieni " +
        "premuto per vedere la batteria, si apre anche la ruota.",
    "key.use.characterWheelEither": "La batteria compare sia con Alt sia con Alt Gr. In GTA V, tenere premuto " +
        "Alt apre la ruota dei personaggi: se lo tieni premuto per vedere la batteria, si apre anche la ruota.",
    "key.use.context": "A piedi in GTA V, {name} serve a parlare con le persone, raccogliere oggetti e fare ciò " +
        "che il gioco propone sullo schermo: se lo tieni premuto per vedere la batteria, può succedere anche " +
        "questo.",
    "key.use.vehicle": "In GTA V, {name} serve a salire su un veicolo e a scendere: se lo tieni premuto vicino " +
        "a un'auto per vedere la batteria, sali a bordo.",
    "key.use.cover": "A piedi in GTA V, {name} serve a mettersi al riparo (nel corpo a corpo è l'attacco " +
        "pesante): se lo tieni premuto per vedere la batteria, succede anche questo.",
    "key.use.reload": "A piedi in GTA V, {name} ricarica l'arma (nel corpo a corpo è l'attacco leggero): se lo " +
        "tieni premuto per vedere la batteria, succede anche questo.",
    "key.use.weaponWheel": "In GTA V, tenere premuto {name} apre la ruota delle armi e rallenta il gioco: se lo " +
        "tieni premuto per vedere la batteria, succede anche questo.",
    "key.use.attack": "A piedi in GTA V, questo tasto ({name}) serve a sparare o a colpire: se lo tieni premuto " +
        "per vedere la batteria, succede anche questo.",
    "key.use.aim": "A piedi in GTA V, questo tasto ({name}) serve a prendere la mira: se lo tieni premuto per " +
        "vedere la batteria, il personaggio prende la mira.",
    "key.use.phone": "In GTA V, {name} tira fuori il telefono: se lo premi per vedere la batteria, esce anche " +
        "il telefono.",
    "key.use.pause": "In GTA V, {name} apre il menu di pausa e mette in pausa il gioco: ogni volta che guardi " +
        "la batteria, il gioco si ferma. Scegli un altro tasto.",
    "key.use.lookBehind": "A piedi in GTA V, tenere premuto {name} fa guardare indietro: se lo tieni premuto " +
        "per vedere la batteria, si gira anche la visuale.",
    "key.use.camera": "In GTA V, {name} cambia la visuale: se lo premi per vedere la batteria, cambia anche la " +
        "visuale.",
    "key.use.grenade": "A piedi in GTA V, {name} lancia la granata o l'arma da lancio che hai con te: se lo " +
        "tieni premuto per vedere la batteria, potresti lanciarne una.",
    "key.use.character": "In modalità storia, {name} passa a un altro personaggio (F5 Michael, F6 Franklin, F7 " +
        "Trevor): se lo premi per vedere la batteria, cambi anche personaggio.",
    "key.use.startMenu": "Windows intercetta {name} prima del gioco: apre il menu Start e ti fa uscire dal " +
        "gioco. Scegli un altro tasto.",
    "key.use.screenshot": "Windows intercetta {name} prima del gioco, per fare uno screenshot: il gioco " +
        "potrebbe non vederlo mai premuto, e la batteria non comparire. Scegli un altro tasto.",
    "key.browserNote": "Un browser non vede tutti i tasti: il tasto Windows, Stamp, il tasto Fn e i tasti che il " +
        "browser o Windows tengono per sé (come F11 o Alt+Tab) non arrivano mai alla pagina, e alcuni browser non " +
        "distinguono tra Maiusc, Ctrl e Alt di sinistra e di destra. Quei tasti sceglili dall'elenco.",

    // 4. Save
    "save.heading": "4. Salva",
    "save.download": "scarica {file}",
    "save.into": "salva {file} in {folder}",
    "save.revert": "torna al mio file",
    "save.reset": "torna alle impostazioni di esempio",
    "save.where": "Metti il file nella cartella del gioco, accanto a `GTA5.exe` o `GTA5_Enhanced.exe`, se avvii " +
        "il gioco nel modo normale (Steam, Epic, Rockstar Launcher). Dopo averlo cambiato, riavvia il gioco.",
    "save.textLabel": "Il file che viene salvato (sempre in inglese, così chi ti aiuta su qualsiasi forum può " +
        "leggerlo):",
    "save.downloaded": "Scaricato {file}: mettilo nella cartella del gioco, accanto a `GTA5.exe` o " +
        "`GTA5_Enhanced.exe`. Se il browser l'ha chiamato «Tallowmark (1).xml» o simile, perché nei download ce " +
        "n'era già uno più vecchio, rinominalo in {file}: il plug-in legge solo quel nome.",
    "save.failed": "La pagina non è riuscita a scrivere in {folder} ({error}); forse Windows riserva quella " +
        "cartella agli amministratori, come fa con Program Files («Programmi» in Esplora file). Al suo posto ha " +
        "scaricato {file}: copialo in {folder}, accanto al gioco.",
    "save.nothingShows": "Attenzione: con queste impostazioni, nel gioco non compare nulla. {problems}",
    "save.ownValues": "Il tuo file è salvato in UTF-16, che il plug-in non sa leggere, quindi i suoi valori sono " +
        "stati salvati in UTF-8 (li vedi sopra).",
    "save.sampleValues": "Il tuo file non contiene nulla che il plug-in sappia leggere, quindi al posto degli zeri " +
        "sono state salvate le impostazioni di esempio (le vedi sopra): se vuoi, cambiale su questa pagina e salva " +
        "di nuovo.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} nella cartella {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Scegli la cartella del gioco, quella che contiene {games}.",
    "folder.gameFolderDefaults": "Dove lo installano i negozi di solito:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "Per {edition}, {folders}",

    "finding.not-game-folder.zip": "«{folder}» è la cartella estratta dallo zip di Tallowmark ({plugin} accanto " +
        "a Tallowmark-setup.html), non la cartella del gioco.",
    "finding.not-game-folder.zip.copy": "Copia {plugin}, la cartella battery_textures e {settings} da «{folder}».",
    "finding.not-game-folder.zip.paste": "Incollali nella cartella del gioco, quella che contiene {games}, non " +
        "in una cartella a parte.",
    "finding.not-game-folder.zip.check": "Poi controlla qui quella cartella.",
    "finding.not-game-folder.documents": "«{folder}» è la cartella delle impostazioni del gioco in Documenti (sul disco Documents), " +
        "quella con settings.xml e Profiles, non la cartella del gioco, dove è installato il gioco vero e proprio.",
    "finding.not-game-folder.parent": "Il gioco è in una cartella più interna, {path}: scegli proprio quella.",
    "finding.not-game-folder.none": "In «{folder}» non c'è {executables}.",
    "finding.script-hook-missing": "Manca ScriptHookV.dll. Tallowmark funziona dentro Script Hook V: installalo " +
        "nella cartella del gioco (ScriptHookV.dll e {loader} dalla cartella bin del suo zip, non la cartella bin " +
        "stessa), nella versione giusta per il tuo gioco.",
    "finding.script-hook-missing.below": "ScriptHookV.dll non è nella cartella del gioco. Si trova in {path}, una " +
        "sottocartella: spostalo nella cartella del gioco. Lo zip di Script Hook V lo tiene nella sua cartella " +
        "bin, ma deve stare direttamente nella cartella del gioco, insieme a {loader}.",
    "finding.hook-outdated": "Script Hook V non conosce questa versione del gioco: a ogni aggiornamento del gioco " +
        "serve una nuova versione di Script Hook V, e finché non la installi non parte nessun plug-in .asi. " +
        "Installa quella adatta alla tua versione del gioco (il suo ScriptHookV.dll nella cartella del gioco).",
    "finding.hook-outdated.versions": "Script Hook V non conosce questa versione del gioco (Script Hook V è la " +
        "{hookVersion}, {exe} la {gameVersion}): a ogni aggiornamento del gioco serve una nuova versione di " +
        "Script Hook V, e finché non la installi non parte nessun plug-in .asi. Installa quella adatta alla tua " +
        "versione del gioco (il suo ScriptHookV.dll nella cartella del gioco).",
    "finding.hook-outdated.legacy-only": "Script Hook V non conosce questa versione del gioco (è la " +
        "{hookVersion}, che conosce solo GTA V Legacy; questa cartella contiene {edition}, {exe} {gameVersion}): " +
        "a ogni aggiornamento del gioco serve una nuova versione di Script Hook V, e finché non la installi non " +
        "parte nessun plug-in .asi. Installa quella adatta alla tua versione del gioco (il suo ScriptHookV.dll " +
        "nella cartella del gioco).",
    "finding.hook-fatal": "Script Hook V si è fermato con «{fatal}». Installa la sua ultima versione; se non " +
        "basta, togli gli altri plug-in uno alla volta.",
    "finding.hook-fatal.texture": "Script Hook V ha chiuso il gioco sull'immagine {name} di Tallowmark: " +
        "«{fatal}». Il gioco non è riuscito a caricare quell'immagine: copia di nuovo la cartella " +
        "battery_textures dallo zip, con tutte e undici le immagini.",
    "finding.hook-fatal.texture.old": "Questo {plugin} è la versione {installed}, che passa ogni immagine a " +
        "Script Hook V senza controllarla: copia dallo zip anche {plugin}. Quello lì, la versione {page}, " +
        "lascia fuori un'immagine che il gioco non può caricare, e il gioco parte.",
    "finding.asi-loader-missing": "Manca {loader}, il loader ASI che viene con Script Hook V per {edition}: senza " +
        "un loader non parte nessun plug-in .asi. Copialo dallo zip di Script Hook V.",
    "finding.asi-loader-missing.below": "{loader}, il loader ASI che viene con Script Hook V, non è nella " +
        "cartella del gioco. Si trova in {path}, una sottocartella: spostalo nella cartella del gioco.",
    "finding.asi-loader-missing.other": "Il file {others} che c'è qui è il loader dell'altra edizione: {edition} " +
        "ha bisogno di {loader}.",
    "finding.asi-loader-missing.another": "(Va bene anche un altro loader ASI con un altro nome.)",
    "finding.loader-found-none": "Il log del loader mostra che ha iniziato a caricare i plug-in .asi e non ne ha " +
        "trovato nessuno, anche se la cartella del gioco contiene {asiFiles}. La causa nota è un percorso della " +
        "cartella con lettere che non rientrano nella tabella codici usata da Windows per i programmi non Unicode " +
        "(per esempio lettere cirilliche su un Windows in inglese): il loader non riesce a gestire un percorso così. " +
        "Sposta il gioco in una cartella il cui percorso ha solo lettere latine semplici (per esempio C:\\Games\\), " +
        "oppure imposta quella lingua come «Lingua per programmi non Unicode» (Pannello di controllo, «Area " +
        "geografica», scheda «Opzioni di amministrazione», «Cambia impostazioni locali del sistema»), poi riavvia " +
        "il gioco.",
    "finding.plugin-missing": "{plugin} non è nella cartella del gioco e nemmeno in una sua sottocartella: " +
        "copialo dallo zip accanto a {exe}.",
    "finding.plugin-elsewhere": "{plugin} è in {folder}, una sottocartella della cartella del gioco. Spostalo " +
        "nella cartella del gioco, accanto a {exe}, con battery_textures vicino.",
    "finding.plugin-elsewhere.mods": "{plugin} è in {folder}, una sottocartella della cartella del gioco. La " +
        "cartella mods di OpenIV contiene file del gioco sostituiti, mai plug-in: da lì nessuno carica un .asi. " +
        "Spostalo nella cartella del gioco, accanto a {exe}, con battery_textures vicino.",
    "finding.plugin-elsewhere.loader-folder": "{plugin} è in {folder}, una sottocartella della cartella del " +
        "gioco. Il loader di Script Hook V cerca i file .asi solo nella cartella del gioco (altri loader possono " +
        "cercarli anche in quella sottocartella). Spostalo nella cartella del gioco, accanto a {exe}, con " +
        "battery_textures vicino.",
    "finding.loader-failed": "Il log del loader dice che {plugin} non si è caricato. Gli servono solo " +
        "ScriptHookV.dll e le DLL di Windows, quindi di solito la causa è uno ScriptHookV.dll che manca o che " +
        "l'antivirus ha bloccato: controlla la sua quarantena.",
    "finding.plugin-crashed": "Il log di Script Hook V mostra un'eccezione durante l'esecuzione di {plugin}: il suo " +
        "script si è fermato. Copia di nuovo {plugin} dallo zip e riavvia il gioco; se succede ancora, copia il " +
        "report di questa pagina (il pulsante qui sotto) nella tua richiesta di aiuto.",
    "finding.plugin-copies": {
        one: "La cartella del gioco contiene anche {copies}, una seconda copia di Tallowmark accanto a {plugin}. " +
            "Il loader carica ogni .asi che c'è lì, quindi ogni copia disegna la batteria, e una copia più " +
            "vecchia chiude ancora il gioco su un'immagine che non riesce a caricare. Elimina {copies} e tieni " +
            "{plugin}.",
        many: "La cartella del gioco contiene anche {copies}, altre copie di Tallowmark accanto a {plugin}. Il " +
            "loader carica ogni .asi che c'è lì, quindi ogni copia disegna la batteria, e una copia più vecchia " +
            "chiude ancora il gioco su un'immagine che non riesce a caricare. Elimina {copies} e tieni {plugin}.",
        other: "La cartella del gioco contiene anche {copies}, altre copie di Tallowmark accanto a {plugin}. Il " +
            "loader carica ogni .asi che c'è lì, quindi ogni copia disegna la batteria, e una copia più vecchia " +
            "chiude ancora il gioco su un'immagine che non riesce a caricare. Elimina {copies} e tieni {plugin}.",
    },
    "finding.plugin-copies.loaded": {
        one: "Il log del loader mostra che anche {loaded} è stato caricato, come {plugin}.",
        many: "Il log del loader mostra che anche {loaded} sono stati caricati, come {plugin}.",
        other: "Il log del loader mostra che anche {loaded} sono stati caricati, come {plugin}.",
    },
    "finding.plugin-not-ours": "Questo {plugin} non riporta il nome e la versione di Tallowmark (Esplora file li mostra in " +
        "«Proprietà», scheda «Dettagli»): non è il file dello zip di Tallowmark, oppure è danneggiato. Copia di " +
        "nuovo {plugin} dallo zip.",
    "finding.textures-missing.nested": "Le immagini sono in {found}, dentro una cartella battery_textures di " +
        "troppo: spostale su, in {dir}, accanto a {plugin}.",
    "finding.textures-missing.loose": "Le immagini della batteria sono sparse accanto a {plugin}: devono stare " +
        "lì, in una cartella chiamata battery_textures. Copia la cartella battery_textures dallo zip accanto a " +
        "{plugin}.",
    "finding.textures-missing.elsewhere": "La cartella battery_textures non è accanto a {plugin}. Si trova in " +
        "{found}, una sottocartella della cartella del gioco: spostala nella cartella del gioco.",
    "finding.textures-missing.plugin-below": "La cartella battery_textures non è accanto a {plugin}, che cerca " +
        "{dir}: la cartella è nella cartella del gioco, dove deve stare. Sposta {plugin} nella cartella del " +
        "gioco, accanto a battery_textures.",
    "finding.textures-missing.empty": "{dir} non contiene nessuna delle undici immagini della batteria: copia di " +
        "nuovo la cartella battery_textures dallo zip.",
    "finding.textures-missing.missing": "In {folder} non c'è una cartella battery_textures accanto a {plugin}: " +
        "copiala lì dallo zip, con le sue undici immagini.",
    "finding.textures-missing.missing-below": "Non c'è nemmeno una cartella battery_textures accanto a {plugin} " +
        "in {folder}: quando sposti {plugin} nella cartella del gioco, copia lì accanto anche battery_textures " +
        "dallo zip.",
    "finding.texture-missing": "In battery_textures manca {name}: copialo dallo zip.",
    "finding.texture-unreadable": "{name} non è un'immagine che il gioco può caricare (non è un PNG, è " +
        "incompleto o danneggiato, oppure è più grande di quanto il gioco accetti): copialo di nuovo dallo zip.",
    "finding.texture-charges": "da {from} a {to}",
    "finding.texture-charges.no-reading": "da {from} a {to}, o senza dati sulla carica (PC fisso)",
    "finding.texture-effect.new": "Il gioco parte comunque: il plug-in lascia fuori l'immagine, e con una " +
        "carica {charges} non compare nessuna batteria.",
    "finding.texture-effect.new.all": "Il gioco parte comunque: il plug-in lascia fuori le immagini, e non " +
        "compare nessuna batteria, qualunque sia la carica.",
    "finding.texture-effect.old": "Questo {plugin} è la versione {installed}, che con un'immagine così chiude " +
        "il gioco all'avvio. Quello dello zip, la versione {page}, non lo fa: con questo il gioco parte, e con " +
        "una carica {charges} non compare nessuna batteria.",
    "finding.texture-effect.old.all": "Questo {plugin} è la versione {installed}, che chiude il gioco " +
        "all'avvio quando mancano le sue immagini. Quello dello zip, la versione {page}, non lo fa: con questo il " +
        "gioco parte, ma non compare nessuna batteria finché le immagini non sono al loro posto.",
    "finding.texture-effect.unknown": "Un {plugin} precedente alla versione {since} con un'immagine così " +
        "chiude il gioco all'avvio; dalla {since} in poi il gioco parte, e con una carica {charges} non " +
        "compare nessuna batteria.",
    "finding.texture-effect.unknown.all": "Un {plugin} precedente alla versione {since} chiude il gioco " +
        "all'avvio quando mancano le sue immagini; dalla {since} in poi il gioco parte, ma non compare nessuna " +
        "batteria finché le immagini non sono al loro posto.",
    "finding.settings-missing": "Nella cartella del gioco non c'è {settings}, quindi il codice del tasto e le " +
        "dimensioni valgono 0 e non compare nulla.",
    "finding.settings-missing.none": "Copialo dallo zip accanto a {exe}, oppure salvane uno da questa pagina.",
    "finding.settings-missing.txt": "C'è un {path}: Windows nasconde il .txt, quindi in Esplora file il nome " +
        "sembra giusto. Rinominalo in {settings} (oppure salvane uno da questa pagina).",
    "finding.settings-missing.double-xml": "C'è un {path}: Windows nasconde l'ultimo .xml, quindi in Esplora file " +
        "il nome sembra giusto. Rinominalo in {settings}.",
    "finding.settings-missing.copy": "C'è un {path}, un secondo download che il browser ha rinominato: rinominalo " +
        "in {settings} (prima elimina o rinomina quello vecchio, se c'è).",
    "finding.settings-missing.below": "Quello in {path} lì non viene letto: spostalo nella cartella del gioco.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Con questo {settings} non comparirebbe nulla. {problems} La sezione 1 qui sotto " +
        "dice cosa legge il plug-in da questo file.",
    "finding.plugin-version.newer": "Il {plugin} installato è la versione {installed}, questa pagina la {page}: " +
        "il plug-in installato è più recente. Usa la pagina dello stesso zip del plug-in.",
    "finding.plugin-version.older": "Il {plugin} installato è la versione {installed}, questa pagina la {page}: " +
        "questa pagina è più recente. Usa la pagina dello stesso zip del plug-in.",
    "finding.logs-other-edition": {
        one: "{logs} è stato scritto da {logEdition}, e questa cartella contiene {edition} ({exe}): è stato " +
            "copiato qui dalla cartella del gioco dell'altra edizione, quindi quello che dice di Tallowmark non " +
            "riguarda questo gioco. Avvia {exe} una volta in modalità storia, poi controlla di nuovo.",
        many: "{logs} sono stati scritti da {logEdition}, e questa cartella contiene {edition} ({exe}): sono " +
            "stati copiati qui dalla cartella del gioco dell'altra edizione, quindi quello che dicono di " +
            "Tallowmark non riguarda questo gioco. Avvia {exe} una volta in modalità storia, poi controlla di " +
            "nuovo.",
        other: "{logs} sono stati scritti da {logEdition}, e questa cartella contiene {edition} ({exe}): sono " +
            "stati copiati qui dalla cartella del gioco dell'altra edizione, quindi quello che dicono di " +
            "Tallowmark non riguarda questo gioco. Avvia {exe} una volta in modalità storia, poi controlla di " +
            "nuovo.",
    },
    "finding.logs-older-than-game": "Il log di Script Hook V è stato scritto dalla versione {logGame} del gioco, " +
        "e ora {exe} è la {gameVersion}: il gioco è stato aggiornato dopo l'ultimo avvio, quindi quello che i log " +
        "dicono di Tallowmark è di prima dell'aggiornamento. Avvia il gioco una volta in modalità storia, poi " +
        "controlla di nuovo.",
    "finding.hook-no-plugin": "Il log di Script Hook V non ha nessuna riga su {plugin}: da quando l'hai " +
        "installato il gioco non è stato avviato, oppure il loader non l'ha caricato.",
    "finding.hook-registered-only": "Script Hook V ha registrato lo script di Tallowmark, ma il suo log non ne " +
        "mostra l'avvio: forse il gioco si è chiuso prima. Avvia il gioco e carica la modalità storia (in GTA " +
        "Online Script Hook V resta disattivato).",
    "finding.logs-older-than-plugin": "Entrambi i log sono più vecchi del {plugin} installato: avvia il gioco una " +
        "volta, poi controlla di nuovo.",
    "finding.game-found": "Questa cartella contiene {edition}: {exe}.",
    "finding.game-found.version": "Questa cartella contiene {edition}: {exe} versione {gameVersion}.",
    "finding.game-found.hook": "Questa cartella contiene {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "Questa cartella contiene {edition}: {exe} versione {gameVersion}; Script " +
        "Hook V {hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll riporta la versione {hookFileVersion}, in una forma che la " +
        "pagina non confronta.",
    "finding.game-version-unknown": "Questo {exe} non riporta una versione, quindi la pagina non può sapere quale " +
        "versione del gioco sia e non ne confronta nessuna.",
    "finding.plugin-in-loader-folder": "{plugin} è in {folder}, e non c'è nessun asiloader.log: il loader di " +
        "Script Hook V ne scriverebbe uno e cerca solo nella cartella del gioco, ma un altro loader ASI (come " +
        "Ultimate ASI Loader, che non scrive log) potrebbe caricarlo da lì. Se la batteria non compare mai, " +
        "sposta {plugin} e battery_textures nella cartella del gioco.",
    "finding.no-logs-yet": "Non ci sono ancora log del loader o di Script Hook V, quindi la pagina non può sapere " +
        "se hanno caricato Tallowmark: avvia il gioco una volta in modalità storia, poi controlla di nuovo.",
    "finding.loader-loaded": "Il log del loader mostra che {plugin} è stato caricato.",
    "finding.hook-running": "Il log di Script Hook V mostra che lo script di Tallowmark è partito.",
    "finding.textures-created": "Il log di Script Hook V mostra che tutte e undici le immagini di Tallowmark sono state " +
        "create.",
    "finding.textures-created.partial": "Il log di Script Hook V mostra che sono state create {count} delle undici immagini di " +
        "Tallowmark, ma non {missing}.",
    "finding.textures-created.sets": "Il log di Script Hook V mostra che le immagini di Tallowmark sono state create {count} " +
        "volte, una per ogni caricamento del plug-in (più di una copia di {plugin}, o il plug-in caricato di " +
        "nuovo): {sets}.",
    "finding.textures-created.set": "tutte e undici in {folder}",
    "finding.textures-created.set.partial": "{count} su undici in {folder}, senza {missing}",
    "finding.all-good": "Qui non c'è nessun problema: nel gioco tieni premuto {key}.",
    "finding.all-good.no-key": "Qui non c'è nessun problema: nel gioco tieni premuto il tasto della batteria.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Lettura della cartella… (una cartella del gioco contiene migliaia di file: il " +
        "browser prima li elenca tutti, e può volerci qualche secondo)",
    "folder.status.checking": "Lettura di {folder}…",
    "folder.status.checked": "Cartella {folder} controllata:",
    "folder.status.checkedReplaced": "Cartella {folder} controllata (ora nella sezione 1 c'è il suo {settings}, " +
        "al posto delle modifiche che avevi fatto su questa pagina):",
    "folder.status.checkedSaved": "Cartella {folder} controllata di nuovo, dopo avervi salvato {settings}:",
    "folder.status.couldNotRead": "La pagina non è riuscita a leggere quella cartella: {error}.",
    "folder.status.noFiles": "Quella cartella non contiene file: scegli la cartella del gioco, quella con " +
        "{executables}.",
    "folder.status.noPicker": "Nessuna cartella aperta: la scelta è stata annullata, oppure il browser ha " +
        "rifiutato la cartella (Chromium ed Edge rifiutano le cartelle di sistema e tutto quello che contengono, " +
        "tra cui Program Files, cioè «Programmi», dove Steam, Epic e Rockstar installano il gioco di solito). Usa " +
        "invece «Scegli la cartella del gioco» (il primo pulsante); così, quando salvi, il file viene scaricato.",
    "folder.status.copied": "Report copiato: incollalo nella tua richiesta di aiuto. Non contiene il tuo nome " +
        "utente di Windows.",
    "folder.status.copyRefused": "Il browser non ha permesso alla pagina di copiare. Il report è qui sotto: " +
        "selezionalo e copialo.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Vedi il report.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} contiene già queste impostazioni.",
    "folder.save.saved": "Salvato {path}. Riavvia il gioco per usarlo.",
    "folder.save.savedWithBackup": "Salvato {path}. Il file che ha sostituito è in {backup}. Riavvia il gioco per " +
        "usarlo.",
    "folder.save.notAllowed": "il browser non ha avuto il permesso di scrivere nella cartella",

    // Keys as Italian keyboards and Italian Windows name them; the saved file and the report keep the English names
    "key.label.Left mouse button": "Tasto sinistro del mouse",
    "key.label.Right mouse button": "Tasto destro del mouse",
    "key.label.Break": "Interr",
    "key.label.Middle mouse button": "Tasto centrale del mouse",
    "key.label.Mouse button 4": "Tasto 4 del mouse",
    "key.label.Mouse button 5": "Tasto 5 del mouse",
    "key.label.Enter": "Invio",
    "key.label.Shift": "Maiusc",
    "key.label.Pause": "Pausa",
    "key.label.Caps Lock": "Bloc Maiusc",
    "key.label.Space": "Spazio",
    "key.label.Page Up": "Pag↑",
    "key.label.Page Down": "Pag↓",
    "key.label.End": "Fine",
    "key.label.Left arrow": "Freccia sinistra",
    "key.label.Up arrow": "Freccia su",
    "key.label.Right arrow": "Freccia destra",
    "key.label.Down arrow": "Freccia giù",
    "key.label.Print Screen": "Stamp",
    "key.label.Insert": "Ins",
    "key.label.Delete": "Canc",
    "key.label.Left Windows": "Windows sinistro",
    "key.label.Right Windows": "Windows destro",
    "key.label.Sleep": "Sospensione",
    "key.label.Numpad 0": "Tastierino 0",
    "key.label.Numpad 1": "Tastierino 1",
    "key.label.Numpad 2": "Tastierino 2",
    "key.label.Numpad 3": "Tastierino 3",
    "key.label.Numpad 4": "Tastierino 4",
    "key.label.Numpad 5": "Tastierino 5",
    "key.label.Numpad 6": "Tastierino 6",
    "key.label.Numpad 7": "Tastierino 7",
    "key.label.Numpad 8": "Tastierino 8",
    "key.label.Numpad 9": "Tastierino 9",
    "key.label.Numpad *": "Tastierino *",
    "key.label.Numpad +": "Tastierino +",
    "key.label.Numpad separator": "Separatore del tastierino",
    "key.label.Numpad -": "Tastierino -",
    "key.label.Numpad .": "Tastierino .",
    "key.label.Numpad /": "Tastierino /",
    "key.label.Num Lock": "Bloc Num",
    "key.label.Scroll Lock": "Bloc Scorr",
    "key.label.Left Shift": "Maiusc sinistro",
    "key.label.Right Shift": "Maiusc destro",
    "key.label.Left Ctrl": "Ctrl sinistro",
    "key.label.Right Ctrl": "Ctrl destro",
    "key.label.Left Alt": "Alt sinistro",
    "key.label.Right Alt": "Alt Gr",
    "key.label.Browser back": "Browser: indietro",
    "key.label.Browser forward": "Browser: avanti",
    "key.label.Browser refresh": "Browser: aggiorna",
    "key.label.Browser stop": "Browser: interrompi",
    "key.label.Browser search": "Browser: cerca",
    "key.label.Browser favourites": "Browser: preferiti",
    "key.label.Browser home": "Browser: home page",
    "key.label.Volume mute": "Disattiva audio",
    "key.label.Volume down": "Volume −",
    "key.label.Volume up": "Volume +",
    "key.label.Next track": "Traccia successiva",
    "key.label.Previous track": "Traccia precedente",
    "key.label.Stop media": "Stop (multimediale)",
    "key.label.Play/Pause media": "Riproduci/Pausa",
    "key.label.Start mail": "Posta",
    "key.label.Select media": "Seleziona multimediale",
    "key.label.Start application 1": "Applicazione 1",
    "key.label.Start application 2": "Applicazione 2",
    "key.label.< > (beside left Shift)": "< > (accanto al Maiusc sinistro)",
};
