// The shared scenario of user steps (tests/scenario/party-workflow.json) run
// in the page through clicks and keys, held after every step against the
// shared workflow's own run of it (velmara-scenario): the same password
// shown, the same 2,608-byte record, validity, type, and a failed load's box
// where the workflow met one.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { chooseMenu, idle, openPage, pageRows, pickFile, pickVanishedFile } from "./page-support.mjs";
import { captionsOf, clipboardText, loadModule, tempDir, velmaraScenarioPath } from "./support.mjs";

// As the page shows it in a Chinese browser.
const module = await loadModule("zh-CN");
const texts = module.texts();
const characterNames = module.characterNames();
const statFields = module.statFields();
const elementNames = module.elementNames();
const plain = captionsOf(module);

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// How long a load may take before the page is taken to show no box.
const boxWait = 1500;

async function showSheet(page, sheet) {
  await page.click(`#tab-${sheet}`);
}

// Types `text` into an edit as a user replaces its contents.
async function retype(page, selector, text) {
  await page.click(selector);
  await page.keyboard.press("Control+A");
  if (text === "") await page.keyboard.press("Delete");
  else await page.keyboard.type(text);
}

// True when a failed load's box opened; it is answered as the step says.
async function answerBox(page, step) {
  const opened = await page
    .waitForSelector("#dlgMessage[open]", { timeout: boxWait })
    .then(() => true)
    .catch(() => false);
  if (!opened) return false;
  const button = step.answer === "goBack" ? plain("ButtonGoBack") : plain("ButtonOK");
  await page.locator("#dlgMessageButtons").getByRole("button", { name: button }).click();
  await page.waitForSelector("#dlgMessage:not([open])", { state: "attached" });
  await idle(page);
  return true;
}

// Answers a refusal of the inventory editor, if one opened.
async function dismissRefusal(page) {
  if (await page.isVisible("#dlgMessage")) await page.click("#dlgMessageButtons button");
}

const editorButtons = {
  add: "#btnAdd",
  insert: "#btnInsert",
  replace: "#btnReplace",
  remove: "#btnRemove",
  up: "#btnUp",
  down: "#btnDown",
  top: "#btnTop",
  bottom: "#btnBottom",
};

async function editInventory(page, step) {
  await showSheet(page, "tsItems");
  await page.click(`#btn${characterNames[step.character]}Item`);
  await page.waitForSelector("#dlgInventory[open]");
  for (const command of step.commands) {
    // A click on the slot, which the item list follows, then on the item.
    await page.locator("#lbCharacter [role=option]").nth(command.slot).click();
    if (command.item !== undefined)
      await page.locator("#lbItems [role=option]").nth(command.item).click();
    if (command.command === "quantity") {
      await page.click("#btnQuantity");
      if (await page.isVisible("#dlgPrompt")) {
        await retype(page, "#ePromptText", command.answer);
        await page.keyboard.press("Enter");
      }
    } else {
      await page.click(editorButtons[command.command]);
    }
    await dismissRefusal(page);
  }
  await page.click(step.close === "ok" ? "#btnOK" : "#btnCancel");
  await page.waitForSelector("#dlgInventory:not([open])", { state: "attached" });
}

