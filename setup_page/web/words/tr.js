// The page's words in Turkish, by the codes of en.js.
//
// Glossary (the fixed terms, used the same way everywhere):
//   game folder        = oyun klasörü
//   show key           = gösterme tuşu
//   settings file      = ayar dosyası
//   Script Hook V      = Script Hook V
//   ASI loader         = ASI yükleyici
//   story mode         = hikâye modu
//   battery            = pil (the image in the game and the laptop's own)
//   charge             = şarj
//   plug-in            = eklenti
//   fade (out)         = solmak, solarak kaybolmak
//   log                = log (Script Hook V'nin logu, loguna göre, loglar); never "günlük"
//   zip                = zip dosyası
//   image              = görsel
//   key code           = tuş kodu; a code comes after it ("tuş kodu {value}"), never "{value} tuş kodu",
//                        which reads as a count of key codes
//   full stop, comma   = nokta, virgül (ondalık virgül)
//   Save (the button)  = kaydetme düğmesi; the section's heading = "4. Kaydet" ("Kaydetme" reads as "do not save")
//   help thread        = forumdaki yardım isteği; request for help = yardım isteği (never "yardım konusu",
//                        which reads as a Help topic)
//   script (of a plug-in) = betik; register it = kaydetmek
//   edition (Legacy, Enhanced) = oyunun sürümü; version = sürüm
//   Buttons, checkboxes and other controls are bare imperatives ("Oyun klasörünü seç…", "her ekrana sığdır",
//   "{file} dosyasını indir"); the sentences of the page speak politely ("seçin", "kopyalayın").
//   Quotation marks “…”.
//
// Windows in its Turkish words (as the Turkish Windows 10 and 11 show them; Explorer shows "Program Files"
// unchanged):
//   Explorer           = Dosya Gezgini
//   File name extensions: Windows 11 “Görünüm › Göster › Dosya adı uzantıları”; Windows 10: “Görünüm” sekmesi,
//                        “Dosya adı uzantıları” kutusu (Microsoft's article 4479981 on common file name
//                        extensions, support.microsoft.com/tr-tr/help/4479981; its Polish page gives the same
//                        steps in the Windows 10 ribbon's words)
//   Properties, Details tab = “Özellikler”, “Ayrıntılar” sekmesi (Explorer's context menu and dialog)
//   Documents          = Belgeler (on disk: C:\Users\…\Documents); Downloads = İndirilenler
//   Notepad            = Not Defteri; Save As = “Farklı Kaydet”; Encoding = “Kodlama”; its UTF-16 = “UTF-16 LE”
//                        (Windows 10 1903 and later, Windows 11), “Unicode” in older Windows 10
//   Control Panel › Region › Administrative › Change system locale = Denetim Masası › Bölge › “Yönetimsel”
//                        sekmesi › “Sistem yerel ayarını değiştir”; Language for non-Unicode programs =
//                        “Unicode olmayan programlar için dil”
//   input method editor = giriş yöntemi düzenleyicisi (IME)
//   Keys: Turkish Q keyboards print the English labels except Alt Gr; the mouse buttons, Boşluk, the arrows,
//   left/right modifiers and the media keys have Turkish names (key.label.* at the end). A key's name in a
//   sentence takes no suffix: "{name} için", "basılı tutun: {key}", "gösterme tuşunu ({key})".
//
// A value put in from outside ({name}, {file}, {folder} …) never takes a
// suffix: "{file} dosyası", "{folder} klasörü", "{path} konumunda"; a key that may be a mouse
// button is never "{key} tuşu".

