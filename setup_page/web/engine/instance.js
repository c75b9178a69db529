// The engine's module, compiled once for the page, and its instances: each
// with its own memory and its own copy of the plug-in's process-wide values.

/** @typedef {import("../../engine/engine").EngineExports} EngineExports */

/** @type {WebAssembly.Module | null} */
let compiled = null;

/** @param {Uint8Array<ArrayBuffer>} bytes */
export async function compileModule(bytes) {
    compiled = await WebAssembly.compile(bytes);
}

/**
 * A fresh instance on these imports. The caller keeps the exports where the
 * imports reach them, then calls _initialize (the C library's start, which
 * may call the imports).
 * @param {object} env the host's operations and the Windows functions
 * @param {object} wasi the C library's WASI calls
 * @returns {EngineExports}
 */
export function instantiate(env, wasi) {
    if (!compiled) throw new Error("the engine is not compiled");
    const instance = new WebAssembly.Instance(compiled, {
        env: /** @type {WebAssembly.ModuleImports} */ (env),
        wasi_snapshot_preview1: /** @type {WebAssembly.ModuleImports} */ (wasi),
    });
    return /** @type {EngineExports} */ (/** @type {unknown} */ (instance.exports));
}
