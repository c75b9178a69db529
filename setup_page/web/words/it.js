// The page's words in it, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
