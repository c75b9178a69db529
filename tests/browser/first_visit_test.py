"""The setup page as a first-time player meets it, in headless Chromium from
Debian with the network off (page_base.py): what the page
shows before anything is touched, the controls a player types into, presses
and drags, the file errors in plain words, the keyboard and screen-reader
paths through the page, its dark theme, and axe-core's accessibility rules.

Environment: TALLOWMARK_SETUP_PAGE (the page), TALLOWMARK_PAGE_SIZE_LIMIT (its
size cap in bytes), TALLOWMARK_READ_SETTINGS (the native reader),
TALLOWMARK_RELEASE_DIR (the sample and the images). axe-core comes from
tests/browser/node_modules (scripts/setup.sh installs it)."""

import os
import re
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_base
from page_base import native_read, release_text, settings_with

RELEASE_DIR = os.environ["TALLOWMARK_RELEASE_DIR"]
BATTERY_IMAGE = os.path.join(RELEASE_DIR, "battery_textures", "battery-50.png")

# One look at the fade: the engine's phase and the words and numbers beside it.
PHASE_SAMPLE = """
const p = window.tallowmark.phase();
const text = (id) => { const e = document.getElementById(id); return e ? e.textContent : null; };
return [p.phase, p.alpha, text("phase"), text("opacity")];
"""


def luminance(css_colour):
    """The relative luminance (WCAG) of a computed rgb()/rgba() colour."""
    channels = [float(c) / 255 for c in re.findall(r"[\d.]+", css_colour)[:3]]
    linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


class PageCase(page_base.PageTestCase):
    """The page freshly opened for each test in one Chromium, each test
    ending with no errors or warnings in the console."""

    def tab_through(self, presses=60, until=None):
        """Presses Tab from the top of the page; the ids focused in turn."""
        self.js("document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0);")
        focused = []
        for _ in range(presses):
            self.press(Keys.TAB)
            focused.append(self.js("return document.activeElement ? document.activeElement.id : '';"))
            if focused[-1] == until:
                break
        return focused


class FirstLook(PageCase):
    """What a player sees before touching anything, and what a loaded file
    changes of it."""

    def test_the_key_list_shows_the_sample_key_at_once(self):
        # The list used to show its first option until the key was changed,
        # so that it contradicted "Now: F3" beside it.
        self.assertEqual(self.js("return document.getElementById('key-list').value;"), "114")
        self.assertEqual(self.text("key-current"), "F3 (0x72)")

    def test_the_sample_note_goes_once_a_file_is_loaded_and_comes_back_with_reset(self):
        self.assertTrue(self.element("sample-note").is_displayed(), "no word that the sample is shown")
        self.load(settings_with("<SIZE_X>0.07</SIZE_X>"), "my.xml")
        self.assertFalse(self.element("sample-note").is_displayed(),
                         "the page still says it shows the sample after my.xml was loaded")
        self.element("reset").click()
        self.assertTrue(self.element("sample-note").is_displayed(),
                        "the sample is back, the word of it is not")

    def test_where_it_will_show_is_an_outline_not_a_faint_battery(self):
        # Before the key is held and after the fade, the canvas shows the
        # scene alone where the battery will be (a faint image there would
        # pass for a fade that never ends), and the outline over it marks
        # the place; while it is tried, the game's drawing shows instead.
        region = """
            const b = window.tallowmark.drawBox(), c = document.getElementById('screen');
            const left = Math.max(0, Math.floor(b.left)), top = Math.max(0, Math.floor(b.top));
            const right = Math.min(c.width, Math.ceil(b.left + b.width));
            const bottom = Math.min(c.height, Math.ceil(b.top + b.height));
            if (!arguments[0]) return [left, top, right - left, bottom - top];
            // Read through a copy made for reading, so that the page's own
            // canvas is never read back (Chromium warns of repeated readbacks).
            const copy = document.createElement('canvas');
            [copy.width, copy.height] = [c.width, c.height];
            const g = copy.getContext('2d', {willReadFrequently: true});
            g.drawImage(c, 0, 0);
            return Array.from(g.getImageData(...arguments[0]).data);
        """
        self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "hidden")
        self.next_frames()
        box = self.js(region, None)
        self.assertGreater(box[2] * box[3], 100, box)
        with_battery = self.js(region, box)
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.2)});")
        self.next_frames()
        self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "hidden")
        without_battery = self.js(region, box)
        self.assertEqual(with_battery, without_battery,
                         "something is drawn where the battery will show while nothing is tried")
        outline = "return getComputedStyle(document.getElementById('box')).borderTopColor;"
        self.assertNotEqual(self.js(outline), "rgba(0, 0, 0, 0)", "no outline marks where the battery will show")
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.95)}); window.tallowmark.hold(true);")
        self.next_frames()
        self.assertNotEqual(self.js(region, box), without_battery, "holding the key drew nothing")
        self.assertEqual(self.js(outline), "rgba(0, 0, 0, 0)", "the outline stays over the drawn battery")
        self.js("window.tallowmark.hold(false);")

    def test_the_battery_names_the_key_that_shows_it(self):
        self.assertIn("F3", self.element("box").text)
        self.js("window.tallowmark.setSettings({showIndicatorKey: 0x77});")
        hint = self.element("box").text
        self.assertIn("F8", hint)
        self.assertNotIn("F3", hint)


