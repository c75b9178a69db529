#!/usr/bin/env node
// Keeps the record of which English each translated entry was made from
// (setup_page/web/words/translated-from/LANG.json): a short hash of the English
// text per language and code, so that a test can tell an entry whose English
// changed since it was translated, as gettext marks an entry "fuzzy". The
// page does not embed the record; the catalogs stay plain strings.
//
//   node tools/words/translated_from.mjs mark LANG CODE...   the entries were translated from today's English
//   node tools/words/translated_from.mjs mark LANG --all     every entry of LANG was
//   node tools/words/translated_from.mjs seed                from git history: for each entry, the English
//                                                             at the commit where it was last translated
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { englishHash, recordFile, RECORDS, WORDS } from "./record.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const relativeWords = "setup_page/web/words";

/** @param {string} text the source of a catalog module, evaluated as one */
async function evaluated(text) {
    const module = await import(`data:text/javascript;base64,${Buffer.from(text).toString("base64")}`);
    return module.default ?? module.en;
}

/** The catalog `file` as it stood at `commit`, or {} where it did not exist. */
async function catalogAt(commit, file) {
    try {
        const text = execFileSync("git", ["show", `${commit}:${relativeWords}/${file}`],
            { cwd: root, encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], maxBuffer: 1 << 26 });
        return await evaluated(text);
    } catch {
        return {};
    }
}

/** @param {string} lang */
function readRecord(lang) {
    try {
        return JSON.parse(readFileSync(recordFile(lang), "utf8"));
    } catch {
        return {};
    }
}

/** Writes a language's record with sorted codes, one a line, so that its diffs read. */
function writeRecord(lang, record) {
    mkdirSync(RECORDS, { recursive: true });
    const sorted = Object.fromEntries(Object.keys(record).sort().map((code) => [code, record[code]]));
    writeFileSync(recordFile(lang), `${JSON.stringify(sorted, null, 4)}\n`);
}

async function languages() {
    const { LANGUAGES } = await import(pathToFileURL(join(WORDS, "languages.js")).href);
    return LANGUAGES.map((/** @type {{tag: string}} */ l) => l.tag).filter((tag) => tag !== "en");
}

async function seed() {
    for (const lang of await languages()) {
        const record = {};
        const file = `${lang}.js`;
        // Oldest first, so that the last change of an entry is the one kept.
        const commits = execFileSync("git", ["rev-list", "--reverse", "--topo-order", "HEAD", "--",
            `${relativeWords}/${file}`], { cwd: root, encoding: "utf8" }).split("\n").filter(Boolean);
        for (const commit of commits) {
            const before = await catalogAt(`${commit}^`, file);
            const after = await catalogAt(commit, file);
            const english = await catalogAt(commit, "en.js");
            for (const [code, entry] of Object.entries(after)) {
                if (JSON.stringify(before[code]) === JSON.stringify(entry)) continue;
                if (code in english) record[code] = englishHash(english[code]);
            }
        }
        // Entries no longer in the catalog have no record.
        const now = await catalogAt("HEAD", file);
        for (const code of Object.keys(record)) if (!(code in now)) delete record[code];
        writeRecord(lang, record);
    }
}

async function mark(lang, codes) {
    const { en } = await import(pathToFileURL(join(WORDS, "en.js")).href);
    const catalog = (await import(pathToFileURL(join(WORDS, `${lang}.js`)).href)).default;
    const record = readRecord(lang);
    const chosen = codes[0] === "--all" ? Object.keys(catalog).filter((code) => code in en) : codes;
    for (const code of chosen) {
        if (!(code in en)) throw new Error(`en.js has no ${code}`);
        if (!(code in catalog)) throw new Error(`${lang}.js has no ${code}`);
        record[code] = englishHash(en[code]);
    }
    writeRecord(lang, record);
}

const [command, ...rest] = process.argv.slice(2);
if (command === "seed") {
    await seed();
} else if (command === "mark" && rest.length >= 2) {
    await mark(rest[0], rest.slice(1));
} else {
    console.error("usage: translated_from.mjs seed | mark LANG (CODE... | --all)");
    process.exit(2);
}