/** @type {import("./say.js").Catalog} */
export default {
    // The page as a whole
    "page.title": "Tallowmark kurulumu",
    "page.intro": "Bu sayfa, eklentinin kendi kodunu tarayıcınızda, internete bağlanmadan çalıştırır. " +
        "`Tallowmark.xml` dosyanızı tam eklentinin okuduğu gibi okur, pilin oyunda nerede göründüğünü ve nasıl " +
        "solduğunu gösterir ve eklentinin burada gördüğünüz gibi okuyacağı bir dosya kaydeder.",
    "page.loading": "Eklentinin kodu yükleniyor…",
    "page.language": "Dil",
    "page.running": "Eklentinin kendi kodu bu sayfada çalışıyor. Hiçbir yere hiçbir şey gönderilmez.",
    "page.stopped": "Eklentinin kodu durdu: {error}. Sayfayı yeniden yükleyin.",
    "page.failed": "Eklentinin kodu başlatılamadı: {error}.",

    // Installing, in short
    "install.heading": "Kısaca kurulum",
    "install.hook": "Script Hook V'yi indirme sayfasından (www.dev-c.com/gtav/scripthookv/) kurun: zip dosyasındaki " +
        "`bin` klasöründen `ScriptHookV.dll` dosyasını ve ASI yükleyiciyi oyun klasörüne kopyalayın. Yükleyici, GTA " +
        "V Legacy (`GTA5.exe`) için `dinput8.dll`, GTA V Enhanced (`GTA5_Enhanced.exe`) için `xinput1_4.dll` " +
        "dosyasıdır. Her oyun güncellemesinden sonra Script Hook V'nin yeni sürümü gerekir.",
    "install.plugin": "Tallowmark'ın zip dosyasındaki `Tallowmark.asi` dosyasını ve `battery_textures` klasörünü " +
        "doğrudan oyun klasörüne, `GTA5.exe` ya da `GTA5_Enhanced.exe` dosyasının yanına kopyalayın: ayrı bir " +
        "klasöre de, `mods` klasörüne de değil.",
    "install.settings": "`Tallowmark.xml` dosyasını da oraya kopyalayın ya da bu sayfadan bir tane kaydedin (4. " +
        "bölüm).",
    "install.start": "Oyunu hikâye modunda başlatın ve şunu basılı tutun: {key}. Script Hook V yalnızca hikâye " +
        "modunda çalışır, GTA Online'da asla çalışmaz.",

    // Check my game folder: the section's fixed words
    "folder.heading": "Oyun klasörümü kontrol et",
    "folder.intro": "Pil hiç görünmüyorsa sayfa nedenini söyleyebilir. Oyun klasörünü, yani `GTA5.exe` (GTA V " +
        "Legacy) ya da `GTA5_Enhanced.exe` (GTA V Enhanced) dosyasının bulunduğu klasörü seçin. Sayfa; Script Hook " +
        "V'yi, ASI yükleyiciyi, eklentiyi ve görsellerini, ayar dosyasını ve oyunun bıraktığı logları kontrol " +
        "eder ve ne yapmanız gerektiğini söyler.",
    "folder.choose": "oyun klasörünü seçin…",
    "folder.inputLabel": "oyun klasörü",
    "folder.pick": "oyun klasörünü aç, içine de kaydet",
    "folder.note": "Tarayıcınız buna “yükleme” der ve önce sizden onay ister: bu yalnızca bu sayfanın " +
        "bilgisayarınızdaki dosyaları okumasına izin verir. Hiçbir şey bilgisayarınızdan dışarı çıkmaz.",
    "folder.pickNote": "Bu tarayıcı ayrıca “oyun klasörünü açın, içine de kaydetmek için” seçeneğini sunar: o zaman " +
        "kaydetme düğmesi `Tallowmark.xml` dosyasını doğrudan klasöre yazar. Tarayıcılar bunu Program Files içindeki " +
        "klasörlerde reddeder; orada “oyun klasörünü seçin…” yine çalışır.",
    "folder.again": "bu klasörü yeniden kontrol et",
    "folder.againChoose": "yeniden kontrol edin (oyun klasörünü bir kez daha seçin)",
    "folder.helpWhere": "Yardım mı lazım? Tallowmark'ı nereden indirdiyseniz orada sorun: indirdiğiniz sayfada " +
        "yorumlar ya da sorular bölümü vardır. Raporu oraya yapıştırın.",
    "folder.helpWhere.page": "Yardım mı lazım? Tallowmark'ı nereden indirdiyseniz orada sorun: indirdiğiniz " +
        "sayfada yorumlar ya da sorular bölümü vardır. Raporu oraya yapıştırın ya da Tallowmark'ın sorular için " +
        "kendi sayfasında sorun:",
    "folder.copy": "yardım isteği için raporu kopyala",
    "folder.reportLabel": "Forumdaki yardım isteğiniz için rapor (İngilizce)",

    // 1. The settings file
    "file.heading": "1. Ayar dosyanız",
    "file.drop": "`Tallowmark.xml` dosyanızı sayfanın bu bölümünde herhangi bir yere bırakın ya da düğmeyle seçin:",
    "file.choose": "dosya seç",
    "file.input": "Tallowmark.xml dosyanız",
    "file.sample": "Bir dosya seçene kadar sayfa örnek ayarları gösterir.",
    "file.sampleName": "Örnek ayarlar",
    "file.read": "{name} okundu.",
    "file.readWith": "{name} okundu: {message}",
    "file.changed": "Değerleri bu sayfada değiştirdiniz: tablo dosyayı olduğu gibi, yanında da şu an geçerli olan " +
        "değerleri gösterir; kaydedilen bu değerlerdir.",
    "file.changedNothingShows": "Değerleri bu sayfada değiştirdiniz (tablo dosyayı olduğu gibi, yanında da şu an geçerli olan " +
        "değerleri gösterir) ve bu değerlerle oyunda hiçbir şey görünmez. {problems}",
    "file.nothingShows": "Bu dosyayla oyunda hiçbir şey görünmez. {problems}",
    "file.nameTxt": "Dosyanın adı {name}: Not Defteri'nin eklediği `.txt` uzantısını Windows gizledi. Eklenti " +
        "yalnızca `Tallowmark.xml` dosyasını okur: dosyanın adını değiştirin (önce Dosya Gezgini'nde dosya adı " +
        "uzantılarını açın: Windows 11'de “Görünüm › Göster › Dosya adı uzantıları”, Windows 10'da “Görünüm” " +
        "sekmesindeki “Dosya adı uzantıları” kutusu) ya da bu sayfadan bir tane kaydedin.",
    "file.nameCopy": "Dosyanın adı {name}: aynı adlı bir dosya zaten olduğu için tarayıcı ada “ (1)” ekledi. " +
        "Eklenti yalnızca `Tallowmark.xml` dosyasını okur: dosyanın adını değiştirin ve eskisinin yerine koyun.",
    "file.nameOther": "Dosyanın adı {name}, ama eklenti yalnızca `Tallowmark.xml` dosyasını okur: oyun klasörüne " +
        "kopyalamadan önce dosyanın adını değiştirin.",
    "file.keyFix": "tuş olarak {code} ({name}) kullan",
    "report.setting": "Ayar",
    "report.text": "Dosyada yazan",
    "report.value": "Eklentinin kullandığı",
    "report.notes": "Notlar",
    "report.missing": "(yok)",
    "report.noText": "(boş ya da önce bir yorum veya etiket var)",
    "value.key": "{value} ({code}, {name})",
    "value.noKey": "{value} ({code}, tuş değil)",
    "report.changed": "şimdi {value} (bu sayfada değiştirildi)",

    // The engine's report on a settings file: why a value reads as 0 or as
    // something surprising.
    "report.key-no-digits": "Sayı yok: tuş, 0x72 (F3) gibi bir Windows tuş koduyla yazılır, bu yüzden 0 olarak " +
        "okunur.",
    "report.key-name": "“{text}” bir tuşun adı, ama eklentinin tuşun koduna ihtiyacı var: {name} için {code} " +
        "yazın. Düzeltene kadar 0 olarak okunur.",
    "report.key-out-of-range": "{number} bir tuş kodu için çok büyük, bu yüzden 0 olarak okunur.",
    "report.octal-value": "Baştaki 0 yüzünden eklenti sayıyı 8 tabanında okur: {number} sayısı {value} olur. " +
        "Baştaki 0'ı silin ya da kodu 0x ile yazın, 0x72 gibi.",
    "report.octal-stops": "Baştaki 0 yüzünden eklenti sayının kalanını 8 tabanında okur, bu tabanda da “{digit}” " +
        "rakamı yoktur: sayı bu rakamdan önce biter, bu yüzden 0 olarak okunur.",
    "report.ignored-text": "Yalnızca “{number}” okunur; arkasından gelen “{rest}” yok sayılır.",
    "report.no-such-key": "Tuş kodu {value}, Windows'ta hiçbir klavye tuşuna ya da fare düğmesine karşılık gelmez; " +
        "bu yüzden hangi tuşu basılı tutarsanız tutun hiçbir şey görünmez.",
    "report.hex-meant": "{number} kodu {name} demektir; 0x{number} ise {hexName}. {hexName} için {code} yazın.",
    "report.hex-meant-no-key": "{number} hiçbir tuşa karşılık gelmez; 0x{number} ise {hexName} demektir. {hexName} " +
        "için {code} yazın.",
    "report.number-no-digits": "Sayı yok, bu yüzden 0 olarak okunur. Noktalı bir sayı yazın, 0.05 gibi.",
    "report.number-out-of-range": "“{number}” eklenti için çok büyük ya da 0'a çok yakın, bu yüzden 0 olarak okunur.",
    "report.decimal-comma": "Ondalık virgül var: eklenti yalnızca “{number}” kısmını okur. Sayıyı noktayla yazın: " +
        "{fixed}.",
    "report.no-size": "Boyut 0 ya da daha küçük: hiçbir şey görünmez.",
    "report.off-screen": "0 ile 1 arasında değil: pilin ortası ekranın dışında kalır.",
    "report.unreadable-as-saved": "Eklenti dosyayı kaydedildiği hâliyle okuyamıyor (yukarıya bakın), bu yüzden 0 " +
        "olarak okunur.",
    "report.unreadable-empty": "Dosya boş, bu yüzden 0 olarak okunur.",
    "report.unreadable-not-settings": "Bu bir ayar dosyası değil (yukarıya bakın), bu yüzden 0 olarak okunur.",
    "report.unreadable-broken": "Dosya, `<SETTINGS>` bölümü bitmeden bozuluyor (yukarıya bakın), bu yüzden 0 " +
        "olarak okunur.",
    "report.no-settings": "Dosyanın en başında `<SETTINGS>` yok, bu yüzden her değer 0 olarak okunur.",
    "report.no-element": "`<SETTINGS>` içinde `<{name}>` yok, bu yüzden 0 olarak okunur.",
    "report.no-element-other-case": "Dosyada `<{written}>` yazıyor, ama eklenti tam olarak böyle, büyük harflerle " +
        "yazılmış `<{name}>` arar, bu yüzden 0 olarak okunur.",
    "report.empty": "Burada hiçbir şey yazmıyor, bu yüzden 0 olarak okunur.",
    "report.blank": "Burada yalnızca boşluk var, bu yüzden 0 olarak okunur.",
    "report.comment-first": "Sayıdan önce bir yorum var ve eklenti yalnızca en önde olanı okur, bu yüzden 0 olarak " +
        "okunur. Sayıyı en başa yazın.",
    "report.element-first": "Sayıdan önce bir etiket var ve eklenti yalnızca en önde olanı okur, bu yüzden 0 " +
        "olarak okunur. Sayıyı en başa yazın.",
    "report.file-missing": "Oyun klasöründe {file} dosyası yok, bu yüzden her değer 0 olarak okunur.",
    "report.file-web-page": "Bu bir ayar dosyası değil, bir web sayfası: tarayıcı dosya yerine sayfayı kaydetmiş. " +
        "Her değer 0 olarak okunur. {file} dosyasını yeniden indirin ya da bu sayfadan bir tane kaydedin.",
    "report.file-utf-16": "Dosya UTF-16 olarak kaydedilmiş (Not Defteri buna “UTF-16 LE”, Windows 10'un eski " +
        "sürümlerinde ise “Unicode” der); eklenti bunu okuyamaz, bu yüzden her değer 0 olarak okunur. Not " +
        "Defteri'nde “Farklı Kaydet” komutunu seçin ve “Kodlama” kutusunda UTF-8 seçin.",
    "report.file-empty": "Dosya boş, bu yüzden her değer 0 olarak okunur. Bu sayfadan yeni bir tane kaydedin.",
    "report.file-not-settings": "Bu bir ayar dosyası değil: içinde ayar yazısı yok, bu yüzden her değer 0 olarak " +
        "okunur. {file} dosyasını seçin ya da bu sayfadan yeni bir tane kaydedin.",
    "report.file-broken-after": "Dosya {line}. satırda, `<SETTINGS>` bölümünden sonra bozuluyor: bu bölüm okunur, " +
        "gerisi okunmaz.",
    "report.file-broken-before": "Dosya {line}. satırda, `<SETTINGS>` bölümü bitmeden bozuluyor; bu yüzden eklenti " +
        "dosyadan hiçbir şey okumaz ve her değer 0 olarak okunur. Her `<NAME>` etiketinin kapanışı olan `</NAME>` " +
        "etiketinin de yazılı olduğunu kontrol edin ya da bu sayfadan yeni bir dosya kaydedin.",
    "report.second-same-line": "Dosyada ikinci bir `<SETTINGS>` bölümü var ve eklenti onu yok sayar: yalnızca ilki " +
        "okunur. Yalnızca birini bırakın.",
    "report.second-on-line": "Yalnızca ilk `<SETTINGS>` bölümü, yani {first}. satırdaki okunur; {next}. satırdaki " +
        "yok sayılır. Yalnızca birini bırakın.",
    "report.size-screen-widths": "“{number}”, pili ekran genişliğinin {number} katı yapar: boyut, ekran genişliğinin " +
        "bir payıdır, yani 0.05 %5 demektir. %{number} için {fraction} yazın.",
    "report.percent-written": "Eklenti yalnızca “{number}” değerini okur, “%” işaretini yok sayar: buradaki değer " +
        "1'in bir payıdır, yüzde değildir. %{number} için {fraction} yazın.",
    "report.pixels-written": "Eklenti yalnızca “{number}” değerini okur, “px” kısmını yok sayar: buradaki değer " +
        "ekranın bir payıdır, piksel değildir. 1920×1080 bir ekranda {number} piksel için {fraction} yazın.",
    "report.unreadable-utf-16": "Dosyada burada “{text}” yazıyor, ama dosya UTF-16 olarak kaydedildiği için " +
        "(yukarıya bakın) eklenti bunu okuyamıyor, bu yüzden 0 olarak okunur.",
    "report.second-holds": "{line}. satırdaki ikinci `<SETTINGS>` bölümünde burada “{text}” yazıyor; eklenti bu " +
        "bölümü yok sayar.",

    // Why nothing at all would show, setting by setting
    "problem.keyMeant": "{setting} ayarında “{text}” yazıyor: {name} için {code} yazın.",
    "problem.key": "{setting} ayarında “{text}” yazıyor; bu, tuş kodu {value} olarak okunur ve bu kod hiçbir tuşa " +
        "karşılık gelmez: 0x72 (F3) gibi bir tuş kodu yazın.",
    "problem.keyMissing": "{setting} ayarında tuş kodu yok, bu yüzden 0 olarak okunur: bir tuş kodu yazın, 0x72 " +
        "(F3) gibi.",
    "problem.sizeComma": "{setting} ayarında “{text}” yazıyor; virgül yüzünden 0 olarak okunur: {fixed} yazın.",
    "problem.size": "{setting} ayarında “{text}” yazıyor; bu, 0 ya da daha küçük olarak okunur: {example} gibi bir " +
        "boyut yazın.",
    "problem.sizeMissing": "{setting} ayarında boyut yok, bu yüzden 0 olarak okunur: bir boyut yazın, {example} gibi.",
    "problem.position": "{setting} ayarında “{text}” yazıyor; bu değer 0 ile 1 arasında olmadığı için pilin ortası " +
        "ekranın dışında kalır: 0 ile 1 arasında bir değer yazın.",

    // 2. Where it shows, and trying it
    "preview.heading": "2. Nerede görünür, nasıl solar",
    "preview.screen": "Ekran",
    "preview.custom": "özel boyut…",
    "preview.customWidth": "piksel olarak ekran genişliği",
    "preview.customHeight": "piksel olarak ekran yüksekliği",
    "preview.customError": "Genişlik ve yükseklik 16 ile 16384 piksel arasında olmalı.",
    "preview.background": "Arka plan",
    "preview.scene": "sokak sahnesi",
    "preview.screenshot": "ekran görüntüm",
    "preview.chooseScreenshot": "ekran görüntüsü seç…",
    "preview.screenshotInput": "oyundan bir ekran görüntüsü",
    "preview.notAnImage": "{name} dosyası tarayıcının okuyabildiği bir görsel değil, bu yüzden arka plan olduğu " +
        "gibi kalır. Bir ekran görüntüsü seçin (PNG ya da JPEG).",
    "preview.charge": "Şarj",
    "preview.noReading": "şarj bilgisi yok (masaüstü bilgisayar)",
    "preview.ownBattery": "bu bilgisayarın pilini kullan",
    "preview.chargePercent": "{percent}",
    "preview.chargeOwn": "{percent} (bu bilgisayar)",
    "preview.chargeNone": "bilgi yok",
    "preview.chargeNote": "Oyun şarjı 10 saniyede bir okur; burada değişiklik hemen görünür. Şarj {zero} olduğunda " +
        "eklenti daha önce gösterdiği görseli göstermeye devam eder; masaüstü bilgisayarlardaki gibi şarj " +
        "bilgisi yoksa dolu bir pil gösterir.",
    "preview.boxLabel": "pil: ok tuşları bir piksel, Shift+ok tuşları on piksel taşır, Ctrl+ok tuşları boyutunu " +
        "değiştirir",
    "preview.boxTitle": "Taşımak için sürükleyin; boyutunu değiştirmek için köşesini sürükleyin ya da ok tuşlarını " +
        "kullanın",
    "preview.boxHint": "görmek için basılı tutun: {key}",
    "preview.boxHintNoKey": "görmek için gösterme tuşunu basılı tutun",
    "preview.boxNote": "Çerçeve, pilin nerede olacağını gösterir. Taşımak için çerçeveyi, boyutunu değiştirmek için " +
        "köşesini sürükleyin ya da Tab tuşuyla üzerine gelip ok tuşlarını kullanın (Shift+ok: on piksel; " +
        "Ctrl+ok: boyut). “her ekrana sığdır” düğmesi onu ekrana geri getirir.",
    "preview.fit": "her ekrana sığdır",
    "preview.fitTitle": "Pili yatayda ve dikeyde yalnızca gerektiği kadar kaydırır",
    "preview.tooLarge": "Pil her ekrana sığmayacak kadar büyük: önce küçültün.",
    "preview.stepped": "{setting} artık {value}",
    "warning.noSize": "Boyut 0 ya da daha küçük olunca hiçbir şey görünmez.",
    "warning.comma": "{name} değeri ondalık virgül yüzünden 0 olarak okunur: noktayla yazın.",
    "warning.offHere": "Bu ekranda ({size}) pil kısmen ya da tamamen ekranın dışında kalır.",
    "warning.offCommon": "Şu ekranlarda pil kısmen ekranın dışında kalır: {sizes}.",
    "warning.small": {
        one: "1920×1080 ekranda pilin bir kenarı {count} pikselden kısa ({size}): görmesi zor.",
        other: "1920×1080 ekranda pilin bir kenarı {count} pikselden kısa ({size}): görmesi zor.",
    },

    "numbers.width": "Genişlik (ekran genişliğine göre)",
    "numbers.height": "Yükseklik (genişlikle aynı birimde)",
    "numbers.across": "Yatay (0 sol kenar, 1 sağ kenar)",
    "numbers.down": "Dikey (0 üst kenar, 1 alt kenar)",
    "numbers.keepShape": "pilin 5:9 oranını koru",
    "numbers.note": "Virgül de nokta da yazabilirsiniz; dosyaya her zaman nokta yazılır (0.05), eklentinin okuduğu " +
        "da budur.",
    "numbers.commaTaken": "{typed} değeri {number} olarak alındı: dosyaya nokta yazılır, eklentinin okuduğu da " +
        "budur.",

    "try.hold": "görmek için basılı tut",
    "try.orHold": "ya da bu sayfada şunu basılı tutun:",
    "try.theKey": "gösterme tuşu",
    "try.note": "Tuşu basılı tuttuğunuz sürece pil görünür. Bıraktığınızda yaklaşık iki saniye kalır, sonra " +
        "solarak kaybolur; bıraktıktan 3 saniye sonra tamamen gitmiştir. Bu, eklentinin kendi döngüsüdür ve bu " +
        "sayfanın saatiyle çalışır.",
    "phase.full": "görünüyor",
    "phase.letGo": "bırakıldı: bir an kalır, sonra 3 sn içinde solar",
    "phase.hidden": "gizli",
    "phase.solid": "tamamen görünür",
    "phase.solidFading": "hâlâ tamamen görünür: solma başladı",
    "phase.visible": "{percent} görünür",

    // 3. The show key
    "key.heading": "3. Gösterme tuşu",
    "key.now": "Şu an:",
    "key.noKey": "tuş değil",
    "key.current": "{name} ({code})",
    "key.capture": "tuşa basarak seç…",
    "key.capturing": "şimdi tuşa bas… (Esc iptal eder)",
    "key.orChoose": "ya da listeden seç",
    "key.option": "{name} ({code})",
    "key.captured": "{name} için Windows tuş kodu: {code}.",
    "key.capturedByPosition": "{name} için Windows tuş kodu: {code}. Bu kod, tuşun ABD klavyesindeki yerinden " +
        "alındı, çünkü tarayıcı bu tuş için kendi kodunu vermedi (bir giriş yöntemi düzenleyicisi açıkken olduğu " +
        "gibi). Başka bir düzende Windows bu tuşu başka bir tuş sayabilir; pil oyunda görünmezse tuşu listeden " +
        "seçin.",
    "key.leftButtonAsk": "Bu, farenin sol düğmesiydi. Gösterme tuşu o olsun mu?",
    "key.useLeftButton": "farenin sol düğmesini kullan",
    "key.cancelled": "İptal edildi: gösterme tuşu hâlâ {name}.",
    "key.cancelledNoKey": "İptal edildi: gösterme tuşu olduğu gibi kalıyor.",
    "key.unknown": "Tarayıcı bu tuşu “{key}” olarak bildiriyor ve bunun burada bir Windows tuş kodu yok: tuşu " +
        "listeden seçin.",
    "key.use.move": "GTA V'te yürürken {name} sizi hareket ettirir; pili görmek için basılı tuttuğunuzda da " +
        "hareket edersiniz.",
    "key.use.jump": "GTA V'te yürürken {name} tuşu zıplatır; pili görmek için basılı tuttuğunuzda da zıplarsınız.",
    "key.use.sprint": "GTA V'te yürürken {name} koşturur; pili görmek için basılı tuttuğunuzda da koşarsınız.",
    "key.use.sprintEither": "Pil iki Shift tuşundan biriyle de görünür. GTA V'te yürürken sol Shift koşturur; pili " +
        "görmek için basılı tuttuğunuzda da koşarsınız.",
    "key.use.stealth": "GTA V'te yürürken {name} gizlilik moduna geçirir (karakter eğilir); pili görmek için " +
        "basılı tuttuğunuzda bu da olur.",
    "key.use.stealthEither": "Pil iki Ctrl tuşundan biriyle de görünür. GTA V'te yürürken sol Ctrl gizlilik moduna " +
        "geçirir; pili görmek için basılı tuttuğunuzda bu da olur.",
    "key.use.characterWheel": "GTA V'te {name} basılı tutulunca karakter değiştirme çarkı açılır; pili görmek için " +
        "basılı tuttuğunuzda çark da açılır.",
    "key.use.characterWheelEither": "Pil iki Alt tuşundan biriyle de görünür. GTA V'te sol Alt basılı tutulunca " +
        "karakter değiştirme çarkı açılır; pili görmek için basılı tuttuğunuzda çark da açılır.",
    "key.use.context": "GTA V'te yürürken {name} insanlarla konuşur, eşya alır ve oyunun ekranda sunduğu işi " +
        "yapar; pili görmek için basılı tuttuğunuzda bunlar da olabilir.",
    "key.use.vehicle": "GTA V'te {name} araca bindirir ve araçtan indirir; bir arabanın yanında pili görmek için " +
        "basılı tuttuğunuzda arabaya binersiniz.",
    "key.use.cover": "GTA V'te yürürken {name} siper aldırır (dövüşte ağır vuruştur); pili görmek için basılı " +
        "tuttuğunuzda bu da olur.",
    "key.use.reload": "GTA V'te yürürken {name} silahı doldurur (dövüşte hafif vuruştur); pili görmek için basılı " +
        "tuttuğunuzda bu da olur.",
    "key.use.weaponWheel": "GTA V'te {name} basılı tutulunca silah çarkı açılır ve oyun yavaşlar; pili görmek için " +
        "basılı tuttuğunuzda bu da olur.",
    "key.use.attack": "GTA V'te yürürken {name} ateş eder ya da yumruk atar; pili görmek için basılı tuttuğunuzda " +
        "bu da olur.",
    "key.use.aim": "GTA V'te yürürken {name} silahla nişan aldırır; pili görmek için basılı tuttuğunuzda nişan da " +
        "alırsınız.",
    "key.use.phone": "GTA V'te {name} telefonu çıkarır; pili görmek için bastığınızda telefon da çıkar.",
    "key.use.pause": "GTA V'te {name} duraklatma menüsünü açar ve oyunu duraklatır; pile her baktığınızda oyun " +
        "durur. Başka bir tuş seçin.",
    "key.use.lookBehind": "GTA V'te yürürken {name} basılı tutulunca arkanıza bakarsınız; pili görmek için basılı " +
        "tuttuğunuzda kamera da döner.",
    "key.use.camera": "GTA V'te {name} kamera görünümünü değiştirir; pili görmek için bastığınızda görünüm de " +
        "değişir.",
    "key.use.grenade": "GTA V'te yürürken {name} taşıdığınız el bombasını ya da başka bir fırlatılan silahı atar; " +
        "pili görmek için basılı tuttuğunuzda bir tane atabilirsiniz.",
    "key.use.character": "Hikâye modunda {name} başka bir karaktere geçirir (F5 Michael, F6 Franklin, F7 Trevor); " +
        "pili görmek için bastığınızda karakter de değişir.",
    "key.use.startMenu": "Windows {name} tuşunu oyundan önce alır: Başlat menüsünü açar ve sizi oyundan çıkarır. " +
        "Başka bir tuş seçin.",
    "key.use.screenshot": "Windows {name} tuşunu ekran görüntüsü için oyundan önce alır; oyun tuşun basılı " +
        "tutulduğunu hiç görmeyebilir ve pil görünmeyebilir. Başka bir tuş seçin.",
    "key.browserNote": "Tarayıcı her tuşu göremez: Windows tuşu, Print Screen, Fn tuşu ve tarayıcının ya da " +
        "Windows'un kendine ayırdığı tuşlar (F11 ya da Alt+Tab gibi) sayfaya hiç ulaşmaz; bazı tarayıcılar da sol " +
        "ve sağ Shift, Ctrl ve Alt tuşlarını ayırt etmez. Bu tuşları listeden seçin.",

    // 4. Save
    "save.heading": "4. Kaydet",
    "save.download": "{file} dosyasını indir",
    "save.into": "{file} dosyasını {folder} klasörüne kaydet",
    "save.revert": "kendi dosyama dön",
    "save.reset": "örnek ayarlara dön",
    "save.where": "Oyunu her zamanki gibi (Steam, Epic, Rockstar Launcher ile) başlatıyorsanız dosyayı oyun " +
        "klasörüne, `GTA5.exe` ya da `GTA5_Enhanced.exe` dosyasının yanına koyun. Dosyayı değiştirdikten sonra " +
        "oyunu yeniden başlatın.",
    "save.textLabel": "Kaydetme düğmesinin yazdığı dosya (her forumda yardım edenler okuyabilsin diye her zaman " +
        "İngilizce):",
    "save.downloaded": "{file} dosyası indirildi: onu oyun klasörüne, `GTA5.exe` ya da `GTA5_Enhanced.exe` " +
        "dosyasının yanına koyun. İndirilenler klasörünüzde eski bir dosya olduğu için tarayıcınız dosyaya " +
        "“Tallowmark (1).xml” gibi bir ad verdiyse adını {file} olarak değiştirin: eklenti yalnızca bu adı okur.",
    "save.failed": "Sayfa {folder} klasörüne yazamadı ({error}); Windows bu klasörü, Program Files gibi, yalnızca " +
        "yöneticilere açık tutuyor olabilir. Bunun yerine {file} dosyasını indirdi: onu {folder} klasörüne, oyunun " +
        "yanına kopyalayın.",
    "save.nothingShows": "Not: bu ayarlarla oyunda hiçbir şey görünmez. {problems}",
    "save.ownValues": "Dosyanız eklentinin okuyamadığı UTF-16 ile kaydedilmiş; bu yüzden değerleri UTF-8 olarak " +
        "kaydedildi (yukarıda görünüyor).",
    "save.sampleValues": "Dosyanızda eklentinin okuyabileceği hiçbir şey yok; bu yüzden sıfırlar yerine örnek " +
        "ayarlar kaydedildi (yukarıda görünüyor). İsterseniz bu sayfada değiştirip yeniden kaydedin.",
    // Check my game folder: what it says of a folder
    // Two sentences one after the other (a language without spaces between
    // sentences joins them without one).
    "folder.then": "{first} {next}",
    // The folder's settings file as section 1 names it once opened from the folder.
    "folder.settingsIn": "{folder} klasöründeki {file}",
    // Where the game folder is: {games} lists "folder.pickGameFolder.game", {defaults} the editions'
    // "folder.pickGameFolder.default" sentences, whose {folders} are the stores' paths.
    "folder.pickGameFolder": "Oyun klasörünü, yani {games} dosyasının bulunduğu klasörü seçin.",
    "folder.gameFolderDefaults": "Mağazaların varsayılan olarak kurduğu yerler:",
    "folder.pickGameFolder.game": "{exe} ({edition})",
    "folder.pickGameFolder.default": "{edition}: {folders}",

    "finding.not-game-folder.zip": "“{folder}” klasörü, Tallowmark'ın zip dosyasından çıkarılan klasör ({plugin} " +
        "ile Tallowmark-setup.html burada yan yana durur); oyun klasörü değil.",
    "finding.not-game-folder.zip.copy": "“{folder}” içindeki {plugin}, battery_textures klasörü ve {settings} " +
        "öğelerini kopyalayın.",
    "finding.not-game-folder.zip.paste": "Bunları oyun klasörüne, yani {games} dosyasının bulunduğu klasöre " +
        "yapıştırın; ayrı bir klasöre değil.",
    "finding.not-game-folder.zip.check": "Sonra o klasörü burada kontrol edin.",
    "finding.not-game-folder.documents": "“{folder}” klasörü, oyunun Belgeler klasöründeki (diskte: Documents) ayar " +
        "klasörü (içinde settings.xml ve Profiles var); oyunun kurulu olduğu oyun klasörü değil.",
    "finding.not-game-folder.parent": "Oyun bir klasör daha içeride, {path} konumunda: o klasörün kendisini seçin.",
    "finding.not-game-folder.none": "“{folder}” klasöründe {executables} yok.",
    "finding.script-hook-missing": "ScriptHookV.dll eksik. Tallowmark, Script Hook V'nin içinde çalışır: oyun " +
        "sürümünüze uygun Script Hook V sürümünü oyun klasörüne kurun (zip dosyasının bin klasöründeki " +
        "ScriptHookV.dll ve {loader} dosyalarını kopyalayın, bin klasörünün kendisini değil).",
    "finding.script-hook-missing.below": "ScriptHookV.dll oyun klasöründe değil; oyun klasörünün altında, {path} " +
        "konumunda: onu yukarı, oyun klasörüne taşıyın. Script Hook V'nin zip dosyası onu bin klasöründe tutar, " +
        "ama oyun klasörünün onu {loader} ile birlikte doğrudan içermesi gerekir.",
    "finding.hook-outdated": "Script Hook V bu oyun sürümünü tanımıyor: her oyun güncellemesi yeni bir Script Hook " +
        "V sürümü gerektirir ve o kurulana kadar hiçbir .asi eklentisi başlamaz. Oyun sürümünüze uygun sürümü " +
        "kurun (ScriptHookV.dll dosyasını oyun klasörüne).",
    "finding.hook-outdated.versions": "Script Hook V bu oyun sürümünü tanımıyor (Script Hook V sürümü " +
        "{hookVersion}, {exe} sürümü {gameVersion}): her oyun güncellemesi yeni bir Script Hook V sürümü " +
        "gerektirir ve o kurulana kadar hiçbir .asi eklentisi başlamaz. Oyun sürümünüze uygun sürümü kurun " +
        "(ScriptHookV.dll dosyasını oyun klasörüne).",
    "finding.hook-outdated.legacy-only": "Script Hook V bu oyun sürümünü tanımıyor (Script Hook V sürümü " +
        "{hookVersion}, yalnızca GTA V Legacy'yi tanır; bu klasörde ise {edition} var: {exe} {gameVersion}): her " +
        "oyun güncellemesi yeni bir Script Hook V sürümü gerektirir ve o kurulana kadar hiçbir .asi eklentisi " +
        "başlamaz. Oyun sürümünüze uygun sürümü kurun (ScriptHookV.dll dosyasını oyun klasörüne).",
    "finding.hook-fatal": "Script Hook V “{fatal}” hatasıyla durdu. En son sürümünü kurun; bu işe yaramazsa diğer " +
        "eklentileri tek tek çıkarın.",
    "finding.hook-fatal.texture": "Script Hook V oyunu Tallowmark'ın {name} görselinde kapattı: “{fatal}”. " +
        "Oyun bu görseli yükleyemedi: zip dosyasındaki battery_textures klasörünü, on bir görselin hepsiyle " +
        "birlikte yeniden kopyalayın.",
    "finding.hook-fatal.texture.old": "Bu {plugin} dosyasının sürümü {installed}; bu sürüm her görseli kontrol " +
        "etmeden Script Hook V'ye verir: {plugin} dosyasını da zip dosyasından kopyalayın. Oradaki {page} " +
        "sürümü, oyunun yükleyemeyeceği bir görseli atlar ve oyun açılır.",
    "finding.asi-loader-missing": "{edition} için Script Hook V ile birlikte gelen ASI yükleyici ({loader}) eksik: " +
        "yükleyici olmadan hiçbir .asi eklentisi başlamaz. Onu Script Hook V'nin zip dosyasından kopyalayın.",
    "finding.asi-loader-missing.below": "Script Hook V ile birlikte gelen ASI yükleyici ({loader}) oyun klasöründe " +
        "değil; oyun klasörünün altında, {path} konumunda: onu yukarı, oyun klasörüne taşıyın.",
    "finding.asi-loader-missing.other": "Buradaki {others}, oyunun öbür sürümüne ait yükleyici: {edition} için " +
        "{loader} gerekir.",
    "finding.asi-loader-missing.another": "(Başka adla başka bir ASI yükleyici de iş görür.)",
    "finding.loader-found-none": "Yükleyicinin loguna göre yükleyici .asi eklentilerini yüklemeye başlamış ama " +
        "hiçbirini bulamamış; oysa oyun klasöründe {asiFiles} var. Bilinen nedeni: klasör yolunda, Windows'un " +
        "Unicode olmayan programlar için kullandığı kod sayfasında bulunmayan harfler var (örneğin İngilizce bir " +
        "Windows'ta ğ, ş, ı gibi Türkçe harfler ya da Kiril harfleri); yükleyici böyle bir yolu işleyemez. " +
        "Oyunu, yolunda yalnızca düz Latin harfleri olan bir klasöre taşıyın (örneğin C:\\Games\\) ya da “Unicode " +
        "olmayan programlar için dil” ayarını bu harflerin diline getirin (Denetim Masası › Bölge › “Yönetimsel” " +
        "sekmesi › “Sistem yerel ayarını değiştir”), sonra oyunu yeniden başlatın.",
    "finding.plugin-missing": "{plugin} ne oyun klasöründe ne de altındaki klasörlerde var: onu zip dosyasından " +
        "{exe} dosyasının yanına kopyalayın.",
    "finding.plugin-elsewhere": "{plugin}, oyun klasörünün altındaki {folder} klasöründe. Onu yukarı, oyun " +
        "klasörüne, {exe} dosyasının yanına taşıyın; battery_textures klasörünü de yanına koyun.",
    "finding.plugin-elsewhere.mods": "{plugin}, oyun klasörünün altındaki {folder} klasöründe. OpenIV'nin mods " +
        "klasörü değiştirilmiş oyun dosyaları içindir, eklentiler için değil: oradaki bir .asi dosyasını hiçbir " +
        "şey yüklemez. Onu yukarı, oyun klasörüne, {exe} dosyasının yanına taşıyın; battery_textures klasörünü de " +
        "yanına koyun.",
    "finding.plugin-elsewhere.loader-folder": "{plugin}, oyun klasörünün altındaki {folder} klasöründe. Script " +
        "Hook V'nin kendi yükleyicisi .asi dosyalarını yalnızca oyun klasöründe arar (başka yükleyiciler oraya da " +
        "bakabilir). Onu yukarı, oyun klasörüne, {exe} dosyasının yanına taşıyın; battery_textures klasörünü de " +
        "yanına koyun.",
    "finding.loader-failed": "Yükleyicinin loguna göre {plugin} yüklenemedi. Eklentinin tek ihtiyacı " +
        "ScriptHookV.dll ve Windows'un kendi DLL dosyalarıdır; bu yüzden olağan neden, ScriptHookV.dll dosyasının " +
        "eksik olması ya da bir güvenlik yazılımının onu engellemesidir: o yazılımın karantinasına bakın.",
    "finding.plugin-crashed": "Script Hook V'nin loguna göre {plugin} çalışırken bir hata oluştu ve eklentinin " +
        "betiği durdu. {plugin} dosyasını zip dosyasından yeniden kopyalayın ve oyunu bir kez daha başlatın; " +
        "yine olursa bu sayfanın raporunu (aşağıdaki düğme) yardım isteğinize ekleyin.",
    "finding.plugin-copies": {
        one: "Oyun klasöründe ayrıca {copies} var: {plugin} dosyasının yanında Tallowmark'ın ikinci bir kopyası. " +
            "Yükleyici oradaki her .asi dosyasını yükler; yani her kopya pili çizer, daha eski bir kopya da " +
            "yükleyemediği bir resimde oyunu hâlâ kapatır. {copies} dosyasını silin, {plugin} kalsın.",
        other: "Oyun klasöründe ayrıca {copies} var: {plugin} dosyasının yanında Tallowmark'ın başka kopyaları. " +
            "Yükleyici oradaki her .asi dosyasını yükler; yani her kopya pili çizer, daha eski bir kopya da " +
            "yükleyemediği bir resimde oyunu hâlâ kapatır. {copies} dosyalarını silin, {plugin} kalsın.",
    },
    "finding.plugin-copies.loaded": {
        one: "Yükleyicinin loguna göre {plugin} gibi {loaded} da yüklendi.",
        other: "Yükleyicinin loguna göre {plugin} gibi {loaded} da yüklendi.",
    },
    "finding.plugin-not-ours": "Bu {plugin} dosyası Tallowmark'ın adını ve sürümünü taşımıyor (Dosya Gezgini bunları " +
        "dosyanın “Özellikler” penceresinde, “Ayrıntılar” sekmesinde gösterir): ya Tallowmark'ın zip " +
        "dosyasındaki dosya değil ya da bozuk. {plugin} dosyasını zip dosyasından yeniden kopyalayın.",
    "finding.textures-missing.nested": "Görseller {found} konumunda, yani bir battery_textures klasörü fazla " +
        "içeride: onları yukarı, {plugin} dosyasının yanındaki {dir} klasörüne taşıyın.",
    "finding.textures-missing.loose": "Pil görselleri {plugin} dosyasının yanında açıkta duruyor: orada " +
        "battery_textures adlı bir klasörün içinde olmalılar. Zip dosyasındaki battery_textures klasörünü {plugin} " +
        "dosyasının yanına kopyalayın.",
    "finding.textures-missing.elsewhere": "battery_textures klasörü {plugin} dosyasının yanında değil; oyun " +
        "klasörünün altında, {found} konumunda: onu yukarı, oyun klasörüne taşıyın.",
    "finding.textures-missing.plugin-below": "battery_textures klasörü {plugin} dosyasının yanında değil; eklenti " +
        "{dir} klasörünü arıyor. Oysa klasör, olması gereken yerde, oyun klasöründe duruyor. {plugin} dosyasını " +
        "yukarı, oyun klasörüne, bu klasörün yanına taşıyın.",
    "finding.textures-missing.empty": "{dir} klasöründe on bir pil görselinin hiçbiri yok: zip dosyasındaki " +
        "battery_textures klasörünü yeniden kopyalayın.",
    "finding.textures-missing.missing": "{folder} klasöründe {plugin} dosyasının yanında battery_textures klasörü " +
        "yok: zip dosyasındaki bu klasörü, on bir görseliyle birlikte oraya kopyalayın.",
    "finding.textures-missing.missing-below": "{folder} klasöründe de {plugin} dosyasının yanında battery_textures " +
        "klasörü yok: {plugin} dosyasını oyun klasörüne taşıdığınızda, zip dosyasındaki battery_textures klasörünü " +
        "de oraya, onun yanına kopyalayın.",
    "finding.texture-missing": "battery_textures klasöründe {name} dosyası eksik: onu zip dosyasından kopyalayın.",
    "finding.texture-unreadable": "{name} dosyası oyunun yükleyebileceği bir görsel değil (PNG değil, yarım " +
        "kalmış ya da bozuk, ya da oyunun kabul ettiğinden büyük): onu zip dosyasından yeniden kopyalayın.",
    "finding.texture-charges": "{from} ile {to} arasındayken",
    "finding.texture-charges.no-reading": "{from} ile {to} arasındayken ve şarj bilgisi yokken (masaüstü " +
        "bilgisayar)",
    "finding.texture-effect.new": "Oyun yine de açılır: eklenti bu görseli atlar ve şarj {charges} hiçbir pil " +
        "görünmez.",
    "finding.texture-effect.new.all": "Oyun yine de açılır: eklenti görselleri atlar ve şarj ne olursa olsun " +
        "hiçbir pil görünmez.",
    "finding.texture-effect.old": "Bu {plugin} dosyasının sürümü {installed}; bu sürüm böyle bir görselde oyunu " +
        "açılışta kapatır. Zip dosyasındaki {page} sürümü bunu yapmaz: onunla oyun açılır ve şarj {charges} " +
        "hiçbir pil görünmez.",
    "finding.texture-effect.old.all": "Bu {plugin} dosyasının sürümü {installed}; bu sürüm, görselleri eksik " +
        "olduğunda oyunu açılışta kapatır. Zip dosyasındaki {page} sürümü bunu yapmaz: onunla oyun açılır, ama " +
        "görseller yerine konana kadar hiçbir pil görünmez.",
    "finding.texture-effect.unknown": "{since} sürümünden eski bir {plugin} böyle bir görselde oyunu açılışta " +
        "kapatır; {since} sürümünden itibaren oyun açılır ve şarj {charges} hiçbir pil görünmez.",
    "finding.texture-effect.unknown.all": "{since} sürümünden eski bir {plugin} görselleri eksik olduğunda " +
        "oyunu açılışta kapatır; {since} sürümünden itibaren oyun açılır, ama görseller yerine konana kadar " +
        "hiçbir pil görünmez.",
    "finding.settings-missing": "Oyun klasöründe {settings} dosyası yok; bu yüzden tuş kodu ve boyutlar 0 olur ve " +
        "hiçbir şey görünmez.",
    "finding.settings-missing.none": "Onu zip dosyasından {exe} dosyasının yanına kopyalayın ya da bu sayfadan bir " +
        "tane kaydedin.",
    "finding.settings-missing.txt": "Bir {path} dosyası var: Windows .txt uzantısını gizlediği için Dosya " +
        "Gezgini'nde doğru görünüyor. Adını {settings} olarak değiştirin (ya da bu sayfadan bir tane kaydedin).",
    "finding.settings-missing.double-xml": "Bir {path} dosyası var: Windows sondaki .xml uzantısını gizlediği için " +
        "Dosya Gezgini'nde doğru görünüyor. Adını {settings} olarak değiştirin.",
    "finding.settings-missing.copy": "Bir {path} dosyası var; bu, tarayıcının adını değiştirdiği ikinci bir " +
        "indirme: adını {settings} olarak değiştirin (varsa önce eskisini silin ya da onun adını değiştirin).",
    "finding.settings-missing.below": "{path} konumundaki dosya orada okunmaz: onu yukarı, oyun klasörüne taşıyın.",
    // {problems}: the sentences that say why, each naming the setting.
    "finding.settings-problem": "Bu {settings} dosyasıyla hiçbir şey görünmez. {problems} Aşağıdaki 1. bölüm, " +
        "eklentinin bu dosyadan ne okuduğunu gösterir.",
    "finding.plugin-version.newer": "Kurulu {plugin} dosyasının sürümü {installed}, bu sayfanınki {page}: kurulu " +
        "eklenti daha yeni. Eklentiyle aynı zip dosyasından çıkan sayfayı kullanın.",
    "finding.plugin-version.older": "Kurulu {plugin} dosyasının sürümü {installed}, bu sayfanınki {page}: bu sayfa " +
        "daha yeni. Eklentiyle aynı zip dosyasından çıkan sayfayı kullanın.",
    "finding.logs-other-edition": {
        one: "{logs} dosyasını {logEdition} yazmış, bu klasörde ise {edition} ({exe}) var: dosya buraya öbür " +
            "sürümün oyun klasöründen kopyalanmış, yani Tallowmark hakkında söyledikleri bu oyunla ilgili değil. " +
            "{exe} dosyasını bir kez hikâye modunda başlatın, sonra yeniden kontrol edin.",
        other: "{logs} dosyalarını {logEdition} yazmış, bu klasörde ise {edition} ({exe}) var: dosyalar buraya " +
            "öbür sürümün oyun klasöründen kopyalanmış, yani Tallowmark hakkında söyledikleri bu oyunla ilgili " +
            "değil. {exe} dosyasını bir kez hikâye modunda başlatın, sonra yeniden kontrol edin.",
    },
    "finding.logs-older-than-game": "Script Hook V'nin logu {logGame} oyun sürümünde yazılmış, {exe} ise şimdi " +
        "{gameVersion} sürümünde: oyun en son başlatıldıktan sonra güncellenmiş, yani logların Tallowmark " +
        "hakkında söyledikleri güncellemeden öncesine ait. Oyunu bir kez hikâye modunda başlatın, sonra yeniden " +
        "kontrol edin.",
    "finding.hook-no-plugin": "Script Hook V'nin logunda {plugin} için bir satır yok: eklenti kurulduktan sonra " +
        "oyun hiç başlatılmamış ya da yükleyici eklentiyi yüklememiş.",
    "finding.hook-registered-only": "Script Hook V, Tallowmark'ın betiğini kaydetmiş ama logunda betiğin " +
        "başlatıldığına dair bir satır yok: oyun o noktaya gelmeden durmuş olabilir. Oyunu başlatın ve hikâye " +
        "modunu yükleyin (Script Hook V, GTA Online'da kapalı kalır).",
    "finding.logs-older-than-plugin": "Her iki log dosyası da kurulu {plugin} dosyasından eski: oyunu bir kez " +
        "başlatın, sonra yeniden kontrol edin.",
    "finding.game-found": "Bu klasörde {edition} var: {exe}.",
    "finding.game-found.version": "Bu klasörde {edition} var: {exe}, sürüm {gameVersion}.",
    "finding.game-found.hook": "Bu klasörde {edition} var: {exe}; Script Hook V {hookVersion}.",
    "finding.game-found.version-hook": "Bu klasörde {edition} var: {exe}, sürüm {gameVersion}; Script Hook V " +
        "{hookVersion}.",
    "finding.game-found.hook-file": "ScriptHookV.dll dosyasının sürümü {hookFileVersion}; sayfa bu biçimdeki bir " +
        "sürümü karşılaştıramaz.",
    "finding.game-version-unknown": "Bu {exe} dosyasında dosya sürümü bilgisi yok; bu yüzden sayfa bunun hangi " +
        "oyun sürümü olduğunu anlayamaz ve sürüm karşılaştırması yapmaz.",
    "finding.plugin-in-loader-folder": "{plugin} dosyası {folder} klasöründe, asiloader.log dosyası ise yok: " +
        "Script Hook V'nin kendi yükleyicisi bir log yazardı ve yalnızca oyun klasörüne bakar, ama başka bir " +
        "ASI yükleyici (örneğin log yazmayan Ultimate ASI Loader) eklentiyi oradan yükleyebilir. Pil hiç " +
        "görünmezse {plugin} dosyasını ve battery_textures klasörünü yukarı, oyun klasörüne taşıyın.",
    "finding.no-logs-yet": "Henüz yükleyiciden ya da Script Hook V'den log yok, bu yüzden sayfa Tallowmark'ı " +
        "yükleyip yüklemediklerini anlayamaz: oyunu bir kez hikâye modunda başlatın, sonra yeniden kontrol edin.",
    "finding.loader-loaded": "Yükleyicinin loguna göre {plugin} yüklendi.",
    "finding.hook-running": "Script Hook V'nin loguna göre Tallowmark başlatıldı.",
    "finding.textures-created": "Script Hook V'nin loguna göre Tallowmark'ın on bir görselinin hepsi " +
        "oluşturuldu.",
    "finding.textures-created.partial": "Script Hook V'nin loguna göre Tallowmark'ın on bir görselinden " +
        "{count} tanesi oluşturuldu, {missing} oluşturulmadı.",
    "finding.textures-created.sets": "Script Hook V'nin loguna göre Tallowmark'ın görselleri {count} kez " +
        "oluşturuldu, eklentinin her yüklenişinde bir kez ({plugin} dosyasının birden fazla kopyası var ya da " +
        "eklenti yeniden yüklendi): {sets}.",
    "finding.textures-created.set": "{folder} içinde on birinin hepsi",
    "finding.textures-created.set.partial": "{folder} içinde on birden {count} tanesi, {missing} hariç",
    "finding.all-good": "Burada hiçbir engel yok: oyunda gösterme tuşunu ({key}) basılı tutun.",
    "finding.all-good.no-key": "Burada hiçbir engel yok: oyunda gösterme tuşunu basılı tutun.",

    // The status line while and after the page reads a folder, and the copy button's status
    "folder.status.reading": "Klasör okunuyor… (bir oyun klasöründe binlerce dosya vardır: tarayıcı önce hepsini " +
        "listeler, bu birkaç saniye sürebilir)",
    "folder.status.checking": "{folder} klasörü okunuyor…",
    "folder.status.checked": "{folder} klasörü kontrol edildi:",
    "folder.status.checkedReplaced": "{folder} klasörü kontrol edildi (içindeki {settings} dosyası artık 1. " +
        "bölümde, bu sayfada yaptığınız değişikliklerin yerinde):",
    "folder.status.checkedSaved": "{settings} kaydedildikten sonra {folder} klasörü yeniden kontrol edildi:",
    "folder.status.couldNotRead": "Sayfa bu klasörü okuyamadı: {error}.",
    "folder.status.noFiles": "Bu klasörde hiç dosya yok: oyun klasörünü, yani {executables} dosyasının bulunduğu " +
        "klasörü seçin.",
    "folder.status.noPicker": "Hiçbir klasör açılmadı: seçim iptal edildi ya da tarayıcı klasörü reddetti (Chromium " +
        "ve Edge, sistem klasörlerini ve içlerindeki her şeyi reddeder; Steam, Epic ve Rockstar'ın oyunu " +
        "varsayılan olarak kurduğu Program Files da bunlardan biridir). Bunun yerine “Oyun klasörünü seç…” " +
        "düğmesini (ilk düğme) kullanın; o zaman kaydetme düğmesi dosyayı indirir.",
    "folder.status.copied": "Rapor kopyalandı: yardım isteğinize yapıştırın. İçinde Windows kullanıcı adınız yok.",
    "folder.status.copyRefused": "Tarayıcı, sayfanın kopyalamasına izin vermedi. Rapor aşağıda: seçip kopyalayın.",
    // A link after the settings finding, to section 1's report on the file
    "folder.status.seeReport": "Rapora bakın.",

    // What Save says after writing into the picked game folder
    "folder.save.alreadyHolds": "{path} dosyasında bu ayarlar zaten var.",
    "folder.save.saved": "{path} dosyası kaydedildi. Kullanmak için oyunu yeniden başlatın.",
    "folder.save.savedWithBackup": "{path} dosyası kaydedildi. Yerine geçtiği eski dosya şurada: {backup}. " +
        "Kullanmak için oyunu yeniden başlatın.",
    "folder.save.notAllowed": "tarayıcının klasöre yazmasına izin verilmedi",

    // Keys as Turkish keyboards and players name them, where that differs from the key table's English name
    // (Turkish Q keyboards print Shift, Ctrl, Alt, Enter, Delete, Home, Page Up … in English, and Alt Gr for
    // the right Alt).
    "key.label.Left mouse button": "Sol fare düğmesi",
    "key.label.Right mouse button": "Sağ fare düğmesi",
    "key.label.Middle mouse button": "Orta fare düğmesi",
    "key.label.Mouse button 4": "Fare düğmesi 4",
    "key.label.Mouse button 5": "Fare düğmesi 5",
    "key.label.Space": "Boşluk",
    "key.label.Left arrow": "Sol ok",
    "key.label.Up arrow": "Yukarı ok",
    "key.label.Right arrow": "Sağ ok",
    "key.label.Down arrow": "Aşağı ok",
    "key.label.Left Windows": "Sol Windows",
    "key.label.Right Windows": "Sağ Windows",
    "key.label.Numpad separator": "Numpad ayırıcı",
    "key.label.Left Shift": "Sol Shift",
    "key.label.Right Shift": "Sağ Shift",
    "key.label.Left Ctrl": "Sol Ctrl",
    "key.label.Right Ctrl": "Sağ Ctrl",
    "key.label.Left Alt": "Sol Alt",
    "key.label.Right Alt": "Alt Gr",
    "key.label.Browser back": "Tarayıcı: geri",
    "key.label.Browser forward": "Tarayıcı: ileri",
    "key.label.Browser refresh": "Tarayıcı: yenile",
    "key.label.Browser stop": "Tarayıcı: durdur",
    "key.label.Browser search": "Tarayıcı: ara",
    "key.label.Browser favourites": "Tarayıcı: sık kullanılanlar",
    "key.label.Browser home": "Tarayıcı: giriş sayfası",
    "key.label.Volume mute": "Sesi kapat",
    "key.label.Volume down": "Sesi azalt",
    "key.label.Volume up": "Sesi artır",
    "key.label.Next track": "Sonraki parça",
    "key.label.Previous track": "Önceki parça",
    "key.label.Stop media": "Medyayı durdur",
    "key.label.Play/Pause media": "Oynat/Duraklat",
    "key.label.Start mail": "Posta",
    "key.label.Select media": "Medya seç",
    "key.label.Start application 1": "Uygulama 1",
    "key.label.Start application 2": "Uygulama 2",
    "key.label.< > (beside left Shift)": "< > (sol Shift'in yanında)",
};