class TypedNumbers(PageCase):
    def test_a_typed_size_keeps_the_shape_only_when_asked_and_only_when_it_reads(self):
        # SIZE_Y is 9/5 of SIZE_X for the 5:9 image on every screen; a size
        # that reads as 0 must not drag the other to 0. The page's fields
        # take a comma as the decimal point.
        cases = [
            # (keep the shape, field typed into, text, field that must follow, its value; None: unchanged)
            (True, "size-x", "0.15", "sizeY", 0.27),
            (True, "size-y", "0.18", "sizeX", 0.1),
            (True, "size-x", "0,1", "sizeY", 0.18),
            (True, "size-x", "0", "sizeY", None),
            (False, "size-x", "0.15", "sizeY", None),
            (False, "size-y", "0.18", "sizeX", None),
        ]
        for keep, field, text, other, value in cases:
            with self.subTest(keep_shape=keep, field=field, text=text):
                self.reopen()
                before = self.page_settings()
                checkbox = self.element("keep-shape")
                if checkbox.is_selected() != keep:
                    checkbox.click()
                self.type_into(field, text)
                after = self.page_settings()
                expected = before[other] if value is None else self.float_bits(value)
                self.assertEqual(after[other], expected, f"{other} after typing {text!r} into #{field}")


class Charge(PageCase):
    def test_the_charge_chooses_the_image_at_once_by_each_way_in(self):
        # The game samples the charge every 10 seconds; the page starts the
        # plug-in afresh on each change so that it shows at once. At 0 % the
        # plug-in keeps the image shown before, as the game's would that ran
        # on: the fresh load reads the charge before it first; "no reading"
        # (255) shows the full one. Each row's image differs from the row's
        # before, so that a change not shown fails, but for the rows at 0 %.
        cases = [
            # (how, the value, the image drawn)
            ("setCharge", 47, "50"),
            ("setCharge", 8, "10"),
            ("setCharge", 255, "100"),
            ("setCharge", 47, "50"),
            ("setCharge", 100, "100"),
            ("the slider", 8, "10"),
            ("the slider", 0, "10"),
            ("the slider", 47, "50"),
            ("setCharge", 0, "50"),
            ("no reading", True, "100"),
            # The slider stands at 0: the full battery of no reading stays.
            ("no reading", False, "100"),
            ("the slider", 47, "50"),
            ("no reading", True, "100"),
            ("no reading", False, "50"),
        ]
        ways = {"setCharge": lambda value: self.js("window.tallowmark.setCharge(arguments[0]);", value),
                "the slider": lambda value: self.set_control("charge", value, "input"),
                "no reading": lambda value: self.set_control("no-reading", value)}
        self.js("window.tallowmark.hold(true);")
        self.addCleanup(self.js, "window.tallowmark.hold(false);")
        for how, value, image in cases:
            with self.subTest(how=how, value=value):
                ways[how](value)
                self.assert_eventually("const d = window.tallowmark.lastDraw(); return d ? d.path : '';",
                                       lambda path: path.endswith(f"battery-{image}.png"), 2.0,
                                       f"{how} at {value} did not draw battery-{image}.png")
                self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "full")


