// The page readable and usable for everyone: axe-core finds no serious or
// critical fault on any sheet, menu or box in the light and the dark scheme
// (at a phone's width, every tap target at least 24 by 24 pixels); a
// megabyte pasted into any field is cut to what the field uses; and what a user
// reaches for: the whole password at once, the repaired password with its
// changes marked, the inventory editor at the chosen item with type-to-find.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { chooseMenu, openPage, pageRows, visitEveryState } from "./page-support.mjs";
import { defaultPassword, loadModule } from "./support.mjs";

const module = await loadModule("zh-CN");
const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const mistyped = "mr8Gs=imtYwRv#iSALNVs!YO9jEKpf+ijhERAgCgQEVRN&wt6bwCEh=K6qEN$";
const repaired = "mr8Gs=imtYwRv#iSALNVs!Ya9jEKpf+ijhERAgCgQVERN&wt6bwCEh=K6qEN$";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// axe's serious and critical violations of the page as it stands, or of
// the part of it under `selector`.
async function axeFaults(page, selector = null) {
  const violations = await page.evaluate(async (selector) => {
    const result = await window.axe.run(selector ? document.querySelector(selector) : document, {
      resultTypes: ["violations"],
      rules: { "target-size": { enabled: true } },
    });
    return result.violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      nodes: v.nodes.map((n) => `${n.target.join(" ")}: ${n.failureSummary}`).slice(0, 5),
    }));
  }, selector);
  return violations.filter((v) => v.impact === "serious" || v.impact === "critical");
}

const viewports = [
  { name: "desktop", viewport: { width: 1100, height: 900 } },
  { name: "phone", viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
];

for (const colorScheme of ["light", "dark"])
  for (const { name, viewport, ...device } of viewports)
    test(`axe-core finds no serious fault on any sheet, menu or box, ${colorScheme} scheme, ${name}`, async (t) => {
      // The page's policy blocks scripts it did not load itself, axe among them.
      const { page } = await openPage(browser, t, viewport, { colorScheme, bypassCSP: true, ...device });
      await page.addScriptTag({ path: axePath });
      const faults = [];
      const look = async (where, selector = null) => {
        for (const fault of await axeFaults(page, selector)) faults.push({ where, ...fault });
      };
      await visitEveryState(page, look);
      assert.deepEqual(faults, []);
    });

// How soon the page answers such a paste is a figure of web/tests/measure.mjs;
// here: each field keeps what it uses, and the page goes on answering.
test("a megabyte of full-width text and emoji pasted into any field is cut to what the field uses", async (t) => {
  const { page } = await openPage(browser, t);
  const pasted = "ＡＢＣ　ｄｅｆ😀🎲 ".repeat(Math.ceil((1 << 20) / 11)).slice(0, 1 << 20);
  await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
  const pasteInto = async (selector) => {
    await page.focus(selector);
    await page.keyboard.press("Control+V");
    return [...(await page.inputValue(selector))].length;
  };
  await chooseMenu(page, "mPassword", "mPasswordCheck");
  assert.ok((await pasteInto("#ePassword")) <= 2000, "the check box holds what it uses");
  await page.keyboard.press("Escape");
  await chooseMenu(page, "mFile", "mFileLoadClipboard");
  assert.ok((await pasteInto("#ePasteText")) <= 4000, "the paste box holds what it uses");
  await page.keyboard.press("Escape");
  await page.click("#tab-tsMisc");
  assert.ok((await pasteInto("#eCoins")) <= 10, "the coins hold what they use");
  await page.click("#tab-tsCharacters");
  assert.ok((await pasteInto("#eIsaacLevel")) <= 2, "a level holds two characters");
  // The page still answers: a new level makes a new password.
  const before = await page.textContent("#Memo1");
  await page.fill("#eIsaacLevel", "42");
  await page.click("#tab-tsMain");
  await page.click("#btnPassword");
  assert.notEqual(await page.textContent("#Memo1"), before);
});

test("the whole password at once, beside the page shown", async (t) => {
  const { page } = await openPage(browser, t);
  const password = defaultPassword(module, 0);
  await page.click("#WholePassword > summary");
  const pages = await page.locator("#WholeView pre").allTextContents();
  assert.deepEqual(
    pages,
    Array.from({ length: 6 }, (_, n) => pageRows(password, n)),
  );
  assert.deepEqual(
    await page.locator("#WholeView h3").allTextContents(),
    Array.from({ length: 6 }, (_, n) => module.textWith("CheckPageHeading", [String(n + 1)])),
  );
  // A screen reader hears of the password shown.
  assert.equal(
    await page.textContent("#PasswordAnnounce"),
    module.textWith("PasswordAnnounce", ["6", "1"]),
  );
});

test("a repair candidate shows the repaired password with its changes marked", async (t) => {
  const { page } = await openPage(browser, t);
  await chooseMenu(page, "mPassword", "mPasswordCheck");
  await page.fill("#ePassword", mistyped);
  await page.click("#btnSearch");
  const shown = await page.evaluate(() => {
    const view = document.getElementById("CandidateView");
    return {
      text: [...view.querySelectorAll(".row-text")].map((row) => row.textContent).join("\n"),
      marked: [...view.querySelectorAll("mark.changed")].map((mark) => mark.textContent),
    };
  });
  const gap = module.pageRowGap();
  const rows = repaired.match(/.{1,10}/g).map((row) => row.slice(0, 5) + gap + row.slice(5));
  assert.equal(shown.text, rows.join("\n"));
  // O typed for a, and E and V swapped.
  assert.deepEqual(shown.marked, ["a", "V", "E"]);
});

test("the inventory editor opens at the chosen item, and typing finds an item", async (t) => {
  const { page } = await openPage(browser, t, { width: 1100, height: 700 });
  await page.click("#tab-tsItems");
  // Mars Star lies far down the item list.
  const slot = await page.evaluate(() =>
    [...document.querySelectorAll("#lbIsaacItems [role=option]")].findIndex(
      (option) => option.textContent === "Mars Star",
    ),
  );
  assert.ok(slot >= 0);
  await page.click(`#lbIsaacItems [role=option] >> nth=${slot}`);
  await page.click("#btnIsaacItem");
  // The selected item once the list has scrolled it into view (the list
  // scrolls before the next frame).
  const selectedInView = async () => {
    const handle = await page.waitForFunction(() => {
      const list = document.getElementById("lbItems");
      const option = list.querySelector('[aria-selected="true"]');
      if (option === null) return null;
      const box = list.getBoundingClientRect();
      const row = option.getBoundingClientRect();
      return row.top >= box.top && row.bottom <= box.bottom ? option.textContent : null;
    });
    return handle.jsonValue();
  };
  assert.equal(await selectedInView(), "Mars Star");
  assert.ok(await page.evaluate(() => document.getElementById("lbItems").scrollTop > 0));

  await page.focus("#lbItems");
  await page.keyboard.type("he");
  assert.match(await selectedInView(), /^He/);
});

test("a copy says that the password is on the clipboard", async (t) => {
  const { page } = await openPage(browser, t);
  await chooseMenu(page, "mPassword", "mPasswordClipboard");
  assert.equal(await page.textContent("#Toast"), module.texts().CopiedPassword);
  assert.equal(await page.getAttribute("#Toast", "role"), "status");
});
