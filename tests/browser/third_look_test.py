"""The setup page as a player meets it, a third look: advice that leads
somewhere, the file told apart from the page's edits, each problem said
where the player looks, and the small things that misled. In headless
Chromium from Debian (file://, network off).

Environment: TALLOWMARK_SETUP_PAGE (the page), TALLOWMARK_READ_SETTINGS (the
native reader), TALLOWMARK_RELEASE_DIR (the sample)."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_base
from page_base import native_read, release_text, settings_with

GOOD = {"SHOW_INDICATOR_KEY": "0x72", "SIZE_X": "0.05", "SIZE_Y": "0.09", "POS_X": "0.95", "POS_Y": "0.16"}


def settings_file(**changes):
    """A settings file of the sample's values with some changed (None: left out)."""
    values = {**GOOD, **changes}
    return settings_with("".join(f"<{name}>{value}</{name}>" for name, value in values.items() if value is not None))


def utf16(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


class ThirdLook(page_base.PageTestCase):
    def row(self, name):
        """The report's row for a setting: its cells' texts."""
        return self.js("""const row = document.querySelector(`#report tr[data-name="${arguments[0]}"]`);
                          return row ? [...row.cells].map((c) => c.innerText) : null;""", name)

    def saved_text(self):
        return self.text("saved-text")


class SaveAfterAnUnreadableFile(ThirdLook):
    def test_save_hands_on_values_that_show_and_says_whose_they_are(self):
        sample = release_text("Tallowmark.xml")
        cases = [
            # (what, the file, whose values Save writes, words of its status)
            ("an empty file", b"", "the sample's", "sample settings"),
            ("a web page", b"<!DOCTYPE html><html><body>mods</body></html>", "the sample's", "sample settings"),
            ("broken before its settings end", b"<SETTINGS><SIZE_X>0.05</SIZE_X>", "the sample's", "sample settings"),
            ("UTF-16 of other values", utf16(settings_file(POS_X="0.5", POS_Y="0.5")), "its own", "UTF-8"),
        ]
        sample_values = native_read(sample)
        for what, data, whose, words in cases:
            with self.subTest(file=what):
                self.reopen()
                self.load(data, "Tallowmark.xml")
                self.element("save").click()
                written = self.saved_text()
                values = native_read(written)
                if whose == "its own":
                    self.assertEqual(values, native_read(settings_file(POS_X="0.5", POS_Y="0.5")))
                else:
                    self.assertEqual(values, sample_values)
                self.assertNotEqual(values["sizeX"], native_read(settings_with(""))["sizeX"], "zeros written")
                status = self.text("save-status")
                self.assertIn(words, status)
                # The advice does not come back: nothing in it says nothing shows, or to save again.
                self.assertNotIn("nothing shows", status)
                self.assertNotIn("Save a new one", status)
                # The page shows what was saved.
                self.assertEqual(self.js("return window.tallowmark.fileText();"), written)


class SizesWrittenAsPercentOrPixels(ThirdLook):
    def test_a_size_above_one_a_per_cent_sign_or_px_says_the_fraction_meant(self):
        cases = [
            # (the setting, what is written, the fraction the note suggests)
            ("SIZE_X", "5", "write 0.05"),
            ("SIZE_X", "5%", "write 0.05"),
            ("SIZE_Y", "96px", "write 0.05"),
            ("POS_X", "95%", "write 0.95"),
        ]
        for name, text, words in cases:
            with self.subTest(setting=name, text=text):
                # In the file: on its row.
                self.load(settings_file(**{name: text}))
                self.assertIn(words, self.row(name)[3])
                # Typed into the field: at the field.
                self.reopen()
                field = name.lower().replace("_", "-")
                self.type_into(field, text)
                note = self.text(f"{field}-note")
                self.assertIn(words, note)
                self.assertEqual(self.element(field).get_attribute("aria-invalid"), "true")
                self.reopen()

    def test_a_field_says_its_problem_beside_it_and_in_view(self):
        self.driver.set_window_size(1366, 768)
        self.addCleanup(self.driver.set_window_size, 1400, 1000)
        self.type_into("size-x", "abc")
        note = self.element("size-x-note")
        self.assertIn("No number", note.text)
        field = self.element("size-x").rect
        self.assertLess(abs(note.rect["y"] - (field["y"] + field["height"])), 40, "the note sits under its field")
        self.assertIn("size-x-note", self.element("size-x").get_attribute("aria-describedby"))
        # The warnings sit beside the preview, right above it.
        self.js("window.tallowmark.setSettings({sizeX: Math.fround(0.05), posX: Math.fround(1.2)});")
        warnings, stage = self.element("warnings"), self.element("stage")
        self.assertIn("off the screen", warnings.text)
        gap = stage.rect["y"] - (warnings.rect["y"] + warnings.rect["height"])
        self.assertTrue(0 <= gap < 40, f"{gap} px between the warnings and the preview")


class KeepTheShape(ThirdLook):
    def test_the_shape_is_kept_only_for_a_file_that_has_it(self):
        cases = [
            # (SIZE_X, SIZE_Y of the file, ticked, SIZE_Y after typing SIZE_X 0.06)
            ("0.05", "0.05", False, 0.05),
            ("0.05", "0.09", True, 0.108),
        ]
        for size_x, size_y, ticked, after in cases:
            with self.subTest(sizes=(size_x, size_y)):
                self.reopen()
                self.load(settings_file(SIZE_X=size_x, SIZE_Y=size_y))
                self.assertEqual(self.element("keep-shape").is_selected(), ticked)
                self.type_into("size-x", "0.06")
                self.assertEqual(self.page_settings()["sizeY"], self.float_bits(after))
        # Unticked by the player, it stays so through edits.
        self.element("keep-shape").click()
        self.type_into("size-x", "0.07")
        self.assertFalse(self.element("keep-shape").is_selected())
        self.assertEqual(self.page_settings()["sizeY"], self.float_bits(0.108))


class TheFileAndTheEdits(ThirdLook):
    def test_the_report_describes_the_file_and_the_edits_stand_beside_it(self):
        self.load(settings_file(POS_X="2"), "Tallowmark.xml")
        self.assertTrue(self.text("file-status").startswith("Nothing would show in the game with this file"))
        # The player moves the battery back onto the screen.
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.9)});")
        text, value, notes = self.row("POS_X")[1:]
        self.assertEqual(text, "2", "what the file says")
        self.assertIn("2", value.splitlines()[0])
        self.assertIn("now 0.9", value)
        self.assertIn("Outside 0 to 1", notes)
        status = self.text("file-status")
        self.assertTrue(status.startswith("You changed the values on this page"), status)
        self.assertNotIn("with them nothing would show", status)
        # A fine file moved off the screen: the file is not blamed for it.
        self.reopen()
        self.load(settings_file(), "Tallowmark.xml")
        self.js("window.tallowmark.setSettings({posX: Math.fround(1.5)});")
        status = self.text("file-status")
        self.assertNotIn("Nothing would show in the game with this file", status)
        self.assertIn("with them nothing would show in the game", status)
        self.assertEqual(self.row("POS_X")[1], "0.95")
        self.assertEqual(self.row("POS_X")[3], "")


