// The page's words in ru, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
