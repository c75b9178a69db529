// The page's words in Spanish, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere). One neutral Spanish for Spain and Latin
// America: tú, never vosotros; "presionar", not Spain's "pulsar"; "mouse", not "ratón"; "equipo" for
// the computer (Windows' own word, and no "el/la PC" to choose between); "vehículo", not "coche".
//   game folder        = carpeta del juego
//   show key           = tecla de visualización
//   settings file      = archivo de ajustes (settings = ajustes)
//   Script Hook V      = Script Hook V
//   ASI loader         = cargador ASI (the loader = el cargador)
//   story mode         = modo historia
//   plug-in            = plugin
//   battery            = batería
//   charge             = carga
//   fade (out)         = desvanecerse
//   hold (a key)       = mantener presionada; press = presionar
//   key code           = código de tecla
//   log                = log, los logs (as players say; "registro" is the Windows Registry)
//   full stop          = punto; decimal comma = coma decimal
//   below the folder   = en una subcarpeta
//   report             = informe; help thread = petición de ayuda
//   computer           = equipo; desktop PC = equipo de escritorio
//   screenshot         = captura (de pantalla)
//   tag                = etiqueta; comment = comentario
//   release (of a tool) = versión
//   quotation marks    = « »; a file name, a path or a code stays as written
//
// Windows as Spanish Windows 10 and 11 show it (Microsoft's Spanish help, support.microsoft.com/es-es:
// «Extensiones de nombre de archivo comunes en Windows», «Métodos abreviados de teclado de Windows»,
// the Notepad and Explorer pages; and the names Spanish Windows itself shows):
//   Explorer           = Explorador de archivos
//   File name extensions = Extensiones de nombre de archivo: on Windows 11 Ver › Mostrar, on Windows 10
//                        the Vista tab (Mostrar u ocultar)
//   Properties, Details = Propiedades, Detalles (the file's properties dialog and its tab)
//   Notepad            = Bloc de notas; Save As = Guardar como; Encoding = Codificación; its UTF-16
//                        is "UTF-16 LE" since Windows 10 1903 and on Windows 11, "Unicode" before
//   Program Files      = on disk Program Files, shown in Explorer as "Archivos de programa"
//   Documents          = on disk Documents, shown in Explorer as "Documentos"
//   Control Panel, Region, Administrative, Change system locale, Language for non-Unicode programs =
//       Panel de control, Región, Administrativo, Cambiar configuración regional del sistema,
//       Idioma para programas no Unicode
//   Start menu         = menú Inicio
//   keys (prose and key.label.*) as Spanish keyboards print them and Microsoft's Spanish help names
//       them: Mayús (Shift), Bloq Mayús, Supr, Insert, Inicio, Fin, Re Pág, Av Pág, Intro, Retroceso,
//       Impr Pant, Bloq Num, Bloq Despl, Alt Gr; Ctrl, Alt, Esc, Tab stay as printed

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Configuración de Tallowmark",
    "page.intro": "Esta página ejecuta el propio código del plugin en tu navegador, sin conexión. Lee tu " +
        "`Tallowmark.xml` exactamente como lo hace el plugin, te muestra dónde aparece la batería en el juego y " +
        "cómo se desvanece, y guarda un archivo que el plugin leerá tal como lo ves aquí.",
    "page.loading": "Cargando el código del plugin…",
    "page.language": "Idioma",
    "page.running": "En esta página se ejecuta el propio código del plugin. No se envía nada a ninguna parte.",
    "page.stopped": "El código del plugin se detuvo: {error}. Vuelve a cargar la página.",
    "page.failed": "El código del plugin no se pudo iniciar: {error}.",

    // Installing, in short
    "install.heading": "La instalación, en resumen",
    "install.hook": "Instala Script Hook V desde su página de descarga (www.dev-c.com/gtav/scripthookv/): copia " +
        "`ScriptHookV.dll` y su cargador ASI de la carpeta `bin` de su zip a la carpeta del juego. El cargador es " +
        "`dinput8.dll` para GTA V Legacy (`GTA5.exe`) y `xinput1_4.dll` para GTA V Enhanced (`GTA5_Enhanced.exe`). " +
        "Después de cada actualización del juego, Script Hook V necesita su nueva versión.",
    "install.plugin": "Copia `Tallowmark.asi` y la carpeta `battery_textures` del zip de Tallowmark directamente a " +
        "la carpeta del juego, junto a `GTA5.exe` o `GTA5_Enhanced.exe`: no en una carpeta propia ni en `mods`.",
    "install.settings": "Copia también ahí `Tallowmark.xml`, o guarda uno desde esta página (sección 4).",
    "install.start": "Inicia el juego en modo historia y mantén presionada {key}. Script Hook V solo funciona " +
        "en modo historia, nunca en GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Comprobar la carpeta del juego",
    "folder.intro": "Si la batería no aparece nunca, la página puede decirte por qué. Elige la carpeta del " +
        "juego: la que contiene `GTA5.exe` (GTA V Legacy) o `GTA5_Enhanced.exe` (GTA V Enhanced). La página " +
        "comprueba Script Hook V, el cargador ASI, el plugin, sus imágenes, el archivo de ajustes y los logs " +
        "que dejó el juego, y te dice qué hacer.",
    "folder.choose": "elegir la carpeta del juego…",
    "folder.inputLabel": "la carpeta del juego",
    "folder.pick": "abrir la carpeta del juego para guardar también en ella",
    "folder.note": "Tu navegador lo llama «subir» y te lo pregunta antes, pero solo deja que esta página lea " +
        "los archivos de tu equipo: nada sale de tu equipo.",
    "folder.pickNote": "Este navegador también ofrece «abrir la carpeta del juego y guardar en ella»: así, al " +
        "guardar, `Tallowmark.xml` se escribe directamente en la carpeta. Los navegadores no lo permiten con " +
        "carpetas dentro de Program Files; ahí sigue funcionando «elegir la carpeta del juego…».",
    "folder.again": "volver a comprobar esta carpeta",
    "folder.againChoose": "volver a comprobar (elegir otra vez la carpeta del juego)",
    "folder.helpWhere": "¿Necesitas ayuda? Pregunta donde descargaste Tallowmark: la página de la que lo sacaste " +
        "tiene sus comentarios o preguntas. Pega ahí el informe.",
    "folder.helpWhere.page": "¿Necesitas ayuda? Pregunta donde descargaste Tallowmark: la página de la que lo " +
        "sacaste tiene sus comentarios o preguntas. Pega ahí el informe, o pregunta en la página de Tallowmark " +
        "para preguntas:",
    "folder.copy": "copiar el informe para pedir ayuda",
    "folder.reportLabel": "El informe para pedir ayuda (en inglés)",

    // 1. The settings file
    "file.heading": "1. Tu archivo de ajustes",
    "file.drop": "Arrastra tu `Tallowmark.xml` a cualquier lugar de esta parte de la página, o",
    "file.choose": "elígelo",
    "file.input": "tu Tallowmark.xml",
    "file.sample": "Mientras tanto, la página muestra los ajustes de ejemplo.",
    "file.sampleName": "los ajustes de ejemplo",
    "file.read": "Leído de {name}.",
    "file.readWith": "Leído de {name}: {message}",
    "file.changed": "Has cambiado los valores en esta página: la tabla muestra el archivo tal como es, con los " +
        "valores que se usan ahora al lado, y son estos los que se guardan.",
    "file.changedNothingShows": "Has cambiado los valores en esta página (la tabla muestra el archivo tal como es, con los " +
        "valores que se usan ahora al lado), y con ellos no se vería nada en el juego. {problems}",
    "file.nothingShows": "Con este archivo no se vería nada en el juego. {problems}",
    "file.nameTxt": "El archivo se llama {name}: Windows ocultó el `.txt` que añadió el Bloc de notas. El " +
        "plugin solo lee `Tallowmark.xml`: cámbiale el nombre (antes, en el Explorador de archivos, activa " +
        "Extensiones de nombre de archivo: en Windows 11, en Ver › Mostrar; en Windows 10, en la pestaña " +
        "Vista) o guarda uno desde esta página.",
    "file.nameCopy": "El archivo se llama {name}: el navegador añadió « (1)» porque ya había un archivo con " +
        "el mismo nombre. El plugin solo lee `Tallowmark.xml`: cámbiale el nombre y reemplaza el antiguo.",
    "file.nameOther": "El archivo se llama {name}, pero el plugin solo lee `Tallowmark.xml`: cámbiale el nombre " +
        "antes de copiarlo a la carpeta del juego.",
    "file.keyFix": "usar {code} ({name}) como tecla",
    "report.setting": "Ajuste",
    "report.text": "Lo que dice el archivo",
    "report.value": "Lo que usa el plugin",
    "report.notes": "Notas",
    "report.missing": "(falta)",
    "report.noText": "(nada, o primero un comentario o una etiqueta)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, no es una tecla)",
    "report.changed": "ahora {value} (cambiado en esta página)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "No hay ningún número: la tecla se indica con un código de tecla de Windows, como " +
        "0x72 (F3), así que se lee como 0.",
    "report.key-name": "«{text}» es el nombre de una tecla, pero el plugin necesita su código: para {name} " +
        "escribe {code}. Mientras tanto, se lee como 0.",
    "report.key-out-of-range": "{number} es demasiado grande para un código de tecla, así que se lee como 0.",
    "report.octal-value": "Un 0 al principio hace que el plugin lea el número en base 8: {number} es {value}. " +
        "Quita el 0, o escribe el código con 0x, como en 0x72.",
    "report.octal-stops": "Un 0 al principio hace que el plugin lea el resto en base 8, que no tiene la cifra " +
        "«{digit}»: el número termina antes de ella, así que se lee como 0.",
    "report.ignored-text": "Solo se lee «{number}»; lo que va detrás, «{rest}», no se tiene en cuenta.",
    "report.no-such-key": "El código de tecla {value} no corresponde a ninguna tecla de un teclado ni a " +
        "ningún botón de un mouse de Windows, así que, presiones la tecla que presiones, no se ve nada.",
    "report.hex-meant": "{number} es {name}; 0x{number} es {hexName}. Para {hexName}, escribe {code}.",
    "report.hex-meant-no-key": "{number} no es ninguna tecla; 0x{number} es {hexName}. Para {hexName}, " +
        "escribe {code}.",
    "report.number-no-digits": "No hay ningún número, así que se lee como 0. Escribe un número con punto, " +
        "como 0.05.",
    "report.number-out-of-range": "«{number}» es demasiado grande o está demasiado cerca de 0 para el plugin, " +
        "así que se lee como 0.",
    "report.decimal-comma": "Lleva coma decimal: el plugin solo lee «{number}». Escribe el número con punto: " +
        "{fixed}.",
    "report.no-size": "Un tamaño de 0 o menos: no se ve nada.",
    "report.off-screen": "Fuera de 0 a 1: el centro de la batería queda fuera de la pantalla.",
    "report.unreadable-as-saved": "El plugin no puede leer el archivo tal como está guardado (ver arriba), así " +
        "que se lee como 0.",
    "report.unreadable-empty": "El archivo está vacío, así que se lee como 0.",
    "report.unreadable-not-settings": "Esto no es un archivo de ajustes (ver arriba), así que se lee como 0.",
    "report.unreadable-broken": "El archivo tiene un error antes de que termine su parte `<SETTINGS>` (ver " +
        "arriba), así que se lee como 0.",
    "report.no-settings": "El archivo no empieza por `<SETTINGS>`, así que todos los valores se leen como 0.",
    "report.no-element": "No hay ningún `<{name}>` dentro de `<SETTINGS>`, así que se lee como 0.",
    "report.no-element-other-case": "El archivo dice `<{written}>`, pero el plugin busca `<{name}>` escrito tal " +
        "cual, en mayúsculas; por eso se lee como 0.",
    "report.empty": "Aquí no hay nada escrito, así que se lee como 0.",
    "report.blank": "Aquí solo hay espacios, así que se lee como 0.",
    "report.comment-first": "Hay un comentario antes del número, y el plugin solo lee lo que va primero, así " +
        "que se lee como 0. Pon el número primero.",
    "report.element-first": "Hay una etiqueta antes del número, y el plugin solo lee lo que va primero, así " +
        "que se lee como 0. Pon el número primero.",
    "report.file-missing": "No hay ningún {file} en la carpeta del juego, así que todos los valores se leen " +
        "como 0.",
    "report.file-web-page": "Esto es una página web, no un archivo de ajustes: el navegador guardó la página en " +
        "lugar del archivo. Todos los valores se leen como 0. Vuelve a descargar {file}, o guarda uno desde " +
        "esta página.",
    "report.file-utf-16": "El archivo está guardado como UTF-16 (el Bloc de notas lo llama «UTF-16 LE», o " +
        "«Unicode» en versiones anteriores de Windows 10), que el plugin no puede leer, así que todos los " +
        "valores se leen como 0. En el Bloc de notas, elige Guardar como y pon Codificación en UTF-8.",
    "report.file-empty": "El archivo está vacío, así que todos los valores se leen como 0. Guarda uno nuevo " +
        "desde esta página.",
    "report.file-not-settings": "Esto no es un archivo de ajustes: no contiene ningún ajuste, así que todos los " +
        "valores se leen como 0. Elige {file}, o guarda uno nuevo desde esta página.",
    "report.file-broken-after": "El archivo tiene un error en la línea {line}, después de su parte " +
        "`<SETTINGS>`: esa parte se lee, el resto no.",
    "report.file-broken-before": "El archivo tiene un error en la línea {line}, antes de que termine su parte " +
        "`<SETTINGS>`, así que el plugin no lee nada de él y todos los valores se leen como 0. Comprueba que " +
        "cada `<NAME>` tenga su `</NAME>`, o guarda un archivo nuevo desde esta página.",
    "report.second-same-line": "El archivo tiene una segunda parte `<SETTINGS>`, que el plugin no tiene en " +
        "cuenta: solo se lee la primera. Deja solo una.",
    "report.second-on-line": "Solo se lee la primera parte `<SETTINGS>`, la de la línea {first}; la de la " +
        "línea {next} no se tiene en cuenta. Deja solo una.",
    "report.size-screen-widths": "«{number}» hace la batería {number} veces más ancha que la pantalla: un tamaño es " +
        "una parte del ancho de la pantalla, así que 0.05 es el 5 %. Para el {number} %, escribe {fraction}.",
    "report.percent-written": "El plugin solo lee «{number}» y no tiene en cuenta el «%»: aquí un valor es una parte " +
        "de 1, no un porcentaje. Para el {number} %, escribe {fraction}.",
    "report.pixels-written": "El plugin solo lee «{number}» y no tiene en cuenta el «px»: aquí un valor es una parte " +
        "de la pantalla, no un número de píxeles. Para {number} píxeles en una pantalla de 1920×1080, escribe " +
        "{fraction}.",
    "report.unreadable-utf-16": "Aquí el archivo tiene «{text}», pero como está guardado en UTF-16 (ver arriba) el " +
        "plugin no puede leerlo, así que se lee como 0.",
    "report.second-holds": "La segunda parte `<SETTINGS>`, en la línea {line}, tiene aquí «{text}», que el plugin no " +
        "tiene en cuenta.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} contiene «{text}»: escribe {code} para {name}.",
    "problem.key": "{setting} contiene «{text}», que se lee como el código de tecla {value}, que no es ninguna " +
        "tecla: escribe un código de tecla como 0x72 (F3).",
    "problem.keyMissing": "{setting} no tiene ningún código de tecla, así que se lee como 0: escribe uno, como " +
        "0x72 (F3).",
    "problem.sizeComma": "{setting} contiene «{text}», que se lee como 0 por la coma: escribe {fixed}.",
    "problem.size": "{setting} contiene «{text}», que se lee como 0 o menos: escribe un tamaño como {example}.",
    "problem.sizeMissing": "{setting} no tiene ningún tamaño, así que se lee como 0: escribe uno, como {example}.",
    "problem.position": "{setting} contiene «{text}», fuera de 0 a 1, así que el centro de la batería queda " +
        "fuera de la pantalla: escribe un valor de 0 a 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Dónde aparece y cómo se desvanece",
    "preview.screen": "Pantalla",
    "preview.custom": "otro tamaño…",
    "preview.customWidth": "ancho de la pantalla en píxeles",
    "preview.customHeight": "alto de la pantalla en píxeles",
    "preview.customError": "El ancho y el alto van de 16 a 16384 píxeles.",
    "preview.background": "Fondo",
    "preview.scene": "una calle",
    "preview.screenshot": "mi captura",
    "preview.chooseScreenshot": "elegir una captura…",
    "preview.screenshotInput": "una captura de pantalla del juego",
    "preview.notAnImage": "{name} no es una imagen que el navegador pueda leer, así que el fondo no cambia. " +
        "Elige una captura de pantalla (PNG o JPEG).",
    "preview.charge": "Carga",
    "preview.noReading": "sin datos (equipo de escritorio)",
    "preview.ownBattery": "usar la batería de este equipo",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (este equipo)",
    "preview.chargeNone": "sin datos",
    "preview.chargeNote": "El juego lee la carga cada 10 segundos; aquí los cambios se ven al instante. Con " +
        "la carga al {zero}, el plugin mantiene la imagen que mostraba antes, y sin datos, como en un equipo " +
        "de escritorio, muestra la batería llena.",
    "preview.boxLabel": "la batería: las flechas la mueven un píxel; Mayús+flechas, diez; Ctrl+flechas " +
        "cambian su tamaño",
    "preview.boxTitle": "Arrástrala para moverla; arrastra la esquina para cambiar su tamaño; o usa las flechas",
    "preview.boxHint": "mantén presionada {key} para verla",
    "preview.boxHintNoKey": "mantén presionada la tecla de visualización para verla",
    "preview.boxNote": "El contorno muestra dónde estará la batería. Arrástralo para moverla y arrastra su " +
        "esquina para cambiar su tamaño, o llega a él con Tab y usa las flechas (Mayús+flechas: diez píxeles; " +
        "Ctrl+flechas: tamaño). El botón «ajustar a todas las pantallas» la devuelve a la pantalla.",
    "preview.fit": "ajustar a todas las pantallas",
    "preview.fitTitle": "La mueve en horizontal y en vertical lo justo para que quepa en todas las pantallas",
    "preview.tooLarge": "La batería es demasiado grande para caber en todas las pantallas: primero hazla más " +
        "pequeña.",
    "preview.stepped": "{setting} ahora es {value}",
    "warning.noSize": "Con un tamaño de 0 o menos no se ve nada.",
    "warning.comma": "{name} se lee como 0 por su coma decimal: escríbelo con punto.",
    "warning.offHere": "En una pantalla de {size}, la batería queda en parte o del todo fuera de la pantalla.",
    "warning.offCommon": "En pantallas de {sizes}, la batería queda en parte fuera de la pantalla.",
    "warning.small": {
        one: "En una pantalla de 1920×1080, la batería mide menos de {count} píxel de lado ({size}): cuesta " +
            "verla.",
        many: "En una pantalla de 1920×1080, la batería mide menos de {count} de píxeles de lado ({size}): cuesta " +
            "verla.",
        other: "En una pantalla de 1920×1080, la batería mide menos de {count} píxeles de lado ({size}): cuesta " +
            "verla.",
    },

    "numbers.width": "Ancho (fracción del ancho de la pantalla)",
    "numbers.height": "Alto (en la misma unidad que el ancho)",
    "numbers.across": "Horizontal (0 borde izquierdo, 1 borde derecho)",
    "numbers.down": "Vertical (0 borde superior, 1 borde inferior)",
    "numbers.keepShape": "mantener la forma 5:9 de la batería",
    "numbers.note": "Puedes escribir coma o punto; el archivo siempre lleva punto (0.05), que es lo que lee el " +
        "plugin.",
    "numbers.commaTaken": "{typed} se interpretó como {number}: el archivo lleva punto, que es lo que lee el " +
        "plugin.",

    "try.hold": "mantener para ver",
    "try.orHold": "o, en esta página, mantén presionada",
    "try.theKey": "la tecla de visualización",
    "try.note": "Mientras mantienes presionada la tecla, se ve la batería. Cuando la sueltas, se queda unos " +
        "dos segundos, luego se desvanece y desaparece 3 segundos después de soltarla. Es el mismo ciclo del " +
        "plugin, al ritmo del reloj de esta página.",
    "phase.full": "se muestra",
    "phase.letGo": "soltada: se queda un momento y a los 3 s ya se desvaneció",
    "phase.hidden": "oculta",
    "phase.solid": "totalmente visible",
    "phase.solidFading": "aún totalmente visible: el desvanecimiento ha empezado",
    "phase.visible": "visible al {percent}",

    // 3. The show key
    "key.heading": "3. La tecla de visualización",
    "key.now": "Ahora:",
    "key.noKey": "ninguna tecla",
    "key.current": "{name} ({code})",
    "key.capture": "presiona la tecla que quieras…",
    "key.capturing": "ahora presiónala… (Esc cancela)",
    "key.orChoose": "o elige",
    "key.option": "{name} ({code})",
    "key.captured": "{name} tiene el código de tecla de Windows {code}.",
    "key.capturedByPosition": "{name} tiene el código de tecla de Windows {code}, tomado de la posición que " +
        "ocupa la tecla en un teclado estadounidense: el navegador no dio un código propio para ella (como " +
        "pasa con un editor de métodos de entrada activo). Con otra distribución de teclado, Windows puede " +
        "llamar a esa tecla de otra forma; si la batería no aparece en el juego, elige la tecla de la lista.",
    "key.leftButtonAsk": "Eso fue el botón izquierdo del mouse. ¿Quieres que sea la tecla de visualización?",
    "key.useLeftButton": "usar el botón izquierdo del mouse",
    "key.cancelled": "Cancelado: la tecla de visualización sigue siendo {name}.",
    "key.cancelledNoKey": "Cancelado: la tecla de visualización se queda como estaba.",
    "key.unknown": "El navegador llama a esa tecla «{key}», y aquí no tiene código de tecla de Windows: elígela " +
        "de la lista.",
    "key.use.move": "A pie en GTA V, {name} te mueve, así que al mantenerla presionada para ver la batería " +
        "también te mueves.",
    "key.use.jump": "A pie en GTA V, {name} salta, así que al mantenerla presionada para ver la batería " +
        "también saltas.",
    "key.use.sprint": "A pie en GTA V, {name} te hace correr, así que al mantenerla presionada para ver la " +
        "batería también echas a correr.",
    "key.use.sprintEither": "La batería aparece con cualquiera de las dos Mayús. A pie en GTA V, la Mayús " +
        "izquierda te hace correr, así que al mantenerla presionada para ver la batería también echas a " +
        "correr.",
    "key.use.stealth": "A pie en GTA V, {name} activa el modo sigilo (te agachas), así que al mantenerla " +
        "presionada para ver la batería también pasa eso.",
    "key.use.stealthEither": "La batería aparece con cualquiera de las dos Ctrl. A pie en GTA V, la Ctrl " +
        "izquierda activa el modo sigilo, así que al mantenerla presionada para ver la batería también pasa " +
        "eso.",
    "key.use.characterWheel": "En GTA V, mantener presionada {name} abre la rueda para cambiar de personaje, " +
        "así que al mantenerla para ver la batería también se abre.",
    "key.use.characterWheelEither": "La batería aparece con cualquiera de las dos Alt. En GTA V, mantener " +
        "presionada la Alt izquierda abre la rueda para cambiar de personaje, así que al mantenerla para ver " +
        "la batería también se abre.",
    "key.use.context": "A pie en GTA V, {name} sirve para hablar con la gente, recoger cosas y hacer lo que " +
        "el juego ofrece en pantalla, así que al mantenerla presionada para ver la batería puede pasar eso " +
        "también.",
    "key.use.vehicle": "En GTA V, {name} te sube a un vehículo y te baja de él, así que al mantenerla " +
        "presionada junto a un vehículo para ver la batería te subes.",
    "key.use.cover": "A pie en GTA V, {name} te pone a cubierto (en una pelea es el golpe fuerte), así que al " +
        "mantenerla presionada para ver la batería también pasa eso.",
    "key.use.reload": "A pie en GTA V, {name} recarga el arma (en una pelea es el golpe ligero), así que al " +
        "mantenerla presionada para ver la batería también pasa eso.",
    "key.use.weaponWheel": "En GTA V, mantener presionada {name} abre la rueda de armas y ralentiza el juego, " +
        "así que al mantenerla para ver la batería también pasa eso.",
    "key.use.attack": "A pie en GTA V, {name} dispara o da puñetazos, así que al mantenerlo presionado para " +
        "ver la batería también pasa eso.",
    "key.use.aim": "A pie en GTA V, {name} apunta con el arma, así que al mantenerlo presionado para ver la " +
        "batería también apuntas.",
    "key.use.phone": "En GTA V, {name} saca el teléfono, así que al presionarlo para ver la batería también " +
        "sacas el teléfono.",
    "key.use.pause": "En GTA V, {name} abre el menú de pausa y pausa el juego, así que el juego se para cada vez " +
        "que miras la batería. Elige otra tecla.",
    "key.use.lookBehind": "A pie en GTA V, mantener presionada {name} mira hacia atrás, así que al mantenerla " +
        "para ver la batería también gira la cámara.",
    "key.use.camera": "En GTA V, {name} cambia la vista de la cámara, así que al presionarla para ver la " +
        "batería también cambia la vista.",
    "key.use.grenade": "A pie en GTA V, {name} lanza la granada u otra arma arrojadiza que lleves, así que al " +
        "mantenerla presionada para ver la batería puedes lanzar una.",
    "key.use.character": "En el modo historia, {name} cambia a otro personaje (F5 Michael, F6 Franklin, F7 " +
        "Trevor), así que al presionarla para ver la batería también cambias.",
    "key.use.startMenu": "Windows se queda con {name} antes que el juego: abre el menú Inicio y te saca del juego. " +
        "Elige otra tecla.",
    "key.use.screenshot": "Windows se queda con {name} antes que el juego, para una captura de pantalla, así " +
        "que puede que el juego nunca la vea presionada y la batería no aparezca. Elige otra tecla.",
    "key.browserNote": "Un navegador no ve todas las teclas: la tecla Windows, Impr Pant, la tecla Fn y las " +
        "teclas que el navegador o Windows se reservan (como F11 o Alt+Tab) nunca llegan a una página, y " +
        "algunos navegadores no distinguen entre las teclas Mayús, Ctrl y Alt izquierdas y derechas. Esas, " +
        "elígelas de la lista.",

    // 4. Save
    "save.heading": "4. Guardar",
    "save.download": "descargar {file}",
    "save.into": "guardar {file} en {folder}",
    "save.revert": "volver a mi archivo",
    "save.reset": "volver a los ajustes de ejemplo",
    "save.where": "Pon el archivo en la carpeta del juego, junto a `GTA5.exe` o `GTA5_Enhanced.exe`, si inicias " +
        "el juego de la forma normal (Steam, Epic, Rockstar Launcher). Reinicia el juego después de cambiarlo.",
    "save.textLabel": "El archivo que se guarda (siempre en inglés, para que te puedan ayudar en cualquier foro):",
    "save.downloaded": "Se descargó {file}: ponlo en la carpeta del juego, junto a `GTA5.exe` o " +
        "`GTA5_Enhanced.exe`. Si tu navegador lo llamó «Tallowmark (1).xml» o algo parecido, porque ya había " +
        "uno más antiguo en tus descargas, cámbiale el nombre a {file}: el plugin solo lee ese nombre.",
    "save.failed": "La página no pudo escribir en {folder} ({error}); puede que Windows reserve esa carpeta a " +
        "los administradores, como hace con Program Files («Archivos de programa» en el Explorador de " +
        "archivos). En su lugar, descargó {file}: cópialo en {folder}, junto al juego.",
    "save.nothingShows": "Atención: con estos ajustes no se ve nada en el juego. {problems}",
    "save.ownValues": "Tu archivo está guardado en UTF-16, que el plugin no puede leer, así que se guardaron sus " +
        "valores en UTF-8 (los de arriba).",
    "save.sampleValues": "Tu archivo no tiene nada que el plugin pueda leer, así que se guardaron los ajustes de " +
        "ejemplo (los de arriba) en lugar de ceros: cámbialos en esta página y vuelve a guardar si quieres.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other.
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} en {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Elige la carpeta del juego, la que contiene {games}.",
    "folder.gameFolderDefaults": "Donde lo instalan las tiendas por defecto:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition}, {folders}",

    "finding.not-game-folder.zip": "«{folder}» es la carpeta que sale al descomprimir el zip de Tallowmark " +
        "({plugin} junto a Tallowmark-setup.html), no la carpeta del juego.",
    "finding.not-game-folder.zip.copy": "Copia {plugin}, la carpeta battery_textures y {settings} de «{folder}».",
    "finding.not-game-folder.zip.paste": "Pégalos en la carpeta del juego, la que contiene {games}, no en una " +
        "carpeta aparte.",
    "finding.not-game-folder.zip.check": "Luego comprueba aquí esa carpeta.",
    "finding.not-game-folder.documents": "«{folder}» es la carpeta de ajustes del juego en Documents (la que " +
        "el Explorador de archivos muestra como «Documentos»), que contiene settings.xml y Profiles; no es la " +
        "carpeta del juego, donde está instalado el propio juego.",
    "finding.not-game-folder.parent": "El juego está una carpeta más adentro, en {path}: elige esa carpeta.",
    "finding.not-game-folder.none": "No hay ningún {executables} en «{folder}».",
    "finding.script-hook-missing": "Falta ScriptHookV.dll. Tallowmark funciona dentro de Script Hook V: " +
        "instálalo en la carpeta del juego (ScriptHookV.dll y {loader} de la carpeta bin de su zip, no la carpeta " +
        "bin entera), con la versión que corresponda a tu versión del juego.",
    "finding.script-hook-missing.below": "ScriptHookV.dll no está en la carpeta del juego. Está en {path}, una " +
        "subcarpeta de la carpeta del juego: muévelo a la propia carpeta del juego. El zip de Script Hook V lo " +
        "trae en su carpeta bin, pero tiene que estar directamente en la carpeta del juego, junto con {loader}.",
    "finding.hook-outdated": "Script Hook V no reconoce esta versión del juego: cada actualización del juego " +
        "necesita una nueva versión de Script Hook V, y ningún plugin .asi arranca hasta que la instalas. " +
        "Instala la versión que corresponda a tu juego (su ScriptHookV.dll, en la carpeta del juego).",
    "finding.hook-outdated.versions": "Script Hook V no reconoce esta versión del juego (Script Hook V " +
        "{hookVersion}, {exe} {gameVersion}): cada actualización del juego necesita una nueva versión de Script " +
        "Hook V, y ningún plugin .asi arranca hasta que la instalas. Instala la versión que corresponda a tu " +
        "juego (su ScriptHookV.dll, en la carpeta del juego).",
    "finding.hook-outdated.legacy-only": "Script Hook V no reconoce esta versión del juego (es la " +
        "{hookVersion}, que solo conoce GTA V Legacy; esta carpeta contiene {edition}, {exe} {gameVersion}): " +
        "cada actualización del juego necesita una nueva versión de Script Hook V, y ningún plugin .asi arranca " +
        "hasta que la instalas. Instala la versión que corresponda a tu juego (su ScriptHookV.dll, en la carpeta " +
        "del juego).",
    "finding.hook-fatal": "Script Hook V se detuvo con «{fatal}». Instala su última versión; si no sirve, quita " +
        "los demás plugins de uno en uno.",
    "finding.hook-fatal.texture": "Script Hook V cerró el juego con la imagen {name} de Tallowmark: «{fatal}». " +
        "El juego no pudo cargar esa imagen: vuelve a copiar la carpeta battery_textures del zip, con sus once " +
        "imágenes.",
    "finding.hook-fatal.texture.old": "Este {plugin} es la versión {installed}, que le pasa cada imagen a " +
        "Script Hook V sin revisarla: copia también {plugin} del zip. El de ahí, la versión {page}, deja fuera " +
        "una imagen que el juego no puede cargar, y el juego arranca.",
    "finding.asi-loader-missing": "Falta {loader}, el cargador ASI que viene con Script Hook V para {edition}: " +
        "sin un cargador no arranca ningún plugin .asi. Cópialo del zip de Script Hook V.",
    "finding.asi-loader-missing.below": "{loader}, el cargador ASI que viene con Script Hook V, no está en la " +
        "carpeta del juego. Está en {path}, una subcarpeta de la carpeta del juego: muévelo a la propia carpeta " +
        "del juego.",
    "finding.asi-loader-missing.other": "El {others} que hay aquí es el cargador de la otra edición: {edition} " +
        "necesita {loader}.",
    "finding.asi-loader-missing.another": "(También sirve otro cargador ASI con otro nombre.)",
    "finding.loader-found-none": "El log del cargador muestra que empezó a cargar plugins .asi y no encontró " +
        "ninguno, aunque la carpeta del juego contiene {asiFiles}. La causa conocida es una ruta con letras " +
        "que no están en la página de códigos que Windows usa para los programas que no son Unicode (letras " +
        "cirílicas en un Windows en inglés, por ejemplo): el cargador no puede escribir esa ruta. Mueve el " +
        "juego a una carpeta cuya ruta solo tenga letras latinas sin tildes ni eñes (por ejemplo, " +
        "C:\\Games\\), o pon ese idioma como idioma de Windows para programas no Unicode (Panel de control, " +
        "Región, Administrativo, Cambiar configuración regional del sistema), y vuelve a iniciar el juego.",
    "finding.plugin-missing": "{plugin} no está en la carpeta del juego ni en sus subcarpetas: cópialo del zip " +
        "junto a {exe}.",
    "finding.plugin-elsewhere": "{plugin} está en {folder}, una subcarpeta de la carpeta del juego. Muévelo a " +
        "la propia carpeta del juego, junto a {exe}, con battery_textures a su lado.",
    "finding.plugin-elsewhere.mods": "{plugin} está en {folder}, una subcarpeta de la carpeta del juego. La " +
        "carpeta mods de OpenIV guarda archivos del juego reemplazados, nunca plugins: desde ahí no se carga " +
        "ningún .asi. Muévelo a la propia carpeta del juego, junto a {exe}, con battery_textures a su lado.",
    "finding.plugin-elsewhere.loader-folder": "{plugin} está en {folder}, una subcarpeta de la carpeta del " +
        "juego. El cargador de Script Hook V solo busca archivos .asi en la carpeta del juego (otros cargadores " +
        "quizá busquen también en esa subcarpeta). Muévelo a la propia carpeta del juego, junto a {exe}, con " +
        "battery_textures a su lado.",
    "finding.loader-failed": "El log del cargador dice que {plugin} no se pudo cargar. Solo necesita " +
        "ScriptHookV.dll y las DLL propias de Windows, así que lo normal es que falte ScriptHookV.dll o que " +
        "el antivirus lo haya bloqueado: mira su cuarentena.",
    "finding.plugin-crashed": "El log de Script Hook V muestra una excepción al ejecutar {plugin}: su script " +
        "se detuvo. Vuelve a copiar {plugin} del zip e inicia el juego otra vez; si vuelve a pasar, copia el " +
        "informe de esta página (el botón de abajo) en tu petición de ayuda.",
    "finding.plugin-copies": {
        one: "La carpeta del juego también tiene {copies}, una segunda copia de Tallowmark junto a {plugin}. El " +
            "cargador carga todos los .asi que hay ahí, así que cada copia dibuja la batería, y una copia más " +
            "antigua sigue cerrando el juego con una imagen que no puede cargar. Borra {copies} y quédate con " +
            "{plugin}.",
        many: "La carpeta del juego también tiene {copies}, más copias de Tallowmark junto a {plugin}. El " +
            "cargador carga todos los .asi que hay ahí, así que cada copia dibuja la batería, y una copia más " +
            "antigua sigue cerrando el juego con una imagen que no puede cargar. Borra {copies} y quédate con " +
            "{plugin}.",
        other: "La carpeta del juego también tiene {copies}, más copias de Tallowmark junto a {plugin}. El " +
            "cargador carga todos los .asi que hay ahí, así que cada copia dibuja la batería, y una copia más " +
            "antigua sigue cerrando el juego con una imagen que no puede cargar. Borra {copies} y quédate con " +
            "{plugin}.",
    },
    "finding.plugin-copies.loaded": {
        one: "El log del cargador muestra que {loaded} se cargó, igual que {plugin}.",
        many: "El log del cargador muestra que {loaded} se cargaron, igual que {plugin}.",
        other: "El log del cargador muestra que {loaded} se cargaron, igual que {plugin}.",
    },
    "finding.plugin-not-ours": "Este {plugin} no lleva el nombre ni la versión de Tallowmark (el Explorador " +
        "de archivos los muestra en Propiedades, pestaña Detalles): no es el archivo del zip de Tallowmark, o " +
        "está dañado. Vuelve a copiar {plugin} del zip.",
    "finding.textures-missing.nested": "Las imágenes están en {found}, una carpeta battery_textures de más: " +
        "súbelas a {dir}, junto a {plugin}.",
    "finding.textures-missing.loose": "Las imágenes de la batería están sueltas junto a {plugin}: tienen que ir " +
        "en una carpeta llamada battery_textures en ese mismo sitio. Copia la carpeta battery_textures del zip " +
        "junto a {plugin}.",
    "finding.textures-missing.elsewhere": "La carpeta battery_textures no está junto a {plugin}. Está en {found}, " +
        "una subcarpeta de la carpeta del juego: muévela a la propia carpeta del juego.",
    "finding.textures-missing.plugin-below": "La carpeta battery_textures no está junto a {plugin}, que la busca " +
        "en {dir}: la carpeta está en la carpeta del juego, donde debe estar. Mueve {plugin} a la carpeta del " +
        "juego, a su lado.",
    "finding.textures-missing.empty": "{dir} no contiene ninguna de las once imágenes de la batería: vuelve a " +
        "copiar la carpeta battery_textures del zip.",
    "finding.textures-missing.missing": "No hay ninguna carpeta battery_textures junto a {plugin} en {folder}: " +
        "copia ahí la carpeta del zip, con sus once imágenes.",
    "finding.textures-missing.missing-below": "Tampoco hay ninguna carpeta battery_textures junto a {plugin} en " +
        "{folder}: cuando muevas {plugin} a la carpeta del juego, copia también battery_textures del zip a su lado.",
    "finding.texture-missing": "Falta {name} en battery_textures: cópialo del zip.",
    "finding.texture-unreadable": "{name} no es una imagen que el juego pueda cargar (no es un PNG, está " +
        "incompleto o dañado, o es más grande de lo que el juego admite): vuelve a copiarlo del zip.",
    "finding.texture-charges": "del {from} al {to}",
    "finding.texture-charges.no-reading": "del {from} al {to}, o sin datos (equipo de escritorio)",
    "finding.texture-effect.new": "El juego arranca igualmente: el plugin deja fuera la imagen, y con una " +
        "carga {charges} no se ve ninguna batería.",
    "finding.texture-effect.new.all": "El juego arranca igualmente: el plugin deja fuera las imágenes, y no se " +
        "ve ninguna batería con ninguna carga.",
    "finding.texture-effect.old": "Este {plugin} es la versión {installed}, que cierra el juego al arrancar " +
        "con una imagen así. El del zip, la versión {page}, no lo hace: con él el juego arranca, y con una " +
        "carga {charges} no se ve ninguna batería.",
    "finding.texture-effect.old.all": "Este {plugin} es la versión {installed}, que cierra el juego al " +
        "arrancar cuando le faltan sus imágenes. El del zip, la versión {page}, no lo hace: con él el juego " +
        "arranca, pero no se ve ninguna batería hasta que las imágenes estén en su sitio.",
    "finding.texture-effect.unknown": "Un {plugin} anterior a la versión {since} cierra el juego al arrancar " +
        "con una imagen así; desde la {since} el juego arranca, y con una carga {charges} no se ve ninguna " +
        "batería.",
    "finding.texture-effect.unknown.all": "Un {plugin} anterior a la versión {since} cierra el juego al " +
        "arrancar cuando le faltan sus imágenes; desde la {since} el juego arranca, pero no se ve ninguna " +
        "batería hasta que las imágenes estén en su sitio.",
    "finding.settings-missing": "No hay ningún {settings} en la carpeta del juego, así que el código de tecla y " +
        "los tamaños son 0 y no se ve nada.",
    "finding.settings-missing.none": "Cópialo del zip junto a {exe}, o guarda uno desde esta página.",
    "finding.settings-missing.txt": "Hay un {path}: Windows oculta el .txt, así que en el Explorador de archivos " +
        "parece correcto. Cámbiale el nombre a {settings} (o guarda uno desde esta página).",
    "finding.settings-missing.double-xml": "Hay un {path}: Windows oculta el último .xml, así que en el " +
        "Explorador de archivos parece correcto. Cámbiale el nombre a {settings}.",
    "finding.settings-missing.copy": "Hay un {path}, una segunda descarga a la que el navegador cambió el " +
        "nombre: cámbiale el nombre a {settings} (antes borra el antiguo o cámbiale el nombre, si lo hay).",
    "finding.settings-missing.below": "El que está en {path} no se lee ahí: muévelo a la carpeta del juego.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Con este {settings} no se vería nada. {problems} La sección 1, más abajo, " +
        "explica qué lee el plugin en él.",
    "finding.plugin-version.newer": "El {plugin} instalado es la versión {installed}, y esta página, la " +
        "{page}: el plugin instalado es más nuevo. Usa la página del mismo zip que el plugin.",
    "finding.plugin-version.older": "El {plugin} instalado es la versión {installed}, y esta página, la " +
        "{page}: esta página es más nueva. Usa la página del mismo zip que el plugin.",
    "finding.logs-other-edition": {
        one: "{logs} lo escribió {logEdition}, y esta carpeta tiene {edition} ({exe}): se copió aquí desde la " +
            "carpeta del juego de la otra edición, así que lo que dice de Tallowmark no trata de este juego. " +
            "Inicia {exe} una vez en modo historia y vuelve a comprobarlo.",
        many: "{logs} los escribió {logEdition}, y esta carpeta tiene {edition} ({exe}): se copiaron aquí desde " +
            "la carpeta del juego de la otra edición, así que lo que dicen de Tallowmark no trata de este juego. " +
            "Inicia {exe} una vez en modo historia y vuelve a comprobarlo.",
        other: "{logs} los escribió {logEdition}, y esta carpeta tiene {edition} ({exe}): se copiaron aquí desde " +
            "la carpeta del juego de la otra edición, así que lo que dicen de Tallowmark no trata de este juego. " +
            "Inicia {exe} una vez en modo historia y vuelve a comprobarlo.",
    },
    "finding.logs-older-than-game": "El log de Script Hook V lo escribió la versión {logGame} del juego, y " +
        "{exe} es ahora la {gameVersion}: el juego se actualizó después de la última vez que se inició, así " +
        "que lo que dicen los logs de Tallowmark es de antes de la actualización. Inicia el juego una vez en " +
        "modo historia y vuelve a comprobarlo.",
    "finding.hook-no-plugin": "El log de Script Hook V no tiene ninguna línea de {plugin}: no se ha iniciado " +
        "el juego desde que se instaló el plugin, o el cargador no lo cargó.",
    "finding.hook-registered-only": "Script Hook V registró el script de Tallowmark, pero su log no muestra " +
        "que se haya iniciado: puede que el juego se detuviera antes de llegar ahí. Inicia el juego y carga " +
        "el modo historia (Script Hook V se desactiva en GTA Online).",
    "finding.logs-older-than-plugin": "Los dos logs son anteriores al {plugin} instalado: inicia el juego una " +
        "vez y vuelve a comprobarlo.",
    "finding.game-found": "Esta carpeta contiene {edition}: {exe}.",
    "finding.game-found.version": "Esta carpeta contiene {edition}: {exe}, versión {gameVersion}.",
    "finding.game-found.hook": "Esta carpeta contiene {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "Esta carpeta contiene {edition}: {exe}, versión {gameVersion}; Script " +
        "Hook V {hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll lleva la versión {hookFileVersion}, en un formato que la " +
        "página no compara.",
    "finding.game-version-unknown": "Este {exe} no lleva versión de archivo, así que la página no puede saber " +
        "qué versión del juego es y no compara ninguna.",
    "finding.plugin-in-loader-folder": "{plugin} está en {folder} y no hay ningún asiloader.log: el cargador " +
        "de Script Hook V escribiría uno y solo busca en la carpeta del juego, pero otro cargador ASI (como " +
        "Ultimate ASI Loader, que no escribe log) puede cargarlo desde ahí. Si la batería no aparece nunca, " +
        "mueve {plugin} y battery_textures a la carpeta del juego.",
    "finding.no-logs-yet": "Todavía no hay logs del cargador ni de Script Hook V, así que la página no puede " +
        "saber si cargaron Tallowmark: inicia el juego una vez en modo historia y vuelve a comprobarlo.",
    "finding.loader-loaded": "El log del cargador muestra que {plugin} se cargó.",
    "finding.hook-running": "El log de Script Hook V muestra que el script de Tallowmark se inició.",
    "finding.textures-created": "El log de Script Hook V muestra que se crearon las once imágenes de " +
        "Tallowmark.",
    "finding.textures-created.partial": "El log de Script Hook V muestra que se crearon {count} de las once " +
        "imágenes de Tallowmark, pero no {missing}.",
    "finding.textures-created.sets": "El log de Script Hook V muestra que las imágenes de Tallowmark se " +
        "crearon {count} veces, una por cada carga del plugin (más de una copia de {plugin}, o el plugin " +
        "cargado otra vez): {sets}.",
    "finding.textures-created.set": "las once en {folder}",
    "finding.textures-created.set.partial": "{count} de once en {folder}, sin {missing}",
    "finding.all-good": "Aquí no hay nada que lo impida: mantén presionada {key} en el juego.",
    "finding.all-good.no-key": "Aquí no hay nada que lo impida: mantén presionada la tecla de visualización " +
        "en el juego.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Leyendo la carpeta… (una carpeta del juego contiene miles de archivos: el " +
        "navegador primero hace la lista de todos, y eso puede tardar unos segundos)",
    "folder.status.checking": "Leyendo {folder}…",
    "folder.status.checked": "Resultado de {folder}:",
    "folder.status.checkedReplaced": "Resultado de {folder} (su {settings} está ahora en la sección 1, en lugar " +
        "de tus cambios en esta página):",
    "folder.status.checkedSaved": "Resultado de {folder}, comprobada de nuevo tras guardar {settings} en ella:",
    "folder.status.couldNotRead": "La página no pudo leer esa carpeta: {error}.",
    "folder.status.noFiles": "Esa carpeta no contiene archivos: elige la carpeta del juego, la que tiene " +
        "{executables}.",
    "folder.status.noPicker": "No se abrió ninguna carpeta: se canceló la selección, o el navegador rechazó " +
        "la carpeta (Chromium y Edge rechazan las carpetas del sistema y todo lo que hay dentro, entre ellas " +
        "Program Files, que el Explorador de archivos muestra como «Archivos de programa» y donde Steam, Epic " +
        "y Rockstar instalan el juego de forma predeterminada). Usa en su lugar «Elegir la carpeta del " +
        "juego…» (el primer botón); entonces, al guardar, se descarga el archivo.",
    "folder.status.copied": "Informe copiado: pégalo en tu petición de ayuda. No contiene tu nombre de usuario " +
        "de Windows.",
    "folder.status.copyRefused": "El navegador no dejó que la página copiara. El informe está abajo: " +
        "selecciónalo y cópialo.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Ver el informe.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} ya tiene estos ajustes.",
    "folder.save.saved": "Se guardó {path}. Reinicia el juego para usarlo.",
    "folder.save.savedWithBackup": "Se guardó {path}. El archivo que reemplazó está en {backup}. Reinicia el " +
        "juego para usarlo.",
    "folder.save.notAllowed": "el navegador no tenía permiso para escribir en la carpeta",
    // Keys as Spanish keyboards label them (Spain and Latin America alike); a key not named here keeps
    // its English name, as the keyboards print it (Esc, Tab, Ctrl, Alt, Insert, F1…). The saved file and
    // the help-thread report keep the English names.
    "key.label.Left mouse button": "Botón izquierdo del mouse",
    "key.label.Right mouse button": "Botón derecho del mouse",
    "key.label.Break": "Inter",
    "key.label.Middle mouse button": "Botón central del mouse",
    "key.label.Mouse button 4": "Botón 4 del mouse",
    "key.label.Mouse button 5": "Botón 5 del mouse",
    "key.label.Backspace": "Retroceso",
    "key.label.Clear": "Borrar",
    "key.label.Enter": "Intro",
    "key.label.Shift": "Mayús",
    "key.label.Pause": "Pausa",
    "key.label.Caps Lock": "Bloq Mayús",
    "key.label.Space": "Espacio",
    "key.label.Page Up": "Re Pág",
    "key.label.Page Down": "Av Pág",
    "key.label.End": "Fin",
    "key.label.Home": "Inicio",
    "key.label.Left arrow": "Flecha izquierda",
    "key.label.Up arrow": "Flecha arriba",
    "key.label.Right arrow": "Flecha derecha",
    "key.label.Down arrow": "Flecha abajo",
    "key.label.Print Screen": "Impr Pant",
    "key.label.Delete": "Supr",
    "key.label.Help": "Ayuda",
    "key.label.Left Windows": "Windows izquierda",
    "key.label.Right Windows": "Windows derecha",
    "key.label.Menu": "Menú",
    "key.label.Sleep": "Suspender",
    "key.label.Numpad 0": "0 (teclado numérico)",
    "key.label.Numpad 1": "1 (teclado numérico)",
    "key.label.Numpad 2": "2 (teclado numérico)",
    "key.label.Numpad 3": "3 (teclado numérico)",
    "key.label.Numpad 4": "4 (teclado numérico)",
    "key.label.Numpad 5": "5 (teclado numérico)",
    "key.label.Numpad 6": "6 (teclado numérico)",
    "key.label.Numpad 7": "7 (teclado numérico)",
    "key.label.Numpad 8": "8 (teclado numérico)",
    "key.label.Numpad 9": "9 (teclado numérico)",
    "key.label.Numpad *": "* (teclado numérico)",
    "key.label.Numpad +": "+ (teclado numérico)",
    "key.label.Numpad separator": "Separador (teclado numérico)",
    "key.label.Numpad -": "- (teclado numérico)",
    "key.label.Numpad .": ". (teclado numérico)",
    "key.label.Numpad /": "/ (teclado numérico)",
    "key.label.Num Lock": "Bloq Num",
    "key.label.Scroll Lock": "Bloq Despl",
    "key.label.Left Shift": "Mayús izquierda",
    "key.label.Right Shift": "Mayús derecha",
    "key.label.Left Ctrl": "Ctrl izquierda",
    "key.label.Right Ctrl": "Ctrl derecha",
    "key.label.Left Alt": "Alt izquierda",
    "key.label.Right Alt": "Alt Gr",
    "key.label.Browser back": "Navegador: atrás",
    "key.label.Browser forward": "Navegador: adelante",
    "key.label.Browser refresh": "Navegador: actualizar",
    "key.label.Browser stop": "Navegador: detener",
    "key.label.Browser search": "Navegador: buscar",
    "key.label.Browser favourites": "Navegador: favoritos",
    "key.label.Browser home": "Navegador: página principal",
    "key.label.Volume mute": "Silenciar",
    "key.label.Volume down": "Bajar volumen",
    "key.label.Volume up": "Subir volumen",
    "key.label.Next track": "Pista siguiente",
    "key.label.Previous track": "Pista anterior",
    "key.label.Stop media": "Detener reproducción",
    "key.label.Play/Pause media": "Reproducir/pausar",
    "key.label.Start mail": "Correo",
    "key.label.Select media": "Seleccionar multimedia",
    "key.label.Start application 1": "Aplicación 1",
    "key.label.Start application 2": "Aplicación 2",
    "key.label.< > (beside left Shift)": "< > (junto a Mayús izquierda)",
};