class Fade(PageCase):
    def test_the_fade_plays_its_three_phases_told_in_words_that_change_only_with_the_phase(self):
        # Held, the image shows at full opacity; let go, it stays so for about
        # two and a half seconds, fades and is gone by the third. The phases
        # never go back and the opacity only falls. A screen reader announces
        # #phase each time it changes: once when it shows, once when it fades,
        # once when it is gone; the changing numbers belong in #opacity beside
        # it. Time is real here: order and wide windows, never exact times.
        self.js("window.tallowmark.hold(true);")
        held = self.assert_eventually(PHASE_SAMPLE, lambda sample: sample[0] == "full", 1.0, "not shown while held")
        self.assertEqual(held[2], "showing")
        time.sleep(0.3)  # held a while, as a player holds the key
        letting_go = time.monotonic()
        self.js("window.tallowmark.hold(false);")
        released = time.monotonic()
        # Each sample with the bounds of the time since the key was let go
        # at which the page can have given it: `low` from the latest moment
        # the page can have let go to the script's start, `high` from the
        # earliest to the script's end. A slow script call on a loaded machine
        # widens a sample's bounds instead of misplacing it.
        seen = []
        while time.monotonic() - released < 4.5:
            low = time.monotonic() - released
            phase, alpha, words, numbers = self.js(PHASE_SAMPLE)
            seen.append((low, time.monotonic() - letting_go, phase, alpha, words, numbers))
            time.sleep(0.04)

        for _, _, phase, alpha, _, _ in seen:
            self.assertIn(phase, ("full", "fading", "hidden"))
            self.assertIsInstance(alpha, (int, float))
        order = {"full": 0, "fading": 1, "hidden": 2}
        ranks = [order[phase] for _, _, phase, _, _, _ in seen]
        self.assertEqual(ranks, sorted(ranks), "the phases went back")
        solid = [phase for _, high, phase, _, _, _ in seen if high < 1.7]
        self.assertTrue(solid and all(phase == "full" for phase in solid), f"not solid for 1.7 s: {solid}")
        self.assertTrue(any(phase == "fading" for low, high, phase, _, _, _ in seen if 2.1 < low and high < 2.8),
                        "no fade between 2.1 and 2.8 s after letting go")
        gone = [phase for low, _, phase, _, _, _ in seen if low > 4.0]
        self.assertTrue(gone and all(phase == "hidden" for phase in gone), f"still shown after 4.0 s: {gone}")
        fades = [alpha for _, _, phase, alpha, _, _ in seen if phase == "fading"]
        self.assertEqual(fades, sorted(fades, reverse=True), "the opacity rose while fading")
        self.assertTrue(any(a > 1 for a in fades) and any(a < 1 for a in fades), fades)

        # The words change when the key is let go, while the battery is still
        # solid (it stays so a while longer), and again when it is gone; never
        # between. The first sample with other words than "showing" is the
        # let-go one: it must come soon, and the strict checks start there.
        let_go = self.first_of(range(len(seen)), lambda i: seen[i][4] != "showing",
                               "the words never changed after letting go")
        high, phase, words = seen[let_go][1], seen[let_go][2], seen[let_go][4]
        self.assertLessEqual(high, 1.0, f"the words changed only {high:.2f} s after letting go")
        self.assertEqual(phase, "full", f"the words changed when the battery was already {phase}")
        self.assertIn("fades out", words or "")
        self.assertIsNone(re.search(r"\d[.,]\d", words), f"numbers in the phase's words: {words!r}")
        after = seen[let_go:]
        for low, _, phase, _, text, _ in after:
            self.assertEqual(text, "hidden" if phase == "hidden" else words, f"at {low:.2f} s, while {phase}")
        self.assertEqual({text for _, _, _, _, text, _ in after} | {held[2]}, {"showing", words, "hidden"})
        for before, later in zip(after, after[1:]):
            if before[4] != later[4]:
                self.assertEqual(later[2], "hidden", f"the words changed at {later[0]:.2f} s before it was gone")
        for low, _, phase, alpha, _, numbers in seen:
            if phase == "fading":
                self.assertIn("visible", numbers or "", f"at {low:.2f} s")
                if alpha < 1:
                    self.assertRegex(numbers, r"\d+\s?%", f"at {low:.2f} s: how visible, in per cent")


