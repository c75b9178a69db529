// Fails when the setup page's modules import each other in a cycle: calls
// run one way, from main.js through the views and the state to the engine's
// host. Reads the import graph from esbuild's metafile.
//   node checks/import-cycles.mjs [WEB_FOLDER]
import { build } from "esbuild";
import { resolve } from "node:path";

const folder = resolve(process.argv[2] || ".");
const result = await build({
    entryPoints: [resolve(folder, "main.js")], bundle: true, write: false, metafile: true, logLevel: "error",
    absWorkingDir: folder, outfile: "out.js",
});
/** @type {Map<string, string[]>} */
const imports = new Map(Object.entries(result.metafile.inputs).map(([path, input]) =>
    [path, input.imports.map((i) => i.path)]));

const state = new Map();  // path -> "open" while on the path being walked, "done" after
const stack = [];
let cycles = 0;
/** @param {string} path */
function walk(path) {
    state.set(path, "open");
    stack.push(path);
    for (const next of imports.get(path) || []) {
        if (state.get(next) === "open") {
            console.log("import cycle: " + [...stack.slice(stack.indexOf(next)), next].join(" -> "));
            cycles++;
        } else if (!state.has(next)) {
            walk(next);
        }
    }
    stack.pop();
    state.set(path, "done");
}
for (const path of imports.keys()) if (!state.has(path)) walk(path);
console.log(`import cycles: ${cycles} among ${imports.size} modules`);
process.exit(cycles === 0 ? 0 : 1);
