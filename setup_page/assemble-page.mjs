// Assembles Tallowmark-setup.html: the page's HTML with its style sheet and
// its one script (the bundle esbuild made of the page's modules) inlined,
// and the engine (WebAssembly), the battery images, the sample settings and
// the catalogs of the page's languages other than English embedded as data,
// so that the one file works offline. The engine and the catalogs are
// gzipped (the page unpacks them with the browser's DecompressionStream):
// they are most of the page's bytes. Node's gzip writes no time stamp, so the
// page stays the same bytes wherever it is built.
// The project's own page for questions, where the release build names one,
// comes as --help-page=URL (empty: none).
//   node assemble-page.mjs [--help-page=URL] OUTPUT PAGE_HTML PAGE_CSS BUNDLE ENGINE_WASM SAMPLE_XML VERSION IMAGE...
import { existsSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const HELP_PAGE = "--help-page=";
const options = process.argv.slice(2).filter((arg) => arg.startsWith(HELP_PAGE));
const helpPage = options.length ? options[options.length - 1].slice(HELP_PAGE.length) : "";
const [output, html, css, bundle, engine, sample, version, imageDir, ...images] =
    process.argv.slice(2).filter((arg) => !arg.startsWith(HELP_PAGE));
if (!output || !html || !css || !bundle || !engine || !sample || !version || !imageDir || images.length === 0) {
    console.error("usage: node assemble-page.mjs [--help-page=URL] OUTPUT PAGE_HTML PAGE_CSS BUNDLE ENGINE_WASM " +
                  "SAMPLE_XML VERSION IMAGE_DIR IMAGE_PATH...");
    process.exit(2);
}

// The images by the paths the plug-in's table names them ("battery_textures/battery-05.png"), below IMAGE_DIR.
const imageUrls = Object.fromEntries(images.map((image) => [
    image, "data:image/png;base64," + readFileSync(join(imageDir, image)).toString("base64"),
]));
const gzipped = (/** @type {Buffer | string} */ bytes) => gzipSync(bytes, { level: 9 }).toString("base64");

// The catalogs, by the page's own list of its languages; English is in the
// page's script.
const words = join(dirname(fileURLToPath(import.meta.url)), "web", "words");
const { LANGUAGES } = await import(pathToFileURL(join(words, "languages.js")).href);
/** @type {Record<string, string>} */
const catalogs = {};
for (const { tag } of LANGUAGES) {
    if (tag === "en") continue;
    const file = join(words, `${tag}.js`);
    if (!existsSync(file)) {
        console.error(`no catalog for ${tag} (${file})`);
        process.exit(1);
    }
    const catalog = (await import(pathToFileURL(file).href)).default;
    catalogs[tag] = gzipped(JSON.stringify(catalog));
}

const data = {
    engine: gzipped(readFileSync(engine)),
    images: imageUrls,
    sample: readFileSync(sample, "utf8"),
    version,
    helpPage,
    catalogs,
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
