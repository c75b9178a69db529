// The page's words in es, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
