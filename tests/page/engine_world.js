// The page's engine under Node: the built module, loaded through the page's
// own host module with a world of the test's making, the release's images
// beside the plug-in.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import * as host from "../../setup_page/web/engine_host.js";

const buildDir = process.env.TALLOWMARK_PAGE_BUILD_DIR;
if (!buildDir) throw new Error("TALLOWMARK_PAGE_BUILD_DIR names the page's build tree");
export const enginePath = join(buildDir, "setup_page", "tallowmark-engine.wasm");
export const engineBytes = new Uint8Array(readFileSync(enginePath));

await host.compile(engineBytes);

const source = process.env.TALLOWMARK_SOURCE_DIR || join(import.meta.dirname, "..", "..");
/** The release's own image of that file name ("battery-05.png"). @param {string} name */
export const releaseImage = (name) => new Uint8Array(readFileSync(join(source, "release", "battery_textures", name)));

/** The folder the test's plug-in lies in, as GetModuleFileNameA names it. */
export const MODULE_FOLDER = "C:\\Games\\Grand Theft Auto V\\";

/**
 * A fresh load of the plug-in on a 1920x1080 screen at 47 %, reading `file`
 * (null: none) as its settings file, with the release's images in
 * battery_textures beside it. `file` may be changed through the returned
 * world between reads; `images` answers a full path the plug-in opens (by
 * default the release's image where the path is one of its images' paths).
 * @param {Uint8Array | null} file
 * @param {{images?: (path: string) => Uint8Array | null, percent?: number, keyDown?: boolean}} [options]
 */
export function loadEngine(file, options = {}) {
    const world = {
        current: file,
        file: () => world.current,
        image: options.images || releaseImageAt,
        tick: () => 600000,
        keyDown: () => options.keyDown === true,
        power: () => ({ ok: true, percent: options.percent ?? 47 }),
        aspectRatio: () => Math.fround(1920 / 1080),
        moduleFileName: `${MODULE_FOLDER}Tallowmark.asi`,
        onDraw: () => {},
    };
    const plugin = host.load(world);
    plugin.runFrame();
    return { plugin, world, tables: host.pageTables() };
}

/**
 * The release's image at a full path the plug-in opens: its folder joined
 * with "battery_textures/battery-NN.png", as the tables name them.
 * @param {string} path
 */
export function releaseImageAt(path) {
    const relative = path.startsWith(MODULE_FOLDER) ? path.slice(MODULE_FOLDER.length) : null;
    const image = host.pageTables().images.find((i) => i.path === relative);
    return image ? releaseImage(image.path.slice(image.path.lastIndexOf("/") + 1)) : null;
}

export const encode = (/** @type {string} */ text) => new TextEncoder().encode(text);
