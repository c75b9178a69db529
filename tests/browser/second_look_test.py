"""The setup page as a first-time player meets it, a second look: what once
misled, annoyed or stayed dead. Each class is one such thing, in headless
Chromium from Debian (file://, network off); axe-core's rules hold in the
states the tests reach.

Environment: TALLOWMARK_SETUP_PAGE (the page), TALLOWMARK_RELEASE_DIR (the
sample and INSTALL.txt)."""

import os
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_base
from page_base import release_text, settings_with

RELEASE_DIR = os.environ["TALLOWMARK_RELEASE_DIR"]

# Words the page once used that a player does not know.
JARGON = ["opacity passed", "well-formed", "<SETTINGS> block", "octal", "case-sensitive", "(no text first)",
          "version resource", "names no key", "working directory", "starts the plug-in afresh",
          "bytes of WebAssembly", "virtual-key"]

# The controls' state: whether each [hidden] element takes room on the page.
SHOWN_HIDDEN = """
return [...document.querySelectorAll('[hidden]')]
    .filter((e) => e.getClientRects().length > 0).map((e) => e.id || e.tagName);
"""

GOOD = ("<SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY><SIZE_X>0.05</SIZE_X><SIZE_Y>0.09</SIZE_Y>"
        "<POS_X>0.95</POS_X><POS_Y>0.16</POS_Y>")


def good_with(**changes):
    """The sample's values as a settings file, with some elements' text changed."""
    text = GOOD
    for name, value in changes.items():
        text = re.sub(f"<{name}>[^<]*</{name}>", f"<{name}>{value}</{name}>", text)
    return settings_with(text)


class SecondLook(page_base.PageTestCase):
    def status(self):
        return self.text("file-status")


class HiddenControlsStayHidden(SecondLook):
    def test_no_hidden_control_shows(self):
        self.assertEqual(self.js(SHOWN_HIDDEN), [])

    def test_without_the_folder_picker_and_the_battery_api_their_buttons_are_gone(self):
        # As in Firefox: the page starts without either.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
            "delete Window.prototype.showDirectoryPicker; delete window.showDirectoryPicker;"
            "delete Navigator.prototype.getBattery;"})
        self.reopen()
        self.assertIsNone(self.js("return window.showDirectoryPicker || navigator.getBattery || null;"))
        for element_id in ["game-folder-pick", "own-battery", "folder-pick-note"]:
            self.assertFalse(self.element(element_id).is_displayed(), element_id)
        self.assertEqual(self.js(SHOWN_HIDDEN), [])
        self.assert_accessible("without the picker")


class PhaseWords(SecondLook):
    def test_the_words_say_let_go_from_the_release_while_the_battery_stays_solid(self):
        self.js("window.tallowmark.hold(true);")
        self.assert_eventually("return window.tallowmark.phase().phase;", lambda p: p == "full", 5,
                               "not shown while held")
        self.next_frames()
        self.assertEqual(self.text("phase"), "showing")
        self.js("window.tallowmark.hold(false);")
        self.next_frames()
        # Still solid, as phase() says, but the words follow the key.
        self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "full")
        self.assertIn("let go", self.text("phase"))
        self.assertIn("fades out", self.text("phase"))


class SettingsProblemsNamed(SecondLook):
    def test_nothing_would_show_comes_first_and_names_each_setting(self):
        self.load(good_with(SHOW_INDICATOR_KEY="F3", SIZE_X="0,05"), "Tallowmark.xml")
        status = self.status()
        self.assertTrue(status.startswith("Nothing would show"), status)
        for words in ["SHOW_INDICATOR_KEY", "“F3”", "0x72", "SIZE_X", "“0,05”", "write 0.05"]:
            self.assertIn(words, status)
        self.assertNotIn(".;", status)
        self.assertIn("warning", self.element("file-status").get_attribute("class"))

    def test_a_utf16_file_is_said_once_in_whole_sentences(self):
        data = b"\xff\xfe" + release_text("Tallowmark.xml").encode("utf-16-le")
        self.load(data, "Tallowmark.xml")
        status = self.status()
        self.assertIn("UTF-16", status)
        self.assertNotIn(".;", status)
        self.assertNotIn("SHOW_INDICATOR_KEY", status)