class FileErrors(PageCase):
    """A file the plug-in cannot read is named for what it is, with what to
    do, never with tinyxml2's error names."""

    def test_each_kind_of_unreadable_file_is_told_in_plain_words(self):
        sample = release_text("Tallowmark.xml")
        with open(BATTERY_IMAGE, "rb") as file:
            image = file.read()
        two_blocks = ('<?xml version="1.0"?><SETTINGS><SIZE_X>0.05</SIZE_X></SETTINGS>'
                      '<SETTINGS><SIZE_X>0.5</SIZE_X></SETTINGS>')
        cases = [
            # (what, bytes, status, code, words in the message, words on the page,
            #  the reason every setting row has instead of "no-settings")
            ("UTF-16 as Notepad's Unicode", b"\xff\xfe" + sample.encode("utf-16-le"), "damaged", "utf-16",
             "in Notepad choose Save As and set Encoding to UTF-8", "UTF-8", "file-unreadable"),
            ("an empty file", b"", "damaged", "empty", "empty", "empty", "file-unreadable"),
            ("a PNG image", image, "damaged", "not-settings", "this is not a settings file",
             "this is not a settings file", None),
            ("two <SETTINGS> blocks", two_blocks.encode("utf-8"), "ok", "second-settings",
             "only the first is read", "only the first is read", None),
        ]
        for what, data, status, code, words, shown_words, row_reason in cases:
            with self.subTest(file=what):
                report = self.report(data)
                self.assertEqual(report["file"]["status"], status)
                self.assertEqual(report["file"].get("code"), code)
                message = report["file"]["message"]
                self.assertIn(words.lower(), message.lower())
                self.assertNotIn("XML_ERROR", message)
                if row_reason:
                    for entry in report["settings"]:
                        codes = [reason["code"] for reason in entry["reasons"]]
                        self.assertIn(row_reason, codes, entry["name"])
                        self.assertNotIn("no-settings", codes, entry["name"])
                # On the page, as if dropped on it.
                self.load(data, "Tallowmark.xml")
                shown = self.text("file-status")
                self.assertIn(shown_words.lower(), (shown or "").lower())
                self.assertNotIn("XML_ERROR", shown or "")
        # The second block is only mentioned: the values are the first one's,
        # as the native reader has them.
        self.assertEqual(self.read_in_page(two_blocks)["sizeX"], self.float_bits(0.05))
        self.assertEqual(self.read_in_page(two_blocks), native_read(two_blocks))

    def test_the_file_status_keeps_its_old_values(self):
        # Scripts that read `status` still get one of the three words.
        cases = [
            ("the sample", release_text("Tallowmark.xml").encode("utf-8"), "ok", "ok"),
            ("no file", None, "missing", "missing"),
            ("broken part-way", b"<SETTINGS><SIZE_X>0.05</SIZE_X><broken", "damaged", "damaged"),
        ]
        for what, data, status, code in cases:
            with self.subTest(file=what):
                report = self.report(data)
                self.assertEqual(report["file"]["status"], status)
                self.assertEqual(report["file"].get("code"), code)


