// The page's captions from the shared table: every element that names a key
// (data-text for its text, data-text-aria-label for its accessible name)
// gets its text at start-up. A caption's "&" marks its mnemonic: the letter
// is drawn underlined and becomes the element's Alt key (mnemonics.js).
"use strict";

(function (V) {
  // Writes `caption` into `element`, its mnemonic underlined.
  function drawCaption(element, caption) {
    const parts = V.state.module.mnemonic(caption);
    if (parts.key === "") {
      element.textContent = parts.before;
      delete element.dataset.key;
      return;
    }
    const underlined = document.createElement("u");
    underlined.textContent = parts.marked;
    element.replaceChildren(parts.before, underlined, parts.after);
    element.dataset.key = parts.key;
  }

  V.texts = {
    drawCaption,

    // The caption of `key` into `element`.
    caption(element, key) {
      drawCaption(element, V.text(key));
    },

    // Fills every element under `root` that names a key.
    fill(root = document) {
      for (const element of root.querySelectorAll("[data-text]"))
        V.texts.caption(element, element.dataset.text);
      for (const element of root.querySelectorAll("[data-text-aria-label]")) {
        const parts = V.state.module.mnemonic(V.text(element.dataset.textAriaLabel));
        element.setAttribute("aria-label", parts.before + parts.marked + parts.after);
      }
    },
  };
})((window.Velmara = window.Velmara || {}));
