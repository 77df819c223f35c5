// The password sheet on paper: the workflow's sheet (laid out once, in
// core's PasswordSheet) drawn as HTML that only the print stylesheet shows,
// so that the browser's print and "save as PDF" give the sheet and nothing
// else, in the look of the desktop's PDF. The Password menu's print command
// makes the password anew first, as a copy does, and is refused while the
// data is invalid; the browser's own print (Ctrl+P, its menu) prints the
// sheet of the password shown, or the refusal when there is none.
"use strict";

(function (V) {
  const $ = (id) => document.getElementById(id);

  // Today by the browser's clock, as 2026-03-22.
  function today() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, "0");
    return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
  }

  function element(tag, className, text = "") {
    const made = document.createElement(tag);
    made.className = className;
    made.textContent = text;
    return made;
  }

  // How a character of the password is told apart at a glance: capitals
  // bold, digits blue, the signs dark red, small letters plain.
  function characterClass(character) {
    if (/[A-Z]/.test(character)) return "capital";
    if (/[0-9]/.test(character)) return "digit";
    if (/[a-z]/.test(character)) return "small";
    return "sign";
  }

  // Five characters (or fewer), each in its own span; the last framed when
  // it is the row's check character.
  function group(text, endsInCheck) {
    const span = element("span", "sheet-group");
    const characters = [...text];
    characters.forEach((character, i) => {
      const cell = element("span", characterClass(character), character);
      if (endsInCheck && i === characters.length - 1) cell.classList.add("check");
      span.append(cell);
    });
    return span;
  }

  // One page of the password: its heading and numbered rows.
  function pageBlock(page) {
    const block = element("section", "sheet-page");
    block.append(element("h2", "sheet-heading", page.heading));
    for (const row of page.rows) {
      const line = element("div", "sheet-row");
      line.append(
        element("span", "sheet-number", String(row.number)),
        group(row.head, false),
        group(row.tail, row.endsInCheck),
      );
      block.append(line);
    }
    return block;
  }

  // The sheet of `sheet` (the binding's passwordSheet()): the password's
  // pages in two columns filled top to bottom, as the desktop draws them.
  function drawSheet(sheet) {
    const columns = [element("div", "sheet-column"), element("div", "sheet-column")];
    const perColumn = Math.ceil(sheet.pages.length / columns.length);
    sheet.pages.forEach((page, p) =>
      columns[Math.floor(p / perColumn)].append(pageBlock(page)),
    );
    const passwordPages = element("div", "sheet-pages");
    passwordPages.append(...columns.filter((column) => column.childElementCount > 0));
    const party = element("ul", "sheet-party");
    party.append(...sheet.party.map((line) => element("li", "", line)));
    $("PrintSheet").replaceChildren(
      element("h1", "sheet-title", sheet.title),
      element("p", "sheet-type", sheet.type),
      passwordPages,
      element("p", "sheet-note", sheet.checkNote),
      element("h2", "sheet-party-heading", sheet.partyHeading),
      party,
      element("p", "sheet-made", sheet.made),
    );
  }

  // The height the sheet may take: a Letter page's, the shorter of the
  // two papers, less the margins (style.css), and a little to spare for
  // the rounding of the browser's page layout.
  const roomHeight = (279.4 - 2 * 12 - 2) * (96 / 25.4); // in CSS pixels

  // Zooms the sheet out when it is taller than the room: measured as wide
  // as an A4 page's text, the narrower of the two, so that a zoom that
  // makes it fit there makes it fit on either paper.
  function fitToPage() {
    const sheet = $("PrintSheet");
    sheet.style.removeProperty("--sheet-zoom");
    sheet.classList.add("measuring");
    const height = sheet.getBoundingClientRect().height;
    sheet.classList.remove("measuring");
    if (height > roomHeight) sheet.style.setProperty("--sheet-zoom", String(roomHeight / height));
  }

  // The sheet of the password shown; while the data is invalid, only the
  // reason there is none (a password that failed to load is never printed
  // as one to copy).
  function draw() {
    if (!V.state.workflow.view().valid) {
      $("PrintSheet").replaceChildren(element("p", "sheet-refusal", V.text("CannotPrintInvalid")));
      return;
    }
    drawSheet(V.state.workflow.passwordSheet(today()));
    fitToPage();
  }

  V.printSheet = {
    // The Password menu's print command.
    async print() {
      const refusal = V.state.workflow.prepareSheet();
      V.draw();
      if (refusal !== null) return V.dialogs.notice(refusal);
      draw();
      window.print();
    },

    build() {
      // Every print, the command's and the browser's own, draws the sheet
      // as it stands then, dated that day.
      window.addEventListener("beforeprint", V.handler(draw));
    },
  };
})((window.Velmara = window.Velmara || {}));
