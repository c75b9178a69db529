"""The one base of the page's tests in Chromium and of the page's benchmark:
Debian's headless Chromium driven by selenium through Debian's chromedriver
(no first-run pages, no background traffic, no host name resolves), the page
opened and its engine awaited, the script helpers the test files share, and
the check that the page logged no errors or warnings.

Environment: TALLOWMARK_SETUP_PAGE (the page, for PageTestCase),
TALLOWMARK_READ_SETTINGS (the native reader, for native_read),
TALLOWMARK_RELEASE_DIR (the release's files, for release_text)."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# The page's five values as the native reader prints them: floats as bit
# patterns, taken in the page (JSON on the way back would lose -0).
BITS = """
const bits = (x) => { const v = new DataView(new ArrayBuffer(4)); v.setFloat32(0, x, true);
                      return v.getUint32(0, true).toString(16).padStart(8, "0"); };
const inBits = (s) => ({showIndicatorKey: s.showIndicatorKey, sizeX: bits(s.sizeX), sizeY: bits(s.sizeY),
                        posX: bits(s.posX), posY: bits(s.posY)});
"""

# What the page's reader stores for the file text arguments[0], in bits.
READ_IN_PAGE = BITS + "return inBits(window.tallowmark.readSettings(new TextEncoder().encode(arguments[0])));"

# Waits for the engine; done(null) once it is ready, else done(the error).
AWAIT_READY = ("const done = arguments[0];"
               "window.tallowmark.ready.then(() => done(null)).catch((e) => done(String(e)));")

# An element's text, or None when the page has no such element, so that a
# missing element fails an assertion instead of breaking the script.
TEXT = "const e = document.getElementById(arguments[0]); return e ? e.textContent : null;"

# Resolves once two frames have passed. The page's loop asks for its next
# frame from within the frame before, ahead of this script's request, so by
# then the loop has run twice since the script began, each time after what
# the test did before it.
NEXT_FRAMES = "for (let i = 0; i < 2; i++) await new Promise((resolve) => requestAnimationFrame(resolve));"

# The page's report of a file: arguments[0] its bytes, or null for no file.
REPORT = "return window.tallowmark.report(arguments[0] && new Uint8Array(arguments[0]));"

# The levels of a console entry that fail a test: Chromium's, as selenium
# reports them, and Firefox's, as WebDriver BiDi does.
PROBLEM_LEVELS = ("SEVERE", "WARNING", "error", "warn")


def settings_with(children):
    return "<SETTINGS>" + children + "</SETTINGS>"


def native_read(content):
    """What the native reader stores for a file with `content` (text or
    bytes), as the page's READ_IN_PAGE gives it."""
    folder = tempfile.mkdtemp(prefix="tallowmark-read-")
    try:
        with open(os.path.join(folder, "Tallowmark.xml"), "wb") as file:
            file.write(content.encode("utf-8") if isinstance(content, str) else content)
        output = subprocess.run([os.environ["TALLOWMARK_READ_SETTINGS"]], cwd=folder, check=True,
                                capture_output=True, text=True).stdout
        return json.loads(output)
    finally:
        shutil.rmtree(folder)


def release_text(name):
    """The text of the release's file `name` as an editor shows it (without
    the byte-order mark INSTALL.txt starts with)."""
    with open(os.path.join(os.environ["TALLOWMARK_RELEASE_DIR"], name), encoding="utf-8-sig") as file:
        return file.read()


def file_bytes(content):
    """`content` (text or bytes) as the list of byte values a script gets;
    None stays None."""
    if content is None:
        return None
    return list(content.encode("utf-8") if isinstance(content, str) else content)


def report(driver, content):
    """The page's report of a file of `content` (text or bytes; None: no file)."""
    return driver.execute_script(REPORT, file_bytes(content))


def console_problems(entries):
    """The errors and warnings among a browser's console entries."""
    return [entry for entry in entries if entry.get("level") in PROBLEM_LEVELS]


