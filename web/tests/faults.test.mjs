// The faults the shared workflow mends, met in the page as a user meets
// them, through clicks and keys: a stale password after a load (a), a Gold
// refresh that disagrees with the lists (b), failed loads that lose the
// party and hide why (c), blank captions (d) and disabled fields that show
// another party (f).
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import {
  answerMessage,
  chooseMenu,
  openPage,
  pickFile,
  pickVanishedFile,
  idle,
  settles,
  shownPassword,
  statusText,
} from "./page-support.mjs";
import {
  captionsOf,
  characterOffset,
  characterSize,
  clipboardText,
  defaultPassword,
  loadModule,
  nativePassword,
  putSaveBlock,
  tempDir,
  velmaraPw,
  writeFile,
} from "./support.mjs";

// As the page shows it in a Chinese browser.
const module = await loadModule("zh-CN");
const texts = module.texts();
const plain = captionsOf(module);
const usualNames = ["Isaac", "Garet", "Ivan", "Mia"];
const marsStar = 222;

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

function nativeRecord(password) {
  const run = velmaraPw(["decode", "-o", "-", "-"], password);
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

// A built-in party's record with the characters' names set ("" for none).
function namedParty(which, names) {
  const record = new Uint8Array(nativeRecord(defaultPassword(module, which)));
  names.forEach((name, c) => {
    const at = characterOffset + c * characterSize;
    record.fill(0, at, at + 5);
    record.set(new TextEncoder().encode(name), at);
  });
  return record;
}

// A battery save of two usable blocks: the middle party named Ann, Bo, Cy
// and Di, then the highest party named Zed, Yu, Xi and Wu.
function namedSave(dir) {
  const image = new Uint8Array(65536);
  putSaveBlock(image, 0, { record: namedParty(1, ["Ann", "Bo", "Cy", "Di"]), name: "Ann" });
  putSaveBlock(image, 3, { record: namedParty(2, ["Zed", "Yu", "Xi", "Wu"]), name: "Zed" });
  return writeFile(dir, "game.sav", image);
}

async function loadDefault(page, item) {
  await chooseMenu(page, "mDefaults", item);
  await answerMessage(page, plain("ButtonYes"));
}

async function pasteText(page, text) {
  await page.evaluate((value) => navigator.clipboard.writeText(value), text);
  await chooseMenu(page, "mFile", "mFileLoadClipboard");
  await page.keyboard.press("Control+V");
  await page.click("#btnPasteImport");
}

// The captions of each character's two boxes, Characters sheet and Items sheet.
const captions = (page) =>
  page.evaluate(
    (names) =>
      names.map((name) => [
        document.querySelector(`#gb${name}Stats legend`).textContent,
        document.getElementById(`gb${name}ItemsCaption`).textContent,
      ]),
    usualNames,
  );

test("a: after a battery save is loaded, the password shown, paged and copied is the loaded party's", async (t) => {
  const { page } = await openPage(browser, t);
  const dir = tempDir(t);
  await loadDefault(page, "mDefaultsHigh");
  const file = namedSave(dir);
  await pickFile(page, "mFileLoadSavegame", file);
  await settles(() => page.locator("#lbSaveSlots [role=option]").allTextContents(), ["Ann", "Zed"]);

  const extracted = velmaraPw(["extract", file, "--block", "0", "-o", "-"]).stdout;
  const expected = nativePassword(writeFile(dir, "block.dat", extracted));
  assert.notEqual(expected, defaultPassword(module, 2));
  assert.equal(await shownPassword(page), expected);
  await chooseMenu(page, "mPassword", "mPasswordClipboard");
  await settles(
    () => page.evaluate(() => navigator.clipboard.readText()),
    clipboardText(module, expected),
  );
});

test("b: Mars Star removed in the editor comes back in Isaac's list and in the password, in the same slot", async (t) => {
  const { page } = await openPage(browser, t);
  const dir = tempDir(t);
  await page.click("#tab-tsItems");
  const rows = page.locator("#lbIsaacItems [role=option]");
  assert.ok((await rows.allTextContents()).includes("Mars Star"));
  await page.click("#btnIsaacItem");
  await page.locator("#lbCharacter [role=option]", { hasText: /^Mars Star$/ }).click();
  await page.click("#btnRemove");
  await page.click("#btnOK");
  assert.ok(!(await rows.allTextContents()).includes("Mars Star"), "removed from the list");

  await page.click("#tab-tsMain");
  await page.click("#btnPassword");
  const password = await shownPassword(page);
  await page.click("#tab-tsItems");
  const slot = (await rows.allTextContents()).indexOf("Mars Star");
  assert.ok(slot >= 0, "Mars Star is back in Isaac's list");
  const record = nativeRecord(password);
  const words = [...Array(15).keys()].map((j) =>
    record.readUInt16LE(characterOffset + 216 + 2 * j),
  );
  assert.equal(words[slot] & 0x7ff, marsStar, "the password holds it where the list shows it");
  assert.equal(nativePassword(writeFile(dir, "shown.dat", record)), password);

  // A second refresh makes the same password.
  await page.click("#tab-tsMain");
  await page.click("#btnPassword");
  assert.equal(await shownPassword(page), password);
});

// Everything the page shows of a party, with its password and record.
function shownParty(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const options = (id) =>
      [...$(id).querySelectorAll("[role=option]")].map(
        (option) =>
          `${option.textContent}${option.getAttribute("aria-selected") === "true" ? " *" : ""}`,
      );
    const { workflow } = window.Velmara.state;
    return {
      password: workflow.passwordText(),
      record: [...workflow.record()].join(","),
      memo: $("Memo1").textContent,
      pages: options("lbPages"),
      sources: options("lbSaveSlots"),
      marked: $("lbSaveSlots").classList.contains("marked"),
      status: $("lblStatus").textContent,
      type: ["rbGold", "rbSilver", "rbBronze"].find((id) => $(id).checked),
      isaacLevel: $("eIsaacLevel").value,
      captions: ["Isaac", "Garet", "Ivan", "Mia"].map(
        (name) => $(`gb${name}ItemsCaption`).textContent,
      ),
      tabsShown: [...document.querySelectorAll("[role=tab]")].filter((tab) => !tab.hidden).length,
    };
  });
}

