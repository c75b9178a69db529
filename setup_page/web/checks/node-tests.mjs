// `npm test`: the page's Node tests (tests/page/*.test.js), as the native
// build runs them, against the page tree and the native tree built before
// (build/page/ and build/native/ unless the environment names others).
import { spawnSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
const tests = join(root, "tests", "page");
const env = {
    TALLOWMARK_PAGE_BUILD_DIR: join(root, "build", "page"),
    TALLOWMARK_READ_SETTINGS: join(root, "build", "native", "tools", "tallowmark_read_settings"),
    TALLOWMARK_SOURCE_DIR: root,
    ...process.env,
};
const files = readdirSync(tests).filter((name) => name.endsWith(".test.js")).map((name) => join(tests, name));
const run = spawnSync(process.execPath, ["--test", ...files], { stdio: "inherit", env });
process.exit(run.status ?? 1);