def start_chromium(profile, reach=None, downloads=None, script_timeout=30, lang="en-US",
                   window_size=(1400, 1000), offline=True):
    """Chromium with its profile in `profile`. No host name resolves but
    those of `reach` (say "127.0.0.1"); `offline` also takes the network away
    in the browser (a page served on 127.0.0.1 needs it on). `downloads` is
    where downloads go; `lang` is the browser's language and the one pages
    are asked in."""
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    rules = "MAP * ~NOTFOUND" + (f", EXCLUDE {reach}" if reach else "")
    for argument in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-proxy-server", "--window-size=%d,%d" % window_size, "--user-data-dir=" + profile,
                     "--host-resolver-rules=" + rules, "--lang=" + lang]:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.set_script_timeout(script_timeout)
    if offline:
        driver.set_network_conditions(offline=True, latency=0, download_throughput=0, upload_throughput=0)
    if downloads:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    return driver


def page_url(page):
    """A URL as it is; a file's path as its file:// URL."""
    return page if "://" in page else "file://" + os.path.abspath(page)


def open_page(driver, page):
    """Opens `page` (a path or a URL) and waits for its engine; returns None
    once it is ready, else the error it failed with."""
    driver.get(page_url(page))
    return driver.execute_async_script(AWAIT_READY)


def run_async(driver, script, *arguments):
    """Runs `script`, the body of an async function that sees its arguments
    as `args`; returns {"value": its result} or {"error": what it threw}."""
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        f"(async (...args) => {{ {script} }})(...Array.from(arguments).slice(0, -1))"
        ".then((value) => done({value}), (error) => done({error: String(error && error.stack || error)}));",
        *arguments)


AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core", "axe.min.js")


