// What goes out: the password data file and the raw tile dump as downloads
// (velmara.dat, velmara.dmp), and the password on the clipboard, by the
// menus or by Ctrl+C. The workflow refreshes first and says what it refuses.
"use strict";

(function (V) {
  const workflow = () => V.state.workflow;

  const saves = {
    async dataFile() {
      const refusal = workflow().prepareDataFileSave();
      V.draw();
      if (refusal !== null) return V.dialogs.notice(refusal);
      V.files.download(workflow().dataFileBytes(), "velmara.dat");
    },

    async tiles() {
      const question = workflow().prepareTileSave();
      V.draw();
      // With Yes, the tiles of the last password built are written.
      if (question !== null && !(await V.dialogs.confirm(question))) return;
      V.files.download(workflow().tileDump(), "velmara.dmp");
    },

    async copy() {
      const copy = workflow().copyPassword();
      V.draw();
      if (copy.refusal !== null) return V.dialogs.notice(copy.refusal);
      if (await V.files.writeClipboard(copy.text)) V.toast(V.text("CopiedPassword"));
      else await V.dialogs.message(copy.text);
    },

    build() {
      // Copying with nothing selected copies the password, as Ctrl+C does in
      // the window, also from an edit field; a selection copies itself.
      const selected = (event) => {
        const field = event.target.closest("input, textarea");
        if (field) return field.selectionStart !== field.selectionEnd;
        return String(document.getSelection()) !== "";
      };
      document.addEventListener(
        "copy",
        V.handler(async (event) => {
          if (V.dialogs.anyOpen() || selected(event)) return;
          event.preventDefault();
          const copy = workflow().copyPassword();
          V.draw();
          if (copy.refusal !== null) return V.dialogs.notice(copy.refusal);
          event.clipboardData.setData("text/plain", copy.text);
          V.toast(V.text("CopiedPassword"));
        }),
      );
    },
  };

  V.saves = saves;
})((window.Velmara = window.Velmara || {}));
