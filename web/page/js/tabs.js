// The page control: five tab sheets, of which only the first is shown and
// none is enabled while the data is invalid (draw.js switches it), and the
// tabs' clicks and arrow keys.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);

  // The five tab sheets in order; the first stays when the data is invalid.
  const sheets = ["tsMain", "tsDjinn", "tsCharacters", "tsItems", "tsMisc"];

  const tabs = {
    sheets,
    enabled: false, // the page control starts disabled, as designed

    tab(sheet) {
      return $(`tab-${sheet}`);
    },

    activate(sheet) {
      for (const other of sheets) {
        const selected = other === sheet;
        this.tab(other).setAttribute("aria-selected", String(selected));
        this.tab(other).tabIndex = selected ? 0 : -1;
        $(other).hidden = !selected;
      }
    },

    // Disabling the page control disables every control on the first sheet
    // too: type selection, refresh button, pages and source list; the other
    // sheets are hidden.
    setEnabled(enabled) {
      this.enabled = enabled;
      for (const sheet of sheets) {
        this.tab(sheet).disabled = !enabled;
        if (sheet !== sheets[0]) this.tab(sheet).hidden = !enabled;
      }
      $("tsMainControls").disabled = !enabled;
      for (const list of [V.ui.lbSaveSlots, V.ui.lbPages]) list.setDisabled(!enabled);
    },

    // Clicks and the arrow keys move between the visible tabs.
    wire() {
      for (const sheet of sheets) {
        this.tab(sheet).addEventListener("click", () => this.activate(sheet));
        this.tab(sheet).addEventListener("keydown", (event) => {
          const visible = sheets.filter((s) => !this.tab(s).hidden);
          const at = visible.indexOf(sheet);
          let next = null;
          if (event.key === "ArrowRight") next = visible[(at + 1) % visible.length];
          else if (event.key === "ArrowLeft")
            next = visible[(at + visible.length - 1) % visible.length];
          else if (event.key === "Home") next = visible[0];
          else if (event.key === "End") next = visible[visible.length - 1];
          if (next === null) return;
          event.preventDefault();
          this.activate(next);
          this.tab(next).focus();
        });
      }
    },
  };

  V.ui = {}; // the list boxes the scripts share
  V.tabs = tabs;
})((window.Velmara = window.Velmara || {}));