class Preview(PageCase):
    def test_the_dashed_box_stays_inside_the_preview(self):
        # A box near the screen's top-left corner must not cover the section's
        # heading or the charge slider above the screen: every point across
        # them hits them, not the box.
        probe = """
            const box = document.getElementById('box'), target = arguments[0];
            const r = target.getBoundingClientRect(), misses = [];
            for (const f of [0.1, 0.3, 0.5, 0.7, 0.9]) {
                const hit = document.elementFromPoint(r.left + f * r.width, r.top + r.height / 2);
                if (!hit || !(hit === target || target.contains(hit)) || hit === box || box.contains(hit)) {
                    misses.push([f, hit ? (hit.id || hit.tagName) : null, !!hit && (hit === box || box.contains(hit))]);
                }
            }
            return misses;
        """
        for settings in ["{posX: Math.fround(0.02), posY: Math.fround(0.0)}",
                         "{posX: Math.fround(0.02), posY: Math.fround(0.0), sizeX: Math.fround(0.2),"
                         " sizeY: Math.fround(0.36)}"]:
            with self.subTest(settings=settings):
                self.js(f"window.tallowmark.setSettings({settings});")
                heading = self.driver.find_element(By.CSS_SELECTOR, "#preview-section h2")
                self.js("arguments[0].scrollIntoView({block: 'start'});", heading)
                stage = self.element("stage")
                self.assertTrue(self.js("const r = arguments[0].getBoundingClientRect();"
                                        "return r.top >= 0 && r.top < window.innerHeight;", stage))
                for target in [heading, self.js("return document.getElementById('charge').closest('label');")]:
                    self.assertEqual(self.js(probe, target), [], target.text)

    def test_a_custom_screen_size_out_of_range_is_marked_and_ignored(self):
        for field, value in [("custom-width", "10"), ("custom-width", "16385"), ("custom-height", "15")]:
            with self.subTest(field=field, value=value):
                self.reopen()
                self.set_control("screen-size", "custom")
                before = self.js("return window.tallowmark.drawBox();")
                self.set_control(field, value)
                self.assertEqual(self.element(field).get_attribute("aria-invalid"), "true")
                self.assertTrue(self.element("custom-size-error").is_displayed(), "the size's error is not shown")
                self.assertEqual(self.js("return window.tallowmark.drawBox();"), before,
                                 f"the screen changed for {field} = {value}")

                self.set_control(field, "1280")
                self.assertIn(self.element(field).get_attribute("aria-invalid"), (None, "false"))
                self.assertFalse(self.element("custom-size-error").is_displayed())
                self.assertNotEqual(self.js("return window.tallowmark.drawBox();"), before,
                                    "a valid size did not change the screen")

    def test_the_interface_leaves_no_control_stale(self):
        # setScreen() and setCharge() change what the controls show, as the
        # controls themselves would: the list's size, or the player's own in
        # the custom fields; the slider and "no reading".
        control = "const e = document.getElementById(arguments[0]); return [e.value, !!e.checked];"
        shown = lambda element_id: self.js(control, element_id)
        self.js("window.tallowmark.setScreen(2560, 1440);")
        self.assertEqual(shown("screen-size")[0], "2560x1440")
        self.assertFalse(self.element("custom-size").is_displayed())
        self.js("window.tallowmark.setScreen(1000, 700);")
        self.assertEqual(shown("screen-size")[0], "custom")
        self.assertTrue(self.element("custom-size").is_displayed())
        self.assertEqual([shown("custom-width")[0], shown("custom-height")[0]], ["1000", "700"])
        self.set_control("screen-size", "1920x1080")
        self.assertFalse(self.element("custom-size").is_displayed())
        self.assertEqual(self.js("return window.tallowmark.drawBox() !== null;"), True)
        self.js("window.tallowmark.setCharge(8);")
        self.assertEqual(shown("charge"), ["8", False])
        self.assertEqual(shown("no-reading")[1], False)
        self.js("window.tallowmark.setCharge(255);")
        self.assertEqual(shown("no-reading")[1], True)
        self.js("window.tallowmark.setCharge(47);")
        self.assertEqual(shown("charge")[0], "47")
        self.assertEqual(shown("no-reading")[1], False)

    def test_the_warnings_say_what_is_wrong_in_words(self):
        cases = [
            # (what, how, words that must be there, words that must not)
            ("a negative size", lambda: self.js("window.tallowmark.setSettings({sizeX: Math.fround(-0.1)});"),
             "0 or less", None),
            ("a decimal comma in the file", lambda: self.load(
                settings_with("<SHOW_INDICATOR_KEY>0x72</SHOW_INDICATOR_KEY><SIZE_X>0,07</SIZE_X>"
                              "<SIZE_Y>0.09</SIZE_Y><POS_X>0.5</POS_X><POS_Y>0.5</POS_Y>"), "Tallowmark.xml"),
             "decimal comma", "lies partly off"),
            ("a box of 2×2 pixels", lambda: self.js("window.tallowmark.setSettings("
                                                    "{sizeX: Math.fround(2 / 1920), sizeY: Math.fround(2 / 1920)});"),
             "4 pixels", None),
        ]
        for what, how, words, not_words in cases:
            with self.subTest(what=what):
                self.reopen()
                how()
                warning = self.js("return window.tallowmark.warnings();")
                self.assertIn(words, warning)
                if not_words:
                    self.assertNotIn(not_words, warning)

    def test_fit_moves_the_image_onto_every_screen_and_reset_brings_the_sample_back(self):
        fit = self.element("fit")
        self.assertEqual(fit.tag_name, "button")
        self.assertFalse(self.js("const w = document.getElementById('warnings');"
                                 "return !!w && w.contains(arguments[0]);", fit),
                         "#fit is inside #warnings, whose text is the warning")
        # The first visit warns of nothing: the sample fits every common screen.
        self.assertEqual(self.js("return window.tallowmark.warnings();"), "")
        self.assertEqual(self.driver.find_element(By.ID, "warnings").text, "")
        # Where the sample once put it, it is cut at 21:9 and 32:9.
        self.js("window.tallowmark.setSettings({posY: Math.fround(0.08)});")
        warning = self.js("return window.tallowmark.warnings();")
        for size in ["2560×1080", "3440×1440", "5120×1440"]:
            self.assertIn(size, warning)
        before = self.page_settings()
        fit.click()
        after = self.page_settings()
        self.assertEqual(after["posY"], self.float_bits(0.16))
        self.assertEqual(after["posX"], self.float_bits(0.95))
        self.assertEqual((after["sizeX"], after["sizeY"]), (before["sizeX"], before["sizeY"]))
        self.assertEqual(self.js("return window.tallowmark.warnings();"), "")

        self.js("window.tallowmark.setSettings({posX: Math.fround(0.3)});")
        self.assertNotEqual(self.page_settings(), before)
        self.element("reset").click()
        self.assertEqual(self.page_settings(), native_read(release_text("Tallowmark.xml")))
        self.assertEqual(self.text("save-status"), "")

    def test_save_says_when_nothing_would_show(self):
        self.load(release_text("Tallowmark.xml").replace("<SIZE_X>0.05</SIZE_X>", "<SIZE_X>0,05</SIZE_X>"),
                  "mine.xml")
        self.element("save").click()
        self.assertIn("nothing shows in the game", self.text("save-status"))
        self.element("reset").click()
        self.element("save").click()
        self.assertNotIn("nothing shows", self.text("save-status"))

    def test_a_file_dropped_beside_the_drop_zone_does_not_replace_the_page(self):
        # The browser would open the file in place of the page and lose the
        # player's changes; the page keeps it from doing so.
        self.assertEqual(self.drop_file("stage", "Tallowmark.xml", "<SETTINGS/>"), [True, True])

    def test_a_background_that_is_no_image_is_said_and_the_scene_stays(self):
        path = os.path.join(RELEASE_DIR, "INSTALL.txt")
        self.driver.find_element(By.ID, "screenshot-input").send_keys(path)
        status = self.assert_eventually(page_base.TEXT, bool, 5, "nothing said of the file", "background-status")
        self.assertIn("not an image", status)
        self.assertEqual(self.js("return document.getElementById('background').value;"), "scene")
        self.assertFalse(self.js("return document.querySelector('#background option[value=screenshot]').selected;"))

    def test_a_dragged_position_gets_at_most_four_decimals(self):
        box = self.element("box")
        self.js("arguments[0].scrollIntoView({block: 'center'});", box)
        before = self.js("return window.tallowmark.drawBox();")
        ActionChains(self.driver).click_and_hold(box).move_by_offset(-37, 23).release().perform()
        text = self.js("return window.tallowmark.fileText();")
        for name in ["POS_X", "POS_Y"]:
            with self.subTest(name=name):
                value = re.search(f"<{name}>([^<]*)</{name}>", text).group(1)
                self.assertRegex(value, r"^-?\d+(\.\d{1,4})?$")
        after = self.js("return window.tallowmark.drawBox();")
        scale = 1920 / self.js("return document.getElementById('screen').clientWidth;")
        self.assertAlmostEqual(after["left"] - before["left"], -37 * scale, delta=2)
        self.assertAlmostEqual(after["top"] - before["top"], 23 * scale, delta=2)


