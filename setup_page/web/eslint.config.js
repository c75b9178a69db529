// Lint for the page's scripts: ESLint's recommended rules, and a few that
// keep modules small and calls plain.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["node_modules/"] },
    js.configs.recommended,
    {
        files: ["**/*.js"],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: "module",
            globals: { ...globals.browser },
        },
        rules: {
            "eqeqeq": "error",
            "no-var": "error",
            "prefer-const": "error",
            "no-shadow": "error",
            "no-implicit-globals": "error",
            "no-console": "error",
            "no-unused-vars": ["error", { args: "after-used", argsIgnorePattern: "^_" }],
            // Functions short enough to read whole, with few paths through them.
            "max-lines-per-function": ["error", { max: 60, skipBlankLines: true, skipComments: true }],
            "complexity": ["error", 15],
        },
    },
    {
        // The build's own checks run in Node.
        files: ["checks/**/*.mjs"],
        languageOptions: { globals: { ...globals.node } },
        rules: { "no-console": "off" },
    },
];
