// The four inventory lists of the Items sheet, each with its button that
// opens the inventory editor on the list's selected row. The rows are the
// workflow's, drawn in the shared colour rule's classes.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);

  const listboxes = [];
  let names = [];

  // A row's class by the shared colour rule; an empty slot is named for
  // screen readers.
  function rowView(row) {
    return {
      text: row.text,
      className: `item-${V.state.module.colourClass(row.word)}`,
      label: row.text === "" ? V.text("InventoryEmptySlot") : "",
    };
  }

  V.inventoryLists = {
    rowView,

    build() {
      names = V.controls.characterNames();
      const boxes = $("inventoryBoxes");
      names.forEach((name, c) => {
        const box = document.createElement("fieldset");
        box.className = "group";
        box.id = `gb${name}Items`;
        const legend = document.createElement("legend");
        legend.id = `gb${name}ItemsCaption`;
        const list = document.createElement("div");
        list.id = `lb${name}Items`;
        list.className = "listbox inventory-list";
        list.setAttribute("aria-labelledby", legend.id);
        const button = document.createElement("button");
        button.type = "button";
        button.id = `btn${name}Item`;
        button.dataset.text = "btnItemEdit";
        button.setAttribute("aria-describedby", legend.id);
        box.append(legend, list, button);
        boxes.append(box);

        const edit = V.handler(() => V.editor.open(c, listboxes[c].selected));
        listboxes[c] = new V.Listbox(list, { onActivate: edit });
        button.addEventListener("click", edit);
      });
    },

    setCaption(c, caption) {
      $(`gb${names[c]}ItemsCaption`).textContent = caption;
    },

    // A character's rows as the workflow holds them; the selection is cleared.
    setRows(c, rows) {
      listboxes[c].setRows(rows.map(rowView));
    },
  };
})((window.Velmara = window.Velmara || {}));
