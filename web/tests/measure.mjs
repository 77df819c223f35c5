// Figures of the browser edition, measured and printed, never judged: how
// soon the first password shows, how large the page is, how long making and
// reading a Gold password take in the page once warmed up (the codec with
// its call and string) and a whole refresh of the workflow (controls into
// the record, the password made, the record into the controls, its text
// handed to the page), and how soon a megabyte pasted into a field is
// answered.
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

// From the key that pastes a megabyte into each field to the end of the
// page's handling of the input it made; the fastest of three pastes each.
async function pasteFigures(browser) {
  const context = await browser.newContext();
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready="true"]');
  const pasted = "ＡＢＣ　ｄｅｆ😀🎲 ".repeat(Math.ceil((1 << 20) / 11)).slice(0, 1 << 20);
  await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
  const answered = async (selector) => {
    let best = Infinity;
    for (let attempt = 0; attempt < 3; ++attempt) {
      await page.fill(selector, "");
      await page.focus(selector);
      await page.evaluate(() => {
        window.pasteTimes = {};
        window.addEventListener("keydown", () => (window.pasteTimes.paste = performance.now()), {
          once: true,
          capture: true,
        });
        // After the page's own listeners on the field.
        document.addEventListener("input", () => (window.pasteTimes.input = performance.now()), {
          once: true,
        });
      });
      await page.keyboard.press("Control+V");
      const handled = await page.evaluate(async () => {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        return window.pasteTimes.input - window.pasteTimes.paste;
      });
      best = Math.min(best, handled);
    }
    return Math.round(best);
  };
  const clickMenu = async (menu, item) => {
    await page.click(`#${menu} > summary`);
    await page.click(`#${item}`);
  };
  const figures = {};
  await clickMenu("mPassword", "mPasswordCheck");
  figures.checkBox = await answered("#ePassword");
  await page.keyboard.press("Escape");
  await clickMenu("mFile", "mFileLoadClipboard");
  figures.pasteBox = await answered("#ePasteText");
  await page.keyboard.press("Escape");
  await page.click("#tab-tsMisc");
  figures.coins = await answered("#eCoins");
  await page.click("#tab-tsCharacters");
  figures.level = await answered("#eIsaacLevel");
  await context.close();
  return figures;
}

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
          const { state } = window.Velmara;
          const { workflow } = state;
          const codec = new state.module.Codec(workflow.record());
          const password = codec.make(0);
          if (password.length !== 260 || codec.read(0, password) !== "")
            throw new Error("no Gold password");
          const refresh = () => {
            workflow.refresh();
            return workflow.passwordText();
          };
          return {
            make: time(() => codec.make(0)),
            read: time(() => codec.read(0, password)),
            refresh: time(refresh),
          };
        },
        { calls: encodeCalls, rounds: encodeRounds },
      );
      const figure = ({ best, median }) =>
        `${best.toFixed(2)} µs per call in the fastest of ${encodeRounds} rounds of ${encodeCalls}, ` +
        `${median.toFixed(2)} µs in the median round`;
      console.log(`Gold password made in the page (Codec.make, the string included): ${figure(figures.make)}`);
      console.log(`Gold password read in the page (Codec.read, the text and the message included): ${figure(figures.read)}`);
      console.log(`Refresh in the page (the workflow's refresh and its password text): ${figure(figures.refresh)}`);
    }
    await context.close();
  }
  console.log(
    `a megabyte of full-width text and emoji pasted, from the key to the end of the page's handling (ms): ` +
      JSON.stringify(await pasteFigures(browser)),
  );
  console.log(
    `first password shown after opening from disk: median ${median(firstPassword).toFixed(0)} ms, ` +
      `min ${Math.min(...firstPassword).toFixed(0)}, max ${Math.max(...firstPassword).toFixed(0)} (${openings} openings)`,
  );
} finally {
  await browser.close();
}
