// The page's words in Simplified Chinese, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = 游戏文件夹
//   show key           = 显示键
//   key code           = 按键代码
//   settings file      = 设置文件
//   Script Hook V      = Script Hook V
//   ASI loader         = ASI 加载器（短称“加载器”）
//   story mode         = 故事模式
//   battery            = 电池
//   charge             = 电量；no reading = 无电量读数
//   plug-in            = 插件
//   fade out           = 淡出
//   log                = 日志
//   help thread        = 求助帖
//   zip                = 压缩包
//   release (of Script Hook V) = 版本；game version = 游戏版本
//   edition (GTA V Legacy / Enhanced) = 版（“另一版游戏”），never 版本, which is the game version
//   newer / older than = 比…新 / 比…旧 (never 更新, which reads as "update")
//   does not know this game version = 不支持当前游戏版本
//   broken (a file whose XML form is wrong) = 格式错误；damaged (a binary file, an image) = 损坏
//   screen size such as 1920×1080 = 分辨率（“在 1920×1080 分辨率下”）
//   section N          = 第 N 部分
//
// Typography: a space between Chinese characters and a Latin name, a number
// or a {placeholder} beside them ("按住 {key} 查看", "第 4 部分", "GTA V 中");
// no space next to full-width punctuation (，。：；“”（）›), which is used
// throughout; none after 。, where the page joins sentences without one.
// A menu path: each name in “” and › between them, as Microsoft's Chinese
// help writes it (“查看”›“显示”).
// Placeholders filled with Chinese words ({charges}, {problems}, {first},
// {next}, {defaults}, {games}) take no space either. A key named in a
// sentence stands in “” without spaces (“F3”, “空格键”), as Chinese help
// names keys, since its label may be English or Chinese.
//
// Windows, as Simplified Chinese Windows 10 and 11 show it:
//   Explorer           = 文件资源管理器
//   Program Files      = Program Files (Explorer shows it unchanged)
//   Documents          = “文档”, on disk C:\Users\<用户名>\Documents
//   File name extensions: Windows 11 “查看”›“显示”›“文件扩展名”; Windows 10 “查看”选项卡›“文件扩展名”
//     (Microsoft's "Common file name extensions in Windows", support.microsoft.com/help/4479981,
//     zh-CN "Windows 中的常见文件扩展名"; the zh-CN words as the Windows UI shows them)
//   Properties, Details = “属性”›“详细信息”选项卡
//   Notepad            = 记事本; Save As = 另存为; Encoding = 编码; "UTF-16 LE" (Windows 10 1903 and
//     later, Windows 11), “Unicode” in older Windows 10
//   Control Panel, Region, Administrative, Change system locale =
//     “控制面板”›“区域”›“管理”选项卡›“更改系统区域设置”; language for non-Unicode programs = 非 Unicode 程序的语言
//     (learn.microsoft.com/zh-cn/windows-hardware/customize/desktop/unattend/
//     microsoft-windows-international-core-systemlocale: 控制面板中“区域和语言”项的“管理”选项卡)
//   Start menu         = “开始”菜单
//
// Keys: Chinese keyboards print the English labels (Esc, Tab, Shift, Ctrl,
// Page Up…), which stay; the key.label entries at the end name only what
// players and Chinese Windows name in Chinese (鼠标左键, 空格键, 左方向键,
// 小键盘 1, 左 Shift…).