class KeyCapture(PageCase):
    def test_a_pressed_key_is_named_and_escape_cancels(self):
        cases = [
            # (key pressed, the show key after it, the note: is, starts with or holds these words)
            (Keys.ESCAPE, 0x72, "holds", "cancel"),
            ("b", 0x42, "is", "B has the Windows key code 0x42."),
            (Keys.MULTIPLY, 0x6A, "starts with", "Numpad * has the Windows key code 0x6A"),
        ]
        for key, code, how, words in cases:
            with self.subTest(code=hex(code)):
                self.reopen()
                self.element("key-capture").click()
                self.press(key)
                self.assertEqual(self.js("return window.tallowmark.settings().showIndicatorKey;"), code)
                note = self.text("key-note") or ""
                if how == "is":
                    self.assertEqual(note, words)
                elif how == "starts with":
                    self.assertTrue(note.startswith(words), note)
                else:
                    self.assertIn(words, note.lower())

    def test_capture_ends_when_the_button_loses_the_focus(self):
        # Keys typed into another field afterwards must not become the show
        # key, and the button no longer says it waits for one.
        idle = self.text("key-capture")
        self.element("key-capture").click()
        self.assertNotEqual(self.text("key-capture"), idle, "the button does not say it waits for a key")
        field = self.element("pos-x")
        field.click()
        ActionChains(self.driver).send_keys(Keys.END).send_keys("7").perform()
        self.assertEqual(self.js("return window.tallowmark.settings().showIndicatorKey;"), 0x72)
        self.assertEqual(self.text("key-capture"), idle)


