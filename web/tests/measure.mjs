// Figures of the browser edition, measured and printed, never judged: how
// soon the first password shows, how large the page is, and how long making
// and reading a Gold password take in the page once warmed up.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { launchBrowser } from "./browser.mjs";
import { pageDir, pageUrl } from "./support.mjs";

const openings = 7;
// Many short rounds: on a machine shared with other work the fastest rounds
// are the ones that ran undisturbed.
const encodeCalls = 2000;
const encodeRounds = 500;

function pageFiles(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? pageFiles(file) : [file];
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

let raw = 0;
let gzipped = 0;
for (const file of pageFiles(pageDir)) {
  const bytes = fs.readFileSync(file);
  raw += bytes.length;
  gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
}
console.log(
  `page size: ${(raw / 1024).toFixed(1)} KiB, ${(gzipped / 1024).toFixed(1)} KiB gzipped (every file of ${pageDir})`,
);

const browser = await launchBrowser();
try {
  const firstPassword = [];
  for (let i = 0; i < openings; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.waitForSelector('html[data-ready="true"]');
    firstPassword.push(
      await page.evaluate(
        () => performance.getEntriesByName("velmara-first-password")[0].startTime,
      ),
    );
    if (i === openings - 1) {
      const figures = await page.evaluate(
        ({ calls, rounds }) => {
          // Per call in µs: the fastest and the median of the rounds.
          const time = (call) => {
            for (let n = 0; n < 20000; ++n) call(); // warm up
            const times = [];
            for (let round = 0; round < rounds; ++round) {
              const start = performance.now();
              for (let n = 0; n < calls; ++n) call();
              times.push(((performance.now() - start) / calls) * 1000);
            }
            times.sort((a, b) => a - b);
            return { best: times[0], median: times[Math.floor(times.length / 2)] };
          };
          const party = window.Velmara.state.party;
          const make = time(() => party.makePassword(0));
          // Reading replaces the party's record: it is put back afterwards.
          const record = party.bytes();
          const password = party.makePassword(0);
          const read = time(() => party.decode(0, password));
          party.setBytes(record);
          return { make, read };
        },
        { calls: encodeCalls, rounds: encodeRounds },
      );
      const figure = ({ best, median }) =>
        `${best.toFixed(2)} µs per call in the fastest of ${encodeRounds} rounds of ${encodeCalls}, ` +
        `${median.toFixed(2)} µs in the median round`;
      console.log(
        `Gold password in the page (Party.makePassword, the string included): ${figure(figures.make)}`,
      );
      console.log(
        `Gold password read in the page (Party.decode, the text and the message included): ` +
          figure(figures.read),
      );
    }
    await context.close();
  }
  console.log(
    `first password shown after opening from disk: median ${median(firstPassword).toFixed(0)} ms, ` +
      `min ${Math.min(...firstPassword).toFixed(0)}, max ${Math.max(...firstPassword).toFixed(0)} (${openings} openings)`,
  );
} finally {
  await browser.close();
}
