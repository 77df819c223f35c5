// What the browser tests of the page share: a fresh page opened from disk,
// and the user's ways to reach its menus, files, boxes and password.
import assert from "node:assert/strict";
import fs from "node:fs";

import { pageUrl } from "./support.mjs";

// A fresh page opened from disk, with the clipboard allowed; `requests`
// collects every URL it asks for, and an error in the page fails the test.
// The browser's language is Chinese unless `options` name another locale
// (or other context options).
export async function openPage(browser, t, viewport = { width: 1100, height: 900 }, options = {}) {
  const context = await browser.newContext({
    viewport,
    acceptDownloads: true,
    locale: "zh-CN",
    ...options,
  });
  t.after(() => context.close());
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  t.after(() => assert.deepEqual(errors, [], "errors in the page"));
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready="true"]');
  return { page, requests };
}

export async function chooseMenu(page, menu, item) {
  await page.click(`#${menu} > summary`);
  await page.click(`#${item}`);
}

// Chooses `file` in the picker that the File menu's `item` opens.
export async function pickFile(page, item, file) {
  const chooser = page.waitForEvent("filechooser");
  await chooseMenu(page, "mFile", item);
  await (await chooser).setFiles(file);
}

// Chooses in the picker of the File menu's `item` a file that the browser
// cannot read any more: the file is taken while it exists, as a picker
// takes it, and removed from disk before the page reads it.
export async function pickVanishedFile(page, item, file) {
  const taken = await page.evaluateHandle(() => {
    const input = document.createElement("input");
    input.type = "file";
    input.hidden = true;
    document.body.append(input);
    return input;
  });
  await taken.setInputFiles(file);
  // The browser notes the file's size and time when first asked, and
  // refuses to read a file that is no longer as noted.
  await taken.evaluate((input) => {
    input.remove();
    return input.files[0].size;
  });
  fs.rmSync(file);
  const chooser = page.waitForEvent("filechooser");
  await chooseMenu(page, "mFile", item);
  // The picker is answered with the file taken before.
  const element = (await chooser).element();
  await element.evaluate((input, from) => {
    input.files = from.files;
    input.dispatchEvent(new Event("change"));
  }, taken);
}

// The whole password, read page by page off the memo.
export async function shownPassword(page) {
  const entries = page.locator("#lbPages [role=option]");
  let password = "";
  for (let i = 0; i < (await entries.count()); ++i) {
    await entries.nth(i).click();
    password += (await page.textContent("#Memo1")).replace(/ {2}|\n/g, "");
  }
  return password;
}

// Polls `read` until it gives `expected`: loads and drops finish after the
// click that starts them.
export async function settles(read, expected, what) {
  const deadline = Date.now() + 5000;
  let value;
  for (;;) {
    value = await read();
    try {
      assert.deepEqual(value, expected, what);
      return;
    } catch (error) {
      if (Date.now() > deadline) throw error;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

export const sourceEntries = (page) => page.locator("#lbSaveSlots [role=option]").allTextContents();
export const statusText = (page) => page.textContent("#lblStatus");

// The caption of a text's key as the page shows it, in its language and
// without the mnemonic's marker.
export function shownText(page, key) {
  return page.evaluate((key) => {
    const parts = window.Velmara.state.module.mnemonic(window.Velmara.text(key));
    return parts.before + parts.marked + parts.after;
  }, key);
}

// The message box that opens next: its title, text and buttons, answered
// with `button` (the button's caption as shown; OK's by default).
// Waits until no event handler of the page runs any more: a box answered
// lets the handler that asked go on (a load's box, going back). Not for a
// box inside a dialog whose own opening is still a running handler.
export async function idle(page) {
  await page.waitForSelector("html:not([data-busy])", { state: "attached" });
}

export async function answerMessage(page, button = null) {
  await page.waitForSelector("#dlgMessage[open]");
  button ??= await shownText(page, "ButtonOK");
  const box = {
    title: await page.textContent("#dlgMessageTitle"),
    text: await page.textContent("#dlgMessageText"),
    buttons: await page.locator("#dlgMessageButtons button").allTextContents(),
  };
  await page.locator("#dlgMessageButtons").getByRole("button", { name: button }).click();
  await page.waitForSelector("#dlgMessage:not([open])", { state: "attached" });
  return box;
}

// Opens every sheet, menu and box of the page in turn, as a user does, and
// calls `look(where, selector)` in each; `selector` names the part to look
// at where an open menu covers the rest (null: the whole page).
export async function visitEveryState(page, look) {
  for (const sheet of ["tsMain", "tsDjinn", "tsCharacters", "tsItems", "tsMisc"]) {
    await page.click(`#tab-${sheet}`);
    await look(sheet, null);
  }
  await page.click("#tab-tsMain");
  await page.click("#WholePassword > summary");
  await look("whole password", null);
  for (const menu of ["mFile", "mPassword", "mDefaults", "mLanguage"]) {
    await page.click(`#${menu} > summary`);
    await look(menu, `#${menu}`);
    await page.keyboard.press("Escape");
  }
  await page.click("#tab-tsItems");
  await page.click("#btnIsaacItem");
  await look("inventory editor", null);
  await page.click("#btnQuantity");
  await look("quantity prompt", null);
  await page.keyboard.press("Escape");
  await page.keyboard.press("Escape");
  await chooseMenu(page, "mPassword", "mPasswordCheck");
  // A Silver password with one character mistyped, so that the search finds one.
  await page.keyboard.type("mr8Gs=imtYwRv#iSALNVs!YO9jEKpf+ijhERAgCgQEVRN&wt6bwCEh=K6qEN$");
  await page.click("#btnSearch");
  await look("check box", null);
  await page.keyboard.press("Escape");
  await chooseMenu(page, "mFile", "mFileLoadClipboard");
  await look("paste box", null);
  await page.keyboard.type("ABCDE");
  await page.click("#btnPasteImport");
  await page.waitForSelector("#dlgMessage[open]");
  await look("failed load's box", null);
  await answerMessage(page);
  await look("invalid state", null);
  await chooseMenu(page, "mDefaults", "mDefaultsLow");
  await page.waitForSelector("#dlgMessage[open]");
  await look("question", null);
  await page.keyboard.press("Escape");
}

// The rows the window shows for page `page` of a password: "abcde  fghij".
export function pageRows(password, page) {
  const rows = [];
  for (let at = page * 50; at < Math.min(password.length, page * 50 + 50); at += 10) {
    const row = password.slice(at, Math.min(at + 10, password.length));
    rows.push(row.slice(0, 5) + "  " + row.slice(5));
  }
  return rows.join("\n");
}