class StaleStatuses(ThirdLook):
    def test_save_s_status_goes_with_the_values_it_spoke_of(self):
        self.load(settings_file(SIZE_X="0.07", SIZE_Y="0.126"), "Tallowmark.xml")
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.5)});")
        self.element("save").click()
        self.assertIn("Downloaded", self.text("save-status"))
        self.element("revert").click()
        self.assertEqual(self.text("save-status"), "")

    def test_back_to_my_file_stays_after_the_sample(self):
        self.load(settings_file(SIZE_X="0.07", SIZE_Y="0.126"), "Tallowmark.xml")
        mine = self.page_settings()
        self.element("reset").click()
        self.assertNotEqual(self.page_settings(), mine)
        revert = self.element("revert")
        self.assertTrue(revert.is_enabled(), "back to my file after the sample")
        revert.click()
        self.assertEqual(self.page_settings(), mine)
        self.assertFalse(revert.is_enabled())

    def test_the_charge_controls_follow_every_way_the_charge_is_chosen(self):
        # The browser's battery at 0.29, which is 28.999999999999996 per cent in doubles.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
            "Navigator.prototype.getBattery = () => Promise.resolve({level: 0.29});"})
        self.reopen()
        self.element("own-battery").click()
        self.assert_eventually("return document.getElementById('charge').value;", lambda v: v == "29", 2,
                               "the slider follows the computer's battery")
        self.assertIn("29", self.text("charge-value"))
        self.assertNotIn("28", self.text("charge-value"))
        for percent, slider, no_reading in [(8, "8", False), (255, "8", True), (63, "63", False)]:
            with self.subTest(percent=percent):
                self.js("window.tallowmark.setCharge(arguments[0]);", percent)
                self.assertEqual(self.js("return document.getElementById('charge').value;"), slider)
                self.assertEqual(self.element("no-reading").is_selected(), no_reading)

    def test_the_battery_s_new_level_shows_beside_the_slider_and_no_reading_keeps_it(self):
        # A battery that reports its level as it changes, as BatteryManager does.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
            "window.testBattery = Object.assign(new EventTarget(), {level: 0.5});"
            "Navigator.prototype.getBattery = () => Promise.resolve(window.testBattery);"})
        self.reopen()
        self.element("own-battery").click()
        self.assert_eventually(page_base.TEXT, lambda text: "50" in text, 2, "the battery's level", "charge-value")
        self.js("window.testBattery.level = 0.42; window.testBattery.dispatchEvent(new Event('levelchange'));")
        self.assert_eventually(page_base.TEXT, lambda text: "42" in text, 2, "the battery's new level", "charge-value")
        self.assertEqual(self.js("return document.getElementById('charge').value;"), "42")
        # "No reading" takes the charge the slider shows, the battery's.
        self.element("no-reading").click()
        self.assertTrue(self.element("no-reading").is_selected())
        self.element("no-reading").click()
        self.assertEqual(self.js("return document.getElementById('charge').value;"), "42")
        self.assertIn("42", self.text("charge-value"))


