// The page's words in pl, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
