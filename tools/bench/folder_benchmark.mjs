// The folder check's own work on a game folder of 20,000 files, after the
// browser has listed it: from the folder input's Files to the findings and
// the help-thread report, in Node, with the tests' stand-ins for the
// engine's readers. Prints the median and the fastest of repeated runs.
//
//   node tools/bench/folder_benchmark.mjs [files] [runs]

import { performance } from "node:perf_hooks";
import { folderFromFiles } from "../../setup_page/web/folder_check/io.js";
import { gatherFacts } from "../../setup_page/web/folder_check/facts.js";
import { raise } from "../../setup_page/web/folder_check/raise.js";
import { describe } from "../../setup_page/web/folder_check/findings.js";
import { helpReport } from "../../setup_page/web/folder_check/help_report.js";
import { english } from "../../setup_page/web/words/say.js";
import { context, healthy, folderFiles } from "../../tests/page/fixtures/folder/layout.js";

const total = Number(process.argv[2] || 20000);
const runs = Number(process.argv[3] || 15);

// A healthy install among game files as a real folder spreads them: most
// deep in update\ and mods\ (below the two levels the check looks through),
// some in the first two levels, where it looks.
const layout = healthy("legacy");
for (let i = 0; Object.keys(layout).length < total; i++) {
    const where = i % 10 < 6 ? `update/x64/dlcpacks/pack${i % 700}/content/file${i}.rpf` :
        i % 10 < 9 ? `mods/update/x64/dlcpacks/pack${i % 300}/file${i}.rpf` :
            i % 20 === 9 ? `x64/file${i}.rpf` : `ReadMe/Language${i % 12}/file${i}.txt`;
    layout[where] = "RPF7";
}
const files = folderFiles("Grand Theft Auto V", layout);

const stages = { "index the files": [], "gather the facts": [], "rules and words": [], "report text": [], total: [] };
let codes = [];
for (let run = 0; run < runs; run++) {
    const t0 = performance.now();
    const folder = folderFromFiles(files);
    const t1 = performance.now();
    const facts = await gatherFacts(folder, context);
    const t2 = performance.now();
    const findings = describe(raise(facts), english);
    const t3 = performance.now();
    helpReport(facts, findings);
    const t4 = performance.now();
    codes = findings.map((f) => f.code);
    stages["index the files"].push(t1 - t0);
    stages["gather the facts"].push(t2 - t1);
    stages["rules and words"].push(t3 - t2);
    stages["report text"].push(t4 - t3);
    stages.total.push(t4 - t0);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
process.stdout.write(`folder check, ${files.length} files, ${runs} runs (milliseconds; findings: ${codes.join(", ")}):\n`);
for (const [stage, values] of Object.entries(stages)) {
    process.stdout.write(`  ${stage.padEnd(18)} median ${median(values).toFixed(2).padStart(8)}   fastest ${
        Math.min(...values).toFixed(2).padStart(8)}\n`);
}
