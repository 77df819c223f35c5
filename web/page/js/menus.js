// The menu bar: one menu open at a time, Escape and a click elsewhere close
// it, and each item runs its command.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);

  function wireMenus() {
    const menus = [...document.querySelectorAll(".menu")];
    const closeMenus = () => menus.forEach((menu) => (menu.open = false));
    for (const menu of menus) {
      menu.addEventListener("toggle", () => {
        if (menu.open) for (const other of menus) if (other !== menu) other.open = false;
      });
      // Choosing an item closes its menu.
      menu.addEventListener("click", (event) => {
        if (event.target.closest(".menu-items button")) closeMenus();
      });
      menu.addEventListener("keydown", (event) => {
        if (event.key !== "Escape" || !menu.open) return;
        menu.open = false;
        menu.querySelector("summary").focus();
      });
    }
    document.addEventListener("click", (event) => {
      if (!event.target.closest(".menu")) closeMenus();
    });
  }

  V.menus = {
    build() {
      wireMenus();
      const on = (id, run) => $(id).addEventListener("click", V.handler(run));
      on("mFileLoadSavegame", async () => V.loads.saveFile(await V.files.pick($("OpenDialogSAV"))));
      on("mFileLoadDatafile", async () => V.loads.dataFile(await V.files.pick($("OpenDialogDAT"))));
      on("mFileLoadClipboard", V.loads.pasteBox);
      on("mFileGoBack", V.loads.goBack);
      on("mFileSavePwdData", V.saves.dataFile);
      on("mFileSaveTiles", V.saves.tiles);
      on("mPasswordClipboard", V.saves.copy);
      on("mPasswordLink", V.link.copy);
      on("mPasswordCheck", () => V.check.open(""));
      on("mPasswordPrint", V.printSheet.print);
      for (const item of document.querySelectorAll("[data-default]"))
        on(item.id, () => V.loads.defaultParty(Number(item.dataset.default)));
    },
  };
})((window.Velmara = window.Velmara || {}));
