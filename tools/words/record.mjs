// Where the record of translations' English lies, and how an English entry
// is fingerprinted in it: shared by the tool that writes it and the test
// that reads it.
import { createHash } from "node:crypto";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const WORDS = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "setup_page", "web", "words");
// One file a language, beside the catalogs: the page does not embed them.
export const RECORDS = join(WORDS, "translated-from");
/** The record of `lang`'s translations. @param {string} lang */
export const recordFile = (lang) => join(RECORDS, `${lang}.json`);

/** A short fingerprint of an English entry (a string, or a set of plural forms). @param {unknown} entry */
export const englishHash = (entry) =>
    createHash("sha256").update(JSON.stringify(entry)).digest("hex").slice(0, 10);