class Keyboard(PageCase):
    """Everything a mouse does, the keyboard does too, and a screen reader
    hears what changes."""

    def test_tab_reaches_every_control(self):
        wanted = ["file-choose", "screen-size", "charge", "no-reading", "box", "size-x", "size-y", "pos-x",
                  "pos-y", "keep-shape", "fit", "key-capture", "key-list", "hold", "save", "reset"]
        focused = self.tab_through(until="reset")
        for element_id in wanted:
            with self.subTest(element=element_id):
                self.assertIn(element_id, focused)
        choose = self.element("file-choose")
        self.assertEqual(choose.tag_name, "button")
        self.assertEqual(choose.get_attribute("aria-controls"), "file-input")

    def test_space_and_enter_hold_the_button_for_as_long_as_they_are_down(self):
        for key in [Keys.SPACE, Keys.ENTER]:
            with self.subTest(key="Space" if key == Keys.SPACE else "Enter"):
                self.reopen()
                self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "hidden")
                self.js("document.getElementById('hold').focus();")
                ActionChains(self.driver).key_down(key).perform()
                try:
                    self.assert_eventually("return window.tallowmark.phase().phase;", lambda p: p == "full", 1.0,
                                           "not shown while the key is down")
                    time.sleep(0.5)
                    self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "full",
                                     "no longer shown while the key is still down")
                finally:
                    ActionChains(self.driver).key_up(key).perform()
                # Let go, it fades after its two seconds: the key did not stick.
                self.assert_eventually("return window.tallowmark.phase().phase;",
                                       lambda p: p in ("fading", "hidden"), 3.5, "still shown after the key was let go")

    def test_the_changing_texts_are_announced(self):
        # Each text that changes on its own, after what the player did, lies
        # in a polite live region, which a screen reader reads out.
        cases = [
            # (the text, what changes it)
            ("file-status", lambda: self.load(settings_with("<SIZE_X>0,05</SIZE_X>"), "my.xml")),
            ("phase", lambda: self.js("window.tallowmark.hold(true);")),
            ("warnings", lambda: self.js("window.tallowmark.setSettings({posX: Math.fround(0.99)});")),
            ("save-status", lambda: self.element("save").click()),
        ]
        live = "const e = document.getElementById(arguments[0]); return e.closest('[aria-live]')?.ariaLive || null;"
        for element_id, change in cases:
            with self.subTest(element=element_id):
                self.reopen()
                before = self.text(element_id)
                change()
                self.assert_eventually(page_base.TEXT, lambda text: text != before, 1.0,
                                       f"#{element_id} did not change", element_id)
                self.assertEqual(self.js(live, element_id), "polite")
        self.js("window.tallowmark.hold(false);")

    def test_the_keyboard_focus_shows_plainly(self):
        # A button, and the battery's outline, which has an outline of its own at rest.
        for target in ["box", "save"]:
            with self.subTest(focused=target):
                focused = self.tab_through(until=target)
                self.assertEqual(focused[-1], target, f"Tab never reached #{target}")
                style = self.js("const s = getComputedStyle(document.getElementById(arguments[0]));"
                                "return [s.outlineStyle, s.outlineWidth];", target)
                self.assertEqual(style[0], "solid", style)
                self.assertGreaterEqual(float(style[1].replace("px", "")), 2, style)

    def test_the_arrow_keys_move_and_resize_the_focused_battery(self):
        cases = [
            # (what is pressed, the key, its modifier, the field that changes, by how much; the others stay)
            ("ArrowRight", Keys.ARROW_RIGHT, None, "posX", 1 / 1920),
            ("Shift+ArrowRight", Keys.ARROW_RIGHT, Keys.SHIFT, "posX", 10 / 1920),
            ("ArrowDown", Keys.ARROW_DOWN, None, "posY", 1 / 1080),
            ("Ctrl+ArrowRight", Keys.ARROW_RIGHT, Keys.CONTROL, "sizeX", 1 / 1920),
        ]
        self.assertTrue(self.element("keep-shape").is_selected())
        for pressed, key, modifier, field, step in cases:
            with self.subTest(pressed=pressed):
                self.js("document.getElementById('box').focus();")
                self.assertEqual(self.js("return document.activeElement.id;"), "box")
                before = self.settings()
                chain = ActionChains(self.driver)
                if modifier:
                    chain.key_down(modifier).send_keys(key).key_up(modifier)
                else:
                    chain.send_keys(key)
                chain.perform()
                after = self.settings()
                # A pixel's step, kept to four decimals as a player would type it.
                self.assertAlmostEqual(after[field] - before[field], step, delta=1e-4)
                self.assertLessEqual(len(repr(round(after[field], 7)).rstrip("0").split(".")[1]), 4, after)
                unchanged = {"posX": ["posY", "sizeX", "sizeY"], "posY": ["posX", "sizeX", "sizeY"],
                             "sizeX": ["posX", "posY"]}[field]
                for other in unchanged:
                    self.assertEqual(after[other], before[other], other)
                if field == "sizeX":
                    # 5:9 to the four decimals each value keeps: the same to a pixel.
                    self.assertAlmostEqual(after["sizeY"] / after["sizeX"], 9 / 5, delta=2e-3)


