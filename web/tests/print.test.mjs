// The password sheet printed from the page: Chromium's print of it
// (page.pdf(), which is what "save as PDF" writes) is one page on A4 and on
// Letter, in either scheme and for the fullest inventories, with nothing in
// its margins and every row of the password in order (pdftotext -raw), the
// same rows as velmara-pw's sheet of the same party. The Password menu's
// print command makes the password anew first and is refused while the data
// is invalid; the browser's own print gives the sheet of the password shown.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { answerMessage, chooseMenu, openPage, shownPassword, shownText } from "./page-support.mjs";
import {
  havePoppler,
  inkInMargins,
  passwordRows,
  pdfPages,
  pdfPicture,
  pdfText,
  sheetRows,
} from "./pdf.mjs";
import { loadModule, pageDir, tempDir, types, velmaraPw, writeFile } from "./support.mjs";

const skip = havePoppler ? false : "poppler-utils (pdftotext) is not installed";
// The pictures of the sheets, to be looked at after a run.
const pictures = path.join(pageDir, "..", "print-sheets");
const pictureDpi = 40;
// The sheet keeps to the page's margins (12 mm): nothing within 10 mm of an
// edge.
const blankEdge = 10;

let browser;
before(async () => {
  if (!skip) browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// The version velmara-pw names, which the page's sheet names too.
const version = () => velmaraPw(["--version"]).stdout.toString("utf8").trim().split(" ")[1];

// Today as the sheet writes it, by this machine's clock as the browser's.
function today() {
  const now = new Date();
  const two = (n) => String(n).padStart(2, "0");
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// The page in `language` showing the highest default party's password of
// `type` (a row of support.mjs's types).
async function pageWithParty(t, language, type, options = {}) {
  const { page } = await openPage(browser, t, undefined, { locale: language, ...options });
  await chooseMenu(page, "mDefaults", "mDefaultsHigh");
  await answerMessage(page, await shownText(page, "ButtonYes"));
  await page.click(["#rbGold", "#rbSilver", "#rbBronze"][type.type]);
  return page;
}

// Chromium's print of the page as a PDF file in `dir`; the paper is
// `format` unless the page's style names another.
async function printed(page, dir, name, format = "A4") {
  const file = path.join(dir, `${name}.pdf`);
  const pdf = await page.pdf({ format, preferCSSPageSize: true, printBackground: true });
  fs.writeFileSync(file, pdf);
  return file;
}

// One page, nothing in its margins; the picture kept under `name`.
function assertOnePageWithinMargins(file, name) {
  assert.equal(pdfPages(file), 1, `${name}: pages`);
  const picture = pdfPicture(file, pictureDpi, path.join(pictures, `${name}.png`));
  assert.equal(inkInMargins(picture, pictureDpi, blankEdge), 0, `${name}: ink in the margins`);
}

for (const language of ["zh-CN", "en"])
  for (const type of types)
    test(`the printed page is the ${type.name} sheet, ${language}: one page, every row in order, as velmara-pw's sheet`, { skip }, async (t) => {
      const module = await loadModule(language);
      const texts = module.texts();
      const dir = tempDir(t);
      const page = await pageWithParty(t, language, type);
      const password = await shownPassword(page);
      assert.equal(password.length, type.length);

      const name = `${language}-${type.name}`;
      const file = await printed(page, dir, name);
      assertOnePageWithinMargins(file, name);
      const text = pdfText(file);
      assert.deepEqual(sheetRows(text), passwordRows(password));
      const typeName = ["CheckGold", "CheckSilver", "CheckBronze"][type.type];
      for (const line of [
        texts.WindowCaption,
        module.textWith("SheetType", [texts[typeName], String(type.length)]),
        texts.SheetCheckNote,
        texts.SheetParty,
        module.textWith("SheetMade", [today(), texts.WindowCaption, version()]),
      ])
        assert.ok(text.includes(line), `no "${line}" in\n${text}`);
      // Nothing of the page's own: its menus, tabs and status line.
      for (const key of ["mFile", "StatusValid", "DropHint"]) {
        const parts = module.mnemonic(texts[key]);
        assert.ok(!text.includes(parts.before + parts.marked + parts.after), key);
      }

      // velmara-pw's sheet of the party the page saves has the same rows.
      const download = page.waitForEvent("download");
      await chooseMenu(page, "mFile", "mFileSavePwdData");
      const data = writeFile(dir, "party.dat", fs.readFileSync(await (await download).path()));
      const native = path.join(dir, "native.pdf");
      const run = velmaraPw(["sheet", "--type", type.name, "-o", native, data]);
      assert.equal(run.status, 0, run.stderr);
      assert.deepEqual(sheetRows(pdfText(native)), sheetRows(text));
    });

test("on Letter paper, in the dark scheme and with the fullest inventories the sheet is still one page within its margins", { skip }, async (t) => {
  const dir = tempDir(t);
  const cases = [
    { name: "letter", format: "Letter" },
    { name: "dark", format: "A4", options: { colorScheme: "dark" } },
    { name: "fullest-a4", format: "A4", fullest: true },
    { name: "fullest-letter", format: "Letter", fullest: true, language: "en" },
  ];
  for (const { name, format, options = {}, fullest = false, language = "zh-CN" } of cases) {
    const page = await pageWithParty(t, language, types[0], options);
    if (fullest) {
      // Every slot of every character with the items of the longest
      // names, thirty of each: the longest summary a Gold sheet can have.
      await page.evaluate(() => {
        const { module, workflow } = window.Velmara.state;
        const editor = new module.InventoryEditor();
        editor.open([], "", true);
        const longest = editor
          .items()
          .sort((a, b) => b.text.length - a.text.length)
          .slice(0, 15)
          .map((row) => ({ text: row.text, word: row.word | (29 << 11) }));
        editor.delete();
        for (let c = 0; c < 4; ++c) workflow.setInventory(c, longest);
      });
      await page.click("#btnPassword");
    }
    const password = await shownPassword(page);
    const file = await printed(page, dir, name, format);
    assertOnePageWithinMargins(file, `sheet-${name}`);
    assert.deepEqual(sheetRows(pdfText(file)), passwordRows(password), name);
  }
});

test("the print command makes the password anew and prints its sheet; the browser's own print prints the password shown", { skip }, async (t) => {
  const dir = tempDir(t);
  const page = await pageWithParty(t, "zh-CN", types[0]);
  // The browser's print box is the browser's: the page's call is noted with
  // the password on the sheet at that moment.
  await page.evaluate(() => {
    window.printedSheets = [];
    const groups = () => [...document.querySelectorAll("#PrintSheet .sheet-group")];
    window.print = () => window.printedSheets.push(groups().map((g) => g.textContent).join(""));
  });
  const shown = await shownPassword(page);
  await page.click("#tab-tsCharacters");
  await page.fill("#eIsaacLevel", "42");
  await page.click("#tab-tsMain");

  // An edit not yet refreshed is not on the password shown, nor on its sheet.
  assert.deepEqual(sheetRows(pdfText(await printed(page, dir, "shown"))), passwordRows(shown));

  await chooseMenu(page, "mPassword", "mPasswordPrint");
  const made = await shownPassword(page);
  assert.notEqual(made, shown);
  assert.deepEqual(await page.evaluate(() => window.printedSheets), [made]);
  assert.deepEqual(sheetRows(pdfText(await printed(page, dir, "made"))), passwordRows(made));
  // On screen the sheet is never shown.
  assert.equal(await page.isVisible("#PrintSheet"), false);
});

test("while the data is invalid the print command is refused with a box, and the page prints the reason only", { skip }, async (t) => {
  const module = await loadModule("zh-CN");
  const dir = tempDir(t);
  const { page } = await openPage(browser, t);
  await page.evaluate(() => {
    window.printCalls = 0;
    window.print = () => ++window.printCalls;
  });
  await chooseMenu(page, "mFile", "mFileLoadClipboard");
  await page.keyboard.type("ABCDE-FGHJK");
  await page.click("#btnPasteImport");
  await answerMessage(page);

  await chooseMenu(page, "mPassword", "mPasswordPrint");
  const box = await answerMessage(page);
  assert.equal(box.text, module.texts().CannotPrintInvalid);
  assert.equal(await page.evaluate(() => window.printCalls), 0);

  const file = await printed(page, dir, "invalid");
  assert.equal(pdfPages(file), 1);
  const text = pdfText(file);
  assert.deepEqual(sheetRows(text), []);
  assert.equal(text.trim(), module.texts().CannotPrintInvalid);
});
