// The language the page is shown in: one of the catalogs made from
// translations/ at build time (catalogs.js), chosen as the desktop program
// chooses, by the browser's languages (Chinese for any Chinese, English for
// every language without a catalog of its own), until the user chooses
// another in the Language menu; that choice is remembered in this browser.
// The codec module takes the catalog, so that the texts the workflow words
// (status line, lists, boxes, the check box's wording) come in it too.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);
  const storageKey = "velmara.language";
  const fallback = "en";

  const catalogs = () => window.VelmaraCatalogs || [];
  let current = null; // the catalog shown, or null for the source texts

  const lower = (tag) => String(tag).toLowerCase();
  const primary = (tag) => lower(tag).split("-")[0];

  function byLanguage(tag) {
    return catalogs().find((catalog) => lower(catalog.language) === lower(tag)) || null;
  }

  // The first of the browser's languages with a catalog, a catalog of the
  // same language ("zh-TW" and "zh" take "zh-CN") counting; else English.
  function preferred() {
    const wanted =
      navigator.languages && navigator.languages.length
        ? navigator.languages
        : [navigator.language];
    for (const tag of wanted) {
      if (!tag) continue;
      const found =
        byLanguage(tag) ||
        catalogs().find((catalog) => primary(catalog.language) === primary(tag)) ||
        null;
      if (found) return found;
    }
    return byLanguage(fallback) || catalogs()[0] || null;
  }

  function stored() {
    try {
      return byLanguage(localStorage.getItem(storageKey) || "");
    } catch {
      return null; // storage refused (a private window, a policy)
    }
  }

  function remember(catalog) {
    try {
      localStorage.setItem(storageKey, catalog.language);
    } catch {
      // Not remembered; the page still switches.
    }
  }

  // Every text of the page in `catalog`'s language at once.
  function show(catalog) {
    current = catalog;
    V.state.module.setCatalog(catalog ? catalog.texts : null);
    V.state.texts = V.state.module.texts();
    document.documentElement.lang = catalog ? catalog.language : "zh-CN";
    for (const item of $("languageItems").children)
      if (catalog !== null && item.dataset.language === catalog.language)
        item.setAttribute("aria-current", "true");
      else item.removeAttribute("aria-current");
  }

  V.language = {
    // Chooses the language at start-up, before any text is drawn.
    start() {
      const items = catalogs().map((catalog) => {
        const item = document.createElement("button");
        item.type = "button";
        item.dataset.language = catalog.language;
        item.lang = catalog.language;
        item.textContent = catalog.name;
        item.addEventListener(
          "click",
          V.handler(() => V.language.choose(catalog.language)),
        );
        return item;
      });
      $("languageItems").replaceChildren(...items);
      $("mLanguage").hidden = items.length === 0;
      show(stored() || preferred());
    },

    // The user's choice: remembered, and every text drawn again.
    choose(language) {
      const catalog = byLanguage(language);
      if (catalog === null) return;
      remember(catalog);
      show(catalog);
      V.texts.fill();
      V.controls.fillTexts();
      V.draw.texts();
    },

    current() {
      return current;
    },
  };
})((window.Velmara = window.Velmara || {}));
