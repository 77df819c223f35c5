// The one place that draws the party workflow's view into the page. Only
// what differs from what is shown is written, so that an edit keeps its
// caret and a list its selection and scroll position while the user works.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);
  const typeButtons = () => [$("rbGold"), $("rbSilver"), $("rbBronze")];

  let shown = null; // the view drawn last

  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  const changed = (view, read) => shown === null || !same(read(view), read(shown));

  function setValue(edit, value) {
    if (edit.value !== value) edit.value = value;
  }
  function setChecked(box, checked) {
    if (box.checked !== checked) box.checked = checked;
  }

  // A list box's rows, written again only when they changed; then its
  // selection, when it moved.
  function drawList(list, rows, selected, rowsChanged) {
    if (rowsChanged) list.setRows(rows);
    if (rowsChanged || list.selected !== selected) list.select(selected);
  }

  function drawValidity(view) {
    $("lblStatus").textContent = view.status;
    if (view.valid === V.tabs.enabled) return;
    // While the data is invalid only the password sheet is shown.
    if (!view.valid) V.tabs.activate(V.tabs.sheets[0]);
    V.tabs.setEnabled(view.valid);
  }

  function drawPasswordSheet(view) {
    typeButtons().forEach((button, type) => setChecked(button, type === view.type));
    $("lblTypeSilver").hidden = !view.silverInfoVisible;
    $("lblTypeGold").hidden = !view.goldInfoVisible;
    const pages = view.pageEntries.map((text) => ({ text }));
    drawList(
      V.ui.lbPages,
      pages,
      view.selectedPage,
      changed(view, (v) => v.pageEntries),
    );
    if (changed(view, (v) => v.memoLines)) {
      $("Memo1").textContent = view.memoLines.join("\n");
      // Before the next frame: a scroll now would lay the page out mid-drawing.
      requestAnimationFrame(() => ($("Memo1").scrollTop = 0));
      drawWholePassword();
      // A screen reader hears that the password changed, or its page.
      $("PasswordAnnounce").textContent =
        view.memoLines.length === 0
          ? ""
          : V.state.module.textWith("PasswordAnnounce", [
              String(view.pageEntries.length),
              String(view.selectedPage + 1),
            ]);
    }
    const sources = view.sourceEntries.map((text) => ({ text }));
    drawList(
      V.ui.lbSaveSlots,
      sources,
      view.selectedSource,
      changed(view, (v) => v.sourceEntries),
    );
    // Red and bold: what was loaded is no usable password.
    $("lbSaveSlots").classList.toggle("marked", view.sourceMarked);
    $("mFileGoBack").disabled = !view.canGoBack;
  }

  // Every page of the password at once, each under its heading.
  function drawWholePassword() {
    const pages = V.state.workflow.passwordPages();
    $("WholeView").replaceChildren(
      ...pages.map((rows, page) => {
        const section = document.createElement("div");
        section.className = "whole-page";
        const heading = document.createElement("h3");
        heading.textContent = V.state.module.textWith("CheckPageHeading", [String(page + 1)]);
        const text = document.createElement("pre");
        text.textContent = rows.join("\n");
        section.append(heading, text);
        return section;
      }),
    );
  }

  function drawControls(view) {
    const { controls } = view;
    controls.stats.forEach((fields, c) =>
      fields.forEach((value, k) => {
        const edit = V.controls.statEdit(c, k);
        setValue(edit, value);
        edit.disabled = !view.statEnabled[k];
      }),
    );
    controls.djinn.forEach((mask, e) =>
      V.controls.djinnChecks(e).forEach((box, d) => setChecked(box, ((mask >> d) & 1) === 1)),
    );
    setValue($("eCoins"), controls.coins);
    $("eCoins").disabled = !view.coinsEnabled;
    controls.sideQuests.forEach((done, i) => setChecked(V.controls.sideQuestCheck(i), done));
    controls.inventories.forEach((rows, c) => {
      if (changed(view, (v) => v.controls.inventories[c])) V.inventoryLists.setRows(c, rows);
    });
    if (changed(view, (v) => v.captions)) V.controls.setCaptions(view.captions);
  }

  // Draws the workflow's view; `outcome` is a load's, whose sheet comes to
  // the front.
  V.draw = (outcome = null) => {
    const view = V.state.workflow.view();
    drawValidity(view);
    if (outcome && outcome.showPasswordSheet) V.tabs.activate(V.tabs.sheets[0]);
    drawPasswordSheet(view);
    drawControls(view);
    shown = view;
    // Whatever was drawn is what the next visit opens on.
    V.store.save();
    return view;
  };

  // Draws every text again, after the language changed.
  V.draw.texts = () => {
    shown = null;
    return V.draw();
  };
})((window.Velmara = window.Velmara || {}));
