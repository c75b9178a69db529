// The engine's memory as the boundary's own modules read and write it:
// addresses are byte offsets, texts zero-terminated UTF-8. No module outside
// engine/ reads the module's memory.

const decoder = new TextDecoder();

/**
 * Views of an instance's memory, made afresh at each use since the memory's
 * buffer changes when it grows.
 * @param {() => WebAssembly.Memory} memoryOf
 */
export function memoryAccess(memoryOf) {
    const bytes = () => new Uint8Array(memoryOf().buffer);
    return {
        view: () => new DataView(memoryOf().buffer),
        bytes,
        /** @param {number} address @param {number} count */
        words: (address, count) => Array.from(new Uint32Array(memoryOf().buffer, address, count)),
        /** @param {number} address @param {number} count */
        floats: (address, count) => Array.from(new Float32Array(memoryOf().buffer, address, count)),
        /** @param {number} address @param {number} length */
        text: (address, length) => decoder.decode(bytes().subarray(address, address + length)),
        /** @param {number} address */
        cString(address) {
            const all = bytes();
            const end = all.indexOf(0, address);
            return decoder.decode(all.subarray(address, end < 0 ? all.length : end));
        },
    };
}

/** @typedef {ReturnType<typeof memoryAccess>} Memory */
