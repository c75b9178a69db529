// The page's engine under Node: the built module, loaded through the page's
// own host module with a world of the test's making.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import * as host from "../../setup_page/web/engine_host.js";

const buildDir = process.env.TALLOWMARK_PAGE_BUILD_DIR;
if (!buildDir) throw new Error("TALLOWMARK_PAGE_BUILD_DIR names the page's build tree");
export const enginePath = join(buildDir, "setup_page", "tallowmark-engine.wasm");
export const engineBytes = new Uint8Array(readFileSync(enginePath));

await host.compile(engineBytes);

/**
 * A fresh load of the plug-in on a 1920x1080 screen at 47 %, reading `file`
 * (null: none) as its settings file. `file` may be changed through the
 * returned world between reads.
 * @param {Uint8Array | null} file
 */
export function loadEngine(file) {
    const world = {
        current: file,
        file: () => world.current,
        tick: () => 600000,
        keyDown: () => false,
        power: () => ({ ok: true, percent: 47 }),
        aspectRatio: () => Math.fround(1920 / 1080),
        moduleFileName: "C:\\Games\\Grand Theft Auto V\\Tallowmark.asi",
        onDraw: () => {},
    };
    const plugin = host.load(world);
    plugin.runFrame();
    return { plugin, world, tables: host.pageTables() };
}

export const encode = (/** @type {string} */ text) => new TextEncoder().encode(text);