class Look(PageCase):
    def test_the_page_follows_a_dark_system_theme(self):
        colours = """
            const body = getComputedStyle(document.body), root = getComputedStyle(document.documentElement);
            const clear = (c) => c === 'transparent' || /rgba\\(.*,\\s*0\\)$/.test(c);
            return [clear(body.backgroundColor) ? root.backgroundColor : body.backgroundColor, body.color];
        """
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"media": "", "features": []})
        for scheme in ["dark", "light"]:
            with self.subTest(scheme=scheme):
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                            {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
                self.assertEqual(self.js("return matchMedia('(prefers-color-scheme: dark)').matches;"),
                                 scheme == "dark")
                background, text = self.js(colours)
                if scheme == "dark":
                    self.assertLess(luminance(background), 0.2, background)
                    self.assertGreater(luminance(text), 0.5, text)
                else:
                    self.assertGreater(luminance(background), 0.5, background)
                    self.assertLess(luminance(text), 0.2, text)

    def test_axe_finds_nothing_on_first_load_or_with_a_broken_file(self):
        broken = settings_with("<SIZE_X>0,05</SIZE_X><POS_X><!-- c -->1</POS_X>") + "<broken"
        for what, content in [("first load", None), ("a broken file", broken)]:
            with self.subTest(page=what):
                self.reopen()
                if content is not None:
                    self.load(content, "Tallowmark.xml")
                result = self.axe_results()
                # axe looked at this page: it found the language it declares.
                self.assertIn("html-has-lang", result["passes"])
                violations = result["violations"]
                self.assertEqual(violations, [], "\n".join(f"{v['id']} ({v['help']}): {', '.join(v['nodes'])}"
                                                           for v in violations))


class PageFile(unittest.TestCase):
    """The page's file, without a browser."""

    def test_the_page_stays_under_its_size_cap(self):
        # The cap is the build's (TALLOWMARK_PAGE_SIZE_LIMIT), as the package check has it.
        limit = int(os.environ["TALLOWMARK_PAGE_SIZE_LIMIT"])
        self.assertLessEqual(os.path.getsize(os.environ["TALLOWMARK_SETUP_PAGE"]), limit)


if __name__ == "__main__":
    unittest.main()
