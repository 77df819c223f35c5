// Start-up: the codec module is instantiated, the repeated controls are
// built from its tables, every caption is filled from its texts, and the
// workflow is shown, so that the page opens on page 1 of the low-level
// default's Gold password.
"use strict";

(function (V) {
  async function start() {
    const module = await window.createVelmaraModule();
    V.state.module = module;
    V.language.start();

    // The row colours of the shared rule.
    for (const [name, colour] of Object.entries(module.classColours()))
      document.documentElement.style.setProperty(`--item-${name}`, colour);

    V.controls.build();
    V.inventoryLists.build();
    V.editor.build();
    V.passwordSheet.build();
    V.printSheet.build();
    V.loads.build();
    V.saves.build();
    V.menus.build();
    V.check.build();
    V.tabs.wire();
    V.texts.fill();
    V.tabs.activate(V.tabs.sheets[0]);
    V.tabs.setEnabled(false);

    V.link.build();

    // The party of the last visit, else the low default's, shown as the
    // window shows it; then the password a link carries, if any.
    V.state.workflow = new module.Workflow();
    if (!V.store.restore(V.state.workflow)) V.state.workflow.show();
    V.draw();

    performance.mark("velmara-first-password");
    // A link's password is loaded and drawn at once; a box about it may wait
    // for its answer.
    const linkOpened = V.link.openFragment();
    document.documentElement.dataset.ready = "true";
    // Served over http or https the page keeps itself for offline visits;
    // opened from disk it needs no keeping.
    if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol))
      navigator.serviceWorker.register("sw.js").catch(() => {});
    await linkOpened;
  }

  document.addEventListener("DOMContentLoaded", V.handler(start));
})((window.Velmara = window.Velmara || {}));
