// The controls of the Djinn, Characters and Other sheets, built from the
// shared tables: every edit and check box tells the workflow at once what
// the user changed. What they show is drawn from the workflow's view.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);

  // From the shared tables at start-up.
  let statFields = []; // [{name, caption, maxLength, level}]
  let elements = []; // "Venus", ...: the Djinn lists' ids
  let characterNames = []; // "Isaac", ...: the character controls' ids
  let djinnNames = []; // djinnNames[e][d] is bit d of element e's mask
  let sideQuestCount = 0;

  // The caption keys of the four Djinn lists, in the order of the elements.
  const elementCaptions = ["lblVenus", "lblMercury", "lblMars", "lblJupiter"];

  const workflow = () => V.state.workflow;

  function checkRow(id, text) {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.id = id;
    label.append(box, " " + text);
    return label;
  }

  function buildDjinn() {
    const lists = $("djinnLists");
    elements.forEach((element, e) => {
      const group = document.createElement("fieldset");
      group.className = "group plain";
      group.id = `clb${element}`;
      const legend = document.createElement("legend");
      legend.dataset.text = elementCaptions[e];
      legend.dataset.focus = `#clb${element}-0`;
      group.append(legend);
      const list = document.createElement("div");
      list.className = "check-list";
      djinnNames[e].forEach((name, d) => {
        const row = checkRow(`clb${element}-${d}`, name);
        const box = row.querySelector("input");
        box.addEventListener(
          "change",
          V.action(() => workflow().setDjinn(e, d, box.checked)),
        );
        list.append(row);
      });
      group.append(list);
      lists.append(group);
    });
    $("btnDjinn").addEventListener(
      "click",
      V.action(() => workflow().selectAllDjinn()),
    );
  }

  function buildCharacters() {
    const boxes = $("characterBoxes");
    characterNames.forEach((name, c) => {
      const box = document.createElement("fieldset");
      box.className = "group";
      box.id = `gb${name}Stats`;
      box.append(document.createElement("legend"));
      statFields.forEach((field, k) => {
        // The level heads its own group; the statistics carried from Silver up follow.
        if (k === 0 || field.level !== statFields[k - 1].level) {
          const heading = document.createElement("p");
          heading.className = "stat-heading";
          heading.dataset.text = field.level ? "lblAllTypes" : "lblSilverAndUp";
          box.append(heading);
        }
        const row = document.createElement("div");
        row.className = "stat-row";
        const edit = document.createElement("input");
        edit.type = "text";
        edit.className = "number";
        edit.id = `e${name}${field.name}`;
        edit.maxLength = field.maxLength;
        edit.inputMode = "numeric";
        edit.autocomplete = "off";
        edit.addEventListener(
          "input",
          V.action(() => workflow().setStatText(c, k, V.wellFormed(edit.value))),
        );
        const label = document.createElement("label");
        label.htmlFor = edit.id;
        label.dataset.text = field.caption;
        row.append(label, edit);
        box.append(row);
      });
      boxes.append(box);
    });
  }

  const sideQuestText = (i) => V.state.module.textWith("SideQuestEntry", [String(i + 1)]);

  function buildOtherSheet() {
    const list = $("sideQuests");
    for (let i = 0; i < sideQuestCount; ++i) {
      const row = checkRow(`clbSidequest-${i}`, sideQuestText(i));
      const box = row.querySelector("input");
      box.addEventListener(
        "change",
        V.action(() => workflow().setSideQuest(i, box.checked)),
      );
      list.append(row);
    }
    $("eCoins").addEventListener(
      "input",
      V.action(() => workflow().setCoinsText(V.wellFormed($("eCoins").value))),
    );
  }

  V.controls = {
    build() {
      const { module } = V.state;
      statFields = module.statFields();
      elements = module.elementNames();
      characterNames = module.characterNames();
      djinnNames = module.djinnNames();
      sideQuestCount = module.sideQuestCount();
      buildDjinn();
      buildCharacters();
      buildOtherSheet();
    },

    characterNames() {
      return characterNames;
    },

    // The texts these controls number themselves, in the language shown.
    fillTexts() {
      for (let i = 0; i < sideQuestCount; ++i)
        V.controls.sideQuestCheck(i).nextSibling.textContent = " " + sideQuestText(i);
    },

    statEdit(c, k) {
      return $(`e${characterNames[c]}${statFields[k].name}`);
    },
    djinnChecks(e) {
      return djinnNames[e].map((_, d) => $(`clb${elements[e]}-${d}`));
    },
    sideQuestCheck(i) {
      return $(`clbSidequest-${i}`);
    },

    // The captions of the eight character group boxes.
    setCaptions(captions) {
      captions.forEach((caption, c) => {
        $(`gb${characterNames[c]}Stats`).querySelector("legend").textContent = caption;
        V.inventoryLists.setCaption(c, caption);
      });
    },
  };
})((window.Velmara = window.Velmara || {}));