// Runs one step in the page; true when it met a failed load's box.
async function run(page, step, folder, scratch) {
  switch (step.do) {
    case "start":
      return false; // the page has started
    case "default":
      await chooseMenu(page, "mDefaults", `mDefaults${["Low", "Mid", "High"][step.which]}`);
      await page
        .locator("#dlgMessageButtons")
        .getByRole("button", { name: plain("ButtonYes") })
        .click();
      return answerBox(page, step);
    case "loadSave":
    case "loadData": {
      const item = step.do === "loadSave" ? "mFileLoadSavegame" : "mFileLoadDatafile";
      const file = path.join(folder, step.file);
      if (fs.existsSync(file)) {
        await pickFile(page, item, file);
      } else {
        // A file the scenario cannot read: one the browser loses before reading it.
        const lost = path.join(scratch, step.file);
        fs.writeFileSync(lost, new Uint8Array(16));
        await pickVanishedFile(page, item, lost);
      }
      return answerBox(page, step);
    }
    case "paste":
      await page.evaluate((text) => navigator.clipboard.writeText(text), step.pasteText);
      await chooseMenu(page, "mFile", "mFileLoadClipboard");
      await page.keyboard.press("Control+V");
      await page.click("#btnPasteImport");
      return answerBox(page, step);
    case "goBack":
      await page.click("#mFile > summary");
      if (await page.isEnabled("#mFileGoBack")) await page.click("#mFileGoBack");
      else await page.keyboard.press("Escape");
      return false;
    case "chooseSource":
      await showSheet(page, "tsMain");
      await page.locator("#lbSaveSlots [role=option]").nth(step.entry).click();
      return false;
    case "setStat":
      await showSheet(page, "tsCharacters");
      await retype(
        page,
        `#e${characterNames[step.character]}${statFields[step.field].name}`,
        step.text,
      );
      return false;
    case "toggleDjinn":
      await showSheet(page, "tsDjinn");
      await page.click(`#clb${elementNames[step.element]}-${step.djinn}`);
      return false;
    case "selectAllDjinn":
      await showSheet(page, "tsDjinn");
      await page.click("#btnDjinn");
      return false;
    case "setCoins":
      await showSheet(page, "tsMisc");
      await retype(page, "#eCoins", step.text);
      return false;
    case "toggleSideQuest":
      await showSheet(page, "tsMisc");
      await page.click(`#clbSidequest-${step.quest}`);
      return false;
    case "editInventory":
      await editInventory(page, step);
      return false;
    case "chooseType":
      await showSheet(page, "tsMain");
      await page.click(`#rb${step.type[0].toUpperCase()}${step.type.slice(1)}`);
      return false;
    case "refresh":
      await showSheet(page, "tsMain");
      await page.click("#btnPassword");
      return false;
    case "choosePage":
      await showSheet(page, "tsMain");
      await page.locator("#lbPages [role=option]").nth(step.page).click();
      return false;
  }
  throw new Error(`unknown step ${step.do}`);
}

// What the page shows after a step, with the record from its workflow.
async function outcomeOf(page, problem) {
  const shown = await page.evaluate(() => {
    const { workflow } = window.Velmara.state;
    const options = [...document.querySelectorAll("#lbPages [role=option]")];
    return {
      password: workflow.passwordText(),
      record: [...workflow.record()].map((b) => b.toString(16).padStart(2, "0")).join(""),
      status: document.getElementById("lblStatus").textContent,
      type: ["rbGold", "rbSilver", "rbBronze"].findIndex(
        (id) => document.getElementById(id).checked,
      ),
      pages: options.length,
      selectedPage: options.findIndex((option) => option.getAttribute("aria-selected") === "true"),
      memo: document.getElementById("Memo1").textContent,
    };
  });
  return { ...shown, valid: shown.status === texts.StatusValid, problem };
}

test("the shared scenario gives in the page the workflow's password, record, validity, type and boxes after every step", async (t) => {
  const folder = tempDir(t);
  const scratch = tempDir(t);
  const tool = spawnSync(velmaraScenarioPath, [folder], { maxBuffer: 1 << 24 });
  if (tool.error) throw tool.error;
  assert.equal(tool.status, 0, tool.stderr.toString());
  const { steps, outcomes } = JSON.parse(tool.stdout);
  assert.equal(steps.length, outcomes.length);

  const { page } = await openPage(browser, t);
  for (const [index, step] of steps.entries()) {
    const what = `step ${index}: ${JSON.stringify(step)}`;
    const problem = await run(page, step, folder, scratch);
    const shown = await outcomeOf(page, problem);
    const expected = outcomes[index];
    assert.equal(shown.problem, expected.problem, `box, ${what}`);
    assert.equal(shown.valid, expected.valid, `validity, ${what}`);
    assert.equal(shown.type, expected.type, `type, ${what}`);
    assert.equal(shown.password, expected.password, `password, ${what}`);
    assert.equal(shown.record, expected.record, `record, ${what}`);
    // The page shown is the workflow's password's.
    assert.equal(
      shown.pages,
      shown.selectedPage < 0 ? 0 : Math.ceil(expected.password.length / 50),
      what,
    );
    const memo = shown.selectedPage < 0 ? "" : pageRows(expected.password, shown.selectedPage);
    assert.equal(shown.memo, memo, `memo, ${what}`);
  }

  // What is copied at the end is the last step's password.
  const last = outcomes[outcomes.length - 1];
  await chooseMenu(page, "mPassword", "mPasswordClipboard");
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, clipboardText(module, last.password));
});
