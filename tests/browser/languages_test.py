"""The setup page in each of its languages, in headless Chromium from Debian
started with that language (file://, network off): the page's language
follows the browser's and the player's choice, no English sentence is left
on the page (in its first state, with a faulty file, with a folder's
findings), no control's words are cut at 1366x768, and axe-core finds
nothing; the report and the folder check keep their codes in every language;
a change of language on the page says everything again, the words of what
was done before it among them.

Environment: TALLOWMARK_SETUP_PAGE (the page), TALLOWMARK_SOURCE_DIR (the
English catalog and the page's languages, read through Node),
TALLOWMARK_RELEASE_DIR (the sample)."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

import page_base
from page_base import release_text, settings_with

SOURCE_DIR = os.environ["TALLOWMARK_SOURCE_DIR"]
WORDS = os.path.join(SOURCE_DIR, "setup_page", "web", "words")


def node_json(script):
    return json.loads(subprocess.run(["node", "--input-type=module", "-e", script], check=True,
                                     capture_output=True, text=True).stdout)


LANGUAGES = node_json(f"import {{ LANGUAGES }} from {json.dumps('file://' + os.path.join(WORDS, 'languages.js'))};"
                      "console.log(JSON.stringify(LANGUAGES));")
ENGLISH = node_json(f"import {{ en }} from {json.dumps('file://' + os.path.join(WORDS, 'en.js'))};"
                    "console.log(JSON.stringify(en));")


def english_phrases():
    """The runs of English words in the English catalog that no other
    language would keep: three words or more between the values and names."""
    phrases = set()
    for entry in ENGLISH.values():
        for text in [entry] if isinstance(entry, str) else entry.values():
            for part in re.split(r"\{\w+\}|`[^`]*`|[“”\"():;.,?!…]", text):
                part = part.strip()
                if sum(1 for word in part.split() if re.fullmatch(r"[A-Za-z'’-]{2,}", word)) >= 3:
                    phrases.add(part)
    return phrases


PHRASES = english_phrases()

# The page's words, less what stays English on purpose (the file Save writes
# and the help-thread report) and the language list's own names.
PAGE_WORDS = """
const page = document.body.cloneNode(true);
for (const e of page.querySelectorAll('#saved-text, #folder-report-text, #language, script')) e.remove();
return page.innerText + '\\n' + [...document.querySelectorAll('[aria-label], [title]')]
    .map((e) => (e.getAttribute('aria-label') || '') + '\\n' + (e.getAttribute('title') || '')).join('\\n');
"""

# Controls whose words do not fit their box (inline boxes have no width of
# their own to overflow).
CUT = """
return [...document.querySelectorAll('button, label, select, th, td, h1, h2, p, li')]
    .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).display !== 'inline'
        && e.scrollWidth > e.clientWidth + 1)
    .map((e) => `${e.id || e.tagName}: ${e.textContent.trim().slice(0, 40)} (${e.scrollWidth} > ${e.clientWidth})`);