class KeyProblems(SecondLook):
    def test_a_key_written_by_its_name_gets_a_button_that_sets_its_code(self):
        for written, code, name in [("F3", 0x72, "F3"), ("VK_F8", 0x77, "F8")]:
            with self.subTest(written=written):
                self.reopen()
                self.load(good_with(SHOW_INDICATOR_KEY=written), "Tallowmark.xml")
                fix = self.element("key-fix")
                self.assertTrue(fix.is_displayed())
                self.assertIn(f"0x{code:X}", fix.text)
                self.assertIn(name, fix.text)
                self.assert_accessible("with the key's button")
                fix.click()
                self.assertEqual(self.settings()["showIndicatorKey"], code)
                self.assertFalse(self.element("key-fix").is_displayed())
                # The values in use come first and would show; the file is still described as it is.
                self.assertTrue(self.status().startswith("You changed the values on this page:"), self.status())
                self.assertNotIn("with them nothing would show", self.status())
                self.assertIn(f"“{written}”", self.status())

    def test_hexadecimal_without_its_0x_is_said_in_the_key_row(self):
        self.load(good_with(SHOW_INDICATOR_KEY="72"), "Tallowmark.xml")
        self.assertEqual(self.settings()["showIndicatorKey"], 72)
        notes = self.text_of('#report tr[data-name="SHOW_INDICATOR_KEY"] td.notes')
        self.assertIn("72 is H; 0x72 is F3", notes)
        self.assertIn("0x72", self.element("key-fix").text)

    def text_of(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector).text


class Background(SecondLook):
    def count_dialogs(self):
        self.js("window.dialogs = 0; const input = document.getElementById('screenshot-input');"
                "input.showPicker = () => { window.dialogs++; }; input.click = () => { window.dialogs++; };")

    def test_the_list_never_opens_a_dialog_and_the_button_does(self):
        self.count_dialogs()
        background = self.element("background")
        background.click()
        background.send_keys(Keys.ARROW_DOWN)
        background.send_keys(Keys.ESCAPE)
        self.assertEqual(self.js("return window.dialogs;"), 0)
        self.assertEqual(self.js("return document.getElementById('background').value;"), "scene")
        self.element("screenshot-choose").click()
        self.assertEqual(self.js("return window.dialogs;"), 1)

    def test_a_screenshot_stands_in_the_list_once_chosen(self):
        image = os.path.join(RELEASE_DIR, "battery_textures", "battery-50.png")
        self.driver.find_element(By.ID, "screenshot-input").send_keys(image)
        self.assert_eventually("return document.getElementById('background').value;", lambda v: v == "screenshot",
                               10, "the screenshot is not chosen in the list")
        self.set_control("background", "scene")
        self.assertEqual(self.js("return document.getElementById('background').value;"), "scene")


class TryBesideThePreview(SecondLook):
    open_each_test = False

    def test_while_the_button_is_held_the_battery_is_in_the_window(self):
        for width, height in [(1366, 768), (1920, 1080)]:
            with self.subTest(size=f"{width}x{height}"):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
                self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
                self.open_page()
                hold = self.element("hold")
                self.js("arguments[0].scrollIntoView({block: 'center'});", hold)
                scrolled = self.js("return window.scrollY;")
                ActionChains(self.driver).click_and_hold(hold).perform()
                try:
                    self.assert_eventually("return window.tallowmark.phase().phase;", lambda p: p == "full", 5,
                                           "not shown while the button is held")
                    self.next_frames()
                    box = self.js("const r = document.getElementById('box').getBoundingClientRect();"
                                  "return [r.top, r.bottom, r.left, r.right, innerHeight, innerWidth];")
                    top, bottom, left, right, inner_height, inner_width = box
                    self.assertGreaterEqual(top, 0, box)
                    self.assertLessEqual(bottom, inner_height, box)
                    self.assertGreaterEqual(left, 0, box)
                    self.assertLessEqual(right, inner_width, box)
                    self.assertEqual(self.js("return window.scrollY;"), scrolled, "the page scrolled")
                    self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "full")
                finally:
                    ActionChains(self.driver).release().perform()


class TidyNumbers(SecondLook):
    def numbers_in_the_file(self):
        text = self.js("return window.tallowmark.fileText();")
        return re.findall(r"<(SIZE_X|SIZE_Y|POS_X|POS_Y)>([^<]*)<", text)

    def assert_tidy(self, what):
        for name, value in self.numbers_in_the_file():
            decimals = value.split(".")[1] if "." in value else ""
            self.assertLessEqual(len(decimals), 4, f"{name} {value} after {what}")

    def test_computed_values_keep_four_decimals(self):
        self.js("document.getElementById('box').focus();")
        for what, modifier, key in [("ArrowRight", None, Keys.ARROW_RIGHT), ("ArrowDown", None, Keys.ARROW_DOWN),
                                    ("Ctrl+ArrowRight", Keys.CONTROL, Keys.ARROW_RIGHT),
                                    ("Ctrl+ArrowUp", Keys.CONTROL, Keys.ARROW_UP)]:
            for _ in range(3):
                chain = ActionChains(self.driver)
                (chain.key_down(modifier).send_keys(key).key_up(modifier) if modifier else chain.send_keys(key)).perform()
            self.assert_tidy(what)
        self.type_into("size-x", "0.0513")
        self.assert_tidy("typing a size with the shape kept")
        self.assertIn("<SIZE_X>0.0513</SIZE_X>", self.js("return window.tallowmark.fileText();"),
                      "what the player typed is kept as typed")
        self.js("window.tallowmark.setSettings({posY: Math.fround(0.02)});")
        self.element("fit").click()
        self.assert_tidy("fit on every screen")


