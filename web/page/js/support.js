// What every script of the page shares: the codec module with its party
// workflow and texts, the way an event reaches the workflow and the page is
// drawn again, and text from the user made safe for the module.
"use strict";

(function (V) {
  const state = {
    module: null, // the codec module
    workflow: null, // its Workflow: the party, everything done with it
    texts: null, // {key: text} of every text the page shows
  };

  // The text of a key, as the codec module's table has it.
  function text(key) {
    return state.texts[key];
  }

  // Text from the user as the codec module may take it: an unpaired
  // surrogate (which a paste can carry) becomes U+FFFD. The module's string
  // conversion would otherwise join it with the next character.
  function wellFormed(value) {
    if (typeof value.toWellFormed === "function") return value.toWellFormed();
    return value.replace(
      /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g,
      "\uFFFD",
    );
  }

  // The most of a text the page hands to the codec module, as much as the
  // text fields hold (their maxlength): far more than any password in any
  // layout, and little enough that nothing the user pastes holds the page
  // up. A pair of surrogates is never cut in two.
  const maxText = 4000;
  function capped(value) {
    if (value.length <= maxText) return value;
    const end = /[\uD800-\uDBFF]/.test(value[maxText - 1]) ? maxText - 1 : maxText;
    return value.slice(0, end);
  }

  // Runs an event handler; an error that escapes it is shown in a message
  // box and the page carries on, as the desktop application does. While
  // any handler runs (one may wait for a box's answer), <html> carries
  // data-busy, so that whoever drives the page knows when it has done.
  let running = 0;
  function handler(run) {
    return async (...args) => {
      running += 1;
      document.documentElement.dataset.busy = "true";
      try {
        await run(...args);
      } catch (error) {
        await V.dialogs.message(String(error && error.message ? error.message : error));
      } finally {
        running -= 1;
        if (running === 0) delete document.documentElement.dataset.busy;
      }
    };
  }

  // An event handler that tells the workflow what the user did and then
  // draws the party as it is afterwards.
  function action(run) {
    return handler(async (...args) => {
      await run(...args);
      V.draw();
    });
  }

  // A short notice that fades by itself, read out by screen readers: the
  // feedback after a copy.
  let toastTimer = 0;
  function toast(message) {
    const element = document.getElementById("Toast");
    element.textContent = message;
    element.classList.add("shown");
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => element.classList.remove("shown"), 4000);
  }

  // A paste longer than a field holds is cut by the page before the browser
  // takes it: the browser would otherwise work through all of it (a
  // megabyte takes it a good part of a second) only to keep its start.
  document.addEventListener(
    "paste",
    (event) => {
      const field = event.target;
      if (!(field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement)) return;
      if (field.maxLength <= 0 || !event.clipboardData) return;
      const pasted = event.clipboardData.getData("text/plain");
      const kept = field.value.length - (field.selectionEnd - field.selectionStart);
      const room = Math.max(0, field.maxLength - kept);
      if (pasted.length <= room) return;
      event.preventDefault();
      let end = room;
      if (end > 0 && /[\uD800-\uDBFF]/.test(pasted[end - 1])) --end;
      field.setRangeText(pasted.slice(0, end), field.selectionStart, field.selectionEnd, "end");
      field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
    },
    true,
  );

  Object.assign(V, { state, text, wellFormed, capped, maxText, handler, action, toast });
})((window.Velmara = window.Velmara || {}));
