// The language the page is shown in: one of the catalogs made from
// translations/ at build time (catalogs.js), chosen by the rule the desktop
// program follows too, by the browser's languages (Chinese for any Chinese,
// English for every language without a catalog of its own), until the user chooses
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

  function byLanguage(tag) {
    const lower = String(tag).toLowerCase();
    return catalogs().find((catalog) => catalog.language.toLowerCase() === lower) || null;
  }

  // The browser's languages as the workflow's rule matches them to catalogs.
  function preferred() {
    const wanted =
      navigator.languages && navigator.languages.length
        ? [...navigator.languages]
        : [navigator.language || ""];
    const codes = catalogs().map((catalog) => catalog.language);
    const chosen = V.state.module.chooseCatalog(wanted, codes, fallback);
    return chosen < 0 ? null : catalogs()[chosen];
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