class Words(SecondLook):
    def assert_plain(self, what):
        text = self.js("return document.body.innerText;")
        for word in JARGON:
            self.assertNotIn(word, text, what)

    def test_the_page_speaks_plainly_in_every_state(self):
        self.assert_plain("on first load")
        self.js("window.tallowmark.hold(true);")
        self.assert_eventually("return window.tallowmark.phase().phase;", lambda p: p == "full", 5,
                               "not shown while held")
        self.js("window.tallowmark.hold(false);")
        self.assert_eventually("return window.tallowmark.phase().phase;", lambda p: p == "fading", 5,
                               "it never faded")
        self.assert_plain("while it fades")
        for content in [good_with(SHOW_INDICATOR_KEY="010"), good_with(SHOW_INDICATOR_KEY="0xFF"),
                        good_with(POS_X="<!-- c -->0.5"), settings_with("<size_x>0.05</size_x>"),
                        good_with() + "<broken", "<SETTINGS><SIZE_X>0.05</SIZE_X>"]:
            with self.subTest(file=content[:60]):
                self.load(content, "Tallowmark.xml")
                self.assert_plain(content)

    def test_the_number_fields_say_what_they_are(self):
        for element_id, words in [("size-x", "Width"), ("size-y", "Height"), ("pos-x", "Across"), ("pos-y", "Down")]:
            label = self.js("return document.querySelector(`label[for=${arguments[0]}]`).textContent;", element_id)
            self.assertIn(words, label)
            self.assertIn(element_id.upper().replace("-", "_"), label)

    def test_install_note_and_sample_speak_plainly(self):
        for name in ["INSTALL.txt", "Tallowmark.xml"]:
            text = release_text(name)
            for word in JARGON:
                self.assertNotIn(word, text, name)
        self.js("window.tallowmark.setSettings({showIndicatorKey: 0xFF});")
        saved = self.js("return window.tallowmark.fileText();")
        self.assertIn("<!-- not a key", saved)
        for word in JARGON:
            self.assertNotIn(word, saved)


class FolderControls(SecondLook):
    def test_one_plain_control_chooses_the_folder(self):
        choose = self.element("game-folder-choose")
        self.assertTrue(choose.is_displayed())
        self.assertEqual(choose.tag_name, "label")
        self.assertEqual(choose.get_attribute("for"), "game-folder-input")
        self.assertIn("choose the game folder", choose.text)
        section = self.element("folder-section").text
        self.assertNotIn("Choose File", section)
        self.assertNotIn("No file chosen", section)
        # The keyboard reaches the input behind it, and the focus shows on the label.
        self.js("document.getElementById('game-folder-input').focus();")
        self.assertEqual(self.js("return document.activeElement.id;"), "game-folder-input")
        # Chromium has the picker, so the second way is told in its own line.
        self.assertTrue(self.element("folder-pick-note").is_displayed())


class DropsAndNames(SecondLook):
    def test_a_file_dropped_anywhere_in_section_one_is_read(self):
        # Taken from the browser, which would otherwise open the file in
        # place of the page, and read.
        self.assertEqual(self.drop_file("report", "Tallowmark.xml", good_with(SIZE_X="0.07")), [True, True])
        self.assert_eventually("return window.tallowmark.settings().sizeX;", lambda v: abs(v - 0.07) < 5e-7, 5,
                               "the dropped file's SIZE_X is not in use")

    def test_a_web_page_saved_as_the_file_is_no_settings_file(self):
        page = "<!DOCTYPE html><html><head><title>GTA5-Mods</title></head><body><p>x</body></html>"
        report = self.report(page)
        self.assertEqual(report["file"]["code"], "not-settings")
        self.load(page, "Tallowmark.xml")
        self.assertIn("web page", self.status())

    def test_a_file_is_held_to_the_name_the_plugin_reads(self):
        for name, words in [("Tallowmark.xml.txt", ".txt"), ("Tallowmark (1).xml", "(1)"),
                            ("settings.xml", "reads only"), ("Tallowmark.xml", None)]:
            with self.subTest(name=name):
                self.reopen()
                self.load(good_with(), name)
                status = self.status()
                if words:
                    self.assertIn(words, status)
                    self.assertIn("Tallowmark.xml", status)
                else:
                    self.assertNotIn("reads only", status)
        self.assertIn(".txt", self.element("file-input").get_attribute("accept"))