// Every kind of failed load the page can meet: how the user causes it, the
// box's text (the reason filled in where the browser gives it), and what
// the box offers.
const failedLoads = [
  {
    what: "a battery save the browser cannot read",
    load: (page, dir) =>
      pickVanishedFile(page, "mFileLoadSavegame", writeFile(dir, "gone.sav", new Uint8Array(8))),
    message: ["CannotReadFile", "gone.sav", null],
    goBack: true,
  },
  {
    what: "a battery save too short",
    load: (page, dir) =>
      pickFile(page, "mFileLoadSavegame", writeFile(dir, "half.sav", new Uint8Array(32768))),
    message: ["SaveFileTooShort", "half.sav", "32768"],
    goBack: true,
  },
  {
    what: "a battery save without a usable block",
    load: (page, dir) => {
      const image = new Uint8Array(65536);
      putSaveBlock(image, 0, { record: namedParty(0, usualNames), name: "A", slot: 3 });
      return pickFile(page, "mFileLoadSavegame", writeFile(dir, "empty.sav", image));
    },
    message: ["SaveFileNoBlock", "empty.sav"],
    goBack: true,
  },
  {
    what: "a data file of the wrong size, dropped on the page",
    load: async (page) => {
      const transfer = await page.evaluateHandle(() => {
        const data = new DataTransfer();
        data.items.add(new File([new Uint8Array(100)], "short.DAT"));
        return data;
      });
      await page.dispatchEvent("main", "drop", { dataTransfer: transfer });
    },
    message: ["DataFileWrongSize", "short.DAT", "100"],
    goBack: true,
  },
  {
    what: "a data file the browser cannot read",
    load: (page, dir) =>
      pickVanishedFile(page, "mFileLoadDatafile", writeFile(dir, "gone.dat", new Uint8Array(8))),
    message: ["CannotReadFile", "gone.dat", null],
    goBack: false, // nothing changed
  },
  {
    what: "pasted text of no password's length",
    load: (page) => pasteText(page, "abc-de\r\n"),
    message: ["PasswordWrongLength", "5"],
    goBack: true,
    check: "abcde",
  },
  {
    what: "pasted text the decoder refuses",
    load: (page) => pasteText(page, "xu5?3 k977$recgvO"),
    text: 'Cannot import password:  Invalid password character "O" found.',
    goBack: true,
    check: "xu5?3k977$recgvO",
  },
];

