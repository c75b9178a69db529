"""The setup page in a real browser: headless Chromium from Debian, driven by
selenium, opening Tallowmark-setup.html from file:// with the network off.
What needs a real page: its bundle answering as the native reader does,
the report's rows, dragging, typing and pressing keys, and the drawing
where the preview puts it. The engine's own answers over every fixture are
held to the native reader in Node (tests/page/engine.test.js).

Environment: TALLOWMARK_SETUP_PAGE (the page), TALLOWMARK_READ_SETTINGS and
TALLOWMARK_PREVIEW (native tools), TALLOWMARK_RELEASE_DIR (the sample)."""

import os
import shutil
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_base
from page_base import native_read, release_text, settings_with

PREVIEW = os.environ["TALLOWMARK_PREVIEW"]


class SetupPage(page_base.PageTestCase):
    def test_the_bundled_page_reads_a_file_as_the_native_reader_does(self):
        # The engine's reader is held to the native one over every fixture in
        # Node (tests/page/engine.test.js); here, a few through the page's
        # own bundle and its scripting interface.
        fixtures = [
            release_text("Tallowmark.xml"),
            settings_with("<SHOW_INDICATOR_KEY>010</SHOW_INDICATOR_KEY><SIZE_X>0,05</SIZE_X>"),
            settings_with("<SIZE_X>0.05</SIZE_X><POS_X>0.9</POS_X>") + "<broken",
            "",
        ]
        for content in fixtures:
            with self.subTest(content=content[:60]):
                self.assertEqual(self.read_in_page(content), native_read(content))

    def test_each_failure_kind_is_said_beside_its_setting_in_words(self):
        # The engine's reason for each is held in Node (tests/page/engine.test.js);
        # here, the page shows it on the setting's row.
        cases = [
            (settings_with("<SIZE_X>0.05</SIZE_X>"), "POS_X", "no-element"),
            ("<CONFIG/>", "SIZE_X", "no-settings"),
            (settings_with("<POS_X><!-- right -->0.95</POS_X>"), "POS_X", "comment-first"),
            (settings_with("<POS_X><B/>0.95</POS_X>"), "POS_X", "element-first"),
            (settings_with("<POS_X>right</POS_X>"), "POS_X", "no-digits"),
            (settings_with("<SIZE_X>0,05</SIZE_X>"), "SIZE_X", "decimal-comma"),
            (settings_with("<SIZE_Y>1e999</SIZE_Y>"), "SIZE_Y", "out-of-range"),
            (settings_with("<SHOW_INDICATOR_KEY>010</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", "octal"),
            (settings_with("<SHOW_INDICATOR_KEY>0xFF</SHOW_INDICATOR_KEY>"), "SHOW_INDICATOR_KEY", "no-such-key"),
        ]
        for content, name, code in cases:
            with self.subTest(name=name, code=code):
                self.load(content, "my.xml")
                notes = self.driver.find_elements(By.CSS_SELECTOR, f'#report tr[data-name="{name}"] p[data-code]')
                shown = {n.get_attribute("data-code"): n.text for n in notes}
                self.assertIn(code, shown)
                # In words from the catalog, not the id of words it lacks.
                self.assertGreater(len(shown[code]), 20, shown[code])

    def test_dragging_moves_and_the_corner_resizes_by_the_expected_fractions(self):
        before = self.js("return window.tallowmark.settings();")
        width = self.js("return document.getElementById('screen').clientWidth;")
        box = self.driver.find_element(By.ID, "box")
        self.js("arguments[0].scrollIntoView({block: 'center'});", box)
        ActionChains(self.driver).click_and_hold(box).move_by_offset(-100, 50).release().perform()
        moved = self.js("return window.tallowmark.settings();")
        # The screen is 1920 wide and 1080 high, shown `width` pixels wide.
        self.assertAlmostEqual(moved["posX"] - before["posX"], -100 / width, delta=1.5 / width)
        self.assertAlmostEqual(moved["posY"] - before["posY"], 50 * 1920 / width / 1080, delta=1.5 / width)
        self.assertEqual(moved["sizeX"], before["sizeX"])

        # The corner: the centre stays, the box grows by twice the corner's move,
        # and the 5:9 shape holds (SIZE_Y is 9/5 of SIZE_X in screen widths).
        corner = self.driver.find_element(By.ID, "corner")
        box_before = self.js("return window.tallowmark.drawBox();")
        ActionChains(self.driver).click_and_hold(corner).move_by_offset(20, 0).release().perform()
        resized = self.js("return window.tallowmark.settings();")
        box_after = self.js("return window.tallowmark.drawBox();")
        grown = 2 * 20 * 1920 / width
        self.assertAlmostEqual(box_after["width"], box_before["width"] + grown, delta=3 * 1920 / width)
        # 5:9 to the four decimals each value keeps: the same to a pixel.
        self.assertAlmostEqual(resized["sizeY"] / resized["sizeX"], 9 / 5, delta=2e-3)
        self.assertAlmostEqual(resized["posX"], moved["posX"], places=6)

    def test_typed_numbers_are_read_as_the_plugin_reads_them(self):
        field = self.driver.find_element(By.ID, "size-x")
        field.clear()
        # The page's own fields take a decimal comma as the point, and say
        # that the file gets the full stop the plug-in reads.
        field.send_keys("0,1" + Keys.ENTER)
        self.assertEqual(self.js("return window.tallowmark.settings().sizeX;"), self.js("return Math.fround(0.1);"))
        self.assertIn("<SIZE_X>0.1</SIZE_X>", self.js("return window.tallowmark.fileText();"))
        self.assertIn("full stop", self.text("numbers-note"))
        # A decimal comma in a file is still what the plug-in reads as 0.
        self.load(settings_with("<SIZE_X>0,1</SIZE_X>"), "Tallowmark.xml")
        self.assertEqual(self.js("return window.tallowmark.settings().sizeX;"), 0)
        notes = self.driver.find_elements(By.CSS_SELECTOR, '#report tr[data-name="SIZE_X"] p[data-code]')
        self.assertIn("decimal-comma", [n.get_attribute("data-code") for n in notes])
        field = self.driver.find_element(By.ID, "size-x")
        field.clear()
        field.send_keys("0.1" + Keys.ENTER)
        self.assertEqual(self.page_settings()["sizeX"], "3dcccccd")

    def test_pressed_keys_give_their_windows_codes(self):
        for key, code in [(Keys.F3, 0x72), ("k", 0x4B), (Keys.NUMPAD5, 0x65), (Keys.TAB, 0x09),
                          (Keys.F8, 0x77)]:
            with self.subTest(code=hex(code)):
                self.driver.find_element(By.ID, "key-capture").click()
                ActionChains(self.driver).send_keys(key).perform()
                self.assertEqual(self.js("return window.tallowmark.settings().showIndicatorKey;"), code)
        self.assertEqual(self.driver.find_element(By.ID, "key-current").text, "F8 (0x77)")

    def test_the_drawing_lands_where_the_preview_puts_it(self):
        for width, height, settings in [(1920, 1080, None), (2560, 1080, {"posX": 0.25, "posY": 0.5}),
                                        (1024, 768, {"sizeX": 0.1, "sizeY": 0.18})]:
            with self.subTest(screen=f"{width}x{height}", settings=settings):
                self.js("window.tallowmark.setScreen(arguments[0], arguments[1]);", width, height)
                if settings:
                    self.js("window.tallowmark.setSettings(Object.fromEntries(Object.entries(arguments[0])"
                            ".map(([k, v]) => [k, Math.fround(v)])));", settings)
                page_box = self.js("return window.tallowmark.drawBox();")
                folder = tempfile.mkdtemp(prefix="tallowmark-preview-")
                try:
                    path = os.path.join(folder, "Tallowmark.xml")
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(self.js("return window.tallowmark.fileText();"))
                    output = subprocess.run([PREVIEW, "--settings", path, "--resolution", f"{width}x{height}",
                                             "--output", os.path.join(folder, "p.png")],
                                            check=True, capture_output=True, text=True).stdout
                finally:
                    shutil.rmtree(folder)
                line = self.first_of(output.splitlines(), lambda l: l.startswith("image box:"),
                                     f"the preview gave no image box: {output!r}")
                words = line.split()
                preview = {"left": float(words[3]), "top": float(words[5]), "width": float(words[7]),
                           "height": float(words[9])}
                for key in ("left", "top", "width", "height"):
                    self.assertAlmostEqual(page_box[key], preview[key], delta=1.0, msg=key)

    def test_warns_when_the_image_lies_off_screen_here_or_at_a_common_size(self):
        # The shipped sample fits every common screen. At POS_Y 0.08 (the
        # sample once) the image touches the top edge of a 16:9 screen
        # exactly; on wider screens it is taller than twice POS_Y, since
        # SIZE_Y scales with the width.
        self.assertEqual(self.js("return window.tallowmark.warnings();"), "")
        self.js("window.tallowmark.setSettings({posY: Math.fround(0.08)});")
        warning = self.js("return window.tallowmark.warnings();")
        self.assertNotIn("1920×1080", warning)
        self.assertIn("3440×1440", warning)
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.99)});")
        self.assertIn("At 1920×1080 the battery", self.js("return window.tallowmark.warnings();"))
        self.js("window.tallowmark.setSettings({posX: Math.fround(0.5), posY: Math.fround(0.5)});")
        self.assertEqual(self.js("return window.tallowmark.warnings();"), "")


if __name__ == "__main__":
    unittest.main()
