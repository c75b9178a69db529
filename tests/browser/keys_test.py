"""The show key as Windows reads it, in headless Chromium from Debian: key
events as a German or any other layout sends them (the DevTools protocol's
Input.dispatchKeyEvent makes real key events, with the layout's key code,
the side of the keyboard and the key's position), mouse buttons while the
page waits for a key, and a page that never loses edits to a navigation.

Environment: TALLOWMARK_SETUP_PAGE (the page)."""

import time
import unittest

from selenium.common.exceptions import NoAlertPresentException

import page_base

# CDP's mouse buttons, with their bit in MouseEvent.buttons.
BUTTON_BITS = {"left": 1, "right": 2, "middle": 4, "back": 8, "forward": 16}


class KeysCase(page_base.PageTestCase):
    def show_key(self):
        return self.settings()["showIndicatorKey"]

    def send_key(self, key_code, code, key, location=0):
        """A key pressed and let go, as the browser gets it from Windows."""
        for kind in ["rawKeyDown", "keyUp"]:
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "windowsVirtualKeyCode": key_code, "code": code, "key": key, "location": location})

    def click_mouse(self, button, element_id="stage"):
        """A press and release of a mouse button over the middle of an element."""
        box = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                      "return {x: r.left + r.width / 2, y: r.top + r.height / 2};", element_id)
        for kind, buttons in [("mousePressed", BUTTON_BITS[button]), ("mouseReleased", 0)]:
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": box["x"], "y": box["y"], "button": button, "buttons": buttons, "clickCount": 1})

    def start_capture(self):
        self.element("key-capture").click()
        self.assertEqual(self.js("return document.activeElement.id;"), "key-capture")

    def assert_no_prompt(self, what):
        try:
            alert = self.driver.switch_to.alert
        except NoAlertPresentException:
            return
        text = alert.text
        alert.dismiss()
        self.fail(f"{what}: the browser asked {text!r}")


class KeyCapture(KeysCase):
    def test_a_key_is_taken_as_windows_reads_it_on_the_players_layout(self):
        cases = [
            # (what, the layout's key code, KeyboardEvent.code, .key, .location, the show key, the note holds)
            ("German Ö", 0xC0, "Semicolon", "ö", 0, 0xC0, "has the Windows key code 0xC0."),
            ("German -", 0xBD, "Slash", "-", 0, 0xBD, "has the Windows key code 0xBD."),
            ("German ß", 0xDB, "Minus", "ß", 0, 0xDB, "has the Windows key code 0xDB."),
            ("German #", 0xBF, "Backslash", "#", 0, 0xBF, "has the Windows key code 0xBF."),
            ("German Z, where US has Y", 0x5A, "KeyY", "z", 0, 0x5A, "Z has the Windows key code 0x5A."),
            ("left Shift", 0x10, "ShiftLeft", "Shift", 1, 0xA0, "Left Shift sprints"),
            ("right Shift", 0x10, "ShiftRight", "Shift", 2, 0xA1, "Right Shift has the Windows key code 0xA1."),
            ("right Ctrl", 0x11, "ControlRight", "Control", 2, 0xA3, "Right Ctrl has the Windows key code 0xA3."),
            ("left Alt", 0x12, "AltLeft", "Alt", 1, 0xA4, "character"),
            ("an input method has the key", 229, "KeyK", "Process", 0, 0x4B, "as on a US keyboard"),
        ]
        for what, key_code, code, key, location, show_key, words in cases:
            with self.subTest(what):
                self.start_capture()
                self.send_key(key_code, code, key, location)
                self.assertEqual(self.show_key(), show_key)
                note = self.text("key-note")
                self.assertIn(words, note)
                # Only a key taken by its position says so.
                self.assertEqual("as on a US keyboard" in note, key_code == 229, note)

    def test_a_right_shift_show_key_shows_with_right_shift_only_and_either_shift_for_shift(self):
        cases = [
            # (the show key, the key held: code, location; shown)
            (0xA1, "ShiftRight", 2, True), (0xA1, "ShiftLeft", 1, False),
            (0x10, "ShiftLeft", 1, True), (0x10, "ShiftRight", 2, True), (0xA0, "ShiftLeft", 1, True),
        ]
        for show_key, code, location, shown in cases:
            with self.subTest(show_key=hex(show_key), held=code):
                self.reopen()
                self.set_control("key-list", show_key)
                self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": "rawKeyDown", "windowsVirtualKeyCode": 0x10, "code": code, "key": "Shift",
                    "location": location})
                try:
                    if shown:
                        self.assert_eventually("return window.tallowmark.phase().phase;", lambda p: p == "full", 5,
                                               "not shown while held")
                    else:
                        self.next_frames()
                        self.assertEqual(self.js("return window.tallowmark.phase().phase;"), "hidden")
                finally:
                    self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": "keyUp", "windowsVirtualKeyCode": 0x10, "code": code, "key": "Shift",
                        "location": location})


