// The page's words in tr, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
