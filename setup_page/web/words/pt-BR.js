// The page's words in pt-BR, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