"""

FAULTY = settings_with("<SHOW_INDICATOR_KEY>F3</SHOW_INDICATOR_KEY><SIZE_X>0,05</SIZE_X><SIZE_Y>0</SIZE_Y>"
                       "<POS_X><!-- c -->0.5</POS_X><POS_Y>1.5</POS_Y>") + "<SETTINGS/>"


class LanguageCase(page_base.PageTestCase):
    def english_left(self):
        text = self.js(PAGE_WORDS)
        return sorted(phrase for phrase in PHRASES if phrase in text)

    def check_folder(self, folder):
        self.driver.find_element(By.ID, "game-folder-input").send_keys(os.path.abspath(folder))
        # The browser lists the folder before the page's check starts.
        self.wait_for(lambda: self.driver.find_elements(By.CSS_SELECTOR, "#folder-findings > li"),
                      "the check never ended")
        return self.js_async("return await window.tallowmark.folderReport();")


class InLanguage(LanguageCase):
    """The page in the browser's language, the class's `lang`."""

    def check(self):
        tag = self.lang
        self.assertEqual(self.js("return document.documentElement.lang;"), tag)
        self.assertEqual(self.js("return document.getElementById('language').value;"), tag)
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1366, "height": 768, "deviceScaleFactor": 1, "mobile": False})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        states = [("first state", lambda: None),
                  ("a faulty file", lambda: self.load(FAULTY, "Tallowmark (1).xml")),
                  ("a folder's findings", lambda: self.check_folder(self.scratch))]
        for what, reach in states:
            with self.subTest(state=what):
                reach()
                if tag != "en":
                    self.assertEqual(self.english_left(), [], f"English left on the page in {what}")
                if tag.startswith("zh"):
                    # Chinese runs sentences on after 。 without a space.
                    self.assertNotIn("。 ", self.js(PAGE_WORDS), f"a space after 。 in {what}")
                self.assertEqual(self.js(CUT), [], f"words cut in {what}")
                self.assert_accessible(what)


class InEnglish(InLanguage):
    lang = "en"

    def test_speaks_english_throughout(self):
        self.check()


class InGerman(InLanguage):
    lang = "de"

    def test_speaks_german_throughout(self):
        self.check()


class InFrench(InLanguage):
    lang = "fr"

    def test_speaks_french_throughout(self):
        self.check()


class InSpanish(InLanguage):
    lang = "es"

    def test_speaks_spanish_throughout(self):
        self.check()


class InBrazilianPortuguese(InLanguage):
    lang = "pt-BR"

    def test_speaks_brazilian_portuguese_throughout(self):
        self.check()


class InRussian(InLanguage):
    lang = "ru"

    def test_speaks_russian_throughout(self):
        self.check()


class InPolish(InLanguage):
    lang = "pl"

    def test_speaks_polish_throughout(self):
        self.check()


class InItalian(InLanguage):
    lang = "it"

    def test_speaks_italian_throughout(self):
        self.check()


class InTurkish(InLanguage):
    lang = "tr"

    def test_speaks_turkish_throughout(self):
        self.check()


class InSimplifiedChinese(InLanguage):
    lang = "zh-CN"

    def test_speaks_simplified_chinese_throughout(self):
        self.check()


class ChosenOnThePage(LanguageCase):
    lang = "en-US"

    def test_the_choice_changes_the_page_at_once_and_is_kept(self):
        self.addCleanup(self.js, "try { localStorage.clear(); } catch (e) {}")
        english = self.text("file-status")
        self.set_control("language", "ru")
        self.assert_eventually("return document.documentElement.lang;", lambda lang: lang == "ru", 5,
                               "the page is not in Russian")
        self.assertNotEqual(self.text("file-status"), english)
        self.assertRegex(self.text("file-status"), "[а-яА-Я]")
        self.reopen()
        self.assertEqual(self.js("return document.documentElement.lang;"), "ru", "the choice was not kept")

    def test_every_language_is_offered_by_its_own_name(self):
        options = self.js("return [...document.getElementById('language').options].map((o) => [o.value, o.text]);")
        self.assertEqual(options, [[l["tag"], l["name"]] for l in LANGUAGES])

    def test_a_change_of_language_says_the_save_button_and_the_file_line_again(self):
        # After a file was opened and saved, the words of the Save button and
        # of the line that names the file follow a change of language like
        # the rest of the page: none of their English words is left, only the
        # file's name.
        name = "Tallowmark.xml"
        self.addCleanup(self.js, "try { localStorage.clear(); } catch (e) {}")
        for tag in ["de", "ru"]:
            with self.subTest(language=tag):
                self.js("try { localStorage.clear(); } catch (e) {}")
                self.reopen()
                self.assertEqual(self.js("return document.documentElement.lang;"), "en")
                self.load(release_text(name), name)
                self.element("save").click()
                self.assert_eventually(page_base.TEXT, bool, 5, "Save said nothing", "save-status")
                english = {element_id: self.text(element_id) for element_id in ["save", "file-status"]}
                self.set_control("language", tag)
                for element_id, before in english.items():
                    english_words = re.findall(r"[A-Za-z]{2,}", before.replace(name, ""))
                    self.assertTrue(english_words, f"#{element_id} said no words in English: {before!r}")
                    now = self.assert_eventually(page_base.TEXT, lambda text: text != before, 5,
                                                 f"#{element_id} kept its English words", element_id)
                    for word in english_words:
                        self.assertNotRegex(now, rf"\b{word}\b", f"#{element_id} in {tag}, English: {before!r}")


class KeysAsTheKeyboardLabelsThem(LanguageCase):
    """German keyboards label Delete "Entf" and Ctrl "Strg": the page names
    the keys so, while keyName(), the saved file and the help-thread text
    keep the English names."""

    lang = "de"

    def test_the_page_labels_keys_as_german_keyboards_and_keeps_english_where_it_is_read(self):
        for code, label, english in [(0x2E, "Entf", "Delete"), (0xA2, "Strg", "Left Ctrl"), (0x72, "F3", "F3")]:
            with self.subTest(key=english):
                self.js("window.tallowmark.setSettings({...window.tallowmark.settings(), showIndicatorKey: arguments[0]});",
                        code)
                self.assertEqual(self.js("return window.tallowmark.keyName(arguments[0]);", code), english)
                self.assert_eventually(page_base.TEXT, lambda text, label=label: label in text, 5,
                                       f"#key-current does not name {label}", "key-current")
                option = self.js("return document.querySelector(`#key-list option[value='${arguments[0]}']`).text;", code)
                self.assertIn(label, option)
                self.assertNotIn(label if label != english else "\0", self.js("return window.tallowmark.fileText();"))


class EveryLanguageChecked(unittest.TestCase):
    """A language the page offers has its class above, which checks the
    page in it."""

    def test_the_classes_cover_the_page_s_languages_each_once(self):
        covered = [case.lang for case in globals().values()
                   if isinstance(case, type) and issubclass(case, InLanguage) and case is not InLanguage]
        self.assertEqual(sorted(covered), sorted(language["tag"] for language in LANGUAGES))


class CodesStay(unittest.TestCase):
    """A report and a folder check in German and in Russian: the same codes
    as in English, the words in the language, the help-thread text English."""

    def results(self, lang, folder):
        profile = tempfile.mkdtemp(prefix="tallowmark-chromium-")
        driver = page_base.start_chromium(os.path.join(profile, "profile"), lang=lang)
        try:
            self.assertIsNone(page_base.open_page(driver, os.environ["TALLOWMARK_SETUP_PAGE"]))
            report = page_base.report(driver, FAULTY)
            driver.find_element(By.ID, "game-folder-input").send_keys(os.path.abspath(folder))
            # The browser lists the folder before the page's check starts:
            # the findings are asked for once the check has shown them.
            WebDriverWait(driver, 60, poll_frequency=0.1).until(
                lambda d: d.find_elements(By.CSS_SELECTOR, "#folder-findings > li"), "the check never ended")
            outcome = page_base.run_async(driver, "return await window.tallowmark.folderReport();")
            self.assertNotIn("error", outcome)
            return report, outcome["value"]
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)

    def test_codes_stay_and_words_change(self):
        with tempfile.TemporaryDirectory(prefix="tallowmark-not-a-game-") as folder:
            with open(os.path.join(folder, "readme.txt"), "w", encoding="utf-8") as file:
                file.write("not a game")
            english_report, english_folder = self.results("en-US", folder)
            self.assertTrue(english_folder["findings"])
            for tag in ["de", "ru"]:
                with self.subTest(language=tag):
                    report, folder_report = self.results(tag, folder)
                    codes = lambda r: [r["file"]["code"]] + [[x["code"] for x in s["reasons"]] for s in r["settings"]]
                    self.assertEqual(codes(report), codes(english_report))
                    messages = lambda r: [x["message"] for s in r["settings"] for x in s["reasons"]]
                    for theirs, ours in zip(messages(report), messages(english_report)):
                        self.assertNotEqual(theirs, ours)
                    self.assertEqual([f["code"] for f in folder_report["findings"]],
                                     [f["code"] for f in english_folder["findings"]])
                    for theirs, ours in zip(folder_report["findings"], english_folder["findings"]):
                        self.assertNotEqual(theirs["message"], ours["message"])
                    self.assertEqual(folder_report["text"], english_folder["text"])


if __name__ == "__main__":
    unittest.main()
