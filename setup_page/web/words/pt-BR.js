// The page's words in Brazilian Portuguese, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = pasta do jogo
//   show key           = tecla de exibição
//   settings file      = arquivo de configurações
//   Script Hook V      = Script Hook V (“o Script Hook V”)
//   ASI loader         = carregador ASI (“o carregador” for short)
//   story mode         = modo história
//   battery            = bateria (the image in the game)
//   charge             = carga
//   plug-in            = plug-in (“o plug-in”)
//   fade (out)         = sumir aos poucos
//   show (in the game) = aparecer
//   hold (a key)       = segurar; press = apertar
//   sample settings    = configurações de exemplo
//   download           = baixar
//   log                = log (the files are asiloader.log, ScriptHookV.log)
//   key code           = código de tecla
//   full stop / decimal comma = ponto / vírgula decimal
//   reads as 0         = vale 0
//   below the game folder = numa pasta dentro da pasta do jogo
//   move it up into the game folder = mover para a própria pasta do jogo
//   help thread        = pedido de ajuda / tópico de ajuda
//   release (of Script Hook V) = versão
//   edition (Legacy, Enhanced) = edição
//   every common screen = todas as telas (never “qualquer tela”)
//   a screen size      = uma tela de 1920×1080
//   quotation marks    = “ ”; a file name, a path or a code stays as written
//
// Windows as Brazilian Portuguese Windows 10 and 11 show it (Microsoft's help in Brazilian Portuguese,
// support.microsoft.com/pt-br: “Extensões de nomes de arquivos comuns no Windows”, “Atalhos de
// teclado no Windows”, the Notepad and File Explorer pages; and the names Windows itself shows):
//   Explorer           = Explorador de Arquivos
//   File name extensions = Extensões de nomes de arquivos: on Windows 11 Exibir › Mostrar, on
//                        Windows 10 the Exibir tab (Mostrar/ocultar)
//   Properties, Details = Propriedades, Detalhes (the file's properties dialog and its tab)
//   Notepad            = Bloco de Notas; Save As = Salvar como; Encoding = Codificação; its UTF-16 is
//                        “UTF-16 LE” since Windows 10 1903 and on Windows 11, “Unicode” before
//   Program Files      = on disk Program Files, shown in Explorer as “Arquivos de Programas”
//   Documents          = on disk Documents, shown in Explorer as “Documentos”
//   Control Panel, Region, Administrative, Change system locale, Language for non-Unicode programs =
//       Painel de Controle, Região, Administrativo, Alterar localidade do sistema,
//       Idioma para programas não Unicode
//   Start menu         = menu Iniciar
//   keys (prose and key.label.*) as ABNT2 keyboards print them: mostly English (Shift, Ctrl, Alt,
//       Enter, Backspace, Caps Lock, Home, End, Esc, Tab, Print Screen); Del, Ins, PgUp, PgDn as
//       notebooks print them; Alt Gr; Ç and the other ABNT2 punctuation keys by their print

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Configuração do Tallowmark",
    "page.intro": "Esta página roda o próprio código do plug-in no seu navegador, sem internet. Ela lê o seu " +
        "`Tallowmark.xml` exatamente como o plug-in lê, mostra onde a bateria aparece no jogo e como ela some aos " +
        "poucos, e salva um arquivo que o plug-in lê do jeito que aparece aqui.",
    "page.loading": "Carregando o código do plug-in…",
    "page.language": "Idioma",
    "page.running": "O próprio código do plug-in roda nesta página. Nada é enviado para lugar nenhum.",
    "page.stopped": "O código do plug-in parou: {error}. Recarregue a página.",
    "page.failed": "O código do plug-in não conseguiu iniciar: {error}.",

    // Installing, in short
    "install.heading": "Como instalar, em resumo",
    "install.hook": "Instale o Script Hook V pela página de download dele (www.dev-c.com/gtav/scripthookv/): copie o " +
        "`ScriptHookV.dll` e o carregador ASI dele da pasta `bin` do zip para a pasta do jogo. O carregador é o " +
        "`dinput8.dll` para o GTA V Legacy (`GTA5.exe`) e o `xinput1_4.dll` para o GTA V Enhanced " +
        "(`GTA5_Enhanced.exe`). Depois de cada atualização do jogo, o Script Hook V precisa da nova versão dele.",
    "install.plugin": "Copie o `Tallowmark.asi` e a pasta `battery_textures` do zip do Tallowmark direto para a " +
        "pasta do jogo, ao lado do `GTA5.exe` ou do `GTA5_Enhanced.exe`: não numa pasta própria, nem em `mods`.",
    "install.settings": "Copie também o `Tallowmark.xml` para lá, ou salve um por esta página (seção 4).",
    "install.start": "Abra o jogo no modo história e segure {key}. O Script Hook V só funciona no modo história, " +
        "nunca no GTA Online.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Verificar a pasta do jogo",
    "folder.intro": "Se a bateria nunca aparece, a página pode dizer por quê. Escolha a pasta do jogo: a que tem o " +
        "`GTA5.exe` (GTA V Legacy) ou o `GTA5_Enhanced.exe` (GTA V Enhanced). A página verifica o Script Hook V, o " +
        "carregador ASI, o plug-in, as imagens dele, o arquivo de configurações e os logs que o jogo deixou, e diz " +
        "o que fazer.",
    "folder.choose": "escolher a pasta do jogo…",
    "folder.inputLabel": "a pasta do jogo",
    "folder.pick": "abrir a pasta do jogo, para salvar nela também",
    "folder.note": "Seu navegador chama isso de “upload” e pede confirmação antes, mas só deixa esta página " +
        "ler os arquivos do seu computador: nada sai dele.",
    "folder.pickNote": "Este navegador também oferece “abrir a pasta do jogo, para salvar nela também”: aí, ao " +
        "salvar, o `Tallowmark.xml` vai direto para a pasta. Os navegadores não deixam fazer isso em pastas dentro " +
        "de Program Files; nelas, “escolher a pasta do jogo…” continua funcionando.",
    "folder.again": "verificar a pasta de novo",
    "folder.againChoose": "verificar de novo (escolher a pasta do jogo mais uma vez)",
    "folder.helpWhere": "Precisa de ajuda? Pergunte onde você baixou o Tallowmark: a página de onde você o pegou " +
        "tem comentários ou perguntas. Cole o relatório lá.",
    "folder.helpWhere.page": "Precisa de ajuda? Pergunte onde você baixou o Tallowmark: a página de onde você o " +
        "pegou tem comentários ou perguntas. Cole o relatório lá, ou pergunte na página do Tallowmark para " +
        "dúvidas:",
    "folder.copy": "copiar o relatório para pedir ajuda",
    "folder.reportLabel": "O relatório para um tópico de ajuda (em inglês)",

    // 1. The settings file
    "file.heading": "1. Seu arquivo de configurações",
    "file.drop": "Solte o seu `Tallowmark.xml` em qualquer lugar desta parte da página, ou",
    "file.choose": "escolha o arquivo",
    "file.input": "o seu Tallowmark.xml",
    "file.sample": "Até lá, a página mostra as configurações de exemplo.",
    "file.sampleName": "um arquivo de exemplo",
    "file.read": "Lido de {name}.",
    "file.readWith": "Lido de {name}: {message}",
    "file.changed": "Você mudou os valores nesta página: a tabela mostra o arquivo como ele é, com os valores em uso " +
        "agora ao lado, e são esses que serão salvos.",
    "file.changedNothingShows": "Você mudou os valores nesta página (a tabela mostra o arquivo como ele é, com os valores em " +
        "uso agora ao lado), e com eles nada apareceria no jogo. {problems}",
    "file.nothingShows": "Com este arquivo, nada apareceria no jogo. {problems}",
    "file.nameTxt": "O arquivo se chama {name}: o Windows escondeu o `.txt` que o Bloco de Notas acrescentou. " +
        "O plug-in só lê `Tallowmark.xml`: renomeie o arquivo (antes, no Explorador de Arquivos, ative " +
        "Extensões de nomes de arquivos: no Windows 11, em Exibir › Mostrar; no Windows 10, na guia Exibir) " +
        "ou salve um por esta página.",
    "file.nameCopy": "O arquivo se chama {name}: o navegador acrescentou “ (1)” porque já havia um arquivo com o " +
        "mesmo nome. O plug-in só lê `Tallowmark.xml`: renomeie o arquivo, substituindo o antigo.",
    "file.nameOther": "O arquivo se chama {name}, mas o plug-in só lê `Tallowmark.xml`: renomeie o arquivo antes " +
        "de copiá-lo para a pasta do jogo.",
    "file.keyFix": "usar {code} ({name}) como tecla",
    "report.setting": "Configuração",
    "report.text": "O que o arquivo diz",
    "report.value": "O que o plug-in usa",
    "report.notes": "Observações",
    "report.missing": "(ausente)",
    "report.noText": "(nada, ou um comentário ou uma tag antes)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, não é uma tecla)",
    "report.changed": "agora {value} (mudado nesta página)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Não tem número: a tecla é um código de tecla do Windows, como 0x72 (F3), então isto " +
        "vale 0.",
    "report.key-name": "“{text}” é o nome de uma tecla, mas o plug-in precisa do código dela: para {name}, escreva " +
        "{code}. Até lá, isto vale 0.",
    "report.key-out-of-range": "{number} é grande demais para um código de tecla, então isto vale 0.",
    "report.octal-value": "Um 0 no começo faz o plug-in ler o número em base 8: {number} vira {value}. Tire o 0, " +
        "ou escreva o código com 0x, como em 0x72.",
    "report.octal-stops": "Um 0 no começo faz o plug-in ler o resto em base 8, que não tem o algarismo “{digit}”: " +
        "o número termina antes dele, então isto vale 0.",
    "report.ignored-text": "Só “{number}” é lido; o “{rest}” depois dele fica de fora.",
    "report.no-such-key": "O código de tecla {value} não é nenhuma tecla de teclado nem botão de mouse do " +
        "Windows, então nada aparece, seja qual for a tecla que você segurar.",
    "report.hex-meant": "{number} é {name}; 0x{number} é {hexName}. Para {hexName}, escreva {code}.",
    "report.hex-meant-no-key": "{number} não é uma tecla; 0x{number} é {hexName}. Para {hexName}, escreva {code}.",
    "report.number-no-digits": "Não tem número, então isto vale 0. Escreva um número com ponto, como 0.05.",
    "report.number-out-of-range": "“{number}” é grande demais ou perto demais de 0 para o plug-in, então isto vale " +
        "0.",
    "report.decimal-comma": "Vírgula decimal: o plug-in só lê “{number}”. Escreva o número com ponto: {fixed}.",
    "report.no-size": "Tamanho 0 ou menor: nada aparece.",
    "report.off-screen": "Fora de 0 a 1: o meio da bateria fica fora da tela.",
    "report.unreadable-as-saved": "O plug-in não consegue ler o arquivo do jeito que ele foi salvo (veja acima), " +
        "então isto vale 0.",
    "report.unreadable-empty": "O arquivo está vazio, então isto vale 0.",
    "report.unreadable-not-settings": "Este não é um arquivo de configurações (veja acima), então isto vale 0.",
    "report.unreadable-broken": "O arquivo tem um erro antes do fim da parte `<SETTINGS>` (veja acima), então isto " +
        "vale 0.",
    "report.no-settings": "O arquivo não tem `<SETTINGS>` no começo, então todos os valores valem 0.",
    "report.no-element": "Não há `<{name}>` dentro de `<SETTINGS>`, então isto vale 0.",
    "report.no-element-other-case": "O arquivo diz `<{written}>`, mas o plug-in procura `<{name}>` escrito " +
        "exatamente assim, em maiúsculas, então isto vale 0.",
    "report.empty": "Não há nada escrito aqui, então isto vale 0.",
    "report.blank": "Aqui só há espaços, então isto vale 0.",
    "report.comment-first": "Um comentário vem antes do número, e o plug-in só lê o que vem primeiro, então isto " +
        "vale 0. Coloque o número primeiro.",
    "report.element-first": "Uma tag vem antes do número, e o plug-in só lê o que vem primeiro, então isto vale 0. " +
        "Coloque o número primeiro.",
    "report.file-missing": "Não há {file} na pasta do jogo, então todos os valores valem 0.",
    "report.file-web-page": "Isto é uma página da web, não um arquivo de configurações: o navegador salvou a " +
        "página em vez do arquivo. Todos os valores valem 0. Baixe o {file} de novo, ou salve um por esta página.",
    "report.file-utf-16": "O arquivo está salvo como UTF-16 (o Bloco de Notas chama isso de “UTF-16 LE”, ou " +
        "de “Unicode” em versões mais antigas do Windows 10), que o plug-in não consegue ler, então todos os " +
        "valores valem 0. No Bloco de Notas, escolha Salvar como e mude a Codificação para UTF-8.",
    "report.file-empty": "O arquivo está vazio, então todos os valores valem 0. Salve um novo por esta página.",
    "report.file-not-settings": "Este não é um arquivo de configurações: não há nenhuma configuração nele, então " +
        "todos os valores valem 0. Escolha o {file}, ou salve um novo por esta página.",
    "report.file-broken-after": "O arquivo tem um erro na linha {line}, depois da parte `<SETTINGS>`: essa parte é " +
        "lida, o resto não.",
    "report.file-broken-before": "O arquivo tem um erro na linha {line}, antes do fim da parte `<SETTINGS>`, então " +
        "o plug-in não lê nada dele e todos os valores valem 0. Confira se cada `<NAME>` tem o seu `</NAME>`, ou " +
        "salve um arquivo novo por esta página.",
    "report.second-same-line": "O arquivo tem uma segunda parte `<SETTINGS>`, que o plug-in deixa de fora: só a " +
        "primeira é lida. Deixe só uma.",
    "report.second-on-line": "Só a primeira parte `<SETTINGS>` é lida, a da linha {first}; a da linha {next} fica " +
        "de fora. Deixe só uma.",
    "report.size-screen-widths": "“{number}” deixa a bateria {number} vezes mais larga que a tela: um tamanho é uma " +
        "parte da largura da tela, então 0.05 é 5 %. Para {number} %, escreva {fraction}.",
    "report.percent-written": "O plug-in só lê “{number}” e deixa o “%” de fora: aqui um valor é uma parte de 1, não " +
        "uma porcentagem. Para {number} %, escreva {fraction}.",
    "report.pixels-written": "O plug-in só lê “{number}” e deixa o “px” de fora: aqui um valor é uma parte da tela, " +
        "não pixels. Para {number} pixels numa tela de 1920×1080, escreva {fraction}.",
    "report.unreadable-utf-16": "Aqui o arquivo tem “{text}”, mas, como ele foi salvo em UTF-16 (veja acima), o " +
        "plug-in não consegue ler isso, então isto vale 0.",
    "report.second-holds": "A segunda parte `<SETTINGS>`, na linha {line}, tem “{text}” aqui, que o plug-in deixa de " +
        "fora.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} tem “{text}”: para {name}, escreva {code}.",
    "problem.key": "{setting} tem “{text}”, que o plug-in lê como o código de tecla {value}, que não é nenhuma " +
        "tecla: escreva um código de tecla como 0x72 (F3).",
    "problem.keyMissing": "{setting} não tem código de tecla, então vale 0: escreva um, como 0x72 (F3).",
    "problem.sizeComma": "{setting} tem “{text}”, que vale 0 por causa da vírgula: escreva {fixed}.",
    "problem.size": "{setting} tem “{text}”, que vale 0 ou menos: escreva um tamanho como {example}.",
    "problem.sizeMissing": "{setting} não tem tamanho, então vale 0: escreva um, como {example}.",
    "problem.position": "{setting} tem “{text}”, fora de 0 a 1, então o meio da bateria fica fora da tela: escreva " +
        "um valor de 0 a 1.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Onde a bateria aparece e como ela some",
    "preview.screen": "Tela",
    "preview.custom": "outro tamanho…",
    "preview.customWidth": "largura da tela em pixels",
    "preview.customHeight": "altura da tela em pixels",
    "preview.customError": "Largura e altura vão de 16 a 16384 pixels.",
    "preview.background": "Fundo",
    "preview.scene": "uma cena de rua",
    "preview.screenshot": "minha captura de tela",
    "preview.chooseScreenshot": "escolher captura de tela…",
    "preview.screenshotInput": "uma captura de tela do jogo",
    "preview.notAnImage": "{name} não é uma imagem que o navegador consiga ler, então o fundo continua como " +
        "estava. Escolha uma captura de tela (PNG ou JPEG).",
    "preview.charge": "Carga",
    "preview.noReading": "sem leitura (PC de mesa)",
    "preview.ownBattery": "usar a bateria deste computador",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (este computador)",
    "preview.chargeNone": "sem leitura",
    "preview.chargeNote": "O jogo lê a carga a cada 10 segundos; aqui, a mudança aparece na hora. Com a carga " +
        "em {zero}, o plug-in mantém a imagem que mostrava antes, e sem leitura, como num PC de mesa, ele " +
        "mostra a bateria cheia.",
    "preview.boxLabel": "a bateria: as setas movem um pixel, Shift+setas movem dez, Ctrl+setas mudam o tamanho",
    "preview.boxTitle": "Arraste para mover; arraste o canto para mudar o tamanho; ou use as setas",
    "preview.boxHint": "segure {key} para ver",
    "preview.boxHintNoKey": "segure a tecla de exibição para ver",
    "preview.boxNote": "O contorno mostra onde a bateria vai ficar. Arraste para mover e arraste o canto para " +
        "mudar o tamanho, ou chegue nele com Tab e use as setas (Shift+setas: dez pixels; Ctrl+setas: " +
        "tamanho). O botão “caber em todas as telas” traz a bateria de volta para dentro da tela.",
    "preview.fit": "caber em todas as telas",
    "preview.fitTitle": "Move a bateria na horizontal e na vertical só o mínimo necessário",
    "preview.tooLarge": "A bateria é grande demais para caber em todas as telas: diminua o tamanho antes.",
    "preview.stepped": "{setting} agora é {value}",
    "warning.noSize": "Com tamanho 0 ou menor, nada aparece.",
    "warning.comma": "{name} vale 0 por causa da vírgula decimal: escreva com ponto.",
    "warning.offHere": "Numa tela de {size}, a bateria fica parcial ou totalmente fora da tela.",
    "warning.offCommon": "Em telas de {sizes}, a bateria fica parcialmente fora da tela.",
    "warning.small": {
        one: "Numa tela de 1920×1080, a bateria tem menos de {count} pixel de lado ({size}): fica difícil de ver.",
        many: "Numa tela de 1920×1080, a bateria tem menos de {count} de pixels de lado ({size}): fica difícil de " +
            "ver.",
        other: "Numa tela de 1920×1080, a bateria tem menos de {count} pixels de lado ({size}): fica difícil de " +
            "ver.",
    },

    "numbers.width": "Largura (parte da largura da tela)",
    "numbers.height": "Altura (na mesma unidade da largura)",
    "numbers.across": "Horizontal (0 borda esquerda, 1 borda direita)",
    "numbers.down": "Vertical (0 borda de cima, 1 borda de baixo)",
    "numbers.keepShape": "manter o formato 5:9 da bateria",
    "numbers.note": "Você pode digitar vírgula ou ponto; o arquivo sempre fica com ponto (0.05), que é o que o " +
        "plug-in lê.",
    "numbers.commaTaken": "{typed} foi lido como {number}: o arquivo fica com ponto, que é o que o plug-in " +
        "lê.",

    "try.hold": "segure para mostrar",
    "try.orHold": "ou segure, nesta página,",
    "try.theKey": "a tecla de exibição",
    "try.note": "Enquanto você segura a tecla, a bateria aparece. Quando você solta, ela fica uns dois segundos, " +
        "depois some aos poucos e desaparece 3 segundos depois que você soltou. É o próprio ciclo do plug-in, no " +
        "relógio desta página.",
    "phase.full": "aparecendo",
    "phase.letGo": "solta: fica um instante e some aos poucos até 3 s",
    "phase.hidden": "escondida",
    "phase.solid": "totalmente visível",
    "phase.solidFading": "ainda totalmente visível: o esmaecimento começou",
    "phase.visible": "{percent} visível",

    // 3. The show key
    "key.heading": "3. A tecla de exibição",
    "key.now": "Agora:",
    "key.noKey": "nenhuma tecla",
    "key.current": "{name} ({code})",
    "key.capture": "aperte a tecla que quiser…",
    "key.capturing": "aperte agora… (Esc cancela)",
    "key.orChoose": "ou escolha",
    "key.option": "{name} ({code})",
    "key.captured": "{name} tem o código de tecla {code} do Windows.",
    "key.capturedByPosition": "{name} tem o código de tecla {code} do Windows, tirado da posição da tecla num " +
        "teclado americano: o navegador não deu um código próprio para ela (como acontece com um editor de " +
        "método de entrada ativo). Em outro layout, o Windows pode chamar essa tecla de outro nome; se a " +
        "bateria não aparecer no jogo, escolha a tecla na lista.",
    "key.leftButtonAsk": "Esse foi o botão esquerdo do mouse. Usar como tecla de exibição?",
    "key.useLeftButton": "usar o botão esquerdo do mouse",
    "key.cancelled": "Cancelado: a tecla de exibição continua sendo {name}.",
    "key.cancelledNoKey": "Cancelado: a tecla de exibição continua como estava.",
    "key.unknown": "O navegador informa essa tecla como “{key}”, que não tem código de tecla do Windows aqui: " +
        "escolha na lista.",
    "key.use.move": "A pé no GTA V, {name} movimenta você, então segurar essa tecla para ver a bateria também faz " +
        "você andar.",
    "key.use.jump": "A pé no GTA V, {name} pula, então segurar essa tecla para ver a bateria também faz você pular.",
    "key.use.sprint": "A pé no GTA V, {name} serve para correr, então segurar essa tecla para ver a bateria " +
        "também faz você correr.",
    "key.use.sprintEither": "A bateria aparece com qualquer um dos dois Shift. A pé no GTA V, o Shift " +
        "esquerdo serve para correr, então segurar essa tecla para ver a bateria também faz você correr.",
    "key.use.stealth": "A pé no GTA V, {name} ativa o modo furtivo (você se agacha), então segurar essa tecla para " +
        "ver a bateria também faz isso.",
    "key.use.stealthEither": "A bateria aparece com qualquer um dos dois Ctrl. A pé no GTA V, o Ctrl esquerdo " +
        "ativa o modo furtivo, então segurar essa tecla para ver a bateria também faz isso.",
    "key.use.characterWheel": "No GTA V, segurar {name} abre a roda de troca de personagem, então segurar essa " +
        "tecla para ver a bateria também abre a roda.",
    "key.use.characterWheelEither": "A bateria aparece com qualquer um dos dois Alt. No GTA V, segurar o Alt " +
        "esquerdo abre a roda de troca de personagem, então segurar essa tecla para ver a bateria também abre a roda.",
    "key.use.context": "A pé no GTA V, {name} serve para falar com as pessoas, pegar coisas e fazer o que o jogo " +
        "oferece na tela, então segurar essa tecla para ver a bateria pode fazer isso também.",
    "key.use.vehicle": "No GTA V, {name} serve para entrar e sair de veículos, então segurar essa tecla perto " +
        "de um carro para ver a bateria faz você entrar nele.",
    "key.use.cover": "A pé no GTA V, {name} serve para se proteger (numa briga, é o golpe pesado), então " +
        "segurar essa tecla para ver a bateria também faz isso.",
    "key.use.reload": "A pé no GTA V, {name} recarrega a arma (numa briga, é o golpe leve), então segurar essa " +
        "tecla para ver a bateria também faz isso.",
    "key.use.weaponWheel": "No GTA V, segurar {name} abre a roda de armas e deixa o jogo mais lento, então segurar " +
        "essa tecla para ver a bateria também faz isso.",
    "key.use.attack": "A pé no GTA V, {name} atira ou dá socos, então segurar esse botão para ver a bateria também " +
        "faz isso.",
    "key.use.aim": "A pé no GTA V, {name} mira a arma, então segurar esse botão para ver a bateria também faz você " +
        "mirar.",
    "key.use.phone": "No GTA V, {name} pega o celular, então apertar essa tecla para ver a bateria também " +
        "pega o celular.",
    "key.use.pause": "No GTA V, {name} abre o menu de pausa e pausa o jogo, então o jogo para toda vez que você " +
        "olha a bateria. Escolha outra tecla.",
    "key.use.lookBehind": "A pé no GTA V, segurar {name} faz você olhar para trás, então segurar essa tecla " +
        "para ver a bateria também vira a câmera.",
    "key.use.camera": "No GTA V, {name} muda a visão da câmera, então apertar essa tecla para ver a bateria também " +
        "muda a visão.",
    "key.use.grenade": "A pé no GTA V, {name} arremessa a granada ou outra arma de arremesso que você carrega, " +
        "então segurar essa tecla para ver a bateria pode arremessar uma.",
    "key.use.character": "No modo história, {name} troca para outro personagem (F5 Michael, F6 Franklin, F7 " +
        "Trevor), então apertar essa tecla para ver a bateria também troca.",
    "key.use.startMenu": "O Windows pega {name} antes do jogo: ela abre o menu Iniciar e tira você do jogo. " +
        "Escolha outra tecla.",
    "key.use.screenshot": "O Windows pega {name} antes do jogo, para uma captura de tela, então o jogo pode nunca " +
        "ver a tecla segurada e a bateria não aparecer. Escolha outra tecla.",
    "key.browserNote": "O navegador não vê todas as teclas: a tecla do Windows, Print Screen, a tecla Fn e as " +
        "teclas que o navegador ou o Windows guardam para si (como F11 ou Alt+Tab) nunca chegam a uma página, e " +
        "alguns navegadores não diferenciam Shift, Ctrl e Alt da esquerda e da direita. Escolha essas na lista.",

    // 4. Save
    "save.heading": "4. Salvar",
    "save.download": "baixar {file}",
    "save.into": "salvar {file} em {folder}",
    "save.revert": "voltar ao meu arquivo",
    "save.reset": "voltar às configurações de exemplo",
    "save.where": "Coloque o arquivo na pasta do jogo, ao lado do `GTA5.exe` ou do `GTA5_Enhanced.exe`, se você " +
        "abre o jogo do jeito normal (Steam, Epic, Rockstar Launcher). Reinicie o jogo depois de mudar o arquivo.",
    "save.textLabel": "O arquivo que será salvo (sempre em inglês, para que quem ajuda em qualquer fórum consiga " +
        "ler):",
    "save.downloaded": "O {file} foi baixado: coloque-o na pasta do jogo, ao lado do `GTA5.exe` ou do " +
        "`GTA5_Enhanced.exe`. Se o navegador deu a ele o nome “Tallowmark (1).xml” ou parecido, porque já havia um " +
        "antigo nos seus downloads, renomeie para {file}: o plug-in só lê esse nome.",
    "save.failed": "A página não conseguiu gravar em {folder} ({error}); o Windows pode reservar essa pasta " +
        "para administradores, como faz com Program Files (“Arquivos de Programas” no Explorador de " +
        "Arquivos). Em vez disso, ela baixou o {file}: copie-o para {folder}, junto do jogo.",
    "save.nothingShows": "Atenção: com estas configurações, nada aparece no jogo. {problems}",
    "save.ownValues": "Seu arquivo está salvo em UTF-16, que o plug-in não consegue ler, então os valores dele foram " +
        "salvos em UTF-8 (mostrados acima).",
    "save.sampleValues": "Seu arquivo não tem nada que o plug-in consiga ler, então foram salvas as configurações de " +
        "exemplo (mostradas acima) em vez de zeros: mude-as nesta página e salve de novo, se quiser.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{file} em {folder}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Escolha a pasta do jogo, a que tem {games}.",
    "folder.gameFolderDefaults": "Onde as lojas o instalam por padrão:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition}, {folders}",

    "finding.not-game-folder.zip": "“{folder}” é a pasta descompactada do zip do Tallowmark ({plugin} ao lado do " +
        "Tallowmark-setup.html), não a pasta do jogo.",
    "finding.not-game-folder.zip.copy": "Copie o {plugin}, a pasta battery_textures e o {settings} de “{folder}”.",
    "finding.not-game-folder.zip.paste": "Cole-os na pasta do jogo, a que tem {games}, não numa pasta separada.",
    "finding.not-game-folder.zip.check": "Depois verifique essa pasta aqui.",
    "finding.not-game-folder.documents": "“{folder}” é a pasta de configurações do jogo em Documents (a pasta " +
        "que o Explorador de Arquivos mostra como “Documentos”), a que tem o settings.xml e a Profiles; não é " +
        "a pasta do jogo, onde o próprio jogo está instalado.",
    "finding.not-game-folder.parent": "O jogo está uma pasta mais para dentro, em {path}: escolha essa pasta mesmo.",
    "finding.not-game-folder.none": "Não há {executables} em “{folder}”.",
    "finding.script-hook-missing": "Falta o ScriptHookV.dll. O Tallowmark roda dentro do Script Hook V: instale-o " +
        "na pasta do jogo (o ScriptHookV.dll e o {loader} da pasta bin do zip dele, não a pasta bin inteira), na " +
        "versão feita para o seu jogo.",
    "finding.script-hook-missing.below": "O ScriptHookV.dll não está na pasta do jogo. Ele está em {path}, uma " +
        "pasta dentro da pasta do jogo: mova-o para a própria pasta do jogo. O zip do Script Hook V traz ele na " +
        "pasta bin, mas a pasta do jogo precisa ter o arquivo direto nela, junto com o {loader}.",
    "finding.hook-outdated": "O Script Hook V não conhece esta versão do jogo: cada atualização do jogo exige uma " +
        "nova versão do Script Hook V, e nenhum plug-in .asi inicia até ela ser instalada. Instale a versão do " +
        "Script Hook V feita para o seu jogo (o ScriptHookV.dll dela na pasta do jogo).",
    "finding.hook-outdated.versions": "O Script Hook V não conhece esta versão do jogo (ele é a versão " +
        "{hookVersion}, e o {exe} é {gameVersion}): cada atualização do jogo exige uma nova versão do Script Hook " +
        "V, e nenhum plug-in .asi inicia até ela ser instalada. Instale a versão do Script Hook V feita para o seu " +
        "jogo (o ScriptHookV.dll dela na pasta do jogo).",
    "finding.hook-outdated.legacy-only": "O Script Hook V não conhece esta versão do jogo (ele é a versão " +
        "{hookVersion}, que só conhece o GTA V Legacy; esta pasta tem o {edition}, {exe} {gameVersion}): cada " +
        "atualização do jogo exige uma nova versão do Script Hook V, e nenhum plug-in .asi inicia até ela ser " +
        "instalada. Instale a versão do Script Hook V feita para o seu jogo (o ScriptHookV.dll dela na pasta do " +
        "jogo).",
    "finding.hook-fatal": "O Script Hook V parou com “{fatal}”. Instale a versão mais recente dele; se não " +
        "resolver, tire os outros plug-ins um por um.",
    "finding.hook-fatal.texture": "O Script Hook V fechou o jogo na imagem {name} do Tallowmark: “{fatal}”. O " +
        "jogo não conseguiu carregar essa imagem: copie a pasta battery_textures do zip de novo, com as onze " +
        "imagens.",
    "finding.hook-fatal.texture.old": "Este {plugin} é a versão {installed}, que entrega toda imagem ao Script " +
        "Hook V sem conferir: copie também o {plugin} do zip. O de lá, versão {page}, deixa de fora uma imagem " +
        "que o jogo não consegue carregar, e o jogo abre.",
    "finding.asi-loader-missing": "Falta o {loader}, o carregador ASI que vem com o Script Hook V para o " +
        "{edition}: sem um carregador, nenhum plug-in .asi inicia. Copie-o do zip do Script Hook V.",
    "finding.asi-loader-missing.below": "O {loader}, o carregador ASI que vem com o Script Hook V, não está na " +
        "pasta do jogo. Ele está em {path}, uma pasta dentro da pasta do jogo: mova-o para a própria pasta do jogo.",
    "finding.asi-loader-missing.other": "O {others} que está aqui é o carregador da outra edição: o {edition} " +
        "precisa do {loader}.",
    "finding.asi-loader-missing.another": "(Outro carregador ASI com outro nome também serve.)",
    "finding.loader-found-none": "O log do carregador mostra que ele começou a carregar os plug-ins .asi e " +
        "não achou nenhum, mas a pasta do jogo tem {asiFiles}. A causa conhecida é um caminho de pasta com " +
        "letras fora da página de código que o Windows usa para programas que não são Unicode (letras " +
        "cirílicas num Windows em inglês, por exemplo): o carregador não consegue escrever esse caminho. Mova " +
        "o jogo para uma pasta cujo caminho só tenha letras sem acento nem cedilha (por exemplo C:\\Games\\), " +
        "ou mude o idioma do Windows para programas não Unicode para esse idioma (Painel de Controle, Região, " +
        "Administrativo, Alterar localidade do sistema) e depois abra o jogo de novo.",
    "finding.plugin-missing": "O {plugin} não está na pasta do jogo, nem em nenhuma pasta dentro dela: copie-o do " +
        "zip para junto do {exe}.",
    "finding.plugin-elsewhere": "O {plugin} está em {folder}, uma pasta dentro da pasta do jogo. Mova-o para a " +
        "própria pasta do jogo, ao lado do {exe}, com a battery_textures junto dele.",
    "finding.plugin-elsewhere.mods": "O {plugin} está em {folder}, uma pasta dentro da pasta do jogo. A pasta mods " +
        "do OpenIV guarda arquivos do jogo substituídos, nunca plug-ins: nada carrega um .asi de lá. Mova-o para a " +
        "própria pasta do jogo, ao lado do {exe}, com a battery_textures junto dele.",
    "finding.plugin-elsewhere.loader-folder": "O {plugin} está em {folder}, uma pasta dentro da pasta do jogo. O " +
        "carregador do próprio Script Hook V só procura arquivos .asi na pasta do jogo (outros carregadores podem " +
        "procurar ali também). Mova-o para a própria pasta do jogo, ao lado do {exe}, com a battery_textures junto " +
        "dele.",
    "finding.loader-failed": "O log do carregador diz que o {plugin} não carregou. Ele só precisa do " +
        "ScriptHookV.dll e das DLLs do próprio Windows, então a causa mais comum é um ScriptHookV.dll que falta, " +
        "ou que o antivírus bloqueou: olhe a quarentena dele.",
    "finding.plugin-crashed": "O log do Script Hook V mostra uma exceção ao executar o {plugin}: o script " +
        "dele parou. Copie o {plugin} do zip de novo e abra o jogo outra vez; se acontecer de novo, copie o " +
        "relatório desta página (com o botão abaixo) para o seu pedido de ajuda.",
    "finding.plugin-copies": {
        one: "A pasta do jogo também tem {copies}, uma segunda cópia do Tallowmark ao lado do {plugin}. O " +
            "carregador carrega todo .asi que está lá, então cada cópia desenha a bateria, e uma cópia mais " +
            "antiga ainda fecha o jogo com uma imagem que não consegue carregar. Apague {copies} e fique com o " +
            "{plugin}.",
        many: "A pasta do jogo também tem {copies}, mais cópias do Tallowmark ao lado do {plugin}. O carregador " +
            "carrega todo .asi que está lá, então cada cópia desenha a bateria, e uma cópia mais antiga ainda " +
            "fecha o jogo com uma imagem que não consegue carregar. Apague {copies} e fique com o {plugin}.",
        other: "A pasta do jogo também tem {copies}, mais cópias do Tallowmark ao lado do {plugin}. O carregador " +
            "carrega todo .asi que está lá, então cada cópia desenha a bateria, e uma cópia mais antiga ainda " +
            "fecha o jogo com uma imagem que não consegue carregar. Apague {copies} e fique com o {plugin}.",
    },
    "finding.plugin-copies.loaded": {
        one: "O log do carregador mostra que {loaded} carregou, assim como o {plugin}.",
        many: "O log do carregador mostra que {loaded} carregaram, assim como o {plugin}.",
        other: "O log do carregador mostra que {loaded} carregaram, assim como o {plugin}.",
    },
    "finding.plugin-not-ours": "Este {plugin} não tem o nome e a versão do Tallowmark (o Explorador de " +
        "Arquivos mostra os dois em Propriedades, na guia Detalhes): não é o arquivo do zip do Tallowmark, ou " +
        "está danificado. Copie o {plugin} do zip de novo.",
    "finding.textures-missing.nested": "As imagens estão em {found}, com uma pasta battery_textures a mais no " +
        "caminho: mova-as para {dir}, ao lado do {plugin}.",
    "finding.textures-missing.loose": "As imagens da bateria estão soltas ao lado do {plugin}: o lugar delas é " +
        "numa pasta chamada battery_textures, ali mesmo. Copie a pasta battery_textures do zip para junto do " +
        "{plugin}.",
    "finding.textures-missing.elsewhere": "A battery_textures não está ao lado do {plugin}. Ela está em {found}, " +
        "uma pasta dentro da pasta do jogo: mova-a para a própria pasta do jogo.",
    "finding.textures-missing.plugin-below": "A battery_textures não está ao lado do {plugin}, que procura {dir}: " +
        "a pasta está na pasta do jogo, que é o lugar dela. Mova o {plugin} para a própria pasta do jogo, ao lado " +
        "dela.",
    "finding.textures-missing.empty": "{dir} não tem nenhuma das onze imagens da bateria: copie a pasta " +
        "battery_textures do zip de novo.",
    "finding.textures-missing.missing": "Não há pasta battery_textures ao lado do {plugin} em {folder}: copie a " +
        "pasta do zip para lá, com as onze imagens.",
    "finding.textures-missing.missing-below": "Também não há pasta battery_textures ao lado do {plugin} em " +
        "{folder}: quando mover o {plugin} para a pasta do jogo, copie a battery_textures do zip para junto dele " +
        "lá.",
    "finding.texture-missing": "Falta {name} na battery_textures: copie do zip.",
    "finding.texture-unreadable": "{name} não é uma imagem que o jogo consegue carregar (não é um PNG, está " +
        "incompleto ou danificado, ou é maior do que o jogo aceita): copie do zip de novo.",
    "finding.texture-charges": "de {from} a {to}",
    "finding.texture-charges.no-reading": "de {from} a {to}, ou quando não há leitura (PC de mesa)",
    "finding.texture-effect.new": "O jogo abre mesmo assim: o plug-in deixa a imagem de fora, e com a carga " +
        "{charges} nenhuma bateria aparece.",
    "finding.texture-effect.new.all": "O jogo abre mesmo assim: o plug-in deixa as imagens de fora, e nenhuma " +
        "bateria aparece, seja qual for a carga.",
    "finding.texture-effect.old": "Este {plugin} é a versão {installed}, que fecha o jogo ao abrir com uma " +
        "imagem assim. O do zip, versão {page}, não faz isso: com ele o jogo abre, e com a carga {charges} " +
        "nenhuma bateria aparece.",
    "finding.texture-effect.old.all": "Este {plugin} é a versão {installed}, que fecha o jogo ao abrir quando " +
        "faltam as imagens dele. O do zip, versão {page}, não faz isso: com ele o jogo abre, mas nenhuma " +
        "bateria aparece até as imagens estarem no lugar.",
    "finding.texture-effect.unknown": "Um {plugin} anterior à versão {since} fecha o jogo ao abrir com uma " +
        "imagem assim; a partir da {since} o jogo abre, e com a carga {charges} nenhuma bateria aparece.",
    "finding.texture-effect.unknown.all": "Um {plugin} anterior à versão {since} fecha o jogo ao abrir quando " +
        "faltam as imagens dele; a partir da {since} o jogo abre, mas nenhuma bateria aparece até as imagens " +
        "estarem no lugar.",
    "finding.settings-missing": "Não há {settings} na pasta do jogo, então o código da tecla e os tamanhos ficam 0 " +
        "e nada aparece.",
    "finding.settings-missing.none": "Copie-o do zip para junto do {exe}, ou salve um por esta página.",
    "finding.settings-missing.txt": "Há um {path}: o Windows esconde o .txt, então ele parece certo no Explorador " +
        "de Arquivos. Renomeie para {settings} (ou salve um por esta página).",
    "finding.settings-missing.double-xml": "Há um {path}: o Windows esconde o último .xml, então ele parece certo " +
        "no Explorador de Arquivos. Renomeie para {settings}.",
    "finding.settings-missing.copy": "Há um {path}, um segundo download que o navegador renomeou: renomeie para " +
        "{settings} (apague ou renomeie o antigo antes, se houver).",
    "finding.settings-missing.below": "O que está em {path} não é lido ali: mova-o para a própria pasta do jogo.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Com este {settings}, nada apareceria. {problems} A seção 1, abaixo, diz o que o " +
        "plug-in lê dele.",
    "finding.plugin-version.newer": "O {plugin} instalado é a versão {installed}, e esta página é a {page}: o " +
        "plug-in instalado é mais novo. Use a página do mesmo zip do plug-in.",
    "finding.plugin-version.older": "O {plugin} instalado é a versão {installed}, e esta página é a {page}: esta " +
        "página é mais nova. Use a página do mesmo zip do plug-in.",
    "finding.logs-other-edition": {
        one: "O {logs} foi escrito pelo {logEdition}, e esta pasta tem o {edition} ({exe}): ele foi copiado para " +
            "cá da pasta do jogo da outra edição, então o que ele diz do Tallowmark não é sobre este jogo. Abra " +
            "o {exe} uma vez no modo história e verifique de novo.",
        many: "{logs} foram escritos pelo {logEdition}, e esta pasta tem o {edition} ({exe}): eles foram " +
            "copiados para cá da pasta do jogo da outra edição, então o que dizem do Tallowmark não é sobre este " +
            "jogo. Abra o {exe} uma vez no modo história e verifique de novo.",
        other: "{logs} foram escritos pelo {logEdition}, e esta pasta tem o {edition} ({exe}): eles foram " +
            "copiados para cá da pasta do jogo da outra edição, então o que dizem do Tallowmark não é sobre este " +
            "jogo. Abra o {exe} uma vez no modo história e verifique de novo.",
    },
    "finding.logs-older-than-game": "O log do Script Hook V foi escrito pela versão {logGame} do jogo, e o {exe} " +
        "agora é {gameVersion}: o jogo foi atualizado depois da última vez que foi aberto, então o que os logs " +
        "dizem do Tallowmark é de antes da atualização. Abra o jogo uma vez no modo história e verifique de novo.",
    "finding.hook-no-plugin": "O log do Script Hook V não tem nenhuma linha sobre o {plugin}: o jogo não foi " +
        "aberto desde que ele foi instalado, ou o carregador não o carregou.",
    "finding.hook-registered-only": "O Script Hook V registrou o script do Tallowmark, mas o log dele não " +
        "mostra o script sendo iniciado: o jogo pode ter parado antes de chegar lá. Abra o jogo e carregue o " +
        "modo história (o Script Hook V fica desligado no GTA Online).",
    "finding.logs-older-than-plugin": "Os dois logs são mais antigos que o {plugin} instalado: abra o jogo uma vez " +
        "e verifique de novo.",
    "finding.game-found": "Esta pasta tem o {edition}: {exe}.",
    "finding.game-found.version": "Esta pasta tem o {edition}: {exe} versão {gameVersion}.",
    "finding.game-found.hook": "Esta pasta tem o {edition}: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "Esta pasta tem o {edition}: {exe} versão {gameVersion}; Script Hook V " +
        "{hookVersion}.",
    "finding.game-found.hook-file": "O ScriptHookV.dll traz a versão {hookFileVersion}, num formato que a página " +
        "não compara.",
    "finding.game-version-unknown": "Este {exe} não traz versão de arquivo, então a página não sabe qual é a " +
        "versão do jogo e não compara nenhuma.",
    "finding.plugin-in-loader-folder": "O {plugin} está em {folder}, e não há asiloader.log: o carregador do " +
        "próprio Script Hook V escreveria um e só procura na pasta do jogo, mas outro carregador ASI (como o " +
        "Ultimate ASI Loader, que não escreve log) pode carregá-lo de lá. Se a bateria nunca aparecer, mova o " +
        "{plugin} e a battery_textures para a própria pasta do jogo.",
    "finding.no-logs-yet": "Ainda não há logs do carregador nem do Script Hook V, então a página não sabe se eles " +
        "carregaram o Tallowmark: abra o jogo uma vez no modo história e verifique de novo.",
    "finding.loader-loaded": "O log do carregador mostra que o {plugin} carregou.",
    "finding.hook-running": "O log do Script Hook V mostra que o script do Tallowmark começou a rodar.",
    "finding.textures-created": "O log do Script Hook V mostra que as onze imagens do Tallowmark foram " +
        "criadas.",
    "finding.textures-created.partial": "O log do Script Hook V mostra que {count} das onze imagens do " +
        "Tallowmark foram criadas, mas não {missing}.",
    "finding.textures-created.sets": "O log do Script Hook V mostra que as imagens do Tallowmark foram " +
        "criadas {count} vezes, uma para cada carregamento do plug-in (mais de uma cópia do {plugin}, ou o " +
        "plug-in carregado de novo): {sets}.",
    "finding.textures-created.set": "as onze em {folder}",
    "finding.textures-created.set.partial": "{count} de onze em {folder}, sem {missing}",
    "finding.all-good": "Nada aqui atrapalha: segure {key} no jogo.",
    "finding.all-good.no-key": "Nada aqui atrapalha: segure a tecla de exibição no jogo.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Lendo a pasta… (uma pasta de jogo tem milhares de arquivos: o navegador lista todos " +
        "primeiro, o que pode levar alguns segundos)",
    "folder.status.checking": "Lendo {folder}…",
    "folder.status.checked": "Verificação de {folder}:",
    "folder.status.checkedReplaced": "Verificação de {folder} (o {settings} dela agora está na seção 1, no lugar " +
        "das suas mudanças nesta página):",
    "folder.status.checkedSaved": "Nova verificação de {folder}, depois de salvar o {settings} nela:",
    "folder.status.couldNotRead": "A página não conseguiu ler essa pasta: {error}.",
    "folder.status.noFiles": "Essa pasta não tem arquivos: escolha a pasta do jogo, a que tem {executables}.",
    "folder.status.noPicker": "Nenhuma pasta foi aberta: a escolha foi cancelada, ou o navegador recusou a " +
        "pasta (o Chromium e o Edge recusam pastas do sistema e tudo o que há dentro delas, como Program " +
        "Files, que o Explorador de Arquivos mostra como “Arquivos de Programas” e onde Steam, Epic e " +
        "Rockstar instalam o jogo por padrão). Use “Escolher a pasta do jogo…” (o primeiro botão); aí, ao " +
        "salvar, o arquivo é baixado.",
    "folder.status.copied": "O relatório foi copiado: cole no seu pedido de ajuda. Ele não tem o seu nome de " +
        "usuário do Windows.",
    "folder.status.copyRefused": "O navegador não deixou a página copiar. O relatório está abaixo: selecione e " +
        "copie.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Veja o relatório.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} já tem estas configurações.",
    "folder.save.saved": "{path} salvo. Reinicie o jogo para usar.",
    "folder.save.savedWithBackup": "{path} salvo. O arquivo substituído está em {backup}. Reinicie o jogo para " +
        "usar.",
    "folder.save.notAllowed": "o navegador não teve permissão para gravar na pasta",
    // Keys as Brazilian ABNT2 keyboards label them; a key not named here keeps its English name, as
    // those keyboards print it (Esc, Tab, Caps Lock, Shift, Ctrl, Alt, Enter, Backspace, Home, End,
    // Print Screen, Num Lock, F1…). The punctuation keys are named by what ABNT2 prints on the key that
    // sends the code. The saved file and the help-thread report keep the English names.
    "key.label.Left mouse button": "Botão esquerdo do mouse",
    "key.label.Right mouse button": "Botão direito do mouse",
    "key.label.Middle mouse button": "Botão do meio do mouse",
    "key.label.Mouse button 4": "Botão 4 do mouse",
    "key.label.Mouse button 5": "Botão 5 do mouse",
    "key.label.Clear": "Limpar",
    "key.label.Space": "Espaço",
    "key.label.Page Up": "PgUp",
    "key.label.Page Down": "PgDn",
    "key.label.Left arrow": "Seta para a esquerda",
    "key.label.Up arrow": "Seta para cima",
    "key.label.Right arrow": "Seta para a direita",
    "key.label.Down arrow": "Seta para baixo",
    "key.label.Insert": "Ins",
    "key.label.Delete": "Del",
    "key.label.Help": "Ajuda",
    "key.label.Left Windows": "Windows esquerdo",
    "key.label.Right Windows": "Windows direito",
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
    "key.label.Left Shift": "Shift esquerdo",
    "key.label.Right Shift": "Shift direito",
    "key.label.Left Ctrl": "Ctrl esquerdo",
    "key.label.Right Ctrl": "Ctrl direito",
    "key.label.Left Alt": "Alt esquerdo",
    "key.label.Right Alt": "Alt Gr",
    "key.label.Browser back": "Navegador: voltar",
    "key.label.Browser forward": "Navegador: avançar",
    "key.label.Browser refresh": "Navegador: atualizar",
    "key.label.Browser stop": "Navegador: parar",
    "key.label.Browser search": "Navegador: pesquisar",
    "key.label.Browser favourites": "Navegador: favoritos",
    "key.label.Browser home": "Navegador: página inicial",
    "key.label.Volume mute": "Sem áudio",
    "key.label.Volume down": "Diminuir volume",
    "key.label.Volume up": "Aumentar volume",
    "key.label.Next track": "Próxima faixa",
    "key.label.Previous track": "Faixa anterior",
    "key.label.Stop media": "Parar reprodução",
    "key.label.Play/Pause media": "Reproduzir/pausar",
    "key.label.Start mail": "E-mail",
    "key.label.Select media": "Selecionar mídia",
    "key.label.Start application 1": "Aplicativo 1",
    "key.label.Start application 2": "Aplicativo 2",
    "key.label.;": "Ç",
    "key.label./": "; :",
    "key.label.`": "' \"",
    "key.label.[": "´ `",
    "key.label.]": "[ {",
    "key.label.\\": "] }",
    "key.label.'": "~ ^",
    "key.label.< > (beside left Shift)": "\\ | (ao lado do Shift esquerdo)",
};
