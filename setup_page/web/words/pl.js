// The page's words in Polish, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = folder gry
//   show key           = klawisz baterii
//   settings file      = plik ustawień
//   Script Hook V      = Script Hook V
//   ASI loader         = loader ASI (the loader = loader)
//   story mode         = tryb fabularny (as the Polish GTA V calls it)
//   battery            = bateria
//   charge             = naładowanie
//   plug-in            = wtyczka (an .asi plug-in = wtyczka .asi)
//   fade (out)         = znikać
//   the plug-in's code = kod wtyczki
//   Tallowmark's zip   = archiwum zip Tallowmark
//   log                = log
//   release (of Script Hook V) = wydanie; edition (Legacy, Enhanced) = edycja
//   "reads as 0"       = wtyczka przyjmie 0 / wynosi 0
//   below the game folder = w podfolderze (folderu gry); move it up = przenieś wyżej
//   tag, comment       = znacznik, komentarz
//   line (of the file) = wiersz
//   full stop, comma   = kropka, przecinek
//   help thread        = prośba o pomoc (na forum)
//   off the screen     = (wypada) poza ekran (accusative: it moves out of the screen)
//   settings edited    = ustawienia zmienione (never a bare "Zmienione")
//   base 8             = system ósemkowy
//   register (a script) = zarejestrować (never "wczytać", which is load)
//   start-up (the game ends at) = (zamyka grę) przy uruchamianiu
//   file name extension = rozszerzenie (nazwy pliku), never "końcówka"
//   a key's name in a sentence stays in the nominative (it may be "Spacja" or "Lewy przycisk myszy"):
//   "{name} to skok", "wpisz {code} ({name})", "{key}: przytrzymaj…", never "dla {name}".
//   Quotation marks „…”; a dash – (półpauza) with spaces.
//
// Windows in its Polish words (as the Polish Windows 10 and 11 show them; Explorer shows "Program Files"
// unchanged; sources beside the terms):
//   Explorer           = Eksplorator plików
//   File name extensions: Windows 11 „Widok” › „Pokaż” › „Rozszerzenia nazw plików”; Windows 10: karta „Widok”,
//                        pole „Rozszerzenia nazw plików” (support.microsoft.com/pl-pl/help/4479981, "Typowe
//                        rozszerzenia nazw plików w systemie Windows": „W Eksploratorze plików w oknie Widok w grupie
//                        Pokazywanie/ukrywanie zaznacz pole wyboru Rozszerzenia nazw plików”)
//   Properties, Details tab = „Właściwości”, karta „Szczegóły” (Explorer's context menu and dialog)
//   Documents          = Dokumenty (on disk: C:\Users\…\Documents); Downloads = Pobrane
//   Notepad            = Notatnik; Save As = „Zapisz jako”; Encoding = „Kodowanie”; its UTF-16 = „UTF-16 LE”
//                        (Windows 10 1903 and later, Windows 11), „Unicode” in older Windows 10
//   Control Panel › Region › Administrative › Change system locale = Panel sterowania › „Region” › karta
//                        „Administracyjne” › „Zmień ustawienia regionalne systemu”; Language for non-Unicode
//                        programs = „Język dla programów nieobsługujących formatu Unicode”
//   input method editor = edytor metody wprowadzania (IME)
//   the browser's "uploading" = przesyłanie (Chrome: „Przesłać pliki do tej witryny?”)
//   Keys: Polish keyboards (the Polish programmer's layout) print the English labels; only the mouse buttons,
//   Spacja, the arrows, left/right modifiers and the media keys have Polish names (key.label.* at the end).

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Ustawienia Tallowmark",
    "page.intro": "Ta strona uruchamia w przeglądarce kod samej wtyczki, bez internetu. Czyta twój " +
        "`Tallowmark.xml` dokładnie tak jak wtyczka, pokazuje, gdzie w grze pojawi się bateria i jak znika, " +
        "i zapisuje plik, który wtyczka odczyta dokładnie tak, jak tu widać.",
    "page.loading": "Wczytywanie kodu wtyczki…",
    "page.language": "Język",
    "page.running": "Na tej stronie działa kod samej wtyczki. Nic nie jest nigdzie wysyłane.",
    "page.stopped": "Kod wtyczki przestał działać: {error}. Odśwież stronę.",
    "page.failed": "Nie udało się uruchomić kodu wtyczki: {error}.",

    // Installing, in short
    "install.heading": "Instalacja w skrócie",
    "install.hook": "Zainstaluj Script Hook V ze strony pobierania (www.dev-c.com/gtav/scripthookv/): skopiuj " +
        "`ScriptHookV.dll` i jego loader ASI z folderu `bin` w archiwum zip do folderu gry. Loader to `dinput8.dll` " +
        "dla GTA V Legacy (`GTA5.exe`) i `xinput1_4.dll` dla GTA V Enhanced (`GTA5_Enhanced.exe`). Po każdej " +
        "aktualizacji gry Script Hook V potrzebuje swojej nowej wersji.",
    "install.plugin": "Skopiuj `Tallowmark.asi` i folder `battery_textures` z archiwum zip Tallowmark bezpośrednio " +
        "do folderu gry, obok `GTA5.exe` lub `GTA5_Enhanced.exe`: nie do osobnego folderu ani nie do `mods`.",
    "install.settings": "Skopiuj tam też `Tallowmark.xml` albo zapisz go z tej strony (sekcja 4).",
    "install.start": "Uruchom grę w trybie fabularnym i przytrzymaj: {key}. Script Hook V działa tylko w trybie " +
        "fabularnym, nigdy w GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Sprawdź mój folder gry",
    "folder.intro": "Jeśli bateria w ogóle się nie pokazuje, strona powie ci dlaczego. Wybierz folder gry: ten, " +
        "w którym jest `GTA5.exe` (GTA V Legacy) lub `GTA5_Enhanced.exe` (GTA V Enhanced). Strona sprawdzi " +
        "Script Hook V, loader ASI, wtyczkę, jej obrazki, plik ustawień i logi zostawione przez grę, a potem " +
        "powie, co zrobić.",
    "folder.choose": "wybierz folder gry…",
    "folder.inputLabel": "folder gry",
    "folder.pick": "otwórz folder gry, by w nim też zapisywać",
    "folder.note": "Przeglądarka nazywa to „przesyłaniem” i najpierw pyta: w ten sposób pozwala tylko tej " +
        "stronie odczytać pliki z twojego komputera. Nic nie opuszcza twojego komputera.",
    "folder.pickNote": "Ta przeglądarka ma też przycisk „otwórz folder gry, by w nim też zapisywać”: wtedy " +
        "zapisywanie umieszcza `Tallowmark.xml` prosto w folderze gry. Przeglądarki nie pozwalają na to w folderach " +
        "wewnątrz Program Files, ale tam nadal działa „wybierz folder gry…”.",
    "folder.again": "sprawdź ten folder jeszcze raz",
    "folder.againChoose": "sprawdź ponownie (wybierz jeszcze raz folder gry)",
    "folder.helpWhere": "Potrzebujesz pomocy? Zapytaj tam, skąd pobrałeś Tallowmark: strona, z której go masz, " +
        "ma komentarze albo miejsce na pytania. Wklej tam raport.",
    "folder.helpWhere.page": "Potrzebujesz pomocy? Zapytaj tam, skąd pobrałeś Tallowmark: strona, z której go " +
        "masz, ma komentarze albo miejsce na pytania. Wklej tam raport albo zapytaj na własnej stronie " +
        "Tallowmark przeznaczonej na pytania:",
    "folder.copy": "skopiuj raport do prośby o pomoc",
    "folder.reportLabel": "Raport do prośby o pomoc (po angielsku)",

    // 1. The settings file
    "file.heading": "1. Twój plik ustawień",
    "file.drop": "Upuść swój `Tallowmark.xml` w dowolnym miejscu tej części strony albo",
    "file.choose": "wybierz go",
    "file.input": "twój Tallowmark.xml",
    "file.sample": "Do tego czasu strona pokazuje przykładowe ustawienia.",
    "file.sampleName": "przykładowe ustawienia",
    "file.read": "Wczytano {name}.",
    "file.readWith": "Wczytano {name}. {message}",
    "file.changed": "Wartości zmieniono na tej stronie: tabela pokazuje plik taki, jaki jest, a obok wartości, które " +
        "obowiązują teraz; to one zostaną zapisane.",
    "file.changedNothingShows": "Wartości zmieniono na tej stronie (tabela pokazuje plik taki, jaki jest, a obok wartości, " +
        "które obowiązują teraz) i z nimi w grze nic się nie pokaże. {problems}",
    "file.nothingShows": "Z tym plikiem w grze nic się nie pokaże. {problems}",
    "file.nameTxt": "Plik nazywa się {name}: Windows ukrył rozszerzenie `.txt` dodane przez Notatnik. Wtyczka czyta " +
        "tylko `Tallowmark.xml`: zmień nazwę pliku (najpierw włącz w Eksploratorze plików rozszerzenia nazw " +
        "plików: w Windows 11 „Widok” › „Pokaż” › „Rozszerzenia nazw plików”, w Windows 10 pole „Rozszerzenia " +
        "nazw plików” na karcie „Widok”) albo zapisz plik z tej strony.",
    "file.nameCopy": "Plik nazywa się {name}: przeglądarka dodała „ (1)”, bo plik o tej nazwie już tam był. " +
        "Wtyczka czyta tylko `Tallowmark.xml`: zmień nazwę pliku, zastępując stary plik.",
    "file.nameOther": "Plik nazywa się {name}, a wtyczka czyta tylko `Tallowmark.xml`: zmień jego nazwę, zanim " +
        "skopiujesz go do folderu gry.",
    "file.keyFix": "ustaw {code} ({name}) jako klawisz",
    "report.setting": "Ustawienie",
    "report.text": "Co jest w pliku",
    "report.value": "Co przyjmie wtyczka",
    "report.notes": "Uwagi",
    "report.missing": "(brak)",
    "report.noText": "(nic albo najpierw komentarz lub znacznik)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, to nie klawisz)",
    "report.changed": "teraz {value} (zmienione na tej stronie)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Brak liczby: klawisz wpisuje się jako kod klawisza Windows, np. 0x72 (F3), więc " +
        "wtyczka przyjmie 0.",
    "report.key-name": "„{text}” to nazwa klawisza, a wtyczka potrzebuje jego kodu: {name} ma kod {code}, wpisz go. " +
        "Do tego czasu wtyczka przyjmie 0.",
    "report.key-out-of-range": "Liczba {number} jest za duża jak na kod klawisza, więc wtyczka przyjmie 0.",
    "report.octal-value": "Przez 0 na początku wtyczka czyta liczbę w systemie ósemkowym: {number} to {value}. Usuń " +
        "to 0 albo wpisz kod z 0x, np. 0x72.",
    "report.octal-stops": "Przez 0 na początku wtyczka czyta resztę w systemie ósemkowym, w którym nie ma cyfry " +
        "„{digit}”: liczba kończy się przed nią, więc wtyczka przyjmie 0.",
    "report.ignored-text": "Wtyczka czyta tylko „{number}”; to, co dalej („{rest}”), pomija.",
    "report.no-such-key": "Kod {value} nie należy do żadnego klawisza klawiatury ani przycisku myszy w Windows, " +
        "więc przytrzymanie czegokolwiek nic nie pokaże.",
    "report.hex-meant": "{number} to {name}; 0x{number} to {hexName}. Jeśli ma to być {hexName}, wpisz {code}.",
    "report.hex-meant-no-key": "{number} to nie klawisz; 0x{number} to {hexName}. Jeśli ma to być {hexName}, wpisz " +
        "{code}.",
    "report.number-no-digits": "Brak liczby, więc wtyczka przyjmie 0. Wpisz liczbę z kropką, np. 0.05.",
    "report.number-out-of-range": "Liczba „{number}” jest dla wtyczki za duża albo za bliska 0, więc wtyczka " +
        "przyjmie 0.",
    "report.decimal-comma": "Przecinek zamiast kropki: wtyczka czyta tylko „{number}”. Wpisz liczbę z kropką: " +
        "{fixed}.",
    "report.no-size": "Rozmiar 0 lub mniej: nic się nie pokaże.",
    "report.off-screen": "Poza zakresem od 0 do 1: środek baterii wypada poza ekran.",
    "report.unreadable-as-saved": "Wtyczka nie odczyta pliku zapisanego w ten sposób (patrz wyżej), więc " +
        "przyjmie 0.",
    "report.unreadable-empty": "Plik jest pusty, więc wtyczka przyjmie 0.",
    "report.unreadable-not-settings": "To nie jest plik ustawień (patrz wyżej), więc wtyczka przyjmie 0.",
    "report.unreadable-broken": "W pliku jest błąd przed końcem części `<SETTINGS>` (patrz wyżej), więc " +
        "wtyczka przyjmie 0.",
    "report.no-settings": "Plik nie ma `<SETTINGS>` na samej górze, więc wtyczka przyjmie 0 we wszystkich " +
        "ustawieniach.",
    "report.no-element": "W `<SETTINGS>` nie ma `<{name}>`, więc wtyczka przyjmie 0.",
    "report.no-element-other-case": "W pliku jest `<{written}>`, a wtyczka szuka `<{name}>` zapisanego " +
        "dokładnie tak, wielkimi literami, więc przyjmie 0.",
    "report.empty": "Nic tu nie wpisano, więc wtyczka przyjmie 0.",
    "report.blank": "Wpisano tu same spacje, więc wtyczka przyjmie 0.",
    "report.comment-first": "Przed liczbą stoi komentarz, a wtyczka czyta tylko to, co jest na początku, więc " +
        "przyjmie 0. Wpisz liczbę na początku.",
    "report.element-first": "Przed liczbą stoi znacznik, a wtyczka czyta tylko to, co jest na początku, więc " +
        "przyjmie 0. Wpisz liczbę na początku.",
    "report.file-missing": "W folderze gry nie ma pliku {file}, więc wtyczka przyjmie 0 we wszystkich " +
        "ustawieniach.",
    "report.file-web-page": "To strona internetowa, a nie plik ustawień: przeglądarka zapisała stronę zamiast " +
        "pliku. Wtyczka przyjmie 0 we wszystkich ustawieniach. Pobierz plik {file} jeszcze raz albo zapisz " +
        "nowy z tej strony.",
    "report.file-utf-16": "Plik jest zapisany w UTF-16 (Notatnik nazywa to „UTF-16 LE”, a starsze wersje Windows 10 " +
        "– „Unicode”), a tego wtyczka nie odczyta, więc przyjmie 0 we wszystkich ustawieniach. W Notatniku " +
        "wybierz „Zapisz jako” i ustaw „Kodowanie” na UTF-8.",
    "report.file-empty": "Plik jest pusty, więc wtyczka przyjmie 0 we wszystkich ustawieniach. Zapisz nowy z " +
        "tej strony.",
    "report.file-not-settings": "To nie jest plik ustawień: nie ma w nim tekstu ustawień, więc wtyczka przyjmie " +
        "0 we wszystkich ustawieniach. Wybierz plik {file} albo zapisz nowy z tej strony.",
    "report.file-broken-after": "W pliku jest błąd w wierszu {line}, już po części `<SETTINGS>`: tę część wtyczka " +
        "odczytuje, resztę pomija.",
    "report.file-broken-before": "W pliku jest błąd w wierszu {line}, przed końcem części `<SETTINGS>`, więc " +
        "wtyczka nic z niego nie odczyta i przyjmie 0 we wszystkich ustawieniach. Sprawdź, czy każde " +
        "`<NAME>` ma swoje `</NAME>`, albo zapisz nowy plik z tej strony.",
    "report.second-same-line": "Plik ma drugą część `<SETTINGS>`, którą wtyczka pomija: czyta tylko pierwszą. " +
        "Zostaw jedną.",
    "report.second-on-line": "Wtyczka czyta tylko pierwszą część `<SETTINGS>`, tę w wierszu {first}; tę w " +
        "wierszu {next} pomija. Zostaw jedną.",
    "report.size-screen-widths": "„{number}” sprawia, że bateria jest {number} razy szersza niż ekran: rozmiar to " +
        "część szerokości ekranu, więc 0.05 to 5 %. Dla {number} % wpisz {fraction}.",
    "report.percent-written": "Wtyczka czyta tylko „{number}” i pomija „%”: wartość to tu część jedności, a nie " +
        "procenty. Dla {number} % wpisz {fraction}.",
    "report.pixels-written": "Wtyczka czyta tylko „{number}” i pomija „px”: wartość to tu część ekranu, a nie " +
        "piksele. Dla {number} px na ekranie 1920×1080 wpisz {fraction}.",
    "report.unreadable-utf-16": "W pliku jest tu „{text}”, ale wtyczka nie odczyta pliku zapisanego w UTF-16 (patrz " +
        "wyżej), więc przyjmie 0.",
    "report.second-holds": "Druga część `<SETTINGS>`, w wierszu {line}, ma tu „{text}”, ale wtyczka ją pomija.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} ma wartość „{text}”: wpisz {code} ({name}).",
    "problem.key": "{setting} ma wartość „{text}”, co daje kod {value}, a to nie klawisz: wpisz kod klawisza, " +
        "np. 0x72 (F3).",
    "problem.keyMissing": "{setting} nie ma kodu klawisza, więc wynosi 0: wpisz go, np. 0x72 (F3).",
    "problem.sizeComma": "{setting} ma wartość „{text}”, co przez przecinek daje 0: wpisz {fixed}.",
    "problem.size": "{setting} ma wartość „{text}”, co daje 0 lub mniej: wpisz rozmiar, np. {example}.",
    "problem.sizeMissing": "{setting} nie ma rozmiaru, więc wynosi 0: wpisz go, np. {example}.",
    "problem.position": "{setting} ma wartość „{text}”, spoza zakresu od 0 do 1, więc środek baterii wypada poza " +
        "ekran: wpisz wartość od 0 do 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Gdzie się pokazuje i jak znika",
    "preview.screen": "Ekran",
    "preview.custom": "własny rozmiar…",
    "preview.customWidth": "szerokość ekranu w pikselach",
    "preview.customHeight": "wysokość ekranu w pikselach",
    "preview.customError": "Szerokość i wysokość: od 16 do 16384 pikseli.",
    "preview.background": "Tło",
    "preview.scene": "ulica",
    "preview.screenshot": "mój zrzut ekranu",
    "preview.chooseScreenshot": "wybierz zrzut ekranu…",
    "preview.screenshotInput": "zrzut ekranu z gry",
    "preview.notAnImage": "Plik {name} to nie obraz, który przeglądarka umie odczytać, więc tło zostaje bez " +
        "zmian. Wybierz zrzut ekranu (PNG lub JPEG).",
    "preview.charge": "Naładowanie",
    "preview.noReading": "brak odczytu (komputer stacjonarny)",
    "preview.ownBattery": "użyj baterii tego komputera",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (ten komputer)",
    "preview.chargeNone": "brak odczytu",
    "preview.chargeNote": "Gra sprawdza naładowanie co 10 sekund; tutaj zmianę widać od razu. Przy {zero} wtyczka " +
        "zostawia obrazek, który pokazywała wcześniej, a bez odczytu, jak na komputerze stacjonarnym, pokazuje " +
        "pełną baterię.",
    "preview.boxLabel": "bateria: strzałki przesuwają ją o piksel, Shift+strzałki o dziesięć, Ctrl+strzałki " +
        "zmieniają jej rozmiar",
    "preview.boxTitle": "Przeciągnij, by ją przesunąć; przeciągnij róg, by zmienić rozmiar; albo użyj strzałek",
    "preview.boxHint": "{key}: przytrzymaj, by zobaczyć",
    "preview.boxHintNoKey": "przytrzymaj klawisz baterii, by zobaczyć",
    "preview.boxNote": "Ramka pokazuje, gdzie będzie bateria. Przeciągnij ją, by ją przesunąć, a jej róg, by " +
        "zmienić rozmiar, albo przejdź do niej klawiszem Tab i użyj strzałek (Shift+strzałki: dziesięć " +
        "pikseli; Ctrl+strzałki: rozmiar). Przycisk „dopasuj do każdego ekranu” przywraca ją na ekran.",
    "preview.fit": "dopasuj do każdego ekranu",
    "preview.fitTitle": "Przesuwa ją w poziomie i w pionie tylko tyle, ile trzeba",
    "preview.tooLarge": "Bateria jest za duża, by zmieścić się na każdym ekranie: najpierw ją zmniejsz.",
    "preview.stepped": "{setting} teraz {value}",
    "warning.noSize": "Przy rozmiarze 0 lub mniejszym nic się nie pokaże.",
    "warning.comma": "{name} przez przecinek daje 0: wpisz liczbę z kropką.",
    "warning.offHere": "Przy {size} bateria wypada częściowo lub całkiem poza ekran.",
    "warning.offCommon": "Przy {sizes} bateria wypada częściowo poza ekran.",
    "warning.small": {
        one: "Przy 1920×1080 bok baterii ma mniej niż {count} piksel ({size}): trudno ją zobaczyć.",
        few: "Przy 1920×1080 bok baterii ma mniej niż {count} piksele ({size}): trudno ją zobaczyć.",
        many: "Przy 1920×1080 bok baterii ma mniej niż {count} pikseli ({size}): trudno ją zobaczyć.",
        other: "Przy 1920×1080 bok baterii ma mniej niż {count} piksela ({size}): trudno ją zobaczyć.",
    },

    "numbers.width": "Szerokość (część szerokości ekranu)",
    "numbers.height": "Wysokość (w tej samej jednostce co szerokość)",
    "numbers.across": "Poziomo (0 lewa, 1 prawa krawędź)",
    "numbers.down": "Pionowo (0 górna, 1 dolna krawędź)",
    "numbers.keepShape": "zachowaj proporcje baterii 5:9",
    "numbers.note": "Możesz wpisać przecinek albo kropkę; w pliku zawsze będzie kropka (0.05), bo tylko ją " +
        "czyta wtyczka.",
    "numbers.commaTaken": "Wpisane {typed} przyjęto jako {number}: w pliku będzie kropka, bo tylko kropkę czyta " +
        "wtyczka.",

    "try.hold": "przytrzymaj, by pokazać",
    "try.orHold": "albo przytrzymaj na tej stronie:",
    "try.theKey": "klawisz baterii",
    "try.note": "Dopóki trzymasz klawisz, bateria jest widoczna. Gdy go puścisz, zostaje jeszcze około dwóch " +
        "sekund, potem znika i 3 sekundy po puszczeniu nie ma jej wcale. To pętla samej wtyczki, według " +
        "zegara tej strony.",
    "phase.full": "widoczna",
    "phase.letGo": "puszczono: chwilę zostaje, znika w ciągu 3 s",
    "phase.hidden": "ukryta",
    "phase.solid": "w pełni widoczna",
    "phase.solidFading": "wciąż w pełni widoczna: zanikanie się zaczęło",
    "phase.visible": "widoczna w {percent}",

    // 3. The show key
    "key.heading": "3. Klawisz baterii",
    "key.now": "Teraz:",
    "key.noKey": "brak klawisza",
    "key.current": "{name} ({code})",
    "key.capture": "naciśnij wybrany klawisz…",
    "key.capturing": "naciśnij go teraz… (Esc anuluje)",
    "key.orChoose": "albo wybierz",
    "key.option": "{name} ({code})",
    "key.captured": "{name} ma w Windows kod klawisza {code}.",
    "key.capturedByPosition": "{name} ma w Windows kod klawisza {code}, ustalony z miejsca klawisza na klawiaturze " +
        "amerykańskiej: przeglądarka nie podała dla niego własnego kodu (tak bywa, gdy działa edytor metody " +
        "wprowadzania). W innym układzie Windows może uznać ten klawisz za inny; jeśli bateria nie pojawia się w " +
        "grze, wybierz klawisz z listy.",
    "key.leftButtonAsk": "To był lewy przycisk myszy. Ustawić go jako klawisz baterii?",
    "key.useLeftButton": "użyj lewego przycisku myszy",
    "key.cancelled": "Anulowano: klawisz baterii to nadal {name}.",
    "key.cancelledNoKey": "Anulowano: klawisz baterii zostaje bez zmian.",
    "key.unknown": "Przeglądarka podaje ten klawisz jako „{key}”, a on nie ma tu kodu klawisza Windows: " +
        "wybierz go z listy.",
    "key.use.move": "Gdy w GTA V poruszasz się pieszo, {name} porusza postacią, więc przytrzymanie go, by zobaczyć " +
        "baterię, też ruszy postać z miejsca.",
    "key.use.jump": "Gdy w GTA V poruszasz się pieszo, {name} to skok, więc gdy przytrzymasz ten klawisz, by " +
        "zobaczyć baterię, postać też podskoczy.",
    "key.use.sprint": "Gdy w GTA V poruszasz się pieszo, {name} to sprint, więc przytrzymanie go, by zobaczyć baterię, " +
        "też sprawi, że pobiegniesz.",
    "key.use.sprintEither": "Bateria pokazuje się z każdym z dwóch klawiszy Shift. Gdy w GTA V poruszasz się pieszo, " +
        "lewy Shift to sprint, więc przytrzymanie go, by zobaczyć baterię, też sprawi, że pobiegniesz.",
    "key.use.stealth": "Gdy w GTA V poruszasz się pieszo, {name} włącza tryb skradania (postać kuca), więc " +
        "przytrzymanie go, by zobaczyć baterię, też to zrobi.",
    "key.use.stealthEither": "Bateria pokazuje się z każdym z dwóch klawiszy Ctrl. Gdy w GTA V poruszasz się pieszo, " +
        "lewy Ctrl włącza tryb skradania, więc przytrzymanie go, by zobaczyć baterię, też to zrobi.",
    "key.use.characterWheel": "W GTA V przytrzymanie klawisza {name} otwiera koło zmiany postaci, więc " +
        "przytrzymanie go, by zobaczyć baterię, też je otworzy.",
    "key.use.characterWheelEither": "Bateria pokazuje się z każdym z dwóch klawiszy Alt. W GTA V przytrzymanie " +
        "lewego Alt otwiera koło zmiany postaci, więc przytrzymanie go, by zobaczyć baterię, też je otworzy.",
    "key.use.context": "Gdy w GTA V poruszasz się pieszo, {name} służy do rozmowy z ludźmi, podnoszenia rzeczy i tego, " +
        "co gra akurat proponuje na ekranie, więc przytrzymanie go, by zobaczyć baterię, może też to zrobić.",
    "key.use.vehicle": "W GTA V {name} służy do wsiadania do pojazdu i wysiadania, więc przytrzymanie go obok " +
        "auta, by zobaczyć baterię, sprawi, że wsiądziesz.",
    "key.use.cover": "Gdy w GTA V poruszasz się pieszo, {name} to chowanie się za osłoną (w bójce to mocny cios), więc " +
        "przytrzymanie go, by zobaczyć baterię, też to zrobi.",
    "key.use.reload": "Gdy w GTA V poruszasz się pieszo, {name} przeładowuje broń (w bójce to lekki cios), więc " +
        "przytrzymanie go, by zobaczyć baterię, też to zrobi.",
    "key.use.weaponWheel": "W GTA V przytrzymanie klawisza {name} otwiera koło broni i spowalnia grę, więc " +
        "przytrzymanie go, by zobaczyć baterię, też to zrobi.",
    "key.use.attack": "Gdy w GTA V poruszasz się pieszo, {name} strzela albo zadaje cios, więc przytrzymanie go, by " +
        "zobaczyć baterię, też to zrobi.",
    "key.use.aim": "Gdy w GTA V poruszasz się pieszo, {name} służy do celowania, więc przytrzymanie go, by zobaczyć " +
        "baterię, też sprawi, że wycelujesz.",
    "key.use.phone": "W GTA V {name} wyjmuje telefon, więc naciśnięcie tego klawisza, by zobaczyć baterię, też " +
        "wyjmie telefon.",
    "key.use.pause": "W GTA V {name} otwiera menu pauzy i wstrzymuje grę, więc gra staje za każdym razem, gdy " +
        "spojrzysz na baterię. Wybierz inny klawisz.",
    "key.use.lookBehind": "Gdy w GTA V poruszasz się pieszo, przytrzymanie klawisza {name} pozwala spojrzeć za siebie, " +
        "więc przytrzymanie go, by zobaczyć baterię, też obróci kamerę.",
    "key.use.camera": "W GTA V {name} zmienia widok kamery, więc naciśnięcie go, by zobaczyć baterię, też zmieni " +
        "widok.",
    "key.use.grenade": "Gdy w GTA V poruszasz się pieszo, {name} rzuca granatem lub inną bronią miotaną, którą masz, " +
        "więc przytrzymanie go, by zobaczyć baterię, może też nią rzucić.",
    "key.use.character": "W trybie fabularnym {name} przełącza na inną postać (F5 Michael, F6 Franklin, F7 " +
        "Trevor), więc naciśnięcie go, by zobaczyć baterię, też zmieni postać.",
    "key.use.startMenu": "Windows przejmuje {name}, zanim zobaczy go gra: otwiera menu Start i wyrzuca cię z gry. " +
        "Wybierz inny klawisz.",
    "key.use.screenshot": "Windows przejmuje {name}, zanim zobaczy go gra, żeby zrobić zrzut ekranu, więc gra może " +
        "nigdy nie zauważyć, że jest przytrzymany, a bateria się nie pojawi. Wybierz inny klawisz.",
    "key.browserNote": "Przeglądarka nie widzi każdego klawisza: klawisz Windows, Print Screen, klawisz Fn " +
        "i klawisze, które przeglądarka lub Windows zostawiają dla siebie (np. F11 czy Alt+Tab), nigdy nie " +
        "docierają do strony, a niektóre przeglądarki nie odróżniają lewego i prawego Shift, Ctrl i Alt. " +
        "Te wybierz z listy.",

    // 4. Save
    "save.heading": "4. Zapisywanie",
    "save.download": "pobierz {file}",
    "save.into": "zapisz {file} w folderze {folder}",
    "save.revert": "wróć do mojego pliku",
    "save.reset": "wróć do przykładowych ustawień",
    "save.where": "Umieść plik w folderze gry, obok `GTA5.exe` lub `GTA5_Enhanced.exe`, jeśli uruchamiasz grę " +
        "zwyczajnie (Steam, Epic, Rockstar Launcher). Po zmianie pliku uruchom grę ponownie.",
    "save.textLabel": "Zapisywany plik (zawsze po angielsku, żeby na każdym forum dało się go przeczytać):",
    "save.downloaded": "Pobrano plik {file}: umieść go w folderze gry, obok `GTA5.exe` lub `GTA5_Enhanced.exe`. " +
        "Jeśli przeglądarka nazwała go „Tallowmark (1).xml” lub podobnie, bo w folderze Pobrane był już starszy, " +
        "zmień nazwę na {file}: wtyczka czyta tylko tę nazwę.",
    "save.failed": "Strona nie mogła zapisać pliku w folderze {folder} ({error}); Windows może tam pozwalać na " +
        "zapis tylko administratorom, tak jak w Program Files. Zamiast tego pobrała plik {file}: skopiuj go " +
        "do folderu {folder}, obok gry.",
    "save.nothingShows": "Uwaga: z tymi ustawieniami w grze nic się nie pokaże. {problems}",
    "save.ownValues": "Twój plik jest zapisany w UTF-16, którego wtyczka nie odczyta, więc jego wartości zapisano w " +
        "UTF-8 (widać je wyżej).",
    "save.sampleValues": "W twoim pliku nie ma nic, co wtyczka odczyta, więc zamiast zer zapisano przykładowe " +
        "ustawienia (widać je wyżej). Jeśli chcesz, zmień je na tej stronie i zapisz ponownie.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} z folderu {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Wybierz folder gry, ten, w którym jest {games}.",
    "folder.gameFolderDefaults": "Tu sklepy domyślnie ją instalują:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition} – {folders}",

    "finding.not-game-folder.zip": "„{folder}” to folder rozpakowany z archiwum zip Tallowmark ({plugin} obok " +
        "Tallowmark-setup.html), a nie folder gry.",
    "finding.not-game-folder.zip.copy": "Skopiuj {plugin}, folder battery_textures i {settings} z „{folder}”.",
    "finding.not-game-folder.zip.paste": "Wklej je do folderu gry, tego, w którym jest {games}, a nie do " +
        "osobnego folderu.",
    "finding.not-game-folder.zip.check": "Potem sprawdź tutaj tamten folder.",
    "finding.not-game-folder.documents": "„{folder}” to folder ustawień gry w folderze Dokumenty (na dysku: " +
        "Documents), w którym są settings.xml i Profiles, a nie folder gry, w którym zainstalowana jest sama gra.",
    "finding.not-game-folder.parent": "Gra jest o jeden folder głębiej: {path}. Wybierz właśnie ten folder.",
    "finding.not-game-folder.none": "W folderze „{folder}” nie ma pliku {executables}.",
    "finding.script-hook-missing": "Brakuje pliku ScriptHookV.dll. Tallowmark działa wewnątrz Script Hook V: " +
        "zainstaluj go w folderze gry (ScriptHookV.dll i {loader} z folderu bin w jego archiwum zip, a nie sam " +
        "folder bin), w wydaniu dla twojej wersji gry.",
    "finding.script-hook-missing.below": "Pliku ScriptHookV.dll nie ma w folderze gry. Jest w podfolderze: " +
        "{path}. Przenieś go wyżej, do folderu gry. W archiwum zip Script Hook V leży on w folderze bin, ale w " +
        "folderze gry musi leżeć bezpośrednio, razem z plikiem {loader}.",
    "finding.hook-outdated": "Script Hook V nie zna tej wersji gry: każda aktualizacja gry wymaga nowego wydania " +
        "Script Hook V i żadna wtyczka .asi nie ruszy, dopóki go nie zainstalujesz. Zainstaluj wydanie dla " +
        "twojej wersji gry (jego ScriptHookV.dll do folderu gry).",
    "finding.hook-outdated.versions": "Script Hook V nie zna tej wersji gry (Script Hook V: {hookVersion}, " +
        "{exe}: {gameVersion}): każda aktualizacja gry wymaga nowego wydania Script Hook V i żadna wtyczka .asi " +
        "nie ruszy, dopóki go nie zainstalujesz. Zainstaluj wydanie dla twojej wersji gry (jego ScriptHookV.dll " +
        "do folderu gry).",
    "finding.hook-outdated.legacy-only": "Script Hook V nie zna tej wersji gry (Script Hook V: {hookVersion}, " +
        "zna tylko GTA V Legacy; w tym folderze jest {edition}, {exe}: {gameVersion}): każda aktualizacja gry " +
        "wymaga nowego wydania Script Hook V i żadna wtyczka .asi nie ruszy, dopóki go nie zainstalujesz. " +
        "Zainstaluj wydanie dla twojej wersji gry (jego ScriptHookV.dll do folderu gry).",
    "finding.hook-fatal": "Script Hook V zatrzymał się z błędem „{fatal}”. Zainstaluj jego najnowsze wydanie; " +
        "jeśli to nie pomoże, usuwaj po kolei inne wtyczki.",
    "finding.hook-fatal.texture": "Script Hook V zamknął grę przy obrazku {name} z Tallowmark: „{fatal}”. Gra nie " +
        "mogła wczytać tego obrazka: skopiuj jeszcze raz folder battery_textures z archiwum zip, ze wszystkimi " +
        "jedenastoma obrazkami.",
    "finding.hook-fatal.texture.old": "Ten plik {plugin} ma wersję {installed}, która przekazuje każdy obrazek " +
        "do Script Hook V bez sprawdzania: skopiuj z archiwum zip także {plugin}. Ten stamtąd, w wersji " +
        "{page}, pomija obrazek, którego gra nie może wczytać, i gra się uruchamia.",
    "finding.asi-loader-missing": "Brakuje pliku {loader}, czyli loadera ASI dołączonego do Script Hook V dla " +
        "edycji {edition}: bez loadera żadna wtyczka .asi nie ruszy. Skopiuj go z archiwum zip Script Hook V.",
    "finding.asi-loader-missing.below": "Pliku {loader}, czyli loadera ASI dołączonego do Script Hook V, nie ma " +
        "w folderze gry. Jest w podfolderze: {path}. Przenieś go wyżej, do folderu gry.",
    "finding.asi-loader-missing.other": "To, co tu jest ({others}), to loader drugiej edycji gry: edycja " +
        "{edition} potrzebuje pliku {loader}.",
    "finding.asi-loader-missing.another": "(Inny loader ASI pod inną nazwą też się nada.)",
    "finding.loader-found-none": "Log loadera pokazuje, że zaczął on wczytywać wtyczki .asi, ale żadnej nie znalazł, " +
        "choć w folderze gry są: {asiFiles}. Znana przyczyna: w ścieżce folderu są litery spoza strony kodowej, " +
        "której Windows używa dla programów nieobsługujących formatu Unicode (np. polskie ą, ę, ł w angielskim " +
        "Windows albo cyrylica), a loader nie potrafi obsłużyć takiej ścieżki. Przenieś grę do folderu, którego " +
        "ścieżka ma tylko zwykłe litery łacińskie (np. C:\\Games\\), albo ustaw język tych liter jako „Język dla " +
        "programów nieobsługujących formatu Unicode” (Panel sterowania › „Region” › karta „Administracyjne” › " +
        "„Zmień ustawienia regionalne systemu”), a potem znów uruchom grę.",
    "finding.plugin-missing": "Pliku {plugin} nie ma w folderze gry ani w jego podfolderach: skopiuj go z " +
        "archiwum zip obok pliku {exe}.",
    "finding.plugin-elsewhere": "Plik {plugin} jest w podfolderze {folder}. Przenieś go wyżej, do folderu gry, obok " +
        "pliku {exe}, razem z folderem battery_textures.",
    "finding.plugin-elsewhere.mods": "Plik {plugin} jest w podfolderze {folder}. Folder mods z OpenIV zawiera " +
        "podmienione pliki gry, nigdy wtyczki: stamtąd nic nie wczytuje plików .asi. Przenieś go wyżej, do " +
        "folderu gry, obok pliku {exe}, razem z folderem battery_textures.",
    "finding.plugin-elsewhere.loader-folder": "Plik {plugin} jest w podfolderze {folder}. Loader dołączony do Script " +
        "Hook V szuka plików .asi tylko w folderze gry (inne loadery mogą szukać także tam). Przenieś go wyżej, " +
        "do folderu gry, obok pliku {exe}, razem z folderem battery_textures.",
    "finding.loader-failed": "Log loadera mówi, że nie udało się wczytać pliku {plugin}. Potrzebuje on tylko " +
        "ScriptHookV.dll i plików DLL samego Windows, więc zwykle przyczyną jest brak ScriptHookV.dll albo " +
        "plik zablokowany przez antywirusa: sprawdź jego kwarantannę.",
    "finding.plugin-crashed": "Log Script Hook V pokazuje błąd podczas działania pliku {plugin}: jego skrypt się " +
        "zatrzymał. Skopiuj {plugin} jeszcze raz z archiwum zip i znów uruchom grę; jeśli to się powtórzy, " +
        "wklej raport z tej strony (przycisk poniżej) do prośby o pomoc.",
    "finding.plugin-copies": {
        one: "W folderze gry jest też {copies}, druga kopia Tallowmark obok {plugin}. Loader wczytuje każdy plik " +
            ".asi z tego folderu, więc każda kopia rysuje baterię, a starsza kopia nadal zamyka grę na obrazku, " +
            "którego nie może wczytać. Usuń {copies} i zostaw {plugin}.",
        few: "W folderze gry są też {copies}, kolejne kopie Tallowmark obok {plugin}. Loader wczytuje każdy plik " +
            ".asi z tego folderu, więc każda kopia rysuje baterię, a starsza kopia nadal zamyka grę na obrazku, " +
            "którego nie może wczytać. Usuń {copies} i zostaw {plugin}.",
        many: "W folderze gry są też {copies}, kolejne kopie Tallowmark obok {plugin}. Loader wczytuje każdy " +
            "plik .asi z tego folderu, więc każda kopia rysuje baterię, a starsza kopia nadal zamyka grę na " +
            "obrazku, którego nie może wczytać. Usuń {copies} i zostaw {plugin}.",
        other: "W folderze gry są też {copies}, kolejne kopie Tallowmark obok {plugin}. Loader wczytuje każdy " +
            "plik .asi z tego folderu, więc każda kopia rysuje baterię, a starsza kopia nadal zamyka grę na " +
            "obrazku, którego nie może wczytać. Usuń {copies} i zostaw {plugin}.",
    },
    "finding.plugin-copies.loaded": {
        one: "Log loadera pokazuje, że {loaded} został wczytany, tak jak {plugin}.",
        few: "Log loadera pokazuje, że {loaded} zostały wczytane, tak jak {plugin}.",
        many: "Log loadera pokazuje, że {loaded} zostały wczytane, tak jak {plugin}.",
        other: "Log loadera pokazuje, że {loaded} zostały wczytane, tak jak {plugin}.",
    },
    "finding.plugin-not-ours": "Ten plik {plugin} nie ma nazwy i wersji Tallowmark (Eksplorator plików pokazuje je " +
        "we „Właściwościach” pliku, na karcie „Szczegóły”): to nie jest plik z archiwum zip Tallowmark albo jest " +
        "uszkodzony. Skopiuj {plugin} jeszcze raz z archiwum zip.",
    "finding.textures-missing.nested": "Obrazki są w folderze {found}, o jeden folder battery_textures za " +
        "głęboko: przenieś je wyżej, do folderu {dir}, obok pliku {plugin}.",
    "finding.textures-missing.loose": "Obrazki baterii leżą luzem obok pliku {plugin}: powinny być tam w " +
        "folderze battery_textures. Skopiuj folder battery_textures z archiwum zip obok pliku {plugin}.",
    "finding.textures-missing.elsewhere": "Folderu battery_textures nie ma obok pliku {plugin}. Jest w " +
        "podfolderze: {found}. Przenieś go wyżej, do folderu gry.",
    "finding.textures-missing.plugin-below": "Folderu battery_textures nie ma obok pliku {plugin}, który szuka " +
        "folderu {dir}: ten folder jest w folderze gry, tam, gdzie powinien być. Przenieś {plugin} wyżej, do " +
        "folderu gry, obok niego.",
    "finding.textures-missing.empty": "W folderze {dir} nie ma żadnego z jedenastu obrazków baterii: skopiuj " +
        "jeszcze raz folder battery_textures z archiwum zip.",
    "finding.textures-missing.missing": "W folderze {folder} nie ma folderu battery_textures obok pliku " +
        "{plugin}: skopiuj tam ten folder z archiwum zip, razem z jedenastoma obrazkami.",
    "finding.textures-missing.missing-below": "W folderze {folder} też nie ma folderu battery_textures obok " +
        "pliku {plugin}: gdy przeniesiesz {plugin} do folderu gry, skopiuj tam obok niego battery_textures z " +
        "archiwum zip.",
    "finding.texture-missing": "W battery_textures brakuje pliku {name}: skopiuj go z archiwum zip.",
    "finding.texture-unreadable": "Plik {name} nie jest obrazkiem, który gra może wczytać (to nie PNG, jest " +
        "ucięty albo uszkodzony albo jest większy, niż gra przyjmuje): skopiuj go jeszcze raz z archiwum zip.",
    "finding.texture-charges": "od {from} do {to}",
    "finding.texture-charges.no-reading": "od {from} do {to} oraz gdy nie ma odczytu (komputer stacjonarny)",
    "finding.texture-effect.new": "Gra i tak się uruchomi: wtyczka pominie ten obrazek, a przy naładowaniu " +
        "{charges} bateria się nie pokaże.",
    "finding.texture-effect.new.all": "Gra i tak się uruchomi: wtyczka pominie obrazki, a bateria nie pokaże " +
        "się przy żadnym naładowaniu.",
    "finding.texture-effect.old": "Ten plik {plugin} ma wersję {installed}, która przy takim obrazku zamyka grę już " +
        "przy uruchamianiu. Ten z archiwum zip, w wersji {page}, tego nie robi: z nim gra się uruchamia, a przy " +
        "naładowaniu {charges} bateria się nie pokaże.",
    "finding.texture-effect.old.all": "Ten plik {plugin} ma wersję {installed}, która zamyka grę już przy " +
        "uruchamianiu, gdy brakuje jej obrazków. Ten z archiwum zip, w wersji {page}, tego nie robi: z nim gra " +
        "się uruchamia, ale bateria nie pokaże się, dopóki obrazki nie trafią na swoje miejsce.",
    "finding.texture-effect.unknown": "Plik {plugin} w wersji starszej niż {since} przy takim obrazku zamyka grę już " +
        "przy uruchamianiu; od wersji {since} gra się uruchamia, a przy naładowaniu {charges} bateria się nie " +
        "pokaże.",
    "finding.texture-effect.unknown.all": "Plik {plugin} w wersji starszej niż {since} zamyka grę już przy " +
        "uruchamianiu, gdy brakuje jego obrazków; od wersji {since} gra się uruchamia, ale bateria nie pokaże " +
        "się, dopóki obrazki nie trafią na swoje miejsce.",
    "finding.settings-missing": "W folderze gry nie ma pliku {settings}, więc kod klawisza i rozmiary wynoszą 0 " +
        "i nic się nie pokazuje.",
    "finding.settings-missing.none": "Skopiuj go z archiwum zip obok pliku {exe} albo zapisz go z tej strony.",
    "finding.settings-missing.txt": "Jest plik {path}: Windows ukrywa rozszerzenie .txt, więc w Eksploratorze plików " +
        "nazwa wygląda dobrze. Zmień nazwę na {settings} (albo zapisz plik z tej strony).",
    "finding.settings-missing.double-xml": "Jest plik {path}: Windows ukrywa ostatnie rozszerzenie .xml, więc w " +
        "Eksploratorze plików nazwa wygląda dobrze. Zmień nazwę na {settings}.",
    "finding.settings-missing.copy": "Jest plik {path}, drugie pobranie, któremu przeglądarka zmieniła nazwę: " +
        "zmień ją na {settings} (jeśli jest też stary plik, najpierw go usuń albo zmień mu nazwę).",
    "finding.settings-missing.below": "Plik w podfolderze {path} nie jest odczytywany: przenieś go wyżej, do " +
        "folderu gry.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Z tym plikiem {settings} nic się nie pokaże. {problems} Sekcja 1 poniżej " +
        "pokazuje, co wtyczka z niego odczytuje.",
    "finding.plugin-version.newer": "Zainstalowany plik {plugin} ma wersję {installed}, a ta strona {page}: " +
        "zainstalowana wtyczka jest nowsza. Użyj strony z tego samego archiwum zip co wtyczka.",
    "finding.plugin-version.older": "Zainstalowany plik {plugin} ma wersję {installed}, a ta strona {page}: ta " +
        "strona jest nowsza. Użyj strony z tego samego archiwum zip co wtyczka.",
    "finding.logs-other-edition": {
        one: "{logs} zapisała gra {logEdition}, a w tym folderze jest {edition} ({exe}): plik skopiowano tu z " +
            "folderu gry drugiej edycji, więc to, co mówi o Tallowmark, nie dotyczy tej gry. Uruchom {exe} raz w " +
            "trybie fabularnym, a potem sprawdź ponownie.",
        few: "{logs} zapisała gra {logEdition}, a w tym folderze jest {edition} ({exe}): pliki skopiowano tu z " +
            "folderu gry drugiej edycji, więc to, co mówią o Tallowmark, nie dotyczy tej gry. Uruchom {exe} raz " +
            "w trybie fabularnym, a potem sprawdź ponownie.",
        many: "{logs} zapisała gra {logEdition}, a w tym folderze jest {edition} ({exe}): pliki skopiowano tu z " +
            "folderu gry drugiej edycji, więc to, co mówią o Tallowmark, nie dotyczy tej gry. Uruchom {exe} raz " +
            "w trybie fabularnym, a potem sprawdź ponownie.",
        other: "{logs} zapisała gra {logEdition}, a w tym folderze jest {edition} ({exe}): pliki skopiowano tu z " +
            "folderu gry drugiej edycji, więc to, co mówią o Tallowmark, nie dotyczy tej gry. Uruchom {exe} raz " +
            "w trybie fabularnym, a potem sprawdź ponownie.",
    },
    "finding.logs-older-than-game": "Log Script Hook V pochodzi z gry w wersji {logGame}, a {exe} ma teraz wersję " +
        "{gameVersion}: gra została zaktualizowana od ostatniego uruchomienia, więc to, co logi mówią o " +
        "Tallowmark, pochodzi sprzed aktualizacji. Uruchom grę raz w trybie fabularnym, a potem sprawdź " +
        "ponownie.",
    "finding.hook-no-plugin": "W logu Script Hook V nie ma wiersza o pliku {plugin}: gra nie była uruchamiana od " +
        "jego instalacji albo loader go nie wczytał.",
    "finding.hook-registered-only": "Script Hook V zarejestrował skrypt Tallowmark, ale w jego logu nie widać " +
        "uruchomienia skryptu: gra mogła się zatrzymać, zanim do tego doszło. Uruchom grę i wczytaj tryb " +
        "fabularny (w GTA Online Script Hook V jest wyłączony).",
    "finding.logs-older-than-plugin": "Oba logi są starsze niż zainstalowany plik {plugin}: uruchom grę raz, a " +
        "potem sprawdź ponownie.",
    "finding.game-found": "W tym folderze jest {edition}: {exe}.",
    "finding.game-found.version": "W tym folderze jest {edition}: {exe} w wersji {gameVersion}.",
    "finding.game-found.hook": "W tym folderze jest {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "W tym folderze jest {edition}: {exe} w wersji {gameVersion}; Script " +
        "Hook V {hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll ma wersję {hookFileVersion}, zapisaną w postaci, której " +
        "strona nie porównuje.",
    "finding.game-version-unknown": "Ten plik {exe} nie ma informacji o wersji, więc strona nie wie, jaka to " +
        "wersja gry, i niczego nie porównuje.",
    "finding.plugin-in-loader-folder": "Plik {plugin} jest w podfolderze {folder}, a pliku asiloader.log nie " +
        "ma: loader dołączony do Script Hook V zapisałby go i szuka tylko w folderze gry, ale inny loader ASI " +
        "(np. Ultimate ASI Loader, który nie zapisuje logu) może wczytać wtyczkę stamtąd. Jeśli bateria w " +
        "ogóle się nie pokazuje, przenieś {plugin} i battery_textures wyżej, do folderu gry.",
    "finding.no-logs-yet": "Nie ma jeszcze logów loadera ani Script Hook V, więc strona nie wie, czy wczytały " +
        "Tallowmark: uruchom grę raz w trybie fabularnym, a potem sprawdź ponownie.",
    "finding.loader-loaded": "Log loadera pokazuje, że plik {plugin} został wczytany.",
    "finding.hook-running": "Log Script Hook V pokazuje, że skrypt Tallowmark się uruchomił.",
    "finding.textures-created": "Log Script Hook V pokazuje, że utworzono wszystkie jedenaście obrazków " +
        "Tallowmark.",
    "finding.textures-created.partial": "Log Script Hook V pokazuje, że z jedenastu obrazków Tallowmark " +
        "utworzono {count}, a {missing} nie.",
    "finding.textures-created.sets": "Log Script Hook V pokazuje, że obrazki Tallowmark utworzono {count} " +
        "razy, raz przy każdym wczytaniu wtyczki (więcej niż jedna kopia pliku {plugin} albo wtyczka wczytana " +
        "ponownie): {sets}.",
    "finding.textures-created.set": "wszystkie jedenaście w {folder}",
    "finding.textures-created.set.partial": "{count} z jedenastu w {folder}, bez {missing}",
    "finding.all-good": "Nic tu nie przeszkadza: w grze przytrzymaj klawisz baterii ({key}).",
    "finding.all-good.no-key": "Nic tu nie przeszkadza: przytrzymaj w grze klawisz baterii.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Wczytywanie folderu… (w folderze gry są tysiące plików: przeglądarka najpierw " +
        "je wszystkie wylicza, co może potrwać kilka sekund)",
    "folder.status.checking": "Wczytywanie folderu {folder}…",
    "folder.status.checked": "Sprawdzono folder {folder}:",
    "folder.status.checkedReplaced": "Sprawdzono folder {folder} (jego plik {settings} jest teraz w sekcji 1, " +
        "zamiast twoich zmian na tej stronie):",
    "folder.status.checkedSaved": "Sprawdzono ponownie folder {folder}, po zapisaniu w nim {settings}:",
    "folder.status.couldNotRead": "Strona nie mogła odczytać tego folderu: {error}.",
    "folder.status.noFiles": "W tym folderze nie ma plików: wybierz folder gry, ten z plikiem {executables}.",
    "folder.status.noPicker": "Nie otwarto folderu: wybór anulowano albo przeglądarka nie dała dostępu do folderu " +
        "(Chromium i Edge nie dają go do folderów systemowych i wszystkiego w nich, w tym do Program Files, " +
        "gdzie Steam, Epic i Rockstar domyślnie instalują grę). Użyj zamiast tego „Wybierz folder gry…” " +
        "(pierwszy przycisk); wtedy przy zapisie plik zostanie pobrany.",
    "folder.status.copied": "Raport jest skopiowany: wklej go do prośby o pomoc. Nie ma w nim nazwy " +
        "użytkownika Windows.",
    "folder.status.copyRefused": "Przeglądarka nie pozwoliła stronie skopiować raportu. Raport jest poniżej: " +
        "zaznacz go i skopiuj.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Zobacz raport.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "W pliku {path} są już te ustawienia.",
    "folder.save.saved": "Zapisano plik {path}. Uruchom grę ponownie, żeby zadziałał.",
    "folder.save.savedWithBackup": "Zapisano plik {path}. Poprzedni plik zapisano jako {backup}. Uruchom grę " +
        "ponownie, żeby zadziałał.",
    "folder.save.notAllowed": "przeglądarka nie dostała zgody na zapis w folderze",

    // Keys as Polish keyboards and players name them, where that differs from the key table's English name
    // (Polish keyboards print the English labels: Delete, Home, Page Up, Enter … stay as they are).
    "key.label.Left mouse button": "Lewy przycisk myszy",
    "key.label.Right mouse button": "Prawy przycisk myszy",
    "key.label.Middle mouse button": "Środkowy przycisk myszy",
    "key.label.Mouse button 4": "Przycisk myszy 4",
    "key.label.Mouse button 5": "Przycisk myszy 5",
    "key.label.Space": "Spacja",
    "key.label.Left arrow": "Strzałka w lewo",
    "key.label.Up arrow": "Strzałka w górę",
    "key.label.Right arrow": "Strzałka w prawo",
    "key.label.Down arrow": "Strzałka w dół",
    "key.label.Left Windows": "Lewy klawisz Windows",
    "key.label.Right Windows": "Prawy klawisz Windows",
    "key.label.Numpad separator": "Numpad: separator",
    "key.label.Left Shift": "Lewy Shift",
    "key.label.Right Shift": "Prawy Shift",
    "key.label.Left Ctrl": "Lewy Ctrl",
    "key.label.Right Ctrl": "Prawy Ctrl",
    "key.label.Left Alt": "Lewy Alt",
    "key.label.Right Alt": "Prawy Alt",
    "key.label.Browser back": "Przeglądarka: wstecz",
    "key.label.Browser forward": "Przeglądarka: dalej",
    "key.label.Browser refresh": "Przeglądarka: odśwież",
    "key.label.Browser stop": "Przeglądarka: zatrzymaj",
    "key.label.Browser search": "Przeglądarka: szukaj",
    "key.label.Browser favourites": "Przeglądarka: ulubione",
    "key.label.Browser home": "Przeglądarka: strona główna",
    "key.label.Volume mute": "Wycisz",
    "key.label.Volume down": "Ciszej",
    "key.label.Volume up": "Głośniej",
    "key.label.Next track": "Następny utwór",
    "key.label.Previous track": "Poprzedni utwór",
    "key.label.Stop media": "Zatrzymaj odtwarzanie",
    "key.label.Play/Pause media": "Odtwórz/wstrzymaj",
    "key.label.Start mail": "Poczta",
    "key.label.Select media": "Wybierz multimedia",
    "key.label.Start application 1": "Aplikacja 1",
    "key.label.Start application 2": "Aplikacja 2",
    "key.label.< > (beside left Shift)": "< > (obok lewego Shift)",
};
