// The page's words in French, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = dossier du jeu
//   show key           = touche d’affichage
//   settings file      = fichier de réglages (settings = réglages)
//   Script Hook V      = Script Hook V
//   ASI loader         = chargeur ASI (the loader = le chargeur)
//   story mode         = mode Histoire (as the French GTA V says it)
//   battery            = batterie (the image in the game; "elle")
//   charge             = charge, niveau de charge
//   plug-in            = plug-in (an .asi plug-in = un plug-in .asi)
//   fade               = s’estomper
//   hold (a key)       = maintenir ; let go = relâcher
//   key code           = code de touche (Windows key code = code de touche Windows)
//   reads as 0         = le plug-in lit 0 ; "lu comme 0" after a quoted value
//   log                = journal (logs = journaux)
//   zip                = zip (Tallowmark's zip = le zip de Tallowmark)
//   below the game folder = sous le dossier du jeu ; move it up = remontez-le
//   full stop, comma   = point, virgule
//   sample settings    = réglages d’exemple
//   report (help thread) = rapport (pour demander de l’aide)
//   no reading         = aucune mesure ; desktop PC = PC fixe
//   resize             = redimensionner
//   exception (in a log) = exception ; security software = antivirus
//   Nothing here stands in the way = Rien ici ne pose problème
//
// Windows in French Windows' own words (each from Microsoft's French pages
// or the French Windows program itself):
//   Explorer           = l’Explorateur de fichiers
//   File name extensions = Extensions de noms de fichiers: on Windows 11
//                        Afficher › Afficher, on Windows 10 the Affichage tab
//                        (support.microsoft.com/fr-fr/windows/extensions-de-noms-de-fichiers-courantes-dans-windows-da4a4430-8e76-89c5-59f7-1cdbbc75cb01)
//   Properties, Details = Propriétés, onglet Détails (Explorer's dialog)
//   C:\Program Files    = shown as « Programmes » (Program Files (x86):
//                        « Programmes (x86) ») in Explorer; a path keeps the
//                        name on disk. Documents is « Documents » on both.
//   Notepad            = le Bloc-notes: Enregistrer sous, Encodage, « UTF-16 LE »
//                        (Windows 10 1903 on, Windows 11), « Unicode » before
//                        (Notepad's own French menus)
//   Control Panel      = Panneau de configuration › Région › onglet
//                        Administration › Modifier les paramètres régionaux du
//                        système (« Langue pour les programmes non Unicode »)
//   Start menu         = menu Démarrer
//   Keys               = as French keyboards print them and Microsoft's French
//                        « Raccourcis clavier dans Windows » names them
//                        (support.microsoft.com/fr-fr/windows/raccourcis-clavier-dans-windows-dcc61a57-8ff0-cffe-9796-cb9706c75eec):
//                        Maj, Ctrl, Alt, Alt Gr (right Alt), Échap, Entrée,
//                        Retour arrière, Suppr, Inser, Début, Fin, Page préc.,
//                        Page suiv., Verr. Maj, Verr. num., Arrêt défil.,
//                        Impr. écran, Espace, flèches; the key.label.* entries
//                        at the end, used in prose too
// A no-break space stands before ":"; a narrow no-break space before ";",
// "?", "!" and inside « » (the page writes "%" through Intl, as French does).
// File names, paths, key codes and `names` stay as written.

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Configuration de Tallowmark",
    "page.intro": "Cette page fait tourner le code du plug-in lui-même dans votre navigateur, hors ligne. Elle lit " +
        "votre `Tallowmark.xml` exactement comme le fait le plug-in, montre où la batterie apparaît dans le jeu et " +
        "comment elle s’estompe, puis enregistre un fichier que le plug-in relira tel qu’il est montré ici.",
    "page.loading": "Chargement du code du plug-in…",
    "page.language": "Langue",
    "page.running": "Le code du plug-in lui-même tourne sur cette page. Rien n’est envoyé nulle part.",
    "page.stopped": "Le code du plug-in s’est arrêté : {error}. Rechargez la page.",
    "page.failed": "Le code du plug-in n’a pas pu démarrer : {error}.",

    // Installing, in short
    "install.heading": "L’installation en bref",
    "install.hook": "Installez Script Hook V depuis sa page de téléchargement (www.dev-c.com/gtav/scripthookv/) : " +
        "copiez `ScriptHookV.dll` et son chargeur ASI, qui sont dans le dossier `bin` de son zip, dans le dossier du " +
        "jeu. Le chargeur est `dinput8.dll` pour GTA V Legacy (`GTA5.exe`) et `xinput1_4.dll` pour GTA V Enhanced " +
        "(`GTA5_Enhanced.exe`). Après chaque mise à jour du jeu, Script Hook V a besoin de sa nouvelle version.",
    "install.plugin": "Copiez `Tallowmark.asi` et le dossier `battery_textures` du zip de Tallowmark directement " +
        "dans le dossier du jeu, à côté de `GTA5.exe` ou de `GTA5_Enhanced.exe` : pas dans un dossier à part, pas " +
        "dans `mods`.",
    "install.settings": "Copiez-y aussi `Tallowmark.xml`, ou enregistrez-en un depuis cette page (section 4).",
    "install.start": "Lancez le jeu en mode Histoire et maintenez {key}. Script Hook V ne fonctionne qu’en mode " +
        "Histoire, jamais dans GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Vérifier le dossier du jeu",
    "folder.intro": "Si la batterie ne s’affiche jamais, la page peut vous dire pourquoi. Choisissez le dossier du " +
        "jeu : celui qui contient `GTA5.exe` (GTA V Legacy) ou `GTA5_Enhanced.exe` (GTA V Enhanced). La page " +
        "vérifie Script Hook V, le chargeur ASI, le plug-in, ses images, le fichier de réglages et les journaux " +
        "laissés par le jeu, puis vous dit quoi faire.",
    "folder.choose": "choisir le dossier du jeu…",
    "folder.inputLabel": "le dossier du jeu",
    "folder.pick": "ouvrir le dossier du jeu, pour y enregistrer aussi",
    "folder.note": "Votre navigateur appelle cela « importer » et vous demande d’abord votre accord : cela permet " +
        "seulement à cette page de lire les fichiers de votre ordinateur. Rien ne quitte votre ordinateur.",
    "folder.pickNote": "Ce navigateur propose aussi « ouvrir le dossier du jeu, pour y enregistrer aussi » : vous " +
        "pouvez alors enregistrer `Tallowmark.xml` directement dans le dossier. Les navigateurs le refusent pour les " +
        "dossiers situés dans Program Files, où « choisir le dossier du jeu… » fonctionne toujours.",
    "folder.again": "vérifier à nouveau ce dossier",
    "folder.againChoose": "vérifier à nouveau (choisir encore une fois le dossier du jeu)",
    "folder.helpWhere": "Besoin d’aide ? Demandez là où vous avez téléchargé Tallowmark : la page d’où vous " +
        "l’avez a ses commentaires ou ses questions. Collez-y le rapport.",
    "folder.helpWhere.page": "Besoin d’aide ? Demandez là où vous avez téléchargé Tallowmark : la page d’où vous " +
        "l’avez a ses commentaires ou ses questions. Collez-y le rapport, ou demandez sur la page de Tallowmark " +
        "prévue pour les questions :",
    "folder.copy": "copier le rapport pour demander de l’aide",
    "folder.reportLabel": "Le rapport pour demander de l’aide (en anglais)",

    // 1. The settings file
    "file.heading": "1. Votre fichier de réglages",
    "file.drop": "Déposez votre `Tallowmark.xml` n’importe où dans cette partie de la page, ou",
    "file.choose": "choisissez-le",
    "file.input": "votre Tallowmark.xml",
    "file.sample": "En attendant, la page affiche les réglages d’exemple.",
    "file.sampleName": "les réglages d’exemple",
    "file.read": "Lu dans {name}.",
    "file.readWith": "Lu dans {name} : {message}",
    "file.changed": "Vous avez modifié les valeurs sur cette page : le tableau montre le fichier tel qu’il est, avec " +
        "à côté les valeurs utilisées maintenant, et ce sont elles qui seront enregistrées.",
    "file.changedNothingShows": "Vous avez modifié les valeurs sur cette page (le tableau montre le fichier tel qu’il est, " +
        "avec à côté les valeurs utilisées maintenant), et avec elles rien ne s’afficherait dans le jeu. {problems}",
    "file.nothingShows": "Avec ce fichier, rien ne s’afficherait dans le jeu. {problems}",
    "file.nameTxt": "Le fichier s’appelle {name} : Windows a masqué le `.txt` ajouté par le Bloc-notes. Le plug-in " +
        "ne lit que `Tallowmark.xml` : renommez-le (dans l’Explorateur de fichiers, cochez d’abord Extensions de " +
        "noms de fichiers : sous Windows 11 dans Afficher › Afficher, sous Windows 10 dans l’onglet Affichage), ou " +
        "enregistrez-en un depuis cette page.",
    "file.nameCopy": "Le fichier s’appelle {name} : le navigateur a ajouté « (1) » parce qu’un fichier du même nom " +
        "s’y trouvait déjà. Le plug-in ne lit que `Tallowmark.xml` : renommez-le, en remplaçant l’ancien.",
    "file.nameOther": "Le fichier s’appelle {name}, mais le plug-in ne lit que `Tallowmark.xml` : renommez-le " +
        "avant de le copier dans le dossier du jeu.",
    "file.keyFix": "utiliser {code} ({name}) comme touche",
    "report.setting": "Réglage",
    "report.text": "Ce que dit le fichier",
    "report.value": "Ce qu’utilise le plug-in",
    "report.notes": "Remarques",
    "report.missing": "(absent)",
    "report.noText": "(rien, ou d’abord un commentaire ou une balise)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, pas une touche)",
    "report.changed": "maintenant {value} (modifié sur cette page)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Pas de nombre : la touche s’écrit avec son code de touche Windows, comme 0x72 (F3), " +
        "donc le plug-in lit 0.",
    "report.key-name": "« {text} » est le nom d’une touche, mais le plug-in a besoin de son code : pour {name}, " +
        "écrivez {code}. En attendant, le plug-in lit 0.",
    "report.key-out-of-range": "{number} est trop grand pour un code de touche, donc le plug-in lit 0.",
    "report.octal-value": "Avec un 0 au début, le plug-in lit le nombre en base 8 : {number} vaut {value}. Enlevez " +
        "le 0, ou écrivez le code avec 0x, comme 0x72.",
    "report.octal-stops": "Avec un 0 au début, le plug-in lit la suite en base 8, qui n’a pas de chiffre " +
        "« {digit} » : le nombre s’arrête juste avant, donc le plug-in lit 0.",
    "report.ignored-text": "Seul « {number} » est lu ; la suite, « {rest} », est ignorée.",
    "report.no-such-key": "Le code de touche {value} ne correspond à aucune touche de clavier ou de souris sous " +
        "Windows, donc rien ne s’affiche, quelle que soit la touche maintenue.",
    "report.hex-meant": "{number}, c’est {name} ; 0x{number}, c’est {hexName}. Pour {hexName}, écrivez {code}.",
    "report.hex-meant-no-key": "{number} n’est pas une touche ; 0x{number}, c’est {hexName}. Pour {hexName}, " +
        "écrivez {code}.",
    "report.number-no-digits": "Pas de nombre, donc le plug-in lit 0. Écrivez un nombre avec un point, comme 0.05.",
    "report.number-out-of-range": "« {number} » est trop grand ou trop proche de 0 pour le plug-in, donc il lit 0.",
    "report.decimal-comma": "Une virgule dans le nombre : le plug-in ne lit que « {number} ». Écrivez le nombre " +
        "avec un point : {fixed}.",
    "report.no-size": "Une taille de 0 ou moins : rien ne s’affiche.",
    "report.off-screen": "Pas entre 0 et 1 : le centre de la batterie est hors de l’écran.",
    "report.unreadable-as-saved": "Le plug-in ne peut pas lire le fichier tel qu’il est enregistré (voir plus " +
        "haut), donc il lit 0.",
    "report.unreadable-empty": "Le fichier est vide, donc le plug-in lit 0.",
    "report.unreadable-not-settings": "Ce n’est pas un fichier de réglages (voir plus haut), donc le plug-in lit 0.",
    "report.unreadable-broken": "Le fichier contient une erreur avant la fin de sa partie `<SETTINGS>` (voir plus " +
        "haut), donc le plug-in lit 0.",
    "report.no-settings": "Le fichier n’a pas de `<SETTINGS>` tout en haut, donc le plug-in lit 0 pour chaque réglage.",
    "report.no-element": "Il n’y a pas de `<{name}>` dans `<SETTINGS>`, donc le plug-in lit 0.",
    "report.no-element-other-case": "Le fichier contient `<{written}>`, mais le plug-in cherche `<{name}>` écrit " +
        "exactement ainsi, en majuscules, donc il lit 0.",
    "report.empty": "Rien n’est écrit ici, donc le plug-in lit 0.",
    "report.blank": "Il n’y a que des espaces ici, donc le plug-in lit 0.",
    "report.comment-first": "Un commentaire se trouve avant le nombre, et le plug-in ne lit que ce qui vient en " +
        "premier, donc il lit 0. Mettez le nombre en premier.",
    "report.element-first": "Une balise se trouve avant le nombre, et le plug-in ne lit que ce qui vient en " +
        "premier, donc il lit 0. Mettez le nombre en premier.",
    "report.file-missing": "Il n’y a pas de {file} dans le dossier du jeu, donc le plug-in lit 0 pour chaque réglage.",
    "report.file-web-page": "C’est une page web, pas un fichier de réglages : le navigateur a enregistré la page " +
        "au lieu du fichier. Le plug-in lit 0 pour chaque réglage. Téléchargez à nouveau {file}, ou enregistrez-en " +
        "un depuis cette page.",
    "report.file-utf-16": "Le fichier est enregistré en UTF-16 (le Bloc-notes l’appelle « UTF-16 LE », ou « Unicode » dans " +
        "les anciennes versions de Windows 10), que le plug-in ne sait pas lire : il lit donc 0 pour chaque " +
        "réglage. Dans le Bloc-notes, choisissez Enregistrer sous et réglez Encodage sur UTF-8.",
    "report.file-empty": "Le fichier est vide, donc le plug-in lit 0 pour chaque réglage. Enregistrez-en un " +
        "nouveau depuis cette page.",
    "report.file-not-settings": "Ce n’est pas un fichier de réglages : il ne contient aucun texte de réglages, " +
        "donc le plug-in lit 0 pour chaque réglage. Choisissez {file}, ou enregistrez-en un nouveau depuis cette " +
        "page.",
    "report.file-broken-after": "Le fichier contient une erreur à la ligne {line}, après sa partie `<SETTINGS>` : " +
        "cette partie est lue, le reste non.",
    "report.file-broken-before": "Le fichier contient une erreur à la ligne {line}, avant la fin de sa partie " +
        "`<SETTINGS>`, donc le plug-in n’en lit rien et lit 0 pour chaque réglage. Vérifiez que chaque `<NAME>` a " +
        "bien son `</NAME>`, ou enregistrez un nouveau fichier depuis cette page.",
    "report.second-same-line": "Le fichier a une deuxième partie `<SETTINGS>`, que le plug-in ignore : seule la " +
        "première est lue. N’en gardez qu’une.",
    "report.second-on-line": "Seule la première partie `<SETTINGS>` est lue, celle de la ligne {first} ; celle de " +
        "la ligne {next} est ignorée. N’en gardez qu’une.",
    "report.size-screen-widths": "« {number} » donne à la batterie {number} fois la largeur de l’écran : une taille " +
        "est une part de la largeur de l’écran, donc 0.05 correspond à 5 %. Pour {number} %, écrivez {fraction}.",
    "report.percent-written": "Le plug-in ne lit que « {number} » et laisse de côté le « % » : une valeur ici est " +
        "une part de 1, pas un pourcentage. Pour {number} %, écrivez {fraction}.",
    "report.pixels-written": "Le plug-in ne lit que « {number} » et laisse de côté le « px » : une valeur ici est " +
        "une part de l’écran, pas un nombre de pixels. Pour {number} pixels sur un écran 1920×1080, écrivez " +
        "{fraction}.",
    "report.unreadable-utf-16": "Le fichier contient ici « {text} », mais comme il est enregistré en UTF-16 (voir " +
        "plus haut), le plug-in ne peut pas le lire, donc il lit 0.",
    "report.second-holds": "La deuxième partie `<SETTINGS>`, à la ligne {line}, contient ici « {text} », que le " +
        "plug-in ignore.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} contient « {text} » : écrivez {code} pour {name}.",
    "problem.key": "{setting} contient « {text} », lu comme le code de touche {value}, qui ne correspond à aucune " +
        "touche : écrivez un code de touche comme 0x72 (F3).",
    "problem.keyMissing": "{setting} ne contient aucun code de touche, donc le plug-in lit 0 : écrivez-en un, " +
        "comme 0x72 (F3).",
    "problem.sizeComma": "{setting} contient « {text} », lu comme 0 à cause de sa virgule : écrivez {fixed}.",
    "problem.size": "{setting} contient « {text} », lu comme 0 ou moins : écrivez une taille comme {example}.",
    "problem.sizeMissing": "{setting} ne contient aucune taille, donc le plug-in lit 0 : écrivez-en une, comme " +
        "{example}.",
    "problem.position": "{setting} contient « {text} », qui n’est pas entre 0 et 1, donc le centre de la batterie est " +
        "hors de l’écran : écrivez une valeur de 0 à 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Où la batterie apparaît, et comment elle s’estompe",
    "preview.screen": "Écran",
    "preview.custom": "autre taille…",
    "preview.customWidth": "largeur de l’écran en pixels",
    "preview.customHeight": "hauteur de l’écran en pixels",
    "preview.customError": "La largeur et la hauteur vont de 16 à 16384 pixels.",
    "preview.background": "Fond",
    "preview.scene": "une scène de rue",
    "preview.screenshot": "ma capture d’écran",
    "preview.chooseScreenshot": "choisir une capture d’écran…",
    "preview.screenshotInput": "une capture d’écran du jeu",
    "preview.notAnImage": "{name} n’est pas une image que le navigateur sait lire, donc le fond ne change pas. " +
        "Choisissez une capture d’écran (PNG ou JPEG).",
    "preview.charge": "Niveau de charge",
    "preview.noReading": "aucune mesure (PC fixe)",
    "preview.ownBattery": "utiliser la batterie de cet ordinateur",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (cet ordinateur)",
    "preview.chargeNone": "aucune mesure",
    "preview.chargeNote": "Le jeu lit la charge toutes les 10 secondes ; ici, un changement s’affiche tout de suite. À " +
        "{zero}, le plug-in garde l’image qu’il affichait avant, et sans mesure, comme sur un PC fixe, il " +
        "affiche une batterie pleine.",
    "preview.boxLabel": "la batterie : les flèches la déplacent d’un pixel, Maj+flèches de dix, Ctrl+flèches la " +
        "redimensionnent",
    "preview.boxTitle": "Faites-la glisser pour la déplacer, tirez le coin pour la redimensionner, ou utilisez les " +
        "flèches",
    "preview.boxHint": "maintenez {key} pour la voir",
    "preview.boxHintNoKey": "maintenez la touche d’affichage pour la voir",
    "preview.boxNote": "Le contour montre où sera la batterie. Faites-le glisser pour la déplacer et tirez son coin " +
        "pour la redimensionner, ou placez-vous dessus avec Tab et utilisez les flèches (Maj+flèches : dix " +
        "pixels ; Ctrl+flèches : taille). « ajuster à tous les écrans » la ramène sur l’écran.",
    "preview.fit": "ajuster à tous les écrans",
    "preview.fitTitle": "La déplace à l’horizontale et à la verticale, juste ce qu’il faut",
    "preview.tooLarge": "La batterie est trop grande pour tenir sur tous les écrans : réduisez-la d’abord.",
    "preview.stepped": "{setting} vaut maintenant {value}",
    "warning.noSize": "Avec une taille de 0 ou moins, rien ne s’affiche.",
    "warning.comma": "{name} vaut 0 pour le plug-in à cause de sa virgule : écrivez un point à la place.",
    "warning.offHere": "En {size}, la batterie sort en partie ou entièrement de l’écran.",
    "warning.offCommon": "En {sizes}, la batterie sort en partie de l’écran.",
    "warning.small": {
        one: "En 1920×1080, la batterie fait moins de {count} pixel de côté ({size}) : difficile à voir.",
        many: "En 1920×1080, la batterie fait moins de {count} de pixels de côté ({size}) : difficile à voir.",
        other: "En 1920×1080, la batterie fait moins de {count} pixels de côté ({size}) : difficile à voir.",
    },

    "numbers.width": "Largeur (fraction de la largeur de l’écran)",
    "numbers.height": "Hauteur (même unité que la largeur)",
    "numbers.across": "Position horizontale (0 bord gauche, 1 bord droit)",
    "numbers.down": "Position verticale (0 bord du haut, 1 bord du bas)",
    "numbers.keepShape": "garder les proportions 5:9 de la batterie",
    "numbers.note": "Vous pouvez taper une virgule ou un point ; le fichier contient toujours un point (0.05), car " +
        "c’est ce que lit le plug-in.",
    "numbers.commaTaken": "{typed} a été lu comme {number} : le fichier contient un point, car c’est ce que lit le " +
        "plug-in.",

    "try.hold": "maintenir pour afficher",
    "try.orHold": "ou maintenez ici",
    "try.theKey": "la touche d’affichage",
    "try.note": "Tant que vous maintenez la touche, la batterie s’affiche. Quand vous la relâchez, elle reste " +
        "environ deux secondes, puis s’estompe et disparaît 3 secondes après le relâchement. C’est la boucle du " +
        "plug-in lui-même, au rythme de l’horloge de cette page.",
    "phase.full": "affichée",
    "phase.letGo": "relâchée : reste un instant, puis disparaît à 3 s",
    "phase.hidden": "masquée",
    "phase.solid": "entièrement visible",
    "phase.solidFading": "encore entièrement visible : le fondu a commencé",
    "phase.visible": "visible à {percent}",

    // 3. The show key
    "key.heading": "3. La touche d’affichage",
    "key.now": "Actuellement :",
    "key.noKey": "aucune touche",
    "key.current": "{name} ({code})",
    "key.capture": "appuyez sur la touche voulue…",
    "key.capturing": "appuyez dessus… (Échap pour annuler)",
    "key.orChoose": "ou choisissez",
    "key.option": "{name} ({code})",
    "key.captured": "{name} a le code de touche Windows {code}.",
    "key.capturedByPosition": "{name} a le code de touche Windows {code}, déduit de la place de la touche sur un " +
        "clavier américain : le navigateur n’a donné aucun code propre pour elle (par exemple quand un éditeur de " +
        "méthode d’entrée est actif). Avec une autre disposition, Windows peut y voir une autre touche ; si la " +
        "batterie n’apparaît pas dans le jeu, choisissez la touche dans la liste.",
    "key.leftButtonAsk": "C’était le bouton gauche de la souris. En faire la touche d’affichage ?",
    "key.useLeftButton": "utiliser le bouton gauche de la souris",
    "key.cancelled": "Annulé : la touche d’affichage reste {name}.",
    "key.cancelledNoKey": "Annulé : la touche d’affichage ne change pas.",
    "key.unknown": "Le navigateur appelle cette touche « {key} », et elle n’a pas de code de touche Windows ici : " +
        "choisissez-la dans la liste.",
    "key.use.move": "À pied dans GTA V, {name} vous déplace : la maintenir pour voir la batterie vous déplace donc " +
        "aussi.",
    "key.use.jump": "À pied dans GTA V, {name} fait sauter : la maintenir pour voir la batterie vous fait donc " +
        "sauter aussi.",
    "key.use.sprint": "À pied dans GTA V, {name} fait sprinter : la maintenir pour voir la batterie vous fait donc " +
        "sprinter aussi.",
    "key.use.sprintEither": "La batterie s’affiche avec l’une ou l’autre touche Maj. À pied dans GTA V, Maj gauche " +
        "fait sprinter : la maintenir pour voir la batterie vous fait donc sprinter aussi.",
    "key.use.stealth": "À pied dans GTA V, {name} passe en mode furtif (vous vous accroupissez) : la maintenir " +
        "pour voir la batterie le fait donc aussi.",
    "key.use.stealthEither": "La batterie s’affiche avec l’une ou l’autre touche Ctrl. À pied dans GTA V, Ctrl " +
        "gauche passe en mode furtif : la maintenir pour voir la batterie le fait donc aussi.",
    "key.use.characterWheel": "Dans GTA V, maintenir {name} ouvre la roue de changement de personnage : la " +
        "maintenir pour voir la batterie l’ouvre donc aussi.",
    "key.use.characterWheelEither": "La batterie s’affiche avec l’une ou l’autre touche Alt. Dans GTA V, maintenir " +
        "Alt gauche ouvre la roue de changement de personnage : la maintenir pour voir la batterie l’ouvre donc " +
        "aussi.",
    "key.use.context": "À pied dans GTA V, {name} sert à parler aux gens, ramasser des objets et faire ce que le " +
        "jeu propose à l’écran : la maintenir pour voir la batterie peut donc le faire aussi.",
    "key.use.vehicle": "Dans GTA V, {name} fait monter dans un véhicule et en descendre : la maintenir près d’une " +
        "voiture pour voir la batterie vous y fait donc monter.",
    "key.use.cover": "À pied dans GTA V, {name} met à couvert (en combat, c’est l’attaque lourde) : la maintenir " +
        "pour voir la batterie le fait donc aussi.",
    "key.use.reload": "À pied dans GTA V, {name} recharge votre arme (en combat, c’est l’attaque légère) : la " +
        "maintenir pour voir la batterie le fait donc aussi.",
    "key.use.weaponWheel": "Dans GTA V, maintenir {name} ouvre la roue des armes et ralentit le jeu : la maintenir " +
        "pour voir la batterie le fait donc aussi.",
    "key.use.attack": "À pied dans GTA V, ce bouton ({name}) fait tirer ou frapper : le maintenir pour voir la " +
        "batterie le fait donc aussi.",
    "key.use.aim": "À pied dans GTA V, ce bouton ({name}) fait viser avec votre arme : le maintenir pour voir " +
        "la batterie vous fait donc viser aussi.",
    "key.use.phone": "Dans GTA V, {name} sort le téléphone : l’enfoncer pour voir la batterie le fait donc aussi.",
    "key.use.pause": "Dans GTA V, {name} ouvre le menu pause et met le jeu en pause : le jeu s’arrête donc chaque " +
        "fois que vous regardez la batterie. Choisissez une autre touche.",
    "key.use.lookBehind": "À pied dans GTA V, maintenir {name} fait regarder derrière vous : la maintenir pour " +
        "voir la batterie tourne donc aussi la caméra.",
    "key.use.camera": "Dans GTA V, {name} change la vue de la caméra : l’enfoncer pour voir la batterie change " +
        "donc aussi la vue.",
    "key.use.grenade": "À pied dans GTA V, {name} lance la grenade ou l’arme de jet que vous portez : la maintenir " +
        "pour voir la batterie peut donc en lancer une.",
    "key.use.character": "En mode Histoire, {name} fait passer à un autre personnage (F5 Michael, F6 Franklin, F7 " +
        "Trevor) : l’enfoncer pour voir la batterie change donc aussi de personnage.",
    "key.use.startMenu": "Windows intercepte {name} avant le jeu : elle ouvre le menu Démarrer et vous fait sortir du " +
        "jeu. Choisissez une autre touche.",
    "key.use.screenshot": "Windows intercepte {name} avant le jeu, pour une capture d’écran : le jeu peut ne jamais la " +
        "voir maintenue, et la batterie ne pas s’afficher. Choisissez une autre touche.",
    "key.browserNote": "Un navigateur ne voit pas toutes les touches : la touche Windows, Impr. écran, la touche " +
        "Fn et les touches que le navigateur ou Windows gardent pour eux (comme F11 ou Alt+Tab) n’arrivent jamais " +
        "jusqu’à une page, et certains navigateurs ne distinguent pas Maj, Ctrl et Alt de gauche et de droite. " +
        "Choisissez-les dans la liste.",

    // 4. Save
    "save.heading": "4. Enregistrer",
    "save.download": "télécharger {file}",
    "save.into": "enregistrer {file} dans {folder}",
    "save.revert": "revenir à mon fichier",
    "save.reset": "revenir aux réglages d’exemple",
    "save.where": "Mettez le fichier dans le dossier du jeu, à côté de `GTA5.exe` ou de `GTA5_Enhanced.exe`, pour " +
        "un lancement normal du jeu (Steam, Epic, Rockstar Launcher). Relancez le jeu après l’avoir modifié.",
    "save.textLabel": "Le fichier enregistré (toujours en anglais, pour qu’on puisse vous aider sur n’importe quel " +
        "forum) :",
    "save.downloaded": "{file} téléchargé : mettez-le dans le dossier du jeu, à côté de `GTA5.exe` ou de " +
        "`GTA5_Enhanced.exe`. Si votre navigateur l’a appelé « Tallowmark (1).xml » ou un nom semblable, parce " +
        "qu’un ancien fichier se trouvait dans vos téléchargements, renommez-le en {file} : le plug-in ne lit que " +
        "ce nom.",
    "save.failed": "La page n’a pas pu écrire dans {folder} ({error}) ; Windows réserve peut-être ce dossier aux " +
        "administrateurs, comme il le fait pour Program Files (« Programmes » dans l’Explorateur de fichiers). " +
        "Elle a donc téléchargé {file} : copiez-le dans {folder}, à côté du jeu.",
    "save.nothingShows": "Attention : avec ces réglages, rien ne s’affiche dans le jeu. {problems}",
    "save.ownValues": "Votre fichier est enregistré en UTF-16, que le plug-in ne sait pas lire : ses valeurs ont " +
        "donc été enregistrées en UTF-8 (affichées plus haut).",
    "save.sampleValues": "Votre fichier ne contient rien que le plug-in puisse lire : ce sont donc les réglages " +
        "d’exemple (affichés plus haut) qui ont été enregistrés, plutôt que des zéros. Modifiez-les sur cette page " +
        "et enregistrez à nouveau si vous le souhaitez.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} du dossier {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Choisissez le dossier du jeu, celui qui contient {games}.",
    "folder.gameFolderDefaults": "Là où les boutiques l’installent par défaut :",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition}, {folders}",

    "finding.not-game-folder.zip": "« {folder} » est le dossier extrait du zip de Tallowmark ({plugin} à côté de " +
        "Tallowmark-setup.html), pas le dossier du jeu.",
    "finding.not-game-folder.zip.copy": "Copiez {plugin}, le dossier battery_textures et {settings} depuis « " +
        "{folder} ».",
    "finding.not-game-folder.zip.paste": "Collez-les dans le dossier du jeu, celui qui contient {games}, pas " +
        "dans un dossier à part.",
    "finding.not-game-folder.zip.check": "Puis vérifiez ce dossier ici.",
    "finding.not-game-folder.documents": "« {folder} » est le dossier de réglages du jeu dans Documents (il " +
        "contient settings.xml et Profiles), pas le dossier du jeu, là où le jeu lui-même est installé.",
    "finding.not-game-folder.parent": "Le jeu se trouve un niveau plus bas, dans {path} : choisissez ce dossier-là.",
    "finding.not-game-folder.none": "Il n’y a pas de {executables} dans « {folder} ».",
    "finding.script-hook-missing": "ScriptHookV.dll est absent. Tallowmark fonctionne à l’intérieur de Script Hook " +
        "V : installez-le dans le dossier du jeu (ScriptHookV.dll et {loader}, qui sont dans le dossier bin de son " +
        "zip, mais pas le dossier bin lui-même), en prenant la version faite pour votre version du jeu.",
    "finding.script-hook-missing.below": "ScriptHookV.dll n’est pas dans le dossier du jeu. Il est dans {path}, " +
        "sous le dossier du jeu : remontez-le dans le dossier du jeu. Le zip de Script Hook V le range dans son " +
        "dossier bin ; le dossier du jeu doit le contenir directement, avec {loader}.",
    "finding.hook-outdated": "Script Hook V ne connaît pas cette version du jeu : chaque mise à jour du jeu " +
        "demande une nouvelle version de Script Hook V, et aucun plug-in .asi ne démarre tant qu’elle n’est pas " +
        "installée. Installez la version faite pour votre version du jeu (son ScriptHookV.dll dans le dossier du " +
        "jeu).",
    "finding.hook-outdated.versions": "Script Hook V ne connaît pas cette version du jeu (il est en {hookVersion}, " +
        "{exe} en {gameVersion}) : chaque mise à jour du jeu demande une nouvelle version de Script Hook V, et " +
        "aucun plug-in .asi ne démarre tant qu’elle n’est pas installée. Installez la version faite pour votre " +
        "version du jeu (son ScriptHookV.dll dans le dossier du jeu).",
    "finding.hook-outdated.legacy-only": "Script Hook V ne connaît pas cette version du jeu (il est en " +
        "{hookVersion}, qui ne connaît que GTA V Legacy ; ce dossier contient {edition}, {exe} en {gameVersion}) : " +
        "chaque mise à jour du jeu demande une nouvelle version de Script Hook V, et aucun plug-in .asi ne démarre " +
        "tant qu’elle n’est pas installée. Installez la version faite pour votre version du jeu (son " +
        "ScriptHookV.dll dans le dossier du jeu).",
    "finding.hook-fatal": "Script Hook V s’est arrêté avec « {fatal} ». Installez sa dernière version ; si cela ne " +
        "suffit pas, retirez les autres plug-ins un par un.",
    "finding.hook-fatal.texture": "Script Hook V a arrêté le jeu sur l’image {name} de Tallowmark : « {fatal} ». " +
        "Le jeu n’a pas pu charger cette image : copiez à nouveau le dossier battery_textures depuis le " +
        "zip, avec ses onze images.",
    "finding.hook-fatal.texture.old": "Ce {plugin} est en version {installed} : il confie chaque image à " +
        "Script Hook V sans la vérifier. Copiez aussi {plugin} depuis le zip : celui-là, en version {page}, " +
        "laisse de côté une image que le jeu ne peut pas charger, et le jeu démarre.",
    "finding.asi-loader-missing": "{loader}, le chargeur ASI fourni avec Script Hook V pour {edition}, est " +
        "absent : sans chargeur, aucun plug-in .asi ne démarre. Copiez-le depuis le zip de Script Hook V.",
    "finding.asi-loader-missing.below": "{loader}, le chargeur ASI fourni avec Script Hook V, n’est pas dans le " +
        "dossier du jeu. Il est dans {path}, sous le dossier du jeu : remontez-le dans le dossier du jeu.",
    "finding.asi-loader-missing.other": "Le fichier {others} présent ici est le chargeur de l’autre édition : " +
        "{edition} a besoin de {loader}.",
    "finding.asi-loader-missing.another": "(Un autre chargeur ASI, sous un autre nom, fait aussi l’affaire.)",
    "finding.loader-found-none": "Le journal du chargeur montre qu’il a commencé à charger les plug-ins .asi et " +
        "n’en a trouvé aucun, alors que le dossier du jeu contient {asiFiles}. La cause connue : un chemin de " +
        "dossier avec des lettres absentes de la page de codes que Windows utilise pour les programmes non Unicode " +
        "(par exemple des lettres cyrilliques sur un Windows en anglais) : le chargeur ne sait pas gérer un tel " +
        "chemin. Déplacez le jeu dans un dossier dont le chemin n’a que des lettres latines simples (par exemple " +
        "C:\\Jeux\\), ou réglez la langue pour les programmes non Unicode sur cette langue (Panneau de " +
        "configuration, Région, onglet Administration, Modifier les paramètres régionaux du système), puis " +
        "relancez le jeu.",
    "finding.plugin-missing": "{plugin} n’est ni dans le dossier du jeu, ni en dessous : copiez-le depuis le zip, " +
        "à côté de {exe}.",
    "finding.plugin-elsewhere": "{plugin} est dans {folder}, un sous-dossier du dossier du jeu. Remontez-le dans " +
        "le dossier du jeu, à côté de {exe}, avec battery_textures à côté de lui.",
    "finding.plugin-elsewhere.mods": "{plugin} est dans {folder}, un sous-dossier du dossier du jeu. Le dossier " +
        "mods d’OpenIV contient des fichiers du jeu remplacés, jamais des plug-ins : rien ne charge un .asi depuis " +
        "cet endroit. Remontez-le dans le dossier du jeu, à côté de {exe}, avec battery_textures à côté de lui.",
    "finding.plugin-elsewhere.loader-folder": "{plugin} est dans {folder}, un sous-dossier du dossier du jeu. Le " +
        "chargeur de Script Hook V ne cherche les fichiers .asi que dans le dossier du jeu (d’autres chargeurs " +
        "peuvent aussi chercher ici). Remontez-le dans le dossier du jeu, à côté de {exe}, avec battery_textures à " +
        "côté de lui.",
    "finding.loader-failed": "Le journal du chargeur indique que {plugin} n’a pas pu se charger. Il n’a besoin que " +
        "de ScriptHookV.dll et des DLL de Windows, donc la cause habituelle est un ScriptHookV.dll absent, ou " +
        "bloqué par un antivirus : regardez dans sa quarantaine.",
    "finding.plugin-crashed": "Le journal de Script Hook V montre une exception pendant l’exécution de {plugin} : son " +
        "script s’est arrêté. Copiez à nouveau {plugin} depuis le zip et relancez le jeu ; si cela se reproduit, " +
        "copiez le rapport de cette page (le bouton plus bas) dans votre demande d’aide.",
    "finding.plugin-copies": {
        one: "Le dossier du jeu contient aussi {copies}, une deuxième copie de Tallowmark à côté de {plugin}. Le " +
            "chargeur charge chaque .asi qui s’y trouve : chaque copie dessine donc la batterie, et une copie " +
            "plus ancienne arrête toujours le jeu sur une image qu’elle ne peut pas charger. Supprimez {copies} " +
            "et gardez {plugin}.",
        many: "Le dossier du jeu contient aussi {copies}, d’autres copies de Tallowmark à côté de {plugin}. Le " +
            "chargeur charge chaque .asi qui s’y trouve : chaque copie dessine donc la batterie, et une copie " +
            "plus ancienne arrête toujours le jeu sur une image qu’elle ne peut pas charger. Supprimez {copies} " +
            "et gardez {plugin}.",
        other: "Le dossier du jeu contient aussi {copies}, d’autres copies de Tallowmark à côté de {plugin}. Le " +
            "chargeur charge chaque .asi qui s’y trouve : chaque copie dessine donc la batterie, et une copie " +
            "plus ancienne arrête toujours le jeu sur une image qu’elle ne peut pas charger. Supprimez {copies} " +
            "et gardez {plugin}.",
    },
    "finding.plugin-copies.loaded": {
        one: "Le journal du chargeur montre que {loaded} a été chargé, tout comme {plugin}.",
        many: "Le journal du chargeur montre que {loaded} ont été chargés, tout comme {plugin}.",
        other: "Le journal du chargeur montre que {loaded} ont été chargés, tout comme {plugin}.",
    },
    "finding.plugin-not-ours": "Ce {plugin} ne porte pas le nom et la version de Tallowmark (l’Explorateur de fichiers les " +
        "affiche dans Propriétés, onglet Détails) : ce n’est pas le fichier du zip de Tallowmark, ou il est " +
        "abîmé. Copiez à nouveau {plugin} depuis le zip.",
    "finding.textures-missing.nested": "Les images sont dans {found}, dans un dossier battery_textures de trop : " +
        "remontez-les dans {dir}, à côté de {plugin}.",
    "finding.textures-missing.loose": "Les images de la batterie sont en vrac à côté de {plugin} : elles doivent " +
        "être dans un dossier nommé battery_textures, au même endroit. Copiez le dossier battery_textures du zip à " +
        "côté de {plugin}.",
    "finding.textures-missing.elsewhere": "battery_textures n’est pas à côté de {plugin}. Il est dans {found}, " +
        "sous le dossier du jeu : remontez-le dans le dossier du jeu.",
    "finding.textures-missing.plugin-below": "battery_textures n’est pas à côté de {plugin}, qui cherche {dir} : " +
        "le dossier est dans le dossier du jeu, là où il doit être. Remontez {plugin} dans le dossier du jeu, à " +
        "côté de lui.",
    "finding.textures-missing.empty": "{dir} ne contient aucune des onze images de la batterie : copiez à nouveau " +
        "le dossier battery_textures depuis le zip.",
    "finding.textures-missing.missing": "Il n’y a pas de dossier battery_textures à côté de {plugin} dans " +
        "{folder} : copiez-y le dossier depuis le zip, avec ses onze images.",
    "finding.textures-missing.missing-below": "Il n’y a pas non plus de dossier battery_textures à côté de " +
        "{plugin} dans {folder} : quand vous déplacerez {plugin} dans le dossier du jeu, copiez battery_textures " +
        "depuis le zip à côté de lui.",
    "finding.texture-missing": "{name} manque dans battery_textures : copiez-le depuis le zip.",
    "finding.texture-unreadable": "{name} n’est pas une image que le jeu peut charger (ce n’est pas un PNG, il " +
        "est incomplet ou abîmé, ou il est plus grand que ce que le jeu accepte) : copiez-le à nouveau depuis " +
        "le zip.",
    "finding.texture-charges": "de {from} à {to}",
    "finding.texture-charges.no-reading": "de {from} à {to}, ou sans mesure (PC fixe)",
    "finding.texture-effect.new": "Le jeu démarre quand même : le plug-in laisse cette image de côté, et pour " +
        "une charge {charges}, aucune batterie ne s’affiche.",
    "finding.texture-effect.new.all": "Le jeu démarre quand même : le plug-in laisse les images de côté, et " +
        "aucune batterie ne s’affiche, quelle que soit la charge.",
    "finding.texture-effect.old": "Ce {plugin} est en version {installed} : il arrête le jeu au démarrage sur " +
        "une telle image. Celui du zip, en version {page}, ne le fait pas : avec lui, le jeu démarre, et pour " +
        "une charge {charges}, aucune batterie ne s’affiche.",
    "finding.texture-effect.old.all": "Ce {plugin} est en version {installed} : il arrête le jeu au démarrage " +
        "quand ses images manquent. Celui du zip, en version {page}, ne le fait pas : avec lui, le jeu " +
        "démarre, mais aucune batterie ne s’affiche tant que les images ne sont pas à leur place.",
    "finding.texture-effect.unknown": "Un {plugin} antérieur à la version {since} arrête le jeu au démarrage " +
        "sur une telle image ; à partir de la {since}, le jeu démarre, et pour une charge {charges}, aucune " +
        "batterie ne s’affiche.",
    "finding.texture-effect.unknown.all": "Un {plugin} antérieur à la version {since} arrête le jeu au " +
        "démarrage quand ses images manquent ; à partir de la {since}, le jeu démarre, mais aucune batterie ne " +
        "s’affiche tant que les images ne sont pas à leur place.",
    "finding.settings-missing": "Il n’y a pas de {settings} dans le dossier du jeu, donc le code de touche et les " +
        "tailles valent 0 et rien ne s’affiche.",
    "finding.settings-missing.none": "Copiez-le depuis le zip, à côté de {exe}, ou enregistrez-en un depuis cette " +
        "page.",
    "finding.settings-missing.txt": "Il y a un {path} : Windows masque le .txt, donc le nom semble correct dans " +
        "l’Explorateur de fichiers. Renommez-le en {settings} (ou enregistrez-en un depuis cette page).",
    "finding.settings-missing.double-xml": "Il y a un {path} : Windows masque le dernier .xml, donc le nom semble " +
        "correct dans l’Explorateur de fichiers. Renommez-le en {settings}.",
    "finding.settings-missing.copy": "Il y a un {path}, un deuxième téléchargement que le navigateur a renommé : " +
        "renommez-le en {settings} (supprimez ou renommez d’abord l’ancien, s’il y en a un).",
    "finding.settings-missing.below": "Celui qui est dans {path} n’est pas lu à cet endroit : remontez-le dans le " +
        "dossier du jeu.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Avec ce {settings}, rien ne s’afficherait. {problems} La section 1 ci-dessous " +
        "indique ce que le plug-in y lit.",
    "finding.plugin-version.newer": "Le {plugin} installé est en version {installed}, cette page en {page} : le " +
        "plug-in installé est plus récent. Utilisez la page du même zip que le plug-in.",
    "finding.plugin-version.older": "Le {plugin} installé est en version {installed}, cette page en {page} : cette " +
        "page est plus récente. Utilisez la page du même zip que le plug-in.",
    "finding.logs-other-edition": {
        one: "{logs} a été écrit par {logEdition}, et ce dossier contient {edition} ({exe}) : il a été copié ici " +
            "depuis le dossier du jeu de l’autre édition, donc ce qu’il dit de Tallowmark ne concerne pas ce " +
            "jeu. Lancez {exe} une fois en mode Histoire, puis vérifiez à nouveau.",
        many: "{logs} ont été écrits par {logEdition}, et ce dossier contient {edition} ({exe}) : ils ont été " +
            "copiés ici depuis le dossier du jeu de l’autre édition, donc ce qu’ils disent de Tallowmark ne " +
            "concerne pas ce jeu. Lancez {exe} une fois en mode Histoire, puis vérifiez à nouveau.",
        other: "{logs} ont été écrits par {logEdition}, et ce dossier contient {edition} ({exe}) : ils ont été " +
            "copiés ici depuis le dossier du jeu de l’autre édition, donc ce qu’ils disent de Tallowmark ne " +
            "concerne pas ce jeu. Lancez {exe} une fois en mode Histoire, puis vérifiez à nouveau.",
    },
    "finding.logs-older-than-game": "Le journal de Script Hook V a été écrit par la version {logGame} du jeu, et " +
        "{exe} est maintenant en {gameVersion} : le jeu a été mis à jour depuis son dernier lancement, donc ce que " +
        "disent les journaux sur Tallowmark date d’avant la mise à jour. Lancez le jeu une fois en mode Histoire, " +
        "puis vérifiez à nouveau.",
    "finding.hook-no-plugin": "Le journal de Script Hook V n’a aucune ligne pour {plugin} : le jeu n’a pas été " +
        "lancé depuis son installation, ou le chargeur ne l’a pas chargé.",
    "finding.hook-registered-only": "Script Hook V a enregistré le script de Tallowmark, mais son journal n’en montre aucun " +
        "lancement : le jeu s’est peut-être arrêté avant. Lancez le jeu et chargez le mode Histoire " +
        "(Script Hook V reste inactif dans GTA Online).",
    "finding.logs-older-than-plugin": "Les deux journaux sont plus anciens que le {plugin} installé : lancez le " +
        "jeu une fois, puis vérifiez à nouveau.",
    "finding.game-found": "Ce dossier contient {edition} : {exe}.",
    "finding.game-found.version": "Ce dossier contient {edition} : {exe} en version {gameVersion}.",
    "finding.game-found.hook": "Ce dossier contient {edition} : {exe} ; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "Ce dossier contient {edition} : {exe} en version {gameVersion} ; Script " +
        "Hook V {hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll porte la version {hookFileVersion}, sous une forme que la " +
        "page ne compare pas.",
    "finding.game-version-unknown": "Ce {exe} ne porte aucun numéro de version, donc la page ne peut pas savoir de " +
        "quelle version du jeu il s’agit et ne compare rien.",
    "finding.plugin-in-loader-folder": "{plugin} est dans {folder}, et il n’y a pas d’asiloader.log : le chargeur " +
        "de Script Hook V en écrirait un et ne cherche que dans le dossier du jeu, mais un autre chargeur ASI " +
        "(comme Ultimate ASI Loader, qui n’écrit pas de journal) peut le charger depuis cet endroit. Si la " +
        "batterie ne s’affiche jamais, remontez {plugin} et battery_textures dans le dossier du jeu.",
    "finding.no-logs-yet": "Il n’y a encore aucun journal du chargeur ou de Script Hook V, donc la page ne peut " +
        "pas savoir s’ils ont chargé Tallowmark : lancez le jeu une fois en mode Histoire, puis vérifiez à nouveau.",
    "finding.loader-loaded": "Le journal du chargeur montre que {plugin} a été chargé.",
    "finding.hook-running": "Le journal de Script Hook V montre que le script de Tallowmark a été lancé.",
    "finding.textures-created": "Le journal de Script Hook V montre que les onze images de Tallowmark ont été " +
        "créées.",
    "finding.textures-created.partial": "Le journal de Script Hook V montre que {count} des onze images de " +
        "Tallowmark ont été créées, mais pas {missing}.",
    "finding.textures-created.sets": "Le journal de Script Hook V montre que les images de Tallowmark ont été " +
        "créées {count} fois, une fois par chargement du plug-in (plus d’une copie de {plugin}, ou le plug-in " +
        "chargé à nouveau) : {sets}.",
    "finding.textures-created.set": "les onze dans {folder}",
    "finding.textures-created.set.partial": "{count} sur onze dans {folder}, sans {missing}",
    "finding.all-good": "Rien ici ne pose problème : maintenez {key} dans le jeu.",
    "finding.all-good.no-key": "Rien ici ne pose problème : maintenez la touche d’affichage dans le jeu.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Lecture du dossier… (un dossier de jeu contient des milliers de fichiers : le " +
        "navigateur les liste d’abord tous, ce qui peut prendre quelques secondes)",
    "folder.status.checking": "Lecture de {folder}…",
    "folder.status.checked": "{folder} vérifié :",
    "folder.status.checkedReplaced": "{folder} vérifié (son {settings} est maintenant dans la section 1, à la " +
        "place de vos modifications sur cette page) :",
    "folder.status.checkedSaved": "{folder} vérifié à nouveau, après y avoir enregistré {settings} :",
    "folder.status.couldNotRead": "La page n’a pas pu lire ce dossier : {error}.",
    "folder.status.noFiles": "Ce dossier ne contient aucun fichier : choisissez le dossier du jeu, celui qui " +
        "contient {executables}.",
    "folder.status.noPicker": "Aucun dossier n’a été ouvert : le choix a été annulé, ou le navigateur a refusé le " +
        "dossier (Chromium et Edge refusent les dossiers système et tout ce qu’ils contiennent, dont Program " +
        "Files, affiché « Programmes », où Steam, Epic et Rockstar installent le jeu par défaut). Utilisez plutôt " +
        "« Choisir le dossier du jeu » (le premier bouton) ; le fichier sera alors téléchargé quand vous " +
        "l’enregistrerez.",
    "folder.status.copied": "Le rapport est copié : collez-le dans votre demande d’aide. Il ne contient pas votre " +
        "nom d’utilisateur Windows.",
    "folder.status.copyRefused": "Le navigateur n’a pas laissé la page copier. Le rapport est ci-dessous : " +
        "sélectionnez-le et copiez-le.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Voir le rapport.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} contient déjà ces réglages.",
    "folder.save.saved": "{path} enregistré. Relancez le jeu pour l’utiliser.",
    "folder.save.savedWithBackup": "{path} enregistré. Le fichier qu’il remplace est dans {backup}. Relancez le " +
        "jeu pour l’utiliser.",
    "folder.save.notAllowed": "le navigateur n’a pas eu le droit d’écrire dans le dossier",

    // Keys as French (AZERTY) keyboards and French Windows name them; the saved file and the report keep the English names
    "key.label.Left mouse button": "Bouton gauche de la souris",
    "key.label.Right mouse button": "Bouton droit de la souris",
    "key.label.Break": "Attn",
    "key.label.Middle mouse button": "Bouton central de la souris",
    "key.label.Mouse button 4": "Bouton 4 de la souris",
    "key.label.Mouse button 5": "Bouton 5 de la souris",
    "key.label.Backspace": "Retour arrière",
    "key.label.Clear": "Effacer",
    "key.label.Enter": "Entrée",
    "key.label.Shift": "Maj",
    "key.label.Caps Lock": "Verr. Maj",
    "key.label.Esc": "Échap",
    "key.label.Space": "Espace",
    "key.label.Page Up": "Page préc.",
    "key.label.Page Down": "Page suiv.",
    "key.label.End": "Fin",
    "key.label.Home": "Début",
    "key.label.Left arrow": "Flèche gauche",
    "key.label.Up arrow": "Flèche haut",
    "key.label.Right arrow": "Flèche droite",
    "key.label.Down arrow": "Flèche bas",
    "key.label.Print Screen": "Impr. écran",
    "key.label.Insert": "Inser",
    "key.label.Delete": "Suppr",
    "key.label.Help": "Aide",
    "key.label.Left Windows": "Windows gauche",
    "key.label.Right Windows": "Windows droite",
    "key.label.Sleep": "Veille",
    "key.label.Numpad 0": "Pavé num. 0",
    "key.label.Numpad 1": "Pavé num. 1",
    "key.label.Numpad 2": "Pavé num. 2",
    "key.label.Numpad 3": "Pavé num. 3",
    "key.label.Numpad 4": "Pavé num. 4",
    "key.label.Numpad 5": "Pavé num. 5",
    "key.label.Numpad 6": "Pavé num. 6",
    "key.label.Numpad 7": "Pavé num. 7",
    "key.label.Numpad 8": "Pavé num. 8",
    "key.label.Numpad 9": "Pavé num. 9",
    "key.label.Numpad *": "Pavé num. *",
    "key.label.Numpad +": "Pavé num. +",
    "key.label.Numpad separator": "Séparateur du pavé num.",
    "key.label.Numpad -": "Pavé num. -",
    "key.label.Numpad .": "Pavé num. .",
    "key.label.Numpad /": "Pavé num. /",
    "key.label.Num Lock": "Verr. num.",
    "key.label.Scroll Lock": "Arrêt défil.",
    "key.label.Left Shift": "Maj gauche",
    "key.label.Right Shift": "Maj droite",
    "key.label.Left Ctrl": "Ctrl gauche",
    "key.label.Right Ctrl": "Ctrl droite",
    "key.label.Left Alt": "Alt gauche",
    "key.label.Right Alt": "Alt Gr",
    "key.label.Browser back": "Navigateur : précédent",
    "key.label.Browser forward": "Navigateur : suivant",
    "key.label.Browser refresh": "Navigateur : actualiser",
    "key.label.Browser stop": "Navigateur : arrêter",
    "key.label.Browser search": "Navigateur : rechercher",
    "key.label.Browser favourites": "Navigateur : favoris",
    "key.label.Browser home": "Navigateur : accueil",
    "key.label.Volume mute": "Muet",
    "key.label.Volume down": "Volume −",
    "key.label.Volume up": "Volume +",
    "key.label.Next track": "Piste suivante",
    "key.label.Previous track": "Piste précédente",
    "key.label.Stop media": "Arrêt (média)",
    "key.label.Play/Pause media": "Lecture/Pause (média)",
    "key.label.Start mail": "Courrier",
    "key.label.Select media": "Choix du média",
    "key.label.Start application 1": "Application 1",
    "key.label.Start application 2": "Application 2",
    "key.label.< > (beside left Shift)": "< > (à côté de Maj gauche)",
};
