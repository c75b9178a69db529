// Assembles Tallowmark-setup.html: the page's HTML with its style sheet and
// its one script (the bundle esbuild made of the page's modules) inlined,
// and the engine (WebAssembly), the battery images and the sample settings
// embedded as data, so that the one file works offline.
//   node assemble-page.mjs OUTPUT PAGE_HTML PAGE_CSS BUNDLE ENGINE_WASM SAMPLE_XML VERSION IMAGE...
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { basename } from "node:path";

const [output, html, css, bundle, engine, sample, version, ...images] = process.argv.slice(2);
if (!output || !html || !css || !bundle || !engine || !sample || !version || images.length === 0) {
    console.error("usage: node assemble-page.mjs OUTPUT PAGE_HTML PAGE_CSS BUNDLE ENGINE_WASM SAMPLE_XML VERSION IMAGE...");
    process.exit(2);
}

// The images by the percentage in their names: battery-05.png is "05".
const imageUrls = Object.fromEntries(images.map((image) => [
    basename(image, ".png").replace(/^battery-/, ""),
    "data:image/png;base64," + readFileSync(image).toString("base64"),
]));
const data = {
    engine: readFileSync(engine).toString("base64"),
    images: imageUrls,
    sample: readFileSync(sample, "utf8"),
    version,
};
// "<" escaped, so that nothing in the data can end its script element.
const dataText = JSON.stringify(data).replace(/</g, "\\u003c");
const script = readFileSync(bundle, "utf8");
if (/<\/script/i.test(script)) {
    console.error(`${bundle} holds "</script", which would end the page's script early`);
    process.exit(1);
}

const parts = { style: readFileSync(css, "utf8"), data: dataText, script, version };
const page = readFileSync(html, "utf8").replace(/@@(style|data|script|version)@@/g,
    (_, name) => parts[/** @type {keyof typeof parts} */ (name)]);
writeFileSync(output + ".tmp", page);
renameSync(output + ".tmp", output);
console.log(`setup page: ${Buffer.byteLength(page)} bytes`);
