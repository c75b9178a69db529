// What the page's one file carries besides its scripts, embedded by the
// page's build in the element #page-data: the engine (gzipped WebAssembly),
// the battery images (data URLs by the paths the plug-in's table names), the
// sample settings, the version, the project's own page for questions where
// the release build was given one ("" where not), and the catalogs of the
// languages other than English (gzipped JSON, by tag).

/** @typedef {{engine: string, images: Record<string, string>, sample: string, version: string, helpPage: string, catalogs: Record<string, string>}} PageData */

/** @type {PageData} */
export const pageData = JSON.parse(document.getElementById("page-data")?.textContent || "null");

/**
 * The key in `images` of the image at a path the plug-in names (its
 * relative path, or that path below the plug-in's folder), or undefined:
 * the engine's image table says which image the path is, and the build keys
 * each image by that relative path.
 * @param {string} path @param {{path: string, percent: number}[]} table the engine's images
 */
export function embeddedImageKey(path, table) {
    const image = table.find((i) => path === i.path || path.endsWith("\\" + i.path) || path.endsWith("/" + i.path));
    return image && image.path in pageData.images ? image.path : undefined;
}

/**
 * The bytes of the embedded images, by their keys in `images`.
 * @returns {Map<string, Uint8Array>}
 */
export function embeddedImageFiles() {
    return new Map(Object.entries(pageData.images).map(([key, url]) =>
        [key, Uint8Array.from(atob(url.slice(url.indexOf(",") + 1)), (c) => c.charCodeAt(0))]));
}

/**
 * The bytes of base64 text the build gzipped, unpacked.
 * @param {string} base64
 * @returns {Promise<Uint8Array<ArrayBuffer>>}
 */
export async function unpacked(base64) {
    const packed = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}
