// The page as an app players keep, served by a static server on 127.0.0.1:
// installable (a valid manifest, an active service worker), opened offline
// after one visit, remembering the party across reloads (a damaged stored
// party set aside for the low default), and opening links that carry a
// password, hostile ones included, without running anything they carry.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { answerMessage, pageRows, settles, shownPassword, shownText } from "./page-support.mjs";
import { servePage } from "./static-server.mjs";
import { defaultPassword, loadModule, pageDir } from "./support.mjs";

const module = await loadModule("zh-CN");
const texts = module.texts();
const silver = "mr8Gs=imtYwRv#iSALNVs!Ya9jEKpf+ijhERAgCgQVERN&wt6bwCEh=K6qEN$";
const mistyped = "mr8Gs=imtYwRv#iSALNVs!YO9jEKpf+ijhERAgCgQEVRN&wt6bwCEh=K6qEN$";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// A fresh browser context on the served page (`address` relative to it);
// an error in the page fails the test.
async function openServed(t, address = "", options = {}) {
  const served = await servePage(t);
  const context = await browser.newContext({ locale: "zh-CN", ...options });
  t.after(() => context.close());
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: served.url });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("dialog", (dialog) => errors.push(`a browser dialog: ${dialog.message()}`));
  t.after(() => assert.deepEqual(errors, [], "errors in the page"));
  await page.goto(served.url + address);
  await page.waitForSelector('html[data-ready="true"]');
  return { page, context, served };
}

const reload = async (page) => {
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
};

// Width and height of a PNG, from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG");
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test("installable: a valid manifest with the icon at 192 and 512 pixels, and an active service worker", async (t) => {
  const { page, served } = await openServed(t);
  const href = await page.getAttribute('link[rel="manifest"]', "href");
  const manifest = JSON.parse(fs.readFileSync(path.join(pageDir, href), "utf8"));
  assert.equal(manifest.name, texts.ApplicationName);
  assert.ok(manifest.short_name.length <= 12);
  assert.equal(manifest.display, "standalone");
  assert.equal(new URL(manifest.start_url, served.url).href, served.url);
  for (const key of ["background_color", "theme_color"]) assert.match(manifest[key], /^#[0-9a-f]{6}$/);
  const sizes = [];
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, served.url).href);
    assert.equal(response.status(), 200, icon.src);
    if (icon.type !== "image/png") continue;
    const [width, height] = pngSize(await response.body());
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    sizes.push(width);
  }
  assert.ok(sizes.includes(192) && sizes.includes(512), `icon sizes ${sizes}`);

  const worker = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const active = registration.active;
    if (active.state !== "activated")
      await new Promise((resolve) => active.addEventListener("statechange", resolve));
    return { state: active.state, scope: registration.scope };
  });
  assert.deepEqual(worker, { state: "activated", scope: served.url });
});

test("offline after one visit: a reload with no network still shows the password", async (t) => {
  const { page, context, served } = await openServed(t);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker controls the page from its next load on.
  await reload(page);
  const expected = await page.textContent("#Memo1");
  assert.equal(expected, pageRows(defaultPassword(module, 0), 0));

  await context.setOffline(true);
  served.server.close();
  served.server.closeAllConnections();
  await reload(page);
  assert.equal(await page.textContent("#Memo1"), expected);
  assert.equal(await page.textContent("#lblStatus"), texts.StatusValid);
  await context.setOffline(false);
});

test("the party survives a reload: an unrefreshed level of 77, the type and the page", async (t) => {
  const { page } = await openServed(t);
  await page.click("#tab-tsCharacters");
  await page.fill("#eIsaacLevel", "77");
  await page.click("#tab-tsMain");
  await page.click("#rbSilver");
  await page.click("#lbPages [role=option] >> nth=1");
  const memo = await page.textContent("#Memo1");

  await reload(page);
  assert.equal(await page.inputValue("#eIsaacLevel"), "77");
  assert.ok(await page.isChecked("#rbSilver"));
  assert.equal(await page.getAttribute("#lbPages [role=option] >> nth=1", "aria-selected"), "true");
  assert.equal(await page.textContent("#Memo1"), memo);
  // The edit is still the user's to refresh, and then it is in the password.
  await page.click("#btnPassword");
  const level = await page.evaluate(() => window.Velmara.state.workflow.record()[1280 + 15]);
  assert.equal(level, 77);
});

