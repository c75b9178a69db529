// Stands in for the folder check while its modules are written: checks nothing.
/** @param {any} _context */
export function createFolderCheck(_context) {
    return {
        /** @param {FileList} _files */
        fromFiles: async (_files) => {},
        fromPicker: async () => {},
        again: async () => {},
        copyReport: async () => {},
        report: async () => ({ findings: [], text: "" }),
        /** @returns {{name: string} | null} */
        pickedFolder: () => null,
        /** @param {{name: string}} _folder @param {string} _text */
        saveInto: async (_folder, _text) => "",
    };
}
/** @param {any} _report @param {any} _values @param {any} _keyName @returns {string[]} */
export const settingsProblems = (_report, _values, _keyName) => [];
