// Comparing files' bytes.

/** Whether two files hold the same bytes. @param {Uint8Array} a @param {Uint8Array} b */
export const sameBytes = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);