/** @type {import("./say.js").Catalog} */
export default {
    "page.title": "Tallowmark 设置",
    "page.intro": "本页面在你的浏览器中离线运行插件本身的代码：它读取你的 `Tallowmark.xml` 的方式与插件完全相同；" +
        "它会显示电池在游戏中出现的位置和淡出的效果，并保存一个插件读回后与这里所见完全一致的文件。",
    "page.loading": "正在加载插件代码…",
    "page.language": "语言",
    "page.running": "插件本身的代码正在本页面上运行，不会向任何地方发送数据。",
    "page.stopped": "插件代码已停止运行：{error}。请刷新页面。",
    "page.failed": "插件代码无法启动：{error}。",

    "install.heading": "简要安装步骤",
    "install.hook": "从 Script Hook V 的下载页面（www.dev-c.com/gtav/scripthookv/）下载并安装：把它压缩包里 `bin` 文件夹中的 " +
        "`ScriptHookV.dll` 和 ASI 加载器复制到游戏文件夹。GTA V Legacy（`GTA5.exe`）的加载器是 `dinput8.dll`，GTA V " +
        "Enhanced（`GTA5_Enhanced.exe`）的是 `xinput1_4.dll`。每次游戏更新后，Script Hook V 都需要安装它的新版本。",
    "install.plugin": "把 Tallowmark 压缩包里的 `Tallowmark.asi` 和 `battery_textures` 文件夹直接复制到游戏文件夹，放在 `GTA5.exe` 或 " +
        "`GTA5_Enhanced.exe` 旁边：不要放进单独的文件夹，也不要放进 `mods`。",
    "install.settings": "把 `Tallowmark.xml` 也复制过去，或者在本页面保存一个（第 4 部分）。",
    "install.start": "以故事模式启动游戏，然后按住“{key}”。Script Hook V 只在故事模式中有效，在 GTA Online 中从不运行。",

    "folder.heading": "检查我的游戏文件夹",
    "folder.intro": "如果电池一直不显示，本页面可以告诉你原因。请选择游戏文件夹，也就是包含 `GTA5.exe`（GTA V " +
        "Legacy）或 `GTA5_Enhanced.exe`（GTA V Enhanced）的那个文件夹。页面会检查 Script Hook V、ASI 加载器、插件、" +
        "插件的图片、设置文件以及游戏留下的日志，并告诉你该怎么做。",
    "folder.choose": "选择游戏文件夹…",
    "folder.inputLabel": "游戏文件夹",
    "folder.pick": "打开游戏文件夹，并可直接保存到其中",
    "folder.note": "浏览器会把这一步叫作“上传”，并先询问你：其实它只是让本页面读取你电脑上的文件，" +
        "任何文件都不会离开你的电脑。",
    "folder.pickNote": "这个浏览器还提供“打开游戏文件夹，并可直接保存到其中”：这样“保存”会把 `Tallowmark.xml` " +
        "直接写入该文件夹。对于 Program Files 里的文件夹，浏览器会拒绝这样做，这时“选择游戏文件夹…”仍然可用。",
    "folder.again": "重新检查这个文件夹",
    "folder.againChoose": "再次检查（重新选择一次游戏文件夹）",
    "folder.helpWhere": "需要帮助？请到你下载 Tallowmark 的地方提问：那个页面有评论区或提问区。把报告粘贴到那里。",
    "folder.helpWhere.page": "需要帮助？请到你下载 Tallowmark 的地方提问：那个页面有评论区或提问区。把报告粘贴到那里，或者在 Tallowmark 自己的提问页面上提问：",
    "folder.copy": "复制报告（用于求助帖）",
    "folder.reportLabel": "用于求助帖的报告（英文）",

    "file.heading": "1. 你的设置文件",
    "file.drop": "把你的 `Tallowmark.xml` 拖到页面这一部分的任意位置，或者",
    "file.choose": "选择文件",
    "file.input": "你的 Tallowmark.xml",
    "file.sample": "在此之前，页面显示的是示例设置。",
    "file.sampleName": "示例设置",
    "file.read": "来源：{name}。",
    "file.readWith": "来源：{name}。{message}",
    "file.changed": "你在本页面修改了数值：表格显示文件本来的内容，旁边是现在使用的数值，保存时写入的也是这些数值。",
    "file.changedNothingShows": "你在本页面修改了数值（表格显示文件本来的内容，旁边是现在使用的数值），用这些数值时游戏里什么都不会显示。{problems}",
    "file.nothingShows": "用这个文件，游戏里什么都不会显示。{problems}",
    "file.nameTxt": "文件名是 {name}：Windows 隐藏了记事本加上的 `.txt`。插件只读取 `Tallowmark.xml`：请重命名它" +
        "（先在文件资源管理器中打开“文件扩展名”：Windows 11 在“查看”›“显示”下，Windows 10 在“查看”选项卡上），" +
        "或者在本页面保存一个。",
    "file.nameCopy": "文件名是 {name}：因为已经有一个同名文件，浏览器加上了“ (1)”。插件只读取 `Tallowmark.xml`：" +
        "请重命名它，替换掉旧文件。",
    "file.nameOther": "文件名是 {name}，但插件只读取 `Tallowmark.xml`：复制到游戏文件夹之前请先重命名。",
    "file.keyFix": "把按键设为 {code}（{name}）",
    "report.setting": "设置项",
    "report.text": "文件中写的内容",
    "report.value": "插件使用的值",
    "report.notes": "说明",
    "report.missing": "（缺失）",
    "report.noText": "（空，或者最前面是注释或标签）",
    "value.key": "{value}（{code}，{name}）",
    "value.noKey": "{value}（{code}，不是按键）",
    "report.changed": "现在是 {value}（已在本页面修改）",

    "report.key-no-digits": "没有数字：按键要写成 Windows 按键代码，例如 0x72（F3），所以这里读作 0。",
    "report.key-name": "“{text}”是按键的名称，但插件需要的是按键代码：{name} 请写 {code}。改好之前这里读作 0。",
    "report.key-out-of-range": "{number} 作为按键代码太大了，所以这里读作 0。",
    "report.octal-value": "开头的 0 会让插件按八进制读取这个数：{number} 就是 {value}。请去掉开头的 0，" +
        "或者用 0x 写按键代码，例如 0x72。",
    "report.octal-stops": "开头的 0 会让插件按八进制读取后面的数字，而八进制里没有数字“{digit}”：" +
        "数字在它前面就结束了，所以这里读作 0。",
    "report.ignored-text": "只读取了“{number}”；后面的“{rest}”被忽略。",
    "report.no-such-key": "按键代码 {value} 不是 Windows 键盘或鼠标上的任何按键，所以按住哪个键都不会显示电池。",
    "report.hex-meant": "{number} 是 {name}；0x{number} 才是 {hexName}。要用 {hexName}，请写 {code}。",
    "report.hex-meant-no-key": "{number} 不是按键；0x{number} 才是 {hexName}。要用 {hexName}，请写 {code}。",
    "report.number-no-digits": "没有数字，所以这里读作 0。请用小数点写数字，例如 0.05。",
    "report.number-out-of-range": "“{number}”对插件来说太大或太接近 0，所以这里读作 0。",
    "report.decimal-comma": "这里用逗号作了小数点：插件只读取“{number}”。请用小数点来写：{fixed}。",
    "report.no-size": "大小为 0 或更小：什么都不会显示。",
    "report.off-screen": "超出 0 到 1 的范围：电池的中心在屏幕外。",
    "report.unreadable-as-saved": "插件无法读取以这种方式保存的文件（见上文），所以这里读作 0。",
    "report.unreadable-empty": "文件是空的，所以这里读作 0。",
    "report.unreadable-not-settings": "这不是设置文件（见上文），所以这里读作 0。",
    "report.unreadable-broken": "文件在 `<SETTINGS>` 部分结束之前就有格式错误（见上文），所以这里读作 0。",
    "report.no-settings": "文件开头没有 `<SETTINGS>`，所以每个值都读作 0。",
    "report.no-element": "`<SETTINGS>` 里没有 `<{name}>`，所以这里读作 0。",
    "report.no-element-other-case": "文件里写的是 `<{written}>`，但插件要找的是一字不差、全部大写的 `<{name}>`，" +
        "所以这里读作 0。",
    "report.empty": "这里什么都没写，所以读作 0。",
    "report.blank": "这里只有空格，所以读作 0。",
    "report.comment-first": "数字前面有一条注释，而插件只读取最前面的内容，所以这里读作 0。请把数字放在最前面。",
    "report.element-first": "数字前面有一个标签，而插件只读取最前面的内容，所以这里读作 0。请把数字放在最前面。",
    "report.file-missing": "游戏文件夹里没有 {file}，所以每个值都读作 0。",
    "report.file-web-page": "这是一个网页，不是设置文件：浏览器保存的是网页，而不是文件本身。每个值都读作 0。" +
        "请重新下载 {file}，或者在本页面保存一个。",
    "report.file-utf-16": "文件是以 UTF-16 编码保存的（记事本称之为“UTF-16 LE”，较早的 Windows 10 中称为“Unicode”），" +
        "插件无法读取，所以每个值都读作 0。请在记事本中选择“另存为”，并把“编码”设为 UTF-8。",
    "report.file-empty": "文件是空的，所以每个值都读作 0。请在本页面保存一个新的。",
    "report.file-not-settings": "这不是设置文件：里面没有任何设置文本，所以每个值都读作 0。请选择 {file}，" +
        "或者在本页面保存一个新的。",
    "report.file-broken-after": "文件第 {line} 行有格式错误，位于 `<SETTINGS>` 部分之后：这一部分会被读取，其余部分不会。",
    "report.file-broken-before": "文件第 {line} 行有格式错误，位于 `<SETTINGS>` 部分结束之前，所以插件什么都读不到，" +
        "每个值都读作 0。请检查每个 `<NAME>` 都有对应的 `</NAME>`，或者在本页面保存一个新文件。",
    "report.second-same-line": "文件里有第二个 `<SETTINGS>` 部分，插件会忽略它：只读取第一个。请只保留一个。",
    "report.second-on-line": "只读取第一个 `<SETTINGS>` 部分，即第 {first} 行的那个；第 {next} 行的那个被忽略。请只保留一个。",
    "report.size-screen-widths": "“{number}”会让电池宽度变成屏幕宽度的 {number} 倍：大小是屏幕宽度的一部分，所以 0.05 就是 5%。如果想要 {number}%，请写 " +
        "{fraction}。",
    "report.percent-written": "插件只读取“{number}”，忽略了“%”：这里的数值是 1 的一部分，不是百分比。如果想要 {number}%，请写 {fraction}。",
    "report.pixels-written": "插件只读取“{number}”，忽略了“px”：这里的数值是屏幕的一部分，不是像素。在 1920×1080 的屏幕上想要 {number} 像素，请写 {fraction}。",
    "report.unreadable-utf-16": "文件这里写的是“{text}”，但文件以 UTF-16 保存（见上文），插件无法读取，所以这里读作 0。",
    "report.second-holds": "第 {line} 行的第二个 `<SETTINGS>` 部分这里写的是“{text}”，插件会忽略它。",

    "problem.keyMeant": "{setting} 写的是“{text}”：{name} 请写 {code}。",
    "problem.key": "{setting} 写的是“{text}”，读作按键代码 {value}，而它不是按键：请写一个按键代码，例如 0x72（F3）。",
    "problem.keyMissing": "{setting} 没有写按键代码，所以读作 0：请写一个，例如 0x72（F3）。",
    "problem.sizeComma": "{setting} 写的是“{text}”，因为用了逗号而读作 0：请写 {fixed}。",
    "problem.size": "{setting} 写的是“{text}”，读作 0 或更小：请写一个大小，例如 {example}。",
    "problem.sizeMissing": "{setting} 没有写大小，所以读作 0：请写一个，例如 {example}。",
    "problem.position": "{setting} 写的是“{text}”，超出 0 到 1 的范围，电池的中心会在屏幕外：请写 0 到 1 之间的值。",

    "preview.heading": "2. 显示位置和淡出效果",
    "preview.screen": "屏幕",
    "preview.custom": "自定义分辨率…",
    "preview.customWidth": "屏幕宽度（像素）",
    "preview.customHeight": "屏幕高度（像素）",
    "preview.customError": "宽度和高度的范围是 16 到 16384 像素。",
    "preview.background": "背景",
    "preview.scene": "街景",
    "preview.screenshot": "我的截图",
    "preview.chooseScreenshot": "选择截图…",
    "preview.screenshotInput": "游戏截图",
    "preview.notAnImage": "{name} 不是浏览器能读取的图片，背景保持不变。请选择一张截图（PNG 或 JPEG）。",
    "preview.charge": "电量",
    "preview.noReading": "无电量读数（台式机）",
    "preview.ownBattery": "使用本机的电池电量",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent}（本机）",
    "preview.chargeNone": "无电量读数",
    "preview.chargeNote": "游戏每 10 秒读取一次电量；在这里，改动会立刻显示。电量为 {zero} 时，插件会继续显示之前的图片；" +
        "没有电量读数时（例如台式机），它会显示满格的电池。",
    "preview.boxLabel": "电池：方向键每次移动 1 像素，Shift+方向键移动 10 像素，Ctrl+方向键调整大小",
    "preview.boxTitle": "拖动可移动；拖动角可调整大小；也可以用方向键",
    "preview.boxHint": "按住“{key}”查看",
    "preview.boxHintNoKey": "按住显示键查看",
    "preview.boxNote": "轮廓表示电池将出现的位置。拖动它可以移动，拖动它的角可以调整大小；也可以按 Tab 键选中它，" +
        "再用方向键（Shift+方向键：10 像素；Ctrl+方向键：调整大小）。“适配所有屏幕”会把它移回屏幕内。",
    "preview.fit": "适配所有屏幕",
    "preview.fitTitle": "只在横向和纵向上做必要的最小移动",
    "preview.tooLarge": "电池太大，无法在所有屏幕上完整显示：请先把它调小。",
    "preview.stepped": "{setting} 现在是 {value}",
    "warning.noSize": "大小为 0 或更小时，什么都不会显示。",
    "warning.comma": "{name} 因为用了逗号作小数点而读作 0：请改用小数点。",
    "warning.offHere": "在 {size} 分辨率下，电池部分或全部在屏幕外。",
    "warning.offCommon": "在 {sizes} 分辨率下，电池有一部分在屏幕外。",
    "warning.small": {
        other: "在 1920×1080 分辨率下，电池有一边不到 {count} 像素（{size}）：很难看清。",
    },

    "numbers.width": "宽度（占屏幕宽度的比例）",
    "numbers.height": "高度（与宽度同一单位）",
    "numbers.across": "横向（0 为左边缘，1 为右边缘）",
    "numbers.down": "纵向（0 为上边缘，1 为下边缘）",
    "numbers.keepShape": "保持电池 5:9 的比例",
    "numbers.note": "你可以输入逗号或小数点；文件里总是写小数点（0.05），插件读取的就是小数点。",
    "numbers.commaTaken": "{typed} 已识别为 {number}：文件里写的是小数点，插件读取的就是小数点。",

    "try.hold": "按住显示",
    "try.orHold": "或者在本页面按住",
    "try.theKey": "显示键",
    "try.note": "按住按键时电池会显示。松开后它会再停留大约两秒，然后淡出，在松开 3 秒后消失。" +
        "这是插件本身的循环，按本页面的时钟运行。",
    "phase.full": "显示中",
    "phase.letGo": "已松开：停留片刻，3 秒内淡出",
    "phase.hidden": "已隐藏",
    "phase.solid": "完全可见",
    "phase.solidFading": "仍完全可见：淡出已经开始",
    "phase.visible": "可见度 {percent}",

    "key.heading": "3. 显示键",
    "key.now": "当前：",
    "key.noKey": "不是按键",
    "key.current": "{name}（{code}）",
    "key.capture": "按下你想用的键…",
    "key.capturing": "现在按下它…（Esc 取消）",
    "key.orChoose": "或者选择",
    "key.option": "{name}（{code}）",
    "key.captured": "“{name}”的 Windows 按键代码是 {code}。",
    "key.capturedByPosition": "“{name}”的 Windows 按键代码是 {code}，这是按该键在美式键盘上的位置得出的：" +
        "浏览器没有给出这个键自己的代码（例如开着输入法时）。在其他键盘布局下，Windows 可能把这个键当作别的键；" +
        "如果游戏里不显示电池，请从列表中选择这个键。",
    "key.leftButtonAsk": "刚才按的是鼠标左键。要把它设为显示键吗？",
    "key.useLeftButton": "使用鼠标左键",
    "key.cancelled": "已取消：显示键仍然是“{name}”。",
    "key.cancelledNoKey": "已取消：显示键保持不变。",
    "key.unknown": "浏览器把这个键报告为“{key}”，这里没有对应的 Windows 按键代码：请从列表中选择。",
    "key.use.move": "在 GTA V 中步行时，“{name}”用来移动，所以按住它查看电池时，你也会走动。",
    "key.use.jump": "在 GTA V 中步行时，“{name}”是跳跃，所以按住它查看电池时，你也会跳起来。",
    "key.use.sprint": "在 GTA V 中步行时，“{name}”是冲刺，所以按住它查看电池时，你也会冲刺。",
    "key.use.sprintEither": "左右两个 Shift 都能显示电池。在 GTA V 中步行时，“左 Shift”是冲刺，所以按住它查看电池时，" +
        "你也会冲刺。",
    "key.use.stealth": "在 GTA V 中步行时，“{name}”会进入潜行模式（角色会蹲下），所以按住它查看电池时也会这样。",
    "key.use.stealthEither": "左右两个 Ctrl 都能显示电池。在 GTA V 中步行时，“左 Ctrl”会进入潜行模式，" +
        "所以按住它查看电池时也会这样。",
    "key.use.characterWheel": "在 GTA V 中按住“{name}”会打开切换角色的轮盘，所以按住它查看电池时也会打开轮盘。",
    "key.use.characterWheelEither": "左右两个 Alt 都能显示电池。在 GTA V 中按住“左 Alt”会打开切换角色的轮盘，" +
        "所以按住它查看电池时也会打开轮盘。",
    "key.use.context": "在 GTA V 中步行时，“{name}”用来和人交谈、捡东西，以及执行屏幕上提示的操作，" +
        "所以按住它查看电池时也可能触发这些。",
    "key.use.vehicle": "在 GTA V 中，“{name}”用来上车和下车，所以在车旁按住它查看电池时，你会上车。",
    "key.use.cover": "在 GTA V 中步行时，“{name}”用来找掩护（格斗时是重击），所以按住它查看电池时也会这样。",
    "key.use.reload": "在 GTA V 中步行时，“{name}”用来给武器装弹（格斗时是轻击），所以按住它查看电池时也会这样。",
    "key.use.weaponWheel": "在 GTA V 中按住“{name}”会打开武器轮盘并让游戏变慢，所以按住它查看电池时也会这样。",
    "key.use.attack": "在 GTA V 中步行时，“{name}”用来射击或出拳，所以按住它查看电池时也会这样。",
    "key.use.aim": "在 GTA V 中步行时，“{name}”用来瞄准，所以按住它查看电池时你也会瞄准。",
    "key.use.phone": "在 GTA V 中，“{name}”会拿出手机，所以按它查看电池时也会拿出手机。",
    "key.use.pause": "在 GTA V 中，“{name}”会打开暂停菜单并暂停游戏，所以每次查看电池时游戏都会停下。请换一个键。",
    "key.use.lookBehind": "在 GTA V 中步行时，按住“{name}”会向后看，所以按住它查看电池时镜头也会转过去。",
    "key.use.camera": "在 GTA V 中，“{name}”会切换镜头视角，所以按它查看电池时视角也会切换。",
    "key.use.grenade": "在 GTA V 中步行时，“{name}”会扔出你带着的手榴弹或其他投掷武器，所以按住它查看电池时可能会扔出一个。",
    "key.use.character": "在故事模式中，“{name}”会切换到另一个角色（F5 麦克、F6 富兰克林、F7 崔佛），" +
        "所以按它查看电池时也会切换角色。",
    "key.use.startMenu": "Windows 会抢在游戏之前接收“{name}”：它会打开“开始”菜单，把你切出游戏。请换一个键。",
    "key.use.screenshot": "Windows 会抢在游戏之前接收“{name}”用来截屏，所以游戏可能根本察觉不到它被按住，" +
        "电池也就不会显示。请换一个键。",
    "key.browserNote": "浏览器无法识别所有按键：Windows 键、Print Screen、Fn 键，以及浏览器或 Windows 自己保留的键" +
        "（例如 F11 或 Alt+Tab）都不会传到网页，而且有些浏览器分不清左右的 Shift、Ctrl 和 Alt。这些键请从列表中选择。",

    "save.heading": "4. 保存",
    "save.download": "下载 {file}",
    "save.into": "把 {file} 保存到 {folder}",
    "save.revert": "恢复为我的文件",
    "save.reset": "恢复为示例设置",
    "save.where": "正常启动游戏时（Steam、Epic、Rockstar Launcher），请把文件放在游戏文件夹里，`GTA5.exe` 或 " +
        "`GTA5_Enhanced.exe` 旁边。修改后请重启游戏。",
    "save.textLabel": "“保存”写入的文件（始终为英文，方便任何论坛里的热心人阅读）：",
    "save.downloaded": "已下载 {file}：请把它放到游戏文件夹里，`GTA5.exe` 或 `GTA5_Enhanced.exe` 旁边。" +
        "如果浏览器把它命名为“Tallowmark (1).xml”之类（因为下载文件夹里已有旧文件），请把它重命名为 {file}：" +
        "插件只读取这个名字。",
    "save.failed": "页面无法写入 {folder}（{error}）；Windows 可能只允许管理员写入这个文件夹，就像 Program Files 一样。" +
        "页面已改为下载 {file}：请把它复制到 {folder}，放在游戏旁边。",
    "save.nothingShows": "注意：用这些设置，游戏里什么都不会显示。{problems}",
    "save.ownValues": "你的文件以插件无法读取的 UTF-16 保存，所以已把其中的数值以 UTF-8 保存（见上方）。",
    "save.sampleValues": "你的文件里没有插件能读取的内容，所以保存的是示例设置（见上方），而不是全部为 0 的数值。如有需要，可在本页面修改后再次保存。",

    "folder.then": "{first}{next}",
    "folder.settingsIn": "{folder} 中的 {file}",
    "folder.pickGameFolder": "请选择游戏文件夹，即包含 {games} 的那个。",
    "folder.gameFolderDefaults": "各商店默认的安装位置：",
    "folder.pickGameFolder.game": "{exe}（{edition}）",
    "folder.pickGameFolder.default": "{edition}：{folders}",

    "finding.not-game-folder.zip": "“{folder}”是从 Tallowmark 压缩包解压出来的文件夹（{plugin} 旁边有 Tallowmark-setup.html），不是游戏文件夹。",
    "finding.not-game-folder.zip.copy": "从“{folder}”中复制 {plugin}、battery_textures 文件夹和 {settings}。",
    "finding.not-game-folder.zip.paste": "把它们粘贴到游戏文件夹，即包含 {games} 的那个，不要放进单独的文件夹。",
    "finding.not-game-folder.zip.check": "然后在这里检查那个文件夹。",
    "finding.not-game-folder.documents": "“{folder}”是游戏在“文档”里的设置文件夹（里面有 settings.xml 和 Profiles），" +
        "不是安装游戏本身的游戏文件夹。“文档”在磁盘上的路径是 C:\\Users\\<用户名>\\Documents。",
    "finding.not-game-folder.parent": "游戏还在里面一层，在 {path}：请直接选择那个文件夹。",
    "finding.not-game-folder.none": "“{folder}”里没有 {executables}。",
    "finding.script-hook-missing": "缺少 ScriptHookV.dll。Tallowmark 在 Script Hook V 中运行：请把它安装到游戏文件夹" +
        "（复制压缩包 bin 文件夹中的 ScriptHookV.dll 和 {loader}，而不是整个 bin 文件夹），" +
        "并使用与你的游戏版本相符的 Script Hook V 版本。",
    "finding.script-hook-missing.below": "ScriptHookV.dll 不在游戏文件夹里。它在 {path}，位于游戏文件夹下面：" +
        "请把它移到游戏文件夹本身。Script Hook V 的压缩包把它放在 bin 文件夹里；游戏文件夹里必须直接有它，以及 {loader}。",
    "finding.hook-outdated": "Script Hook V 不支持当前游戏版本：游戏每次更新后都需要新版的 Script Hook V，" +
        "装好之前任何 .asi 插件都不会启动。请安装与你的游戏版本相符的版本（把其中的 ScriptHookV.dll 放进游戏文件夹）。",
    "finding.hook-outdated.versions": "Script Hook V 不支持当前游戏版本（Script Hook V 为 {hookVersion}，{exe} 为 " +
        "{gameVersion}）：游戏每次更新后都需要新版的 Script Hook V，装好之前任何 .asi 插件都不会启动。" +
        "请安装与你的游戏版本相符的版本（把其中的 ScriptHookV.dll 放进游戏文件夹）。",
    "finding.hook-outdated.legacy-only": "Script Hook V 不支持当前游戏版本（Script Hook V 为 {hookVersion}，" +
        "只支持 GTA V Legacy；这个文件夹里是 {edition}，{exe} {gameVersion}）：游戏每次更新后都需要新版的 " +
        "Script Hook V，装好之前任何 .asi 插件都不会启动。请安装与你的游戏版本相符的版本" +
        "（把其中的 ScriptHookV.dll 放进游戏文件夹）。",
    "finding.hook-fatal": "Script Hook V 报错“{fatal}”并停止运行。请安装它的最新版本；如果还不行，请逐个移除其他插件。",
    "finding.hook-fatal.texture": "Script Hook V 在 Tallowmark 的图片 {name} " +
        "上结束了游戏：“{fatal}”。游戏无法加载这张图片：请从压缩包中重新复制 battery_textures 文件夹，连同全部十一张图片。",
    "finding.hook-fatal.texture.old": "这个 {plugin} 是 {installed} 版，它会把每张图片不加检查地交给 Script Hook V：" +
        "请把压缩包里的 {plugin} 也复制过去。压缩包里的 {page} 版会跳过游戏无法加载的图片，游戏就能启动。",
    "finding.asi-loader-missing": "缺少 {loader}，即 Script Hook V 为 {edition} 附带的 ASI 加载器：没有加载器，" +
        "任何 .asi 插件都不会启动。请从 Script Hook V 的压缩包中复制它。",
    "finding.asi-loader-missing.below": "{loader}，即 Script Hook V 附带的 ASI 加载器，不在游戏文件夹里。它在 {path}，" +
        "位于游戏文件夹下面：请把它移到游戏文件夹本身。",
    "finding.asi-loader-missing.other": "这里的 {others} 是另一版游戏的加载器：{edition} 需要 {loader}。",
    "finding.asi-loader-missing.another": "（换成其他名字的 ASI 加载器也可以。）",
    "finding.loader-found-none": "加载器的日志显示它开始加载 .asi 插件，却一个都没找到，尽管游戏文件夹里有 {asiFiles}。" +
        "已知的原因是文件夹路径中含有 Windows 非 Unicode 程序所用代码页之外的字符（例如英文 Windows 上的西里尔字母）：" +
        "加载器无法处理这样的路径。请把游戏移到路径只含普通拉丁字母的文件夹（例如 C:\\Games\\），或者把“非 Unicode " +
        "程序的语言”设为那种语言（“控制面板”›“区域”›“管理”选项卡›“更改系统区域设置”），然后重新启动游戏。",
    "finding.plugin-missing": "{plugin} 不在游戏文件夹里，也不在它下面：请从压缩包中把它复制到 {exe} 旁边。",
    "finding.plugin-elsewhere": "{plugin} 在 {folder}，这是游戏文件夹下面的文件夹。请把它移到游戏文件夹本身，" +
        "放在 {exe} 旁边，并把 battery_textures 放在它旁边。",
    "finding.plugin-elsewhere.mods": "{plugin} 在 {folder}，这是游戏文件夹下面的文件夹。OpenIV 的 mods 文件夹存放的是" +
        "替换过的游戏文件，从来不放插件：没有任何东西会从那里加载 .asi。请把它移到游戏文件夹本身，放在 {exe} 旁边，" +
        "并把 battery_textures 放在它旁边。",
    "finding.plugin-elsewhere.loader-folder": "{plugin} 在 {folder}，这是游戏文件夹下面的文件夹。Script Hook V " +
        "自带的加载器只在游戏文件夹里寻找 .asi 文件（其他加载器也可能在那里找）。请把它移到游戏文件夹本身，" +
        "放在 {exe} 旁边，并把 battery_textures 放在它旁边。",
    "finding.loader-failed": "加载器的日志显示 {plugin} 加载失败。它只需要 ScriptHookV.dll 和 Windows 自带的 DLL，" +
        "所以常见原因是缺少 ScriptHookV.dll，或者它被安全软件拦截了：请查看安全软件的隔离区。",
    "finding.plugin-crashed": "Script Hook V 的日志显示执行 {plugin} 时发生了异常：它的脚本停止了。请从压缩包中重新复制 " +
        "{plugin}，然后再启动一次游戏；如果再次发生，请把本页面的报告（下面的按钮）复制到你的求助帖里。",
    "finding.plugin-copies": {
        other: "游戏文件夹里还有 {copies}，这是 {plugin} 旁边另外的 Tallowmark 副本。加载器会加载那里的每个 " +
            ".asi，所以每份副本都会画出电池，而较旧的副本遇到无法加载的图片时仍会让游戏退出。请删除 {copies}，保留 {plugin}。",
    },
    "finding.plugin-copies.loaded": {
        other: "加载器的日志显示，{loaded} 和 {plugin} 一样也已加载。",
    },
    "finding.plugin-not-ours": "这个 {plugin} 没有 Tallowmark 的名称和版本信息（在文件资源管理器中右键选择“属性”，" +
        "“详细信息”选项卡里会显示）：它不是 Tallowmark 压缩包里的文件，或者已经损坏。请从压缩包中重新复制 {plugin}。",
    "finding.textures-missing.nested": "图片在 {found}，多套了一层 battery_textures 文件夹：请把它们移到 {dir}，" +
        "放在 {plugin} 旁边。",
    "finding.textures-missing.loose": "电池图片直接散放在 {plugin} 旁边：它们应该放在那里一个名为 battery_textures " +
        "的文件夹里。请从压缩包中把 battery_textures 文件夹复制到 {plugin} 旁边。",
    "finding.textures-missing.elsewhere": "battery_textures 不在 {plugin} 旁边。它在 {found}，位于游戏文件夹下面：" +
        "请把它移到游戏文件夹本身。",
    "finding.textures-missing.plugin-below": "battery_textures 不在 {plugin} 旁边，插件要找的是 {dir}：这个文件夹在游戏" +
        "文件夹里，位置是对的。请把 {plugin} 移到游戏文件夹本身，放在它旁边。",
    "finding.textures-missing.empty": "{dir} 里没有这十一张电池图片中的任何一张：请从压缩包中重新复制 battery_textures 文件夹。",
    "finding.textures-missing.missing": "{folder} 中 {plugin} 旁边没有 battery_textures 文件夹：请从压缩包中把这个文件夹" +
        "连同十一张图片复制到那里。",
    "finding.textures-missing.missing-below": "{folder} 中 {plugin} 旁边也没有 battery_textures 文件夹：把 {plugin} " +
        "移到游戏文件夹时，请从压缩包中把 battery_textures 复制到它旁边。",
    "finding.texture-missing": "battery_textures 里缺少 {name}：请从压缩包中复制它。",
    "finding.texture-unreadable": "{name} 不是游戏能加载的图片（它不是 PNG，不完整或已损坏，或者比游戏能接受的更大）：请从压缩包中重新复制它。",
    "finding.texture-charges": "电量在 {from} 到 {to} 之间时",
    "finding.texture-charges.no-reading": "电量在 {from} 到 {to} 之间或无电量读数（台式机）时",
    "finding.texture-effect.new": "游戏仍会启动：插件会跳过这张图片，{charges}不会显示电池。",
    "finding.texture-effect.new.all": "游戏仍会启动：插件会跳过这些图片，无论电量多少都不会显示电池。",
    "finding.texture-effect.old": "这个 {plugin} 是 {installed} 版，遇到这样的图片会在启动时结束游戏。压缩包里的 {page} " +
        "版不会这样：用它游戏照常启动，{charges}不会显示电池。",
    "finding.texture-effect.old.all": "这个 {plugin} 是 {installed} 版，缺少图片时会在启动时结束游戏。压缩包里的 {page} " +
        "版不会这样：用它游戏照常启动，但在图片放好之前不会显示电池。",
    "finding.texture-effect.unknown": "早于 {since} 版的 {plugin} 遇到这样的图片会在启动时结束游戏；从 {since} " +
        "版起游戏照常启动，{charges}不会显示电池。",
    "finding.texture-effect.unknown.all": "早于 {since} 版的 {plugin} 缺少图片时会在启动时结束游戏；从 {since} " +
        "版起游戏照常启动，但在图片放好之前不会显示电池。",
    "finding.settings-missing": "游戏文件夹里没有 {settings}，所以按键代码和大小都是 0，什么都不会显示。",
    "finding.settings-missing.none": "请从压缩包中把它复制到 {exe} 旁边，或者在本页面保存一个。",
    "finding.settings-missing.txt": "这里有一个 {path}：Windows 隐藏了 .txt，所以它在文件资源管理器里看起来是对的。" +
        "请把它重命名为 {settings}（或者在本页面保存一个）。",
    "finding.settings-missing.double-xml": "这里有一个 {path}：Windows 隐藏了最后的 .xml，所以它在文件资源管理器里" +
        "看起来是对的。请把它重命名为 {settings}。",
    "finding.settings-missing.copy": "这里有一个 {path}，是浏览器重命名的第二次下载：请把它重命名为 {settings}" +
        "（如果有旧文件，先删除或重命名旧文件）。",
    "finding.settings-missing.below": "{path} 里的那个在那里不会被读取：请把它移到游戏文件夹本身。",
    "finding.settings-problem": "用这个 {settings}，什么都不会显示。{problems}下面的第 1 部分说明了插件从中读取的内容。",
    "finding.plugin-version.newer": "已安装的 {plugin} 是 {installed} 版，本页面是 {page} 版：已安装的插件比本页面新。" +
        "请使用与插件同一个压缩包里的页面。",
    "finding.plugin-version.older": "已安装的 {plugin} 是 {installed} 版，本页面是 {page} 版：本页面比已安装的插件新。" +
        "请使用与插件同一个压缩包里的页面。",
    "finding.logs-other-edition": {
        other: "{logs} 是由 {logEdition} 写的，而这个文件夹里是 {edition}（{exe}）：它是从另一版本的游戏文件夹复制过来的，所以其中关于 Tallowmark " +
            "的内容与这个游戏无关。请在故事模式下启动一次 {exe}，然后再检查。",
    },
    "finding.logs-older-than-game": "Script Hook V 的日志是游戏版本 {logGame} 时写下的，而 {exe} 现在是 {gameVersion}：" +
        "游戏在上次启动后更新过，所以日志中关于 Tallowmark 的内容都是更新之前的。请在故事模式下启动一次游戏，然后再检查。",
    "finding.hook-no-plugin": "Script Hook V 的日志里没有关于 {plugin} 的记录：安装后还没有启动过游戏，或者加载器没有加载它。",
    "finding.hook-registered-only": "Script Hook V 注册了 Tallowmark 的脚本，但日志里没有启动记录：游戏可能在那之前就停止了。" +
        "请启动游戏并进入故事模式（Script Hook V 在 GTA Online 中不会运行）。",
    "finding.logs-older-than-plugin": "两个日志都比已安装的 {plugin} 旧：请启动一次游戏，然后再检查。",
    "finding.game-found": "这个文件夹里是 {edition}：{exe}。",
    "finding.game-found.version": "这个文件夹里是 {edition}：{exe}，版本 {gameVersion}。",
    "finding.game-found.hook": "这个文件夹里是 {edition}：{exe}；Script Hook V {hookVersion}。",
    "finding.game-found.version-hook": "这个文件夹里是 {edition}：{exe}，版本 {gameVersion}；Script Hook V {hookVersion}。",
    "finding.game-found.hook-file": "ScriptHookV.dll 的版本号为 {hookFileVersion}，页面无法比较这种格式。",
    "finding.game-version-unknown": "这个 {exe} 没有文件版本，所以页面无法判断游戏版本，也不做任何比较。",
    "finding.plugin-in-loader-folder": "{plugin} 在 {folder}，而且没有 asiloader.log：Script Hook V 自带的加载器会写这个日志，" +
        "而且只在游戏文件夹里寻找，但其他 ASI 加载器（例如不写日志的 Ultimate ASI Loader）可能会从那里加载它。" +
        "如果电池一直不显示，请把 {plugin} 和 battery_textures 移到游戏文件夹本身。",
    "finding.no-logs-yet": "还没有加载器或 Script Hook V 的日志，所以页面无法判断它们是否加载了 Tallowmark：" +
        "请在故事模式下启动一次游戏，然后再检查。",
    "finding.loader-loaded": "加载器的日志显示 {plugin} 已加载。",
    "finding.hook-running": "Script Hook V 的日志显示 Tallowmark 的脚本已启动。",
    "finding.textures-created": "Script Hook V 的日志显示 Tallowmark 的十一张图片都已创建。",
    "finding.textures-created.partial": "Script Hook V 的日志显示 Tallowmark 的十一张图片中创建了 {count} 张，{missing} 没有创建。",
    "finding.textures-created.sets": "Script Hook V 的日志显示 Tallowmark 的图片被创建了 {count} 次，插件每加载一次就创建一次（{plugin} " +
        "不止一份，或者插件被重新加载）：{sets}。",
    "finding.textures-created.set": "{folder} 中十一张全部创建",
    "finding.textures-created.set.partial": "{folder} 中创建了十一张里的 {count} 张，缺少 {missing}",
    "finding.all-good": "没有发现任何阻碍：在游戏中按住“{key}”即可。",
    "finding.all-good.no-key": "没有发现任何阻碍：在游戏中按住显示键即可。",

    "folder.status.reading": "正在读取文件夹…（游戏文件夹里有成千上万个文件：浏览器会先把它们全部列出来，可能需要几秒钟）",
    "folder.status.checking": "正在读取 {folder}…",
    "folder.status.checked": "已检查 {folder}：",
    "folder.status.checkedReplaced": "已检查 {folder}（它的 {settings} 现在显示在第 1 部分，替换了你在本页面的修改）：",
    "folder.status.checkedSaved": "已在保存 {settings} 之后再次检查 {folder}：",
    "folder.status.couldNotRead": "页面无法读取这个文件夹：{error}。",
    "folder.status.noFiles": "这个文件夹里没有文件：请选择游戏文件夹，即包含 {executables} 的那个文件夹。",
    "folder.status.noPicker": "没有打开任何文件夹：选择被取消了，或者浏览器拒绝了这个文件夹（Chromium 和 Edge " +
        "会拒绝系统文件夹及其中的一切，包括 Program Files，而 Steam、Epic 和 Rockstar 默认把游戏装在那里）。" +
        "请改用“选择游戏文件夹…”（第一个按钮）；这时“保存”会下载文件。",
    "folder.status.copied": "报告已复制：请把它粘贴到你的求助帖里。报告中不包含 Windows 用户名。",
    "folder.status.copyRefused": "浏览器不允许页面复制。报告在下面：请选中并复制它。",
    "folder.status.seeReport": "查看报告。",

    "folder.save.alreadyHolds": "{path} 中已经是这些设置。",
    "folder.save.saved": "已保存 {path}。请重启游戏以使用它。",
    "folder.save.savedWithBackup": "已保存 {path}。被替换的文件在 {backup}。请重启游戏以使用它。",
    "folder.save.notAllowed": "浏览器不允许写入这个文件夹",

    // Keys as Chinese players and Chinese Windows name them; every other key
    // keeps the English label its keycap carries.
    "key.label.Left mouse button": "鼠标左键",
    "key.label.Right mouse button": "鼠标右键",
    "key.label.Middle mouse button": "鼠标中键",
    "key.label.Mouse button 4": "鼠标侧键 4",
    "key.label.Mouse button 5": "鼠标侧键 5",
    "key.label.Space": "空格键",
    "key.label.Left arrow": "左方向键",
    "key.label.Up arrow": "上方向键",
    "key.label.Right arrow": "右方向键",
    "key.label.Down arrow": "下方向键",
    "key.label.Left Shift": "左 Shift",
    "key.label.Right Shift": "右 Shift",
    "key.label.Left Ctrl": "左 Ctrl",
    "key.label.Right Ctrl": "右 Ctrl",
    "key.label.Left Alt": "左 Alt",
    "key.label.Right Alt": "右 Alt",
    "key.label.Left Windows": "左 Windows 键",
    "key.label.Right Windows": "右 Windows 键",
    "key.label.Menu": "菜单键",
    "key.label.Sleep": "睡眠键",
    "key.label.Numpad 0": "小键盘 0",
    "key.label.Numpad 1": "小键盘 1",
    "key.label.Numpad 2": "小键盘 2",
    "key.label.Numpad 3": "小键盘 3",
    "key.label.Numpad 4": "小键盘 4",
    "key.label.Numpad 5": "小键盘 5",
    "key.label.Numpad 6": "小键盘 6",
    "key.label.Numpad 7": "小键盘 7",
    "key.label.Numpad 8": "小键盘 8",
    "key.label.Numpad 9": "小键盘 9",
    "key.label.Numpad *": "小键盘 *",
    "key.label.Numpad +": "小键盘 +",
    "key.label.Numpad separator": "小键盘分隔符",
    "key.label.Numpad -": "小键盘 -",
    "key.label.Numpad .": "小键盘 .",
    "key.label.Numpad /": "小键盘 /",
    "key.label.Browser back": "浏览器后退键",
    "key.label.Browser forward": "浏览器前进键",
    "key.label.Browser refresh": "浏览器刷新键",
    "key.label.Browser stop": "浏览器停止键",
    "key.label.Browser search": "浏览器搜索键",
    "key.label.Browser favourites": "浏览器收藏夹键",
    "key.label.Browser home": "浏览器主页键",
    "key.label.Volume mute": "静音键",
    "key.label.Volume down": "音量减小键",
    "key.label.Volume up": "音量增大键",
    "key.label.Next track": "下一曲键",
    "key.label.Previous track": "上一曲键",
    "key.label.Stop media": "停止播放键",
    "key.label.Play/Pause media": "播放/暂停键",
    "key.label.Start mail": "邮件键",
    "key.label.Select media": "选择媒体键",
    "key.label.Start application 1": "启动应用程序 1 键",
    "key.label.Start application 2": "启动应用程序 2 键",
    "key.label.< > (beside left Shift)": "< >（左 Shift 旁边）",
};