class SaveMessage(SecondLook):
    def test_the_download_message_says_to_rename_a_second_copy(self):
        self.element("save").click()
        status = self.text("save-status")
        self.assertIn("Tallowmark (1).xml", status)
        self.assertIn("rename", status)


class BackToMyFile(SecondLook):
    def test_revert_puts_back_the_file_opened_last(self):
        revert = self.element("revert")
        self.assertFalse(revert.is_enabled(), "nothing changed yet")
        self.load(good_with(SIZE_X="0.07"), "Tallowmark.xml")
        self.assertFalse(revert.is_enabled())
        opened = self.page_settings()
        self.js("window.tallowmark.setSettings({sizeX: Math.fround(0.2), posX: Math.fround(0.3)});")
        self.assertTrue(revert.is_enabled())
        self.assert_accessible("with back to my file")
        revert.click()
        self.assertEqual(self.page_settings(), opened)
        self.assertFalse(revert.is_enabled())


class GameKeys(SecondLook):
    def test_each_key_the_game_or_windows_takes_says_what_it_does_there(self):
        cases = [
            # (code, words its note holds; None: a key that does nothing else, with no note)
            (0x57, "W moves you"), (0x20, "Space jumps"), (0xA0, "Left Shift sprints"),
            (0x10, "either Shift. On foot in GTA V, Left Shift sprints"), (0xA1, None),
            (0xA2, "stealth mode"), (0x45, "picks things up"), (0x46, "into a vehicle"), (0x51, "takes cover"),
            (0x52, "reloads"), (0x09, "weapon wheel"), (0x01, "shoots or punches"), (0x02, "aims"),
            (0x04, "takes out the phone"), (0x05, None), (0x06, None),
            (0x1B, "pauses the game"), (0x5B, "Start menu"), (0x5C, "Start menu"), (0x2C, "screenshot"),
            (0x72, None), (0x77, None),
        ]
        for code, words in cases:
            with self.subTest(code=hex(code)):
                self.set_control("key-list", code)
                self.assertEqual(self.settings()["showIndicatorKey"], code)
                note = self.text("key-note") or ""
                if words is None:
                    self.assertEqual(note, "")
                else:
                    self.assertIn(words, note)
                    # Esc pauses the game, and Windows takes its own keys:
                    # none of them is one to keep.
                    self.assertNotIn("You may keep it", note)
                    if code in (0x1B, 0x5B, 0x5C, 0x2C):
                        self.assertIn("Choose another key.", note)
        # Pressed in key capture, not chosen from the list: how it was taken,
        # then what it does, as the list says it.
        self.set_control("key-list", 0x45)
        listed = self.text("key-note")
        self.set_control("key-list", 0x72)
        self.element("key-capture").click()
        self.press("e")
        self.assertEqual(self.settings()["showIndicatorKey"], 0x45)
        taken = self.text("key-note")
        self.assertTrue(taken.endswith(" " + listed), taken)
        how = taken[:-len(listed)]
        self.assertTrue(how.startswith("E ") and "0x45" in how, taken)
        # In another language, the note is that language's.
        self.set_control("language", "de")
        self.wait_for(lambda: self.js("return document.documentElement.lang;") == "de", "the page is not German")
        self.set_control("key-list", 0x1B)
        self.assertIn("Pausenmenü", self.text("key-note"))


class AroundThePage(SecondLook):
    def test_the_install_steps_and_script_hook_vs_address_are_in_plain_sight(self):
        section = self.element("install-section")
        self.assertTrue(section.is_displayed())
        for words in ["www.dev-c.com/gtav/scripthookv/", "story mode", "Tallowmark.asi", "battery_textures"]:
            self.assertIn(words, section.text)
        install = " ".join(release_text("INSTALL.txt").split())
        for words in ["www.dev-c.com/gtav/scripthookv/", "story mode"]:
            self.assertIn(words, install)
        # What INSTALL.txt warns of, the page's steps say too.
        shown = " ".join(section.text.split())
        for words in ["not in a folder of their own, not in mods", "After every game update, Script Hook V needs its "
                      "new release"]:
            self.assertIn(words, install)
            self.assertIn(words, shown)


class Accessible(SecondLook):
    def test_axe_finds_nothing_in_light_and_dark(self):
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"media": "", "features": []})
        self.load(good_with(SHOW_INDICATOR_KEY="F3", SIZE_X="0,05"), "Tallowmark (1).xml")
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.5)});")
        for scheme in ["light", "dark"]:
            with self.subTest(scheme=scheme):
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                            {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
                self.assert_accessible(scheme)


if __name__ == "__main__":
    unittest.main()