class WhatTheFileHolds(ThirdLook):
    def test_a_utf16_file_shows_what_it_holds_each_row_in_its_own_words(self):
        self.load(utf16(release_text("Tallowmark.xml")), "Tallowmark.xml")
        rows = [self.row(name) for name in GOOD]
        for (name, written), row in zip(GOOD.items(), rows):
            self.assertEqual(row[1], written, name)
            self.assertIn(written, row[3], name)
            self.assertIn("UTF-16", row[3], name)
        self.assertEqual(len({row[3] for row in rows}), len(rows), "five identical notes")

    def test_a_second_settings_part_s_values_are_named_on_their_rows(self):
        self.load(settings_file() + "\n" + settings_with("<SIZE_X>0.5</SIZE_X><POS_Y>0.9</POS_Y>"), "Tallowmark.xml")
        for name, ignored in [("SIZE_X", "0.5"), ("POS_Y", "0.9")]:
            notes = self.row(name)[3]
            self.assertIn(f"“{ignored}”", notes, name)
            self.assertIn("leaves out", notes, name)
        self.assertEqual(self.row("POS_X")[3], "")


class SmallThings(ThirdLook):
    def test_space_on_the_outline_leaves_the_page_where_it_is(self):
        self.driver.set_window_size(1366, 768)
        self.addCleanup(self.driver.set_window_size, 1400, 1000)
        self.js("document.getElementById('stage').scrollIntoView();")
        before = self.js("return window.scrollY;")
        self.js("document.getElementById('box').focus();")
        self.press(Keys.SPACE)
        self.next_frames()
        self.assertEqual(self.js("return window.scrollY;"), before)

    def test_the_opacity_stays_in_place_as_the_phase_words_change(self):
        where = "const o = document.getElementById('opacity').getBoundingClientRect(); return Math.round(o.left);"
        self.js("window.tallowmark.hold(true);")
        self.assert_eventually("return document.getElementById('phase').textContent;", lambda t: t == "showing", 3,
                               "not shown")
        shown = self.js(where)
        self.js("window.tallowmark.hold(false);")
        self.assert_eventually("return document.getElementById('phase').textContent;", lambda t: "let go" in t, 3,
                               "no let-go words")
        self.assertEqual(self.js(where), shown)
        self.assert_eventually("return document.getElementById('phase').textContent;", lambda t: t == "hidden", 6,
                               "not hidden after the fade")
        self.assertEqual(self.js(where), shown)

    def test_while_fading_the_page_never_says_fully_visible_alone(self):
        sample = ("const p = window.tallowmark.phase();"
                  "return [p.phase, document.getElementById('opacity').textContent];")
        self.js("window.tallowmark.hold(true);")
        self.assert_eventually(sample, lambda s: s[0] == "full", 3, "not shown")
        self.js("window.tallowmark.hold(false);")
        seen = [self.poll(sample, lambda s: s[0] == "hidden", 0.01)]
        while seen[-1][0] != "hidden" and len(seen) < 400:
            seen.append(self.js(sample))
            self.js_async(page_base.NEXT_FRAMES)
        fading = [words for phase, words in seen if phase == "fading"]
        self.assertTrue(fading, "no fade seen")
        for words in fading:
            self.assertNotEqual(words, "fully visible")
        self.assertTrue(any("fade has begun" in words for words in fading), fading)

    def test_an_arrow_key_on_the_battery_is_announced(self):
        live = self.element("box-moved")
        self.assertEqual(live.get_attribute("aria-live"), "polite")
        self.js("document.getElementById('box').focus();")
        self.press(Keys.ARROW_LEFT)
        self.assertRegex(self.text("box-moved"), r"^POS_X now 0\.94\d*$")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(Keys.ARROW_UP).key_up(Keys.CONTROL).perform()
        self.assertRegex(self.text("box-moved"), r"SIZE_X now 0\.05\d*, SIZE_Y now 0\.09\d*")
        self.assert_accessible("after an arrow key")


if __name__ == "__main__":
    unittest.main()
