// Loading a party: battery saves and data files through the File menu's
// pickers or dropped on the page, password text from the paste box, pasted
// onto the page or dropped as a file, and the built-in parties. The
// workflow loads; the page draws the outcome and shows a failed load's box,
// from which the user can go back to the party before it or open the check
// box on the text.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);
  const workflow = () => V.state.workflow;

  const loads = {
    // Draws the party after a load, then answers the box of a failed one.
    async finish(outcome) {
      V.draw(outcome);
      const { problem } = outcome;
      if (problem === null) return;
      const buttons = [];
      if (problem.offerGoBack) buttons.push(["ButtonGoBack", "goBack"]);
      if (problem.offerCheck) buttons.push(["ButtonCheckPassword", "check"]);
      buttons.push(["ButtonOK", "ok"]);
      const answer = await V.dialogs.notice(problem, buttons);
      if (answer === "goBack") loads.goBack();
      else if (answer === "check") await V.check.open(problem.checkText);
    },

    goBack() {
      workflow().goBack();
      V.draw();
    },

    async saveFile(file) {
      if (file === null) return;
      const read = await V.files.read(file, V.state.module.fileHeads().save);
      await loads.finish(workflow().loadSaveFile(read));
    },

    async dataFile(file) {
      if (file === null) return;
      const read = await V.files.read(file, V.state.module.fileHeads().data);
      await loads.finish(workflow().loadDataFile(read));
    },

    async text(text) {
      await loads.finish(workflow().importPasswordText(V.wellFormed(V.capped(text))));
    },

    // A dropped file loads as the workflow tells its kind by its name: .sav
    // a battery save, .dat a password data file, anything else password text.
    async dropped(file) {
      const read = await V.files.read(file, V.state.module.fileHeadOf(file.name));
      await loads.finish(workflow().loadFile(read));
    },

    async pasteBox() {
      const text = await V.dialogs.pastedText();
      if (text !== null) await loads.text(text);
    },

    // A built-in party, once the user has agreed to lose the edits.
    async defaultParty(which) {
      if (!(await V.dialogs.confirm(V.text("ConfirmDefault")))) return;
      await loads.finish(workflow().loadDefault(which));
    },

    build() {
      document.addEventListener("dragover", (event) => {
        if (V.dialogs.anyOpen()) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "copy";
      });
      document.addEventListener(
        "drop",
        V.handler(async (event) => {
          if (V.dialogs.anyOpen()) return;
          event.preventDefault();
          const file = event.dataTransfer.files[0];
          if (file) await loads.dropped(file);
        }),
      );
      // Text pasted onto the page itself is password text on the clipboard;
      // in an edit field a paste stays the field's.
      document.addEventListener(
        "paste",
        V.handler(async (event) => {
          if (event.target.closest("input, textarea") || V.dialogs.anyOpen()) return;
          event.preventDefault();
          const text = event.clipboardData.types.includes("text/plain")
            ? event.clipboardData.getData("text/plain")
            : null;
          if (text === null)
            return V.dialogs.message(V.text("NoClipboardText"), V.text("InformationTitle"));
          await loads.text(text);
        }),
      );
    },
  };

  V.loads = loads;
})((window.Velmara = window.Velmara || {}));