class MouseCapture(KeysCase):
    def test_a_mouse_button_is_taken_while_the_page_waits_for_a_key(self):
        idle = self.text("key-capture")
        for button, code, name in [("middle", 0x04, "Middle mouse button"), ("right", 0x02, "Right mouse button"),
                                   ("back", 0x05, "Mouse button 4"), ("forward", 0x06, "Mouse button 5")]:
            with self.subTest(button):
                self.start_capture()
                self.assertNotEqual(self.text("key-capture"), idle, "the button does not say it waits for a key")
                self.click_mouse(button)
                self.assertEqual(self.show_key(), code)
                self.assertTrue(self.text("key-note").startswith(f"{name} has the Windows key code 0x{code}."))
                # The click did nothing else: the capture button kept the focus
                # and says it waits no longer.
                self.assertEqual(self.js("return document.activeElement.id;"), "key-capture")
                self.assertEqual(self.text("key-capture"), idle)

    def test_the_left_button_is_taken_only_when_the_player_says_so(self):
        self.start_capture()
        self.click_mouse("left")
        self.assertEqual(self.show_key(), 0x72, "the left button was taken unasked")
        confirm = self.element("key-left")
        self.assertTrue(confirm.is_displayed())
        self.assertEqual(self.js("return document.activeElement.id;"), "key-left")
        self.assertIn("left mouse button. Make it the show key?", self.text("key-note"))
        self.assert_accessible("asking about the left mouse button")
        confirm.click()
        self.assertEqual(self.show_key(), 0x01)
        self.assertFalse(confirm.is_displayed())
        self.assertIn("shoots or punches", self.text("key-note"))
        # Asked and not taken: choosing another key puts the question away.
        self.start_capture()
        self.click_mouse("left")
        self.assertTrue(confirm.is_displayed())
        self.set_control("key-list", 0x77)
        self.assertFalse(confirm.is_displayed())
        self.assertEqual(self.show_key(), 0x77)

    def test_the_back_and_forward_buttons_never_leave_the_page_while_it_waits_for_a_key(self):
        page = self.js("return location.href;")
        # The back button goes back on a page that does not wait for a key
        # and holds no edits: the clicks below are real ones.
        self.driver.get("about:blank")
        self.open_page()
        self.click_mouse("back")
        self.wait_for(lambda: self.driver.current_url == "about:blank", "the back button did not go back", 10)
        self.driver.forward()
        self.assertIsNone(page_base.open_page(self.driver, page), "the engine did not start")
        for button in ["back", "forward"]:
            with self.subTest(button):
                self.start_capture()
                self.click_mouse(button)
                time.sleep(0.5)  # a navigation would have begun by now
                self.assert_no_prompt(f"the {button} button")
                self.assertEqual(self.driver.current_url, page)
                self.assertEqual(self.text("key-current"), "Mouse button 4 (0x5)" if button == "back"
                                 else "Mouse button 5 (0x6)")


class Leaving(KeysCase):
    def leave(self):
        """Has the page reload itself, as a link or the back button would
        leave it, and returns whether the page had the browser ask first.
        WebDriver answers that question itself, so it is read from the page's
        unload event: cancelled, the browser asks."""
        self.js("""sessionStorage.removeItem("asked");
                   addEventListener("beforeunload", (e) => sessionStorage.setItem("asked", String(e.defaultPrevented)));
                   setTimeout(() => location.reload(), 0);""")
        asked = self.wait_for(lambda: self.js("return sessionStorage.getItem('asked');"), "the page did not leave", 10)
        self.assert_no_prompt("after leaving")
        return asked == "true"

    def test_the_browser_asks_before_unsaved_edits_are_lost_and_only_then(self):
        cases = [
            # (what, what the player does first, asked)
            ("unsaved edits", lambda: self.type_into("pos-x", "0.5"), True),
            ("a key captured", lambda: (self.start_capture(), self.send_key(0x77, "F8", "F8")), True),
            ("edits saved", lambda: (self.type_into("pos-x", "0.5"), self.element("save").click()), False),
            ("edited after the save", lambda: (self.type_into("pos-x", "0.5"), self.element("save").click(),
                                               self.type_into("pos-y", "0.5")), True),
            ("no edits", lambda: self.element("key-capture").click(), False),
            ("back to the sample settings", lambda: (self.type_into("pos-x", "0.5"), self.element("reset").click()),
             False),
        ]
        for what, act, asked in cases:
            with self.subTest(what):
                self.reopen()
                act()
                self.assertEqual(self.leave(), asked)


if __name__ == "__main__":
    unittest.main()
