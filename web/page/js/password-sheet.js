// The password sheet's controls: the type buttons, the refresh button, the
// page list and the source list, each telling the workflow what the user
// chose.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);
  const workflow = () => V.state.workflow;

  V.passwordSheet = {
    build() {
      V.ui.lbPages = new V.Listbox($("lbPages"), {
        onSelect: V.action((page) => workflow().choosePage(page)),
      });
      // A click on the source list, or a change of its selection by keyboard.
      V.ui.lbSaveSlots = new V.Listbox($("lbSaveSlots"), {
        onSelect: V.action((entry) => workflow().chooseSource(entry)),
      });
      // A user's change of type makes the password of the new type at once.
      for (const [type, id] of ["rbGold", "rbSilver", "rbBronze"].entries())
        $(id).addEventListener(
          "change",
          V.action(() => workflow().chooseType(type)),
        );
      $("btnPassword").addEventListener(
        "click",
        V.action(() => workflow().refresh()),
      );
    },
  };
})((window.Velmara = window.Velmara || {}));
