// The page's words in de, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
