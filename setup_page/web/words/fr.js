// The page's words in fr, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
