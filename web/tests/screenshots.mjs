// Pictures of every sheet, the menus, the inventory editor and the
// check-and-repair box at a desktop width and at a phone's (390 pixels), in
// every language of translations/ and in the light and the dark scheme, into
// build-web/screenshots/, to be looked at. Arguments narrow them down to the
// named languages, schemes and widths ("en dark phone").
import fs from "node:fs";
import path from "node:path";

import { launchBrowser } from "./browser.mjs";
import { catalogs, pageDir, pageUrl } from "./support.mjs";

const out = path.join(pageDir, "..", "screenshots");
fs.mkdirSync(out, { recursive: true });
const sizes = [
  { name: "desktop", viewport: { width: 1100, height: 800 } },
  {
    name: "phone",
    viewport: { width: 390, height: 844 },
    isMobile: true,
    hasTouch: true,
    deviceScaleFactor: 2,
  },
];
const schemes = ["light", "dark"];
const languages = catalogs.map((catalog) => catalog.language);
const sheets = ["tsMain", "tsDjinn", "tsCharacters", "tsItems", "tsMisc"];

const wanted = process.argv.slice(2);
const chosen = (names) => {
  const named = names.filter((name) => wanted.includes(name));
  return named.length > 0 ? named : names;
};

const browser = await launchBrowser();
try {
  for (const language of chosen(languages))
    for (const colorScheme of chosen(schemes))
      for (const { name: width, ...options } of sizes.filter((size) =>
        chosen(sizes.map((s) => s.name)).includes(size.name),
      )) {
        const name = `${language}-${colorScheme}-${width}`;
        const context = await browser.newContext({ ...options, locale: language, colorScheme });
        const page = await context.newPage();
        await page.goto(pageUrl);
        await page.waitForSelector('html[data-ready="true"]');
        const shot = (what, fullPage = true) =>
          page.screenshot({ path: path.join(out, `${name}-${what}.png`), fullPage });
        for (const sheet of sheets) {
          await page.click(`#tab-${sheet}`);
          await shot(sheet);
        }
        await page.click("#tab-tsMain");
        for (const menu of ["mFile", "mPassword", "mLanguage"]) {
          await page.click(`#${menu} > summary`);
          await shot(menu, false);
          await page.keyboard.press("Escape");
        }
        await page.click("#tab-tsItems");
        await page.click("#btnIsaacItem");
        await shot("editor", false);
        await page.keyboard.press("Escape");
        // The check-and-repair box on a Silver password with two mistakes.
        await page.click("#mPassword > summary");
        await page.click("#mPasswordCheck");
        await page.keyboard.type("mr8Gs=imtYwRv#iSALNVs!YO9jEKpf+ijhERAgCgQEVRN&wt6bwCEh=K6qEN$");
        await page.click("#btnSearch");
        await shot("check", false);
        await context.close();
      }
  console.log(`screenshots in ${out}`);
} finally {
  await browser.close();
}
