"""The setup page in Firefox: Debian's firefox-esr, headless, driven over
WebDriver BiDi (its built-in remote protocol; Debian packages no geckodriver),
opening Tallowmark-setup.html from file://. The full checks run in Chromium;
this shows that the engine starts, reads as the native reader does and runs
its loop in the other browser players use.

Environment: TALLOWMARK_SETUP_PAGE, TALLOWMARK_READ_SETTINGS."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

import websocket

from page_base import BITS, console_problems, native_read

PAGE = os.environ["TALLOWMARK_SETUP_PAGE"]

FIXTURE = ("<SETTINGS><SHOW_INDICATOR_KEY>010</SHOW_INDICATOR_KEY><SIZE_X>0,05</SIZE_X>"
           "<SIZE_Y>1.00000005960464477539062501</SIZE_Y><POS_X><!-- c -->0.5</POS_X><POS_Y>-0</POS_Y></SETTINGS>")

# The page's answers, the fixture's text in place of %s. Held, the battery
# shows once the loop has run: the check waits for it frame by frame, for up
# to five seconds, and takes the phase it ends in.
CHECK = """
(async () => {
    await window.tallowmark.ready;
""" + BITS + """
    const s = window.tallowmark.readSettings(new TextEncoder().encode(%s));
    window.tallowmark.hold(true);
    const deadline = performance.now() + 5000;
    let held = window.tallowmark.phase();
    while (held.phase !== "full" && performance.now() < deadline) {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        held = window.tallowmark.phase();
    }
    window.tallowmark.hold(false);
    return JSON.stringify({
        read: inBits(s),
        held, rows: document.querySelectorAll("#report tbody tr").length,
        status: document.getElementById("engine-status").textContent,
        // Controls Firefox has no use for (no folder picker, no battery)
        // carry hidden, and hidden must win over every style.
        shownHidden: [...document.querySelectorAll("[hidden]")].filter((e) => e.getClientRects().length > 0)
            .map((e) => e.id || e.tagName),
        picker: typeof window.showDirectoryPicker === "function",
        pickShown: document.getElementById("game-folder-pick").getClientRects().length > 0,
    });
})()
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Firefox(unittest.TestCase):
    def setUp(self):
        self.profile = tempfile.mkdtemp(prefix="tallowmark-firefox-")
        port = free_port()
        firefox = shutil.which("firefox-esr") or shutil.which("firefox")
        self.process = subprocess.Popen([firefox, "--headless", "--no-remote", "--profile", self.profile,
                                         "--remote-debugging-port", str(port)],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while True:
            try:
                # Firefox refuses a connection that names an origin, as a web page's would.
                self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=60,
                                                          suppress_origin=True)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
        self.next_id = 0
        self.logged = []

    def tearDown(self):
        self.socket.close()
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "log.entryAdded":
                self.logged.append(message["params"])
            if message.get("id") == self.next_id:
                self.assertNotIn("error", message, message)
                return message["result"]

    def test_the_engine_starts_reads_like_the_native_reader_and_runs_its_loop(self):
        self.command("session.new", {"capabilities": {}})
        self.command("session.subscribe", {"events": ["log.entryAdded"]})
        context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.command("browsingContext.navigate", {"context": context, "url": "file://" + PAGE, "wait": "complete"})
        result = self.command("script.evaluate", {"expression": CHECK % json.dumps(FIXTURE),
                                                  "target": {"context": context}, "awaitPromise": True})
        self.assertEqual(result["type"], "success", result)
        seen = json.loads(result["result"]["value"])

        self.assertEqual(seen["read"], native_read(FIXTURE))
        self.assertEqual(seen["held"], {"phase": "full", "alpha": 1})
        self.assertEqual(seen["rows"], 5)
        self.assertIn("runs on this page", seen["status"])
        self.assertEqual(seen["shownHidden"], [])
        self.assertEqual(seen["pickShown"], seen["picker"])
        self.assertEqual(console_problems(self.logged), [], "the page logged errors")


if __name__ == "__main__":
    unittest.main()