// The party the failed loads start from: the second block of a battery
// save, under Silver, on page 2, with Isaac's level edited but not refreshed.
async function partyBefore(page, dir) {
  await pickFile(page, "mFileLoadSavegame", namedSave(dir));
  await settles(() => page.locator("#lbSaveSlots [role=option]").count(), 2);
  await page.locator("#lbSaveSlots [role=option]").nth(1).click();
  await page.click("#rbSilver");
  await page.locator("#lbPages [role=option]").nth(1).click();
  await page.click("#tab-tsCharacters");
  await page.fill("#eIsaacLevel", "");
  await page.click("#eIsaacLevel");
  await page.keyboard.type("77");
  await page.click("#tab-tsMain");
}

// Checks the box's text against the case; a reason the browser gives is
// any text between the message's own parts.
function assertMessage(text, load) {
  if (load.text) return assert.equal(text, load.text, load.what);
  const [key, ...args] = load.message;
  const gap = "\u0000";
  const [head, tail] = module
    .textWith(
      key,
      args.map((arg) => arg ?? gap),
    )
    .split(gap);
  if (tail === undefined) return assert.equal(text, head, load.what);
  assert.ok(text.startsWith(head) && text.endsWith(tail), `${load.what}: ${text}`);
  assert.ok(text.length > head.length + tail.length, `${load.what}: the browser's reason`);
}

for (const load of failedLoads) {
  test(`c: ${load.what}: the box says why, and Go back brings the party back exactly as it was`, async (t) => {
    const { page } = await openPage(browser, t);
    const dir = tempDir(t);
    await partyBefore(page, dir);
    const before = await shownParty(page);
    assert.equal(before.isaacLevel, "77");

    await load.load(page, dir);
    await page.waitForSelector("#dlgMessage[open]");
    // The party behind the box is the failed load's, not the one before.
    const during = await shownParty(page);
    const buttons = [
      ...(load.goBack ? [plain("ButtonGoBack")] : []),
      ...(load.check ? [plain("ButtonCheckPassword")] : []),
      plain("ButtonOK"),
    ];
    if (!load.goBack) {
      assert.deepEqual(during, before, "an unreadable data file changes nothing");
      const box = await answerMessage(page);
      assertMessage(box.text, load);
      assert.deepEqual(box.buttons, buttons);
      assert.equal(await page.isEnabled("#mFileGoBack"), false);
      return;
    }
    assert.equal(during.status, texts.StatusInvalid);
    assert.equal(during.tabsShown, 1);
    assert.notEqual(during.password, before.password);
    const box = await answerMessage(page, plain("ButtonGoBack"));
    assertMessage(box.text, load);
    assert.deepEqual(box.buttons, buttons);
    // The page goes back once the box's close has reached its handler.
    await idle(page);
    assert.deepEqual(await shownParty(page), before);
    assert.equal(await page.isEnabled("#mFileGoBack"), false);
  });
}

