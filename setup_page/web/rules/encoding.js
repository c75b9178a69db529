// A settings file saved in another encoding than the plug-in reads: UTF-16,
// as Notepad's "Unicode" saves it. Pure: bytes in, bytes out.

/**
 * The file's text as UTF-8, where it is saved as UTF-16 (little- or
 * big-endian, as its byte-order mark or its first "<" says); null for any
 * other file.
 * @param {Uint8Array} bytes
 * @returns {Uint8Array | null}
 */
export function readableAsSaved(bytes) {
    const [a, b] = [bytes[0], bytes[1]];
    const little = (a === 0xFF && b === 0xFE) || (a === 0x3C && b === 0);
    const big = (a === 0xFE && b === 0xFF) || (a === 0 && b === 0x3C);
    if (!little && !big) return null;
    return new TextEncoder().encode(new TextDecoder(little ? "utf-16le" : "utf-16be").decode(bytes));
}
