// The check-and-repair box: the user types or pastes password text (or a
// failed load opens it with its text) and sees while typing how many
// characters there are against the three lengths, which rows check and
// which characters lie outside the alphabet; the repair search lists the
// passwords the text was most likely meant to be, and Use loads the chosen
// one as pasted password text. Cancel and Escape change nothing. The check,
// the search and every word shown come from the codec module.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);
  const { state } = V;
  let rowGap = ""; // between the two groups of a row

  let checked = null; // the codec module's view of the typed text
  let candidates = []; // [{password, words}] of the last search
  let lbCandidates = null;

  // The cells of a row; `changed(cell)` tells a repaired character.
  function cells(list, changed) {
    return list.map((cell) => {
      const className = cell.invalid ? "invalid" : changed(cell) ? "changed" : "";
      if (className === "") return document.createTextNode(cell.text);
      const mark = document.createElement("mark");
      mark.className = className;
      mark.textContent = cell.text;
      return mark;
    });
  }

  // Shows the module's lines of a text in `view`, in pages of rows; the
  // characters at the places in `changed` (from 0) marked as repaired.
  function showLines(lines, view = $("CheckView"), changed = new Set()) {
    let place = 0;
    const isChanged = () => changed.has(place++);
    view.replaceChildren(
      ...lines.map((line) => {
        const element = document.createElement("div");
        if (line.heading !== undefined) {
          element.className = "check-heading";
          element.textContent = line.heading;
          return element;
        }
        element.className = `check-row ${line.state}`;
        const margin = document.createElement("span");
        margin.className = "row-margin";
        const mark = document.createElement("span");
        mark.className = "row-mark";
        mark.textContent = line.mark;
        margin.append(`${line.number} `, mark);
        const text = document.createElement("span");
        text.className = "row-text";
        // Five characters, two blanks, five, as a page of the password shows.
        text.append(...cells(line.head, isChanged), rowGap, ...cells(line.tail, isChanged));
        element.append(margin, text);
        return element;
      }),
    );
    view.scrollTop = view.scrollHeight;
  }

  // The chosen candidate's password in pages of rows, its changes marked.
  function showCandidate() {
    const chosen = candidates[lbCandidates.selected];
    const view = $("CandidateView");
    if (!chosen) return view.replaceChildren();
    showLines(state.module.checkPassword(chosen.password).lines, view, new Set(chosen.changed));
    view.scrollTop = 0;
  }

  function clearCandidates() {
    candidates = [];
    lbCandidates.setRows([]);
    $("CandidateView").replaceChildren();
    $("lblResult").textContent = "";
    $("btnUse").disabled = true;
  }

  function changed() {
    checked = state.module.checkPassword(V.wellFormed($("ePassword").value));
    showLines(checked.lines);
    $("lblLength").textContent = checked.length;
    $("lblRows").textContent = checked.rows;
    $("lblInvalid").textContent = checked.invalid;
    // The candidates were found for the text as it was.
    clearCandidates();
    $("btnSearch").disabled = checked.characters === 0;
  }

  function search() {
    clearCandidates();
    const result = state.module.repairPassword(checked.password);
    $("lblResult").textContent = result.words;
    candidates = result.candidates;
    lbCandidates.setRows(candidates.map((candidate) => ({ text: candidate.words })));
    if (candidates.length === 0) return;
    lbCandidates.select(0);
    showCandidate();
    $("btnUse").disabled = false;
    lbCandidates.element.focus();
  }

  function use() {
    const chosen = candidates[lbCandidates.selected];
    if (!chosen) return;
    $("dlgPasswordCheck").close(chosen.password);
  }

  V.check = {
    build() {
      rowGap = state.module.pageRowGap();
      lbCandidates = new V.Listbox($("lbCandidates"), {
        onSelect: () => {
          $("btnUse").disabled = lbCandidates.selected < 0;
          showCandidate();
        },
        // A double click uses the candidate; Enter on the list presses nothing.
        onActivate: (index, how) => {
          if (how === "mouse") use();
        },
      });
      $("ePassword").addEventListener("input", changed);
      $("btnSearch").addEventListener("click", V.handler(search));
      $("btnUse").addEventListener("click", V.handler(use));
      $("btnCheckCancel").addEventListener("click", () => $("dlgPasswordCheck").close(""));
    },

    // Opens the box on `text` (empty from the menu); a password chosen with
    // Use is loaded as pasted password text is, without touching the
    // clipboard.
    async open(text) {
      $("ePassword").value = text;
      changed();
      const closed = V.dialogs.showModal($("dlgPasswordCheck"));
      $("ePassword").focus();
      const chosen = await closed;
      if (chosen === "") return;
      await V.loads.text(chosen);
    },
  };
})((window.Velmara = window.Velmara || {}));