test("a stored party that is missing, damaged or from another version is set aside and the low default loads", async (t) => {
  const { page } = await openServed(t);
  const good = await page.evaluate(() => window.Velmara.state.workflow.savedState());
  const cases = [
    ["garbage", "not a party"],
    ["another version", good.replace("velmara-party-state 1", "velmara-party-state 0")],
    ["one byte changed", good.replace("valid 1", "valid 0")],
    ["cut short", good.slice(0, 200)],
  ];
  const low = pageRows(defaultPassword(module, 0), 0);
  for (const [what, stored] of cases) {
    await page.evaluate((text) => localStorage.setItem("velmara.party", text), stored);
    await reload(page);
    assert.equal(await page.textContent("#Memo1"), low, what);
    assert.equal(await page.textContent("#lblStatus"), texts.StatusValid, what);
    const kept = await page.evaluate(() => localStorage.getItem("velmara.party.refused"));
    assert.equal(kept, stored, what);
  }
  // A stored party the page made is taken up again.
  await page.evaluate((text) => localStorage.setItem("velmara.party", text), good);
  await reload(page);
  assert.equal(await page.evaluate(() => window.Velmara.state.workflow.savedState()), good);
});

test("a #p= link opens its password: a good one as its party, a mistyped one with the repair offer", async (t) => {
  const { page, served } = await openServed(t, `#p=${encodeURIComponent(silver)}`);
  assert.ok(await page.isChecked("#rbSilver"));
  assert.equal(await shownPassword(page), silver);
  assert.deepEqual(await page.locator("#lbSaveSlots [role=option]").allTextContents(), [
    texts.SourcePasswordText,
  ]);
  // The fragment is taken off: a reload keeps the edits made since.
  assert.equal(page.url(), served.url);
  // It never reached the server.
  assert.ok(served.requests.every((request) => !request.includes("p=")));

  await page.goto(`${served.url}#p=${encodeURIComponent(mistyped)}`);
  const box = await answerMessage(page, await shownText(page, "ButtonCheckPassword"));
  assert.equal(box.text, "Cannot import password:  Invalid password character \"O\" found.");
  await page.waitForSelector("#dlgPasswordCheck[open]");
  assert.equal(await page.inputValue("#ePassword"), mistyped);
  await page.click("#btnSearch");
  await page.click("#btnUse");
  await settles(() => shownPassword(page), silver, "the repaired password");
});

test("Copy Link puts the page's address with the password on the clipboard, and says so", async (t) => {
  const { page, served } = await openServed(t);
  await page.click("#mPassword > summary");
  await page.click("#mPasswordLink");
  const link = await page.evaluate(() => navigator.clipboard.readText());
  const password = defaultPassword(module, 0);
  assert.equal(link, `${served.url}#p=${encodeURIComponent(password)}`);
  await settles(() => page.textContent("#Toast"), texts.CopiedLink, "the copy's notice");

  // The link opens the same party in another visit.
  const other = await browser.newContext({ locale: "zh-CN" });
  t.after(() => other.close());
  const second = await other.newPage();
  await second.goto(link);
  await second.waitForSelector('html[data-ready="true"]');
  assert.equal(await shownPassword(second), password);
});

test("hostile links run nothing, show what they carry as characters and leave the page usable", async (t) => {
  const { page, served } = await openServed(t);
  const markup = '<img src=x onerror="window.pwned=1">';
  const script = "</script><script>window.pwned=1</script>";
  const cases = [
    { what: "markup", fragment: encodeURIComponent(markup), checkText: markup },
    { what: "a closing script tag", fragment: encodeURIComponent(script), checkText: script },
    { what: "markup not encoded", fragment: markup, checkText: markup },
    { what: "a megabyte", fragment: "A".repeat(1 << 20), checkText: "A".repeat(4000) },
    { what: "broken percent-encoding", fragment: "%E0%A4%A", checkText: null },
  ];
  for (const { what, fragment, checkText } of cases) {
    await page.goto(`${served.url}#p=${fragment}`);
    const box = await answerMessage(
      page,
      await shownText(page, checkText === null ? "ButtonOK" : "ButtonCheckPassword"),
    );
    if (checkText === null) {
      assert.equal(box.text, module.textWith("CannotOpenLink", ["URI malformed"]), what);
    } else {
      // The check box shows the text as it came, characters and all.
      await page.waitForSelector("#dlgPasswordCheck[open]");
      // Blanks go, as from any pasted text.
      assert.equal(await page.inputValue("#ePassword"), checkText.replace(/\s/g, ""), what);
      await page.click("#btnCheckCancel");
    }
    assert.equal(await page.evaluate(() => window.pwned), undefined, what);
    assert.equal(await page.locator("img, script:not([src])").count(), 0, what);
    // Still usable: a default party loads and shows its password.
    await page.click("#mDefaults > summary");
    await page.click("#mDefaultsLow");
    await answerMessage(page, await shownText(page, "ButtonYes"));
    await settles(() => page.textContent("#lblStatus"), texts.StatusValid, what);
  }
});
