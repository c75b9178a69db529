"""The setup page's own cost in a real browser (Debian's headless Chromium,
driven by selenium, the page opened from file:// with the network off): how
long after navigation the engine is ready, and what one drag step costs, a
pointermove on #box handled synchronously, from dispatch to return.

Usage: page_benchmark.py PAGE [PAGE...]; with several pages (say, two
versions of the page) each is measured in the same browser, in turn. The
browser is started as the page's tests start it (tests/browser/page_base.py)."""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "browser"))
import page_base  # noqa: E402  (the page's tests' one way to start Chromium and open the page)

STEPS = 300

DRAG = """
const done = arguments[0];
window.tallowmark.ready.then(() => {
    const box = document.getElementById("box");
    const r = box.getBoundingClientRect();
    const x = r.left + r.width / 2, y = r.top + r.height / 2;
    const event = (type, dx) => new PointerEvent(type, {clientX: x + dx, clientY: y, pointerId: 1, bubbles: true,
                                                       isPrimary: true, pointerType: "mouse", buttons: 1});
    box.dispatchEvent(event("pointerdown", 0));
    const times = [];
    for (let i = 0; i < %d; i++) {
        const start = performance.now();
        box.dispatchEvent(event("pointermove", -(i %% 40)));
        times.push(performance.now() - start);
    }
    box.dispatchEvent(event("pointerup", 0));
    done(times);
});
""" % STEPS

READY = """
const done = arguments[0];
window.tallowmark.ready.then(() => {
    const mark = performance.getEntriesByName("tallowmark-ready")[0];
    done(mark ? mark.startTime : performance.now());
});
"""


def main(pages):
    profile = tempfile.mkdtemp(prefix="tallowmark-bench-")
    driver = page_base.start_chromium(profile, script_timeout=60, window_size=(1366, 900))
    try:
        print(f"{'page':<40} {'ready (ms)':>11} {'drag step median (ms)':>22} {'p95':>7} {'max':>7}")
        for page in pages:
            readies, steps = [], []
            for _ in range(3):
                error = page_base.open_page(driver, page)
                if error:
                    sys.exit(f"{page}: the engine did not start: {error}")
                readies.append(driver.execute_async_script(READY))
                steps += driver.execute_async_script(DRAG)[20:]  # the first steps warm the code up
            steps.sort()
            name = page if len(page) <= 40 else "…" + page[-39:]
            print(f"{name:<40} {statistics.median(readies):>11.0f} {statistics.median(steps):>22.3f} "
                  f"{steps[int(len(steps) * 0.95)]:>7.3f} {steps[-1]:>7.3f}")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: page_benchmark.py PAGE [PAGE...]")
    main(sys.argv[1:])
