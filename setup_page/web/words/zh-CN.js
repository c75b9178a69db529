// The page's words in zh-CN, by the codes of en.js.

/** @type {import("./say.js").Catalog} */
export default {
};
