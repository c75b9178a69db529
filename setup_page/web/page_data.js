// What the page's one file carries besides its scripts: the engine (base64
// WebAssembly), the battery images (data URLs by the percentage in their
// names), the sample settings and the version, embedded by the page's build
// in the element #page-data.

/** @typedef {{engine: string, images: Record<string, string>, sample: string, version: string}} PageData */

/** @type {PageData} */
export const pageData = JSON.parse(document.getElementById("page-data")?.textContent || "null");
