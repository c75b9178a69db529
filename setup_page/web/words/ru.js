// The page's words in Russian, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = папка игры
//   show key           = клавиша показа
//   settings file      = файл настроек
//   Script Hook V      = Script Hook V
//   ASI loader         = загрузчик ASI (the loader = загрузчик)
//   story mode         = сюжетный режим
//   plug-in            = плагин (an .asi plug-in = плагин .asi)
//   the battery        = значок батареи (what shows in the game); the laptop's = батарея
//   battery images     = картинки батареи
//   charge             = заряд; no reading = нет данных
//   fade               = гаснет; gone = исчезает
//   key code           = код клавиши
//   reads as 0         = будет 0
//   full stop, comma   = точка, запятая (in a number)
//   part (<SETTINGS>)  = блок
//   broken (file)      = в файле ошибка
//   zip                = архив
//   log                = лог
//   edition            = издание (GTA V Legacy, GTA V Enhanced)
//   release            = выпуск (of Script Hook V)
//   below (a folder)   = глубже, во вложенной папке; move it up = переместите наверх
//   help thread        = форум, просьба о помощи
//   report             = отчёт
//   sample settings    = пример настроек
//   security software  = антивирус
//   Notepad, Explorer  = Блокнот, Проводник; Windows' own words as the Russian Windows shows them
//                        («Сохранить как», «Кодировка», «Юникод», «Вид», «Расширения имён файлов»,
//                        «Региональные стандарты», «Дополнительно», «Изменить язык системы…»)

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Настройка Tallowmark",
    "page.intro": "Эта страница запускает код самого плагина прямо в вашем браузере, без интернета. Она читает " +
        "ваш `Tallowmark.xml` точно так же, как плагин, показывает, где в игре появится значок батареи и как он " +
        "гаснет, и сохраняет файл, который плагин прочитает именно так, как показано.",
    "page.loading": "Загружается код плагина…",
    "page.language": "Язык",
    "page.running": "На этой странице работает код самого плагина. Ничего никуда не отправляется.",
    "page.stopped": "Код плагина остановился: {error}. Перезагрузите страницу.",
    "page.failed": "Код плагина не запустился: {error}.",

    // Installing, in short
    "install.heading": "Установка вкратце",
    "install.hook": "Установите Script Hook V со страницы загрузки (www.dev-c.com/gtav/scripthookv/): скопируйте " +
        "`ScriptHookV.dll` и загрузчик ASI из папки `bin` его архива в папку игры. Загрузчик — это `dinput8.dll` для " +
        "GTA V Legacy (`GTA5.exe`) и `xinput1_4.dll` для GTA V Enhanced (`GTA5_Enhanced.exe`). После каждого " +
        "обновления игры Script Hook V нужна его новая версия.",
    "install.plugin": "Скопируйте `Tallowmark.asi` и папку `battery_textures` из архива Tallowmark прямо в папку " +
        "игры, рядом с `GTA5.exe` или `GTA5_Enhanced.exe`: не в отдельную папку и не в `mods`.",
    "install.settings": "Туда же скопируйте `Tallowmark.xml` или сохраните его с этой страницы (раздел 4).",
    "install.start": "Запустите игру в сюжетном режиме и удерживайте {key}. Script Hook V работает только в " +
        "сюжетном режиме, в GTA Online — никогда.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Проверка папки игры",
    "folder.intro": "Если значок батареи так и не появляется, страница подскажет почему. Выберите папку игры — " +
        "ту, где лежит `GTA5.exe` (GTA V Legacy) или `GTA5_Enhanced.exe` (GTA V Enhanced). Страница проверит " +
        "Script Hook V, загрузчик ASI, плагин, его картинки, файл настроек и логи, оставленные игрой, и скажет, " +
        "что делать.",
    "folder.choose": "выбрать папку игры…",
    "folder.inputLabel": "папка игры",
    "folder.pick": "открыть папку игры и сохранять в неё",
    "folder.note": "Ваш браузер называет это «загрузкой» и сначала спрашивает разрешения, но так он лишь " +
        "позволяет этой странице прочитать файлы на вашем компьютере. Файлы никуда не уходят с вашего компьютера.",
    "folder.pickNote": "Этот браузер предлагает ещё и кнопку «открыть папку игры и сохранять в неё»: тогда при " +
        "сохранении `Tallowmark.xml` записывается прямо в эту папку. Для папок внутри Program Files браузеры это " +
        "запрещают, но «выбрать папку игры…» работает и там.",
    "folder.again": "проверить папку ещё раз",
    "folder.copy": "скопировать отчёт для форума",
    "folder.reportLabel": "Отчёт для форума (на английском)",

    // 1. The settings file
    "file.heading": "1. Ваш файл настроек",
    "file.drop": "Перетащите ваш `Tallowmark.xml` в любое место этой части страницы или",
    "file.choose": "выберите его",
    "file.input": "ваш Tallowmark.xml",
    "file.sample": "А пока страница показывает пример настроек.",
    "file.sampleName": "пример настроек",
    "file.read": "Прочитано: {name}.",
    "file.readWith": "Прочитано: {name}. {message}",
    "file.changed": "Вы изменили значения на этой странице: в таблице — файл как есть, рядом — значения, которые " +
        "действуют сейчас; сохраняются именно они.",
    "file.changedNothingShows": "Вы изменили значения на этой странице (в таблице — файл как есть, рядом — значения, которые " +
        "действуют сейчас), и с ними в игре ничего не появится. {problems}",
    "file.nothingShows": "С этим файлом в игре ничего не появится. {problems}",
    "file.nameTxt": "Файл называется {name}: Windows скрыла `.txt`, который добавил Блокнот. Плагин читает только " +
        "`Tallowmark.xml`: переименуйте файл (сначала включите в Проводнике «Вид» → «Расширения имён файлов») или " +
        "сохраните новый с этой страницы.",
    "file.nameCopy": "Файл называется {name}: браузер добавил к имени «(1)», потому что файл с таким именем уже " +
        "был. Плагин читает только `Tallowmark.xml`: переименуйте файл, заменив старый.",
    "file.nameOther": "Файл называется {name}, а плагин читает только `Tallowmark.xml`: переименуйте его, прежде " +
        "чем копировать в папку игры.",
    "file.keyFix": "назначить клавишу {code} ({name})",
    "report.setting": "Настройка",
    "report.text": "Что написано в файле",
    "report.value": "Что берёт плагин",
    "report.notes": "Примечания",
    "report.missing": "(нет)",
    "report.noText": "(пусто, или сначала идёт комментарий или тег)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, не клавиша)",
    "report.changed": "сейчас {value} (изменено на этой странице)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Нет числа: клавиша задаётся кодом клавиши Windows, например 0x72 (F3), поэтому здесь " +
        "будет 0.",
    "report.key-name": "«{text}» — это название клавиши, а плагину нужен её код: для {name} напишите {code}. Пока " +
        "что здесь будет 0.",
    "report.key-out-of-range": "{number} — слишком большое число для кода клавиши, поэтому здесь будет 0.",
    "report.octal-value": "Из-за 0 в начале плагин читает число по основанию 8: {number} — это {value}. Уберите 0 " +
        "в начале или запишите код с 0x, например 0x72.",
    "report.octal-stops": "Из-за 0 в начале плагин читает остальные цифры по основанию 8, а там нет цифры " +
        "«{digit}»: число обрывается перед ней, поэтому здесь будет 0.",
    "report.ignored-text": "Читается только «{number}», а «{rest}» после него пропускается.",
    "report.no-such-key": "Код {value} не соответствует ни одной клавише клавиатуры или кнопке мыши в Windows, " +
        "поэтому значок не появится, какую бы клавишу вы ни держали.",
    "report.hex-meant": "{number} — это {name}, а 0x{number} — это {hexName}. Для {hexName} напишите {code}.",
    "report.hex-meant-no-key": "{number} — не клавиша, а 0x{number} — это {hexName}. Для {hexName} напишите " +
        "{code}.",
    "report.number-no-digits": "Нет числа, поэтому здесь будет 0. Напишите число с точкой, например 0.05.",
    "report.number-out-of-range": "«{number}» — слишком большое или слишком близкое к 0 число для плагина, " +
        "поэтому здесь будет 0.",
    "report.decimal-comma": "Дробное число с запятой: плагин читает только «{number}». Напишите число с точкой: " +
        "{fixed}.",
    "report.no-size": "Размер 0 или меньше: ничего не появится.",
    "report.off-screen": "Вне пределов от 0 до 1: середина значка батареи оказывается за краем экрана.",
    "report.unreadable-as-saved": "Плагин не может прочитать файл в том виде, в каком он сохранён (см. выше), " +
        "поэтому здесь будет 0.",
    "report.unreadable-empty": "Файл пустой, поэтому здесь будет 0.",
    "report.unreadable-not-settings": "Это не файл настроек (см. выше), поэтому здесь будет 0.",
    "report.unreadable-broken": "В файле ошибка ещё до конца блока `<SETTINGS>` (см. выше), поэтому здесь будет 0.",
    "report.no-settings": "В начале файла нет `<SETTINGS>`, поэтому все значения будут 0.",
    "report.no-element": "Внутри `<SETTINGS>` нет `<{name}>`, поэтому здесь будет 0.",
    "report.no-element-other-case": "В файле написано `<{written}>`, а плагин ищет `<{name}>` именно так, " +
        "заглавными буквами, поэтому здесь будет 0.",
    "report.empty": "Здесь ничего не написано, поэтому будет 0.",
    "report.blank": "Здесь одни пробелы, поэтому будет 0.",
    "report.comment-first": "Перед числом стоит комментарий, а плагин читает только то, что идёт первым, поэтому " +
        "здесь будет 0. Поставьте число в начало.",
    "report.element-first": "Перед числом стоит тег, а плагин читает только то, что идёт первым, поэтому здесь " +
        "будет 0. Поставьте число в начало.",
    "report.file-missing": "В папке игры нет файла {file}, поэтому все значения будут 0.",
    "report.file-web-page": "Это веб-страница, а не файл настроек: браузер сохранил страницу вместо файла. Все " +
        "значения будут 0. Скачайте файл {file} ещё раз или сохраните новый с этой страницы.",
    "report.file-utf-16": "Файл сохранён в кодировке UTF-16 (в Блокноте она называется «Юникод»), а её плагин " +
        "прочитать не может, поэтому все значения будут 0. В Блокноте выберите «Сохранить как» и в поле " +
        "«Кодировка» укажите UTF-8.",
    "report.file-empty": "Файл пустой, поэтому все значения будут 0. Сохраните новый с этой страницы.",
    "report.file-not-settings": "Это не файл настроек: в нём нет текста настроек, поэтому все значения будут 0. " +
        "Выберите файл {file} или сохраните новый с этой страницы.",
    "report.file-broken-after": "В файле ошибка в строке {line}, после блока `<SETTINGS>`: сам блок читается, " +
        "остальное — нет.",
    "report.file-broken-before": "В файле ошибка в строке {line}, до конца блока `<SETTINGS>`, поэтому плагин " +
        "ничего из него не читает и все значения будут 0. Проверьте, что у каждого `<NAME>` есть свой `</NAME>`, " +
        "или сохраните новый файл с этой страницы.",
    "report.second-same-line": "В файле есть второй блок `<SETTINGS>`, и плагин его пропускает: читается только " +
        "первый. Оставьте один.",
    "report.second-on-line": "Читается только первый блок `<SETTINGS>`, тот, что в строке {first}; блок в строке " +
        "{next} пропускается. Оставьте один.",
    "report.size-screen-widths": "«{number}» — это ширина экрана, умноженная на {number}: размер задаётся долей " +
        "ширины экрана, так что 0.05 — это 5 %. Для {number} % напишите {fraction}.",
    "report.percent-written": "Плагин читает только «{number}» и пропускает «%»: здесь значение — это доля от 1, а " +
        "не проценты. Для {number} % напишите {fraction}.",
    "report.pixels-written": "Плагин читает только «{number}» и пропускает «px»: здесь значение — это доля экрана, а " +
        "не пиксели. Для {number} px на экране 1920×1080 напишите {fraction}.",
    "report.unreadable-utf-16": "Здесь в файле написано «{text}», но файл сохранён в UTF-16 (см. выше), и плагин не " +
        "может это прочитать, поэтому здесь будет 0.",
    "report.second-holds": "Во втором блоке `<SETTINGS>`, в строке {line}, здесь написано «{text}», но плагин этот " +
        "блок пропускает.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "В {setting} написано «{text}»: для {name} напишите {code}.",
    "problem.key": "В {setting} написано «{text}», а это код {value}, которому не соответствует ни одна клавиша: " +
        "напишите код клавиши, например 0x72 (F3).",
    "problem.keyMissing": "В {setting} нет кода клавиши, поэтому там будет 0: напишите код, например 0x72 (F3).",
    "problem.sizeComma": "В {setting} написано «{text}», и из-за запятой это читается как 0: напишите {fixed}.",
    "problem.size": "В {setting} написано «{text}», а это 0 или меньше: укажите размер, например {example}.",
    "problem.sizeMissing": "В {setting} не указан размер, поэтому там будет 0: укажите его, например {example}.",
    "problem.position": "В {setting} написано «{text}», это вне пределов от 0 до 1, и середина значка батареи " +
        "оказывается за краем экрана: укажите значение от 0 до 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Где виден значок и как он гаснет",
    "preview.screen": "Экран",
    "preview.custom": "свой размер…",
    "preview.customWidth": "ширина экрана в пикселях",
    "preview.customHeight": "высота экрана в пикселях",
    "preview.customError": "Ширина и высота — от 16 до 16384 пикселей.",
    "preview.background": "Фон",
    "preview.scene": "городская улица",
    "preview.screenshot": "мой скриншот",
    "preview.chooseScreenshot": "выбрать скриншот…",
    "preview.screenshotInput": "скриншот игры",
    "preview.notAnImage": "Файл {name} — не картинка, которую может открыть браузер, поэтому фон остался прежним. " +
        "Выберите скриншот (PNG или JPEG).",
    "preview.charge": "Заряд",
    "preview.noReading": "нет данных (настольный ПК)",
    "preview.ownBattery": "заряд этого компьютера",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (этот компьютер)",
    "preview.chargeNone": "нет данных",
    "preview.chargeNote": "Игра узнаёт заряд раз в 10 секунд, а здесь изменение видно сразу. При 0 % плагин " +
        "оставляет прежнюю картинку, а если данных о заряде нет, как на настольном ПК, показывает полную батарею.",
    "preview.boxLabel": "значок батареи: стрелки двигают его на пиксель, Shift+стрелки — на десять, Ctrl+стрелки " +
        "меняют размер",
    "preview.boxTitle": "Перетащите, чтобы передвинуть; тяните за угол, чтобы изменить размер; или используйте " +
        "стрелки",
    "preview.boxHint": "удерживайте {key}, чтобы увидеть",
    "preview.boxHintNoKey": "удерживайте клавишу показа, чтобы увидеть",
    "preview.boxNote": "Рамка показывает, где будет значок батареи. Перетащите её, чтобы передвинуть, или " +
        "потяните за угол, чтобы изменить размер. Можно и перейти к ней клавишей Tab и двигать стрелками " +
        "(Shift+стрелки — на десять пикселей, Ctrl+стрелки — размер). Кнопка «уместить на любом экране» " +
        "возвращает её на экран.",
    "preview.fit": "уместить на любом экране",
    "preview.fitTitle": "Сдвигает значок вбок и по вертикали ровно настолько, насколько нужно",
    "preview.tooLarge": "Значок батареи слишком большой, чтобы уместиться на любом экране: сначала уменьшите его.",
    "preview.stepped": "{setting} теперь {value}",
    "warning.noSize": "При размере 0 или меньше ничего не появится.",
    "warning.comma": "Значение {name} читается как 0 из-за запятой в дробном числе: запишите его с точкой.",
    "warning.offHere": "При разрешении {size} значок батареи частично или целиком оказывается за краем экрана.",
    "warning.offCommon": "При разрешении {sizes} значок батареи частично оказывается за краем экрана.",
    "warning.small": "При 1920×1080 сторона значка батареи меньше {pixels} пикселей ({size}): его трудно " +
        "разглядеть.",

    "numbers.width": "Ширина (доля ширины экрана)",
    "numbers.height": "Высота (в тех же долях, что и ширина)",
    "numbers.across": "По горизонтали (0 — слева, 1 — справа)",
    "numbers.down": "По вертикали (0 — сверху, 1 — снизу)",
    "numbers.keepShape": "сохранять пропорции батареи 5:9",
    "numbers.note": "Можно вводить и запятую, и точку; в файл всегда записывается точка (0.05) — именно её читает " +
        "плагин.",
    "numbers.commaTaken": "{typed} понято как {number}: в файл записывается точка — именно её читает плагин.",

    "try.hold": "удерживать для показа",
    "try.orHold": "или удерживайте на этой странице",
    "try.theKey": "клавишу показа",
    "try.note": "Пока вы держите клавишу, значок батареи виден. Когда вы её отпускаете, он остаётся ещё около " +
        "двух секунд, потом гаснет и через 3 секунды после отпускания исчезает совсем. Так работает код самого " +
        "плагина, только по часам этой страницы.",
    "phase.full": "виден",
    "phase.letGo": "клавиша отпущена: ещё миг виден, к 3 с погаснет",
    "phase.hidden": "скрыт",
    "phase.solid": "виден полностью",
    "phase.solidFading": "ещё виден полностью: исчезновение началось",
    "phase.visible": "виден на {percent}",

    // 3. The show key
    "key.heading": "3. Клавиша показа",
    "key.now": "Сейчас:",
    "key.noKey": "нет клавиши",
    "key.current": "{name} ({code})",
    "key.capture": "нажмите нужную клавишу…",
    "key.capturing": "теперь нажмите её… (Esc — отмена)",
    "key.orChoose": "или выберите",
    "key.option": "{name} ({code})",
    "key.captured": "У клавиши {name} код Windows {code}.",
    "key.cancelled": "Отменено: клавиша показа по-прежнему {name}.",
    "key.cancelledNoKey": "Отменено: клавиша показа осталась прежней.",
    "key.unknown": "Браузер называет эту клавишу «{key}», и кода клавиши Windows для неё здесь нет: выберите её " +
        "из списка.",
    "key.gameKey": "Клавиша {name} и так что-то делает в игре, когда персонаж не в машине, поэтому, удерживая её, " +
        "чтобы увидеть значок, вы сделаете и это. Её можно оставить; а вот, например, F3 больше ничего не делает.",
    "key.browserNote": "Браузер видит не все клавиши: клавиша Windows, Print Screen, Fn и клавиши, которые " +
        "браузер или Windows оставляют себе (например, F11 или Alt+Tab), до страницы не доходят, а некоторые " +
        "браузеры не различают левые и правые Shift, Ctrl и Alt. Такие клавиши выберите из списка.",

    // 4. Save
    "save.heading": "4. Сохранение",
    "save.download": "скачать {file}",
    "save.into": "сохранить {file} в {folder}",
    "save.revert": "вернуть мой файл",
    "save.reset": "вернуть пример настроек",
    "save.where": "Положите файл в папку игры, рядом с `GTA5.exe` или `GTA5_Enhanced.exe`, если игра запускается " +
        "обычным способом (Steam, Epic, Rockstar Launcher). После изменения перезапустите игру.",
    "save.textLabel": "Файл, который будет сохранён (всегда на английском, чтобы его поняли на любом форуме):",
    "save.downloaded": "Файл {file} скачан: положите его в папку игры, рядом с `GTA5.exe` или " +
        "`GTA5_Enhanced.exe`. Если браузер назвал его «Tallowmark (1).xml» или похоже, потому что в загрузках уже " +
        "был старый файл, переименуйте его в {file}: плагин читает только это имя.",
    "save.failed": "Странице не удалось записать файл в папку {folder} ({error}): возможно, Windows пускает в эту " +
        "папку только администраторов, как в Program Files. Поэтому файл {file} скачан: скопируйте его в папку " +
        "{folder}, рядом с игрой.",
    "save.nothingShows": "Внимание: с этими настройками в игре ничего не появится. {problems}",
    "save.ownValues": "Ваш файл сохранён в UTF-16, который плагин не читает, поэтому его значения сохранены в UTF-8 " +
        "(они показаны выше).",
    "save.sampleValues": "В вашем файле нет ничего, что плагин может прочитать, поэтому вместо нулей сохранены " +
        "настройки из примера (они показаны выше). Если хотите, измените их на этой странице и сохраните ещё раз.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} из папки {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Выберите папку игры — ту, где лежит {games}. По умолчанию она находится здесь: " +
        "{defaults}",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition} — {folders}.",

    "finding.not-game-folder.zip": "«{folder}» — это папка, распакованная из архива Tallowmark ({plugin} рядом с " +
        "Tallowmark-setup.html), а не папка игры. Скопируйте из неё {plugin}, battery_textures и {settings} в " +
        "папку игры, а затем проверьте здесь ту папку.",
    "finding.not-game-folder.documents": "«{folder}» — это папка настроек игры в «Документах» (Documents), в ней " +
        "лежат settings.xml и Profiles. А нужна папка игры — та, куда установлена сама игра.",
    "finding.not-game-folder.parent": "Игра лежит на одну папку глубже, в {path}: выберите саму эту папку.",
    "finding.not-game-folder.none": "В папке «{folder}» нет файла {executables}.",
    "finding.script-hook-missing": "Нет файла ScriptHookV.dll. Tallowmark работает внутри Script Hook V: " +
        "установите в папку игры его выпуск для вашей версии игры (ScriptHookV.dll и {loader} из папки bin его " +
        "архива — сами файлы, а не папку bin целиком).",
    "finding.script-hook-missing.below": "Файла ScriptHookV.dll нет в самой папке игры: он лежит глубже, в " +
        "{path}. Переместите его наверх, прямо в папку игры. В архиве Script Hook V он лежит в папке bin, а в " +
        "папке игры должен лежать прямо в ней, вместе с {loader}.",
    "finding.hook-outdated": "Script Hook V не знает эту версию игры: после каждого обновления игры нужен новый " +
        "выпуск Script Hook V, и пока он не установлен, ни один плагин .asi не запустится. Установите выпуск для " +
        "вашей версии игры (его ScriptHookV.dll — в папку игры).",
    "finding.hook-outdated.versions": "Script Hook V не знает эту версию игры (у вас Script Hook V {hookVersion}, " +
        "а {exe} версии {gameVersion}): после каждого обновления игры нужен новый выпуск Script Hook V, и пока он " +
        "не установлен, ни один плагин .asi не запустится. Установите выпуск для вашей версии игры (его " +
        "ScriptHookV.dll — в папку игры).",
    "finding.hook-outdated.legacy-only": "Script Hook V не знает эту версию игры (у вас Script Hook V " +
        "{hookVersion}, он знает только GTA V Legacy, а в этой папке {edition}, {exe} версии {gameVersion}): " +
        "после каждого обновления игры нужен новый выпуск Script Hook V, и пока он не установлен, ни один плагин " +
        ".asi не запустится. Установите выпуск для вашей версии игры (его ScriptHookV.dll — в папку игры).",
    "finding.hook-fatal": "Script Hook V остановился с ошибкой «{fatal}». Установите его последний выпуск; если " +
        "это не поможет, убирайте другие плагины по одному.",
    "finding.hook-fatal.texture": "Script Hook V завершил игру на картинке Tallowmark {name}: «{fatal}». Игра " +
        "не смогла загрузить эту картинку: скопируйте папку battery_textures из архива ещё раз, со всеми " +
        "одиннадцатью картинками.",
    "finding.hook-fatal.texture.old": "Этот {plugin} — версии {installed}, он отдаёт Script Hook V каждую " +
        "картинку без проверки; плагин из архива, версии {page}, пропускает картинку, которую игра не может " +
        "загрузить, и игра запускается.",
    "finding.asi-loader-missing": "Нет файла {loader} — загрузчика ASI, который идёт вместе со Script Hook V для " +
        "{edition}, а без загрузчика ни один плагин .asi не запустится. Скопируйте его из архива Script Hook V.",
    "finding.asi-loader-missing.below": "Файла {loader} — загрузчика ASI из комплекта Script Hook V — нет в самой " +
        "папке игры: он лежит глубже, в {path}. Переместите его наверх, прямо в папку игры.",
    "finding.asi-loader-missing.other": "{others} здесь — загрузчик другого издания, а для {edition} нужен " +
        "{loader}.",
    "finding.asi-loader-missing.another": "(Подойдёт и другой загрузчик ASI с другим именем.)",
    "finding.loader-found-none": "Лог загрузчика показывает, что он начал загружать плагины .asi и не нашёл ни " +
        "одного, хотя в папке игры есть {asiFiles}. Известная причина — буквы в пути к папке, которых Windows не " +
        "умеет передавать программам без поддержки Юникода (например, кириллица в английской Windows): загрузчик " +
        "не может прочитать такой путь. Переместите игру в папку, путь к которой состоит только из латинских букв " +
        "(например, C:\\Games\\), или укажите этот язык как язык программ, не поддерживающих Юникод (Панель " +
        "управления → «Региональные стандарты» → «Дополнительно» → «Изменить язык системы…»), а затем снова " +
        "запустите игру.",
    "finding.plugin-missing": "Файла {plugin} нет ни в папке игры, ни во вложенных папках: скопируйте его из " +
        "архива в папку игры, рядом с {exe}.",
    "finding.plugin-elsewhere": "Файл {plugin} лежит во вложенной папке {folder}. Переместите его наверх, прямо в " +
        "папку игры, рядом с {exe}, а battery_textures — рядом с ним.",
    "finding.plugin-elsewhere.mods": "Файл {plugin} лежит во вложенной папке {folder}. В папке mods для OpenIV " +
        "лежат замены файлов игры, а не плагины: оттуда .asi никто не загружает. Переместите его наверх, прямо в " +
        "папку игры, рядом с {exe}, а battery_textures — рядом с ним.",
    "finding.plugin-elsewhere.loader-folder": "Файл {plugin} лежит во вложенной папке {folder}. Загрузчик самого " +
        "Script Hook V ищет файлы .asi только в папке игры (другие загрузчики могут искать и там). Переместите " +
        "его наверх, прямо в папку игры, рядом с {exe}, а battery_textures — рядом с ним.",
    "finding.loader-failed": "По логу загрузчика, {plugin} не удалось загрузить. Ему нужны только ScriptHookV.dll " +
        "и DLL самой Windows, поэтому обычно причина в том, что ScriptHookV.dll нет или его заблокировал " +
        "антивирус: загляните в карантин антивируса.",
    "finding.plugin-crashed": "Лог Script Hook V показывает сбой при работе {plugin}: его скрипт остановился. " +
        "Скопируйте {plugin} из архива ещё раз и снова запустите игру; если это повторится, вставьте отчёт этой " +
        "страницы (кнопка ниже) в свою просьбу о помощи.",
    "finding.plugin-not-ours": "В этом файле {plugin} нет сведений о версии Tallowmark: это не файл из архива " +
        "Tallowmark, или он повреждён. Скопируйте {plugin} из архива ещё раз.",
    "finding.textures-missing.nested": "Картинки лежат в {found}, на одну папку battery_textures глубже, чем " +
        "нужно: переместите их наверх, в {dir}, рядом с {plugin}.",
    "finding.textures-missing.loose": "Картинки батареи лежат россыпью рядом с {plugin}, а должны лежать там же в " +
        "папке battery_textures. Скопируйте папку battery_textures из архива рядом с {plugin}.",
    "finding.textures-missing.elsewhere": "Папки battery_textures нет рядом с {plugin}. Она лежит глубже, в " +
        "{found}: переместите её наверх, в папку игры.",
    "finding.textures-missing.plugin-below": "Папки battery_textures нет рядом с {plugin}, а он ищет {dir}. Сама " +
        "папка лежит в папке игры, где ей и место: переместите {plugin} наверх, в папку игры, рядом с ней.",
    "finding.textures-missing.empty": "В {dir} нет ни одной из одиннадцати картинок батареи: скопируйте папку " +
        "battery_textures из архива ещё раз.",
    "finding.textures-missing.missing": "В {folder} рядом с {plugin} нет папки battery_textures: скопируйте туда " +
        "эту папку из архива, со всеми одиннадцатью картинками.",
    "finding.textures-missing.missing-below": "В {folder} рядом с {plugin} тоже нет папки battery_textures: когда " +
        "будете переносить {plugin} в папку игры, скопируйте рядом с ним battery_textures из архива.",
    "finding.texture-missing": "В папке battery_textures нет файла {name}: скопируйте его из архива.",
    "finding.texture-unreadable": "Файл {name} — не картинка, которую игра может загрузить (это не PNG, файл " +
        "обрезан или повреждён либо он больше, чем принимает игра): скопируйте его из архива ещё раз.",
    "finding.texture-charges": "от {from} до {to}",
    "finding.texture-charges.no-reading": "от {from} до {to} и без данных о заряде (настольный ПК)",
    "finding.texture-effect.new": "Игра всё равно запустится: плагин пропустит эту картинку, и при заряде " +
        "{charges} батарея не появится.",
    "finding.texture-effect.new.all": "Игра всё равно запустится: плагин пропустит картинки, и батарея не " +
        "появится ни при каком заряде.",
    "finding.texture-effect.old": "Этот {plugin} — версии {installed}, и на такой картинке он завершает игру " +
        "при запуске. Плагин из архива, версии {page}, так не делает: с ним игра запускается, а при заряде " +
        "{charges} батарея просто не появится.",
    "finding.texture-effect.old.all": "Этот {plugin} — версии {installed}, и без своих картинок он завершает " +
        "игру при запуске. Плагин из архива, версии {page}, так не делает: с ним игра запускается, но батарея " +
        "не появится, пока картинки не окажутся на месте.",
    "finding.texture-effect.unknown": "{plugin} версии старше {since} завершает игру при запуске на такой " +
        "картинке; начиная с {since} игра запускается, а при заряде {charges} батарея не появится.",
    "finding.texture-effect.unknown.all": "{plugin} версии старше {since} без своих картинок завершает игру " +
        "при запуске; начиная с {since} игра запускается, но батарея не появится, пока картинки не окажутся на " +
        "месте.",
    "finding.settings-missing": "В папке игры нет файла {settings}, поэтому код клавиши и размеры равны 0 и " +
        "ничего не появляется.",
    "finding.settings-missing.none": "Скопируйте его из архива в папку игры, рядом с {exe}, или сохраните новый с " +
        "этой страницы.",
    "finding.settings-missing.txt": "Есть файл {path}: Windows скрывает .txt, поэтому в Проводнике имя выглядит " +
        "правильно. Переименуйте его в {settings} (или сохраните новый с этой страницы).",
    "finding.settings-missing.double-xml": "Есть файл {path}: Windows скрывает последнее .xml, поэтому в " +
        "Проводнике имя выглядит правильно. Переименуйте его в {settings}.",
    "finding.settings-missing.copy": "Есть файл {path} — повторная загрузка, которую браузер переименовал: " +
        "переименуйте его в {settings} (а старый, если он есть, сначала удалите или переименуйте).",
    "finding.settings-missing.below": "Файл в {path} оттуда не читается: переместите его наверх, в папку игры.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "С этим файлом {settings} ничего не появится. {problems} В разделе 1 ниже видно, " +
        "что плагин из него читает.",
    "finding.plugin-version.newer": "Установленный {plugin} — версии {installed}, а эта страница — {page}: " +
        "установленный плагин новее. Используйте страницу из того же архива, что и плагин.",
    "finding.plugin-version.older": "Установленный {plugin} — версии {installed}, а эта страница — {page}: эта " +
        "страница новее. Используйте страницу из того же архива, что и плагин.",
    "finding.logs-older-than-game": "Лог Script Hook V записан при версии игры {logGame}, а {exe} теперь версии " +
        "{gameVersion}: игру обновили после последнего запуска, поэтому всё, что логи говорят о Tallowmark, было " +
        "до обновления. Запустите игру один раз в сюжетном режиме, а затем проверьте снова.",
    "finding.hook-no-plugin": "В логе Script Hook V нет строки о {plugin}: либо игру не запускали после его " +
        "установки, либо загрузчик его не загрузил.",
    "finding.hook-registered-only": "Script Hook V зарегистрировал скрипт Tallowmark, но запуска в логе нет: " +
        "возможно, игра закрылась раньше. Запустите игру и загрузите сюжетный режим (в GTA Online Script Hook V " +
        "не работает).",
    "finding.logs-older-than-plugin": "Оба лога старше установленного файла {plugin}: запустите игру один раз, а " +
        "затем проверьте снова.",
    "finding.game-found": "В этой папке {edition}: {exe}.",
    "finding.game-found.version": "В этой папке {edition}: {exe} версии {gameVersion}.",
    "finding.game-found.hook": "В этой папке {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "В этой папке {edition}: {exe} версии {gameVersion}; Script Hook V " +
        "{hookVersion}.",
    "finding.game-found.hook-file": "У ScriptHookV.dll указана версия {hookFileVersion} в таком виде, который " +
        "страница не умеет сравнивать.",
    "finding.game-version-unknown": "У этого файла {exe} нет версии, поэтому страница не может определить версию " +
        "игры и ничего не сравнивает.",
    "finding.plugin-in-loader-folder": "Файл {plugin} лежит в {folder}, а файла asiloader.log нет. Загрузчик " +
        "самого Script Hook V создал бы такой лог, и он ищет плагины только в папке игры, но другой загрузчик ASI " +
        "(например, Ultimate ASI Loader, который лог не пишет) может загружать плагин оттуда. Если значок батареи " +
        "так и не появляется, переместите {plugin} и battery_textures наверх, в папку игры.",
    "finding.no-logs-yet": "Логов загрузчика и Script Hook V пока нет, поэтому страница не может сказать, " +
        "загрузили ли они Tallowmark: запустите игру один раз в сюжетном режиме, а затем проверьте снова.",
    "finding.loader-loaded": "По логу загрузчика, {plugin} загружен.",
    "finding.hook-running": "По логу Script Hook V, скрипт Tallowmark запущен.",
    "finding.textures-created": "По логу Script Hook V, созданы все одиннадцать картинок Tallowmark.",
    "finding.textures-created.partial": "По логу Script Hook V, из одиннадцати картинок Tallowmark создано " +
        "{count}, а {missing} — нет.",
    "finding.textures-created.sets": {
        one: "По логу Script Hook V, картинки Tallowmark созданы {count} раз, по разу на каждую загрузку " +
            "плагина (больше одной копии {plugin} или плагин загружен повторно): {sets}.",
        few: "По логу Script Hook V, картинки Tallowmark созданы {count} раза, по разу на каждую загрузку " +
            "плагина (больше одной копии {plugin} или плагин загружен повторно): {sets}.",
        many: "По логу Script Hook V, картинки Tallowmark созданы {count} раз, по разу на каждую загрузку " +
            "плагина (больше одной копии {plugin} или плагин загружен повторно): {sets}.",
        other: "По логу Script Hook V, картинки Tallowmark созданы {count} раза, по разу на каждую загрузку " +
            "плагина (больше одной копии {plugin} или плагин загружен повторно): {sets}.",
    },
    "finding.textures-created.set": "все одиннадцать в {folder}",
    "finding.textures-created.set.partial": "{count} из одиннадцати в {folder}, без {missing}",
    "finding.all-good": "Здесь ничего не мешает: удерживайте {key} в игре.",
    "finding.all-good.no-key": "Здесь ничего не мешает: удерживайте в игре клавишу показа.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Чтение папки… (в папке игры тысячи файлов: браузер сначала перечисляет их все, это " +
        "может занять несколько секунд)",
    "folder.status.checking": "Чтение папки {folder}…",
    "folder.status.checked": "Папка {folder} проверена:",
    "folder.status.checkedReplaced": "Папка {folder} проверена (теперь в разделе 1 её файл {settings}, а не ваши " +
        "изменения на этой странице):",
    "folder.status.couldNotRead": "Странице не удалось прочитать эту папку: {error}.",
    "folder.status.noFiles": "В этой папке нет файлов: выберите папку игры — ту, где лежит {executables}.",
    "folder.status.noPicker": "Папка не открыта: выбор отменён, или браузер отказался открыть папку (Chromium и Edge " +
        "не открывают системные папки и всё, что в них, в том числе Program Files, куда Steam, Epic и Rockstar по " +
        "умолчанию ставят игру). Нажмите лучше «выбрать папку игры…» (первая кнопка); тогда при сохранении файл " +
        "будет скачан.",
    "folder.status.copied": "Отчёт скопирован: вставьте его в свою просьбу о помощи. Имени пользователя Windows в " +
        "нём нет.",
    "folder.status.copyRefused": "Браузер не разрешил странице скопировать текст. Отчёт ниже: выделите его и " +
        "скопируйте.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Посмотреть отчёт.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "В файле {path} уже эти настройки.",
    "folder.save.saved": "Сохранено: {path}. Перезапустите игру, чтобы настройки заработали.",
    "folder.save.savedWithBackup": "Сохранено: {path}. Прежний файл сохранён как {backup}. Перезапустите игру, " +
        "чтобы настройки заработали.",
    "folder.save.notAllowed": "браузеру не разрешили записывать в эту папку",
};
