// The page in every language of translations/: chosen by the browser's
// languages, switched in the Language menu (every text at once), remembered,
// and with the lang attribute to match. Under English no Han character is
// left anywhere a user sees or hears text, the menu's 中文 entry aside; under
// Chinese every caption is the Chinese catalog's.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { openPage, visitEveryState } from "./page-support.mjs";
import { catalogOf, catalogs, loadModule } from "./support.mjs";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

const han = /[\u3400-\u9fff\uf900-\ufaff\u3000-\u303f\uff00-\uffef]/;
const chinese = catalogOf("zh-CN");
const english = catalogOf("en");

// What a page in `language` shows for every key, without mnemonic markers.
async function shownTexts(language) {
  const module = await loadModule(language);
  const texts = module.texts();
  const plain = {};
  for (const [key, text] of Object.entries(texts)) {
    const parts = module.mnemonic(text);
    plain[key] = parts.before + parts.marked + parts.after;
  }
  return plain;
}

// Every caption the page draws from a key, as [key, text shown].
const captions = (page) =>
  page.evaluate(() =>
    // The status line shows the workflow's status, not its own caption.
    [...document.querySelectorAll("[data-text]:not(#lblStatus)")].map((element) => [
      element.dataset.text,
      element.textContent,
    ]),
  );

test("the browser's languages choose the catalog: any Chinese gives Chinese, every other language English", async (t) => {
  const cases = [
    { locale: "zh-CN", lang: "zh-CN" },
    { locale: "zh-TW", lang: "zh-CN" },
    { locale: "en-US", lang: "en" },
    { locale: "de-DE", lang: "en" },
  ];
  const expected = { "zh-CN": await shownTexts("zh-CN"), en: await shownTexts("en") };
  for (const { locale, lang } of cases) {
    const { page } = await openPage(browser, t, undefined, { locale });
    assert.equal(await page.getAttribute("html", "lang"), lang, locale);
    for (const [key, text] of await captions(page))
      assert.equal(text, expected[lang][key], `${locale}: ${key}`);
    assert.equal(await page.title(), expected[lang].WindowCaption, locale);
    assert.equal(await page.textContent("#lblStatus"), expected[lang].StatusValid, locale);
  }
});

// Opens every sheet, menu and box the page has and gives what a user sees
// and hears of each: its visible text, the accessibility tree's names and
// text, and every title attribute.
async function walk(page) {
  const seen = [];
  const look = async (where) => {
    seen.push({
      where,
      text: await page.evaluate(() => document.body.innerText),
      tree: await page.locator("body").ariaSnapshot(),
      titles: await page.evaluate(() =>
        [document.title, ...[...document.querySelectorAll("[title]")].map((e) => e.title)].join("\n"),
      ),
    });
  };
  await visitEveryState(page, look);
  return seen;
}

test("under English no text, name or title has a Han character but the Language menu's 中文", async (t) => {
  const { page } = await openPage(browser, t, undefined, { locale: "en-US" });
  for (const { where, text, tree, titles } of await walk(page)) {
    // The one Chinese entry is the language menu's, marked as Chinese.
    const otherText = text.replaceAll(chinese.name, "");
    const otherTree = tree.replaceAll(`button "${chinese.name}"`, "");
    for (const [what, value] of [
      ["text", otherText],
      ["accessibility tree", otherTree],
      ["titles", titles],
    ])
      assert.doesNotMatch(value, han, `${where}, ${what}: ${value.match(han)?.input.slice(0, 200)}`);
  }
  assert.equal(await page.getAttribute(`#languageItems [data-language="zh-CN"]`, "lang"), "zh-CN");
});

test("under Chinese every caption is the Chinese catalog's text, the original where it keeps it", async (t) => {
  const { page } = await openPage(browser, t);
  const source = await shownTexts(null);
  const expected = await shownTexts("zh-CN");
  for (const [key, text] of await captions(page)) {
    assert.equal(text, expected[key], key);
    if (!(key in chinese.texts)) assert.equal(text, source[key], key);
  }
});

test("the Language menu changes every text at once, sets lang, and is remembered across a reload", async (t) => {
  const { page } = await openPage(browser, t);
  const zh = await shownTexts("zh-CN");
  const en = await shownTexts("en");
  const names = await page.locator("#languageItems button").allTextContents();
  assert.deepEqual(names, catalogs.map((catalog) => catalog.name));

  // The workflow's own words follow too: the source list, the pages, the status.
  const workflowWords = () =>
    page.evaluate(() => ({
      status: document.getElementById("lblStatus").textContent,
      sources: [...document.querySelectorAll("#lbSaveSlots [role=option]")].map((o) => o.textContent),
      pages: [...document.querySelectorAll("#lbPages [role=option]")].map((o) => o.textContent),
      sideQuest: document.getElementById("clbSidequest-0").parentElement.textContent.trim(),
    }));
  const before = await workflowWords();
  assert.equal(before.status, zh.StatusValid);
  assert.deepEqual(before.sources, [zh.SourcePasswordText]);

  await page.click("#mLanguage > summary");
  await page.click('#languageItems [data-language="en"]');
  assert.equal(await page.getAttribute("html", "lang"), english.language);
  for (const [key, text] of await captions(page)) assert.equal(text, en[key], key);
  const afterSwitch = await workflowWords();
  assert.equal(afterSwitch.status, en.StatusValid);
  assert.deepEqual(afterSwitch.sources, [en.SourcePasswordText]);
  assert.equal(afterSwitch.pages.length, before.pages.length);
  assert.equal(afterSwitch.sideQuest, en.SideQuestEntry.replace("%1", "1"));
  assert.equal(
    await page.getAttribute(`#languageItems [data-language="en"]`, "aria-current"),
    "true",
  );

  // The choice outlives the browser's language.
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.getAttribute("html", "lang"), "en");
  assert.equal(await page.textContent("#lblStatus"), en.StatusValid);
});