test("c: after a failed text load, OK keeps the way back in the File menu, and the check box opens on the text", async (t) => {
  const { page } = await openPage(browser, t);
  const dir = tempDir(t);
  await partyBefore(page, dir);
  const before = await shownParty(page);
  for (const load of failedLoads.filter((l) => l.check)) {
    await load.load(page, dir);
    const box = await answerMessage(page, plain("ButtonCheckPassword"));
    assertMessage(box.text, load);
    await page.waitForSelector("#dlgPasswordCheck[open]");
    assert.equal(await page.inputValue("#ePassword"), load.check, load.what);
    assert.match(await page.textContent("#lblLength"), new RegExp(`${[...load.check].length}`));
    await page.click("#btnCheckCancel");
    await settles(() => page.isVisible("#dlgPasswordCheck"), false);
    assert.equal(await statusText(page), texts.StatusInvalid);
  }
  // The last valid party is still one step away.
  await chooseMenu(page, "mFile", "mFileGoBack");
  assert.deepEqual(await shownParty(page), before);
});

test("d: a data file whose names are empty is captioned Isaac, Garet, Ivan and Mia", async (t) => {
  const { page } = await openPage(browser, t);
  const dir = tempDir(t);
  for (const names of [
    ["", "", "", ""],
    ["Ann", "", "Cy", ""],
  ]) {
    const file = writeFile(dir, "party.dat", namedParty(1, names));
    await pickFile(page, "mFileLoadDatafile", file);
    const expected = names.map((name, c) => name || usualNames[c]);
    await settles(
      () => captions(page),
      expected.map((caption) => [caption, caption]),
      `${names}`,
    );
    await page.click("#tab-tsItems");
    await page.click("#btnIsaacItem");
    assert.equal(await page.textContent("#lblCharname"), expected[0]);
    await page.keyboard.press("Escape");
    await page.click("#tab-tsMain");
  }
});

test("f: after a Silver or Bronze password is pasted, the disabled fields show what its record holds", async (t) => {
  const { page } = await openPage(browser, t);
  await loadDefault(page, "mDefaultsHigh");
  await page.click("#tab-tsMisc");
  assert.notEqual(await page.inputValue("#eCoins"), "0");
  await page.click("#tab-tsMain");

  // The middle party's Silver password, pasted over the highest party.
  await loadDefault(page, "mDefaultsMid");
  await page.click("#rbSilver");
  const silver = await shownPassword(page);
  await loadDefault(page, "mDefaultsHigh");
  await pasteText(page, silver);
  await settles(() => page.isChecked("#rbSilver"), true);
  const silverRecord = nativeRecord(silver);
  await page.click("#tab-tsMisc");
  assert.equal(await page.isEnabled("#eCoins"), false);
  assert.equal(await page.inputValue("#eCoins"), String(silverRecord.readUInt32LE(592)));

  // Its Bronze password, pasted over the highest party.
  await page.click("#tab-tsMain");
  await page.click("#rbBronze");
  const bronze = await shownPassword(page);
  await loadDefault(page, "mDefaultsHigh");
  await pasteText(page, bronze);
  await settles(() => page.isChecked("#rbBronze"), true);
  const record = nativeRecord(bronze);
  await page.click("#tab-tsCharacters");
  const fields = [
    ["HP", 16, 2],
    ["PP", 18, 2],
    ["Attack", 24, 2],
    ["Defense", 26, 2],
    ["Agility", 28, 2],
    ["Luck", 30, 1],
  ];
  for (const [c, name] of usualNames.entries())
    for (const [field, offset, size] of fields) {
      const at = characterOffset + c * characterSize + offset;
      const held = size === 2 ? record.readUInt16LE(at) : record[at];
      const edit = `#e${name}${field}`;
      assert.equal(await page.isEnabled(edit), false, edit);
      assert.equal(await page.inputValue(edit), String(held), edit);
    }
});