class PageTestCase(unittest.TestCase):
    """One Chromium for the class, the page opened afresh before each test
    (unless `open_each_test` is off), and each test ending with no errors or
    warnings in the browser's console. A subclass may set `page` (a path or
    URL; TALLOWMARK_SETUP_PAGE by default), `reach` and `offline` (as
    start_chromium takes them), `lang` and `script_timeout`. The class's
    scratch folder is `scratch`, its downloads go to `downloads`."""

    page = None
    reach = None
    offline = True
    lang = "en-US"
    script_timeout = 30
    open_each_test = True

    @classmethod
    def setUpClass(cls):
        if cls.page is None:
            cls.page = os.environ["TALLOWMARK_SETUP_PAGE"]
        cls.scratch = tempfile.mkdtemp(prefix="tallowmark-chromium-")
        cls.downloads = os.path.join(cls.scratch, "downloads")
        os.makedirs(cls.downloads)
        try:
            cls.driver = start_chromium(os.path.join(cls.scratch, "profile"), reach=cls.reach,
                                        downloads=cls.downloads, script_timeout=cls.script_timeout,
                                        lang=cls.lang, offline=cls.offline)
        except BaseException:
            shutil.rmtree(cls.scratch, ignore_errors=True)
            raise

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        if self.open_each_test:
            self.open_page()

    def tearDown(self):
        self.assertEqual(console_problems(self.driver.get_log("browser")), [], "the page logged errors")

    # --- the page ---------------------------------------------------------

    def open_page(self):
        """Opens the page anew and waits for its engine, which must start."""
        self.assertIsNone(open_page(self.driver, self.page), "the engine did not start")

    def reopen(self):
        """The page as a player opens it anew, for a table case that must not
        see what the case before it changed."""
        self.open_page()

    # --- scripts ----------------------------------------------------------

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def js_async(self, script, *arguments):
        """Runs `script`, the body of an async function, and returns its
        result; what it throws fails the test."""
        outcome = run_async(self.driver, script, *arguments)
        if "error" in outcome:
            self.fail(outcome["error"])
        return outcome["value"]

    def settings(self):
        return self.js("return window.tallowmark.settings();")

    def page_settings(self):
        """The values in use, floats as bit patterns."""
        return self.js(BITS + "return inBits(window.tallowmark.settings());")

    def float_bits(self, value):
        """The bit pattern of the float nearest `value`, as page_settings gives it."""
        return self.js(BITS + "return bits(Math.fround(arguments[0]));", value)

    def read_in_page(self, content):
        """What the page's reader stores for the file text `content`, in bits."""
        return self.js(READ_IN_PAGE, content)

    def load(self, content, name="Tallowmark.xml"):
        """Opens a file of `content` (text or bytes) as if dropped on the page."""
        self.js("window.tallowmark.load(new Uint8Array(arguments[0]), arguments[1]);", file_bytes(content), name)

    def report(self, content):
        """The page's report of a file of `content` (text or bytes; None: no
        file), read aside, without opening it."""
        return report(self.driver, content)

    def drop_file(self, element_id, name, content):
        """Drags a file `name` of the text `content` over the element and drops
        it there; whether the page took each event from the browser
        (defaultPrevented), as [dragover, drop]."""
        return self.js("""
            const data = new DataTransfer();
            data.items.add(new File([arguments[2]], arguments[1], {type: "text/xml"}));
            const target = document.getElementById(arguments[0]);
            return ["dragover", "drop"].map((type) => {
                const event = new DragEvent(type, {dataTransfer: data, bubbles: true, cancelable: true});
                target.dispatchEvent(event);
                return event.defaultPrevented;
            });""", element_id, name, content)

    # --- elements and the keyboard ----------------------------------------

    def text(self, element_id):
        """The element's textContent, or None when the page has no such element."""
        return self.js(TEXT, element_id)

    def element(self, element_id):
        found = self.driver.find_elements(By.ID, element_id)
        self.assertTrue(found, f"the page has no #{element_id}")
        return found[0]

    def set_control(self, element_id, value, event="change"):
        """Gives the control its value as a player's choice would (a checkbox
        is checked or not by a bool), then sends `event`, which the page
        listens for. A value the control cannot take (an option a list does
        not have) fails the test rather than leaving the control unchanged."""
        took = self.js("""
            const e = document.getElementById(arguments[0]);
            if (typeof arguments[1] === "boolean") e.checked = arguments[1]; else e.value = String(arguments[1]);
            const took = typeof arguments[1] === "boolean" ? e.checked : e.value;
            e.dispatchEvent(new Event(arguments[2], {bubbles: true}));
            return took;""", element_id, value, event)
        self.assertEqual(took, value if isinstance(value, bool) else str(value), f"#{element_id} refused {value!r}")

    def type_into(self, element_id, text):
        field = self.element(element_id)
        field.clear()
        field.send_keys(text + Keys.ENTER)

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    # --- accessibility ----------------------------------------------------

    def axe_results(self):
        """axe-core's accessibility rules on the page as it stands:
        {passes: [rule id], violations: [{id, help, nodes}]}."""
        self.assertTrue(os.path.exists(AXE), "axe-core is not installed: run scripts/setup.sh")
        with open(AXE, encoding="utf-8") as file:
            self.js(file.read())
        return self.driver.execute_async_script(
            "const done = arguments[0];"
            "axe.run(document).then((r) => done({passes: r.passes.map((p) => p.id),"
            " violations: r.violations.map((v) => ({id: v.id, help: v.help,"
            " nodes: v.nodes.map((n) => n.target.join(' '))}))}),"
            " (e) => done({passes: [], violations: [{id: 'axe failed', help: String(e), nodes: []}]}));")

    def assert_accessible(self, what=""):
        """axe-core finds no violation on the page as it stands."""
        violations = self.axe_results()["violations"]
        self.assertEqual(violations, [], what + "\n" + "\n".join(
            f"{v['id']} ({v['help']}): {', '.join(v['nodes'])}" for v in violations))

    # --- waiting ----------------------------------------------------------

    def poll(self, script, accept, seconds, *arguments):
        """Runs `script` until `accept` takes its answer or `seconds` pass;
        returns the last answer."""
        deadline = time.monotonic() + seconds
        while True:
            answer = self.js(script, *arguments)
            if accept(answer) or time.monotonic() > deadline:
                return answer
            time.sleep(0.03)

    def assert_eventually(self, script, accept, seconds, msg, *arguments):
        """Runs `script` until `accept` takes its answer, failing with `msg`
        (and the last answer) if `seconds` pass first; returns the answer."""
        answer = self.poll(script, accept, seconds, *arguments)
        if not accept(answer):
            self.fail(f"{msg} (last: {answer!r})")
        return answer

    def next_frames(self):
        """Returns once the page's loop has run twice since the call: what
        was done before it has been through the engine and drawn."""
        self.js_async(NEXT_FRAMES)

    def first_of(self, items, accept, msg):
        """The first of `items` that `accept` takes; fails with `msg` if none."""
        for item in items:
            if accept(item):
                return item
        self.fail(msg)

    def wait_for(self, condition, message, seconds=60):
        """Waits until `condition()` is true (failing with `message` after
        `seconds`); returns its value."""
        return WebDriverWait(self.driver, seconds, poll_frequency=0.1).until(lambda driver: condition(), message)
