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

  // Runs an event handler; an error that escapes it is shown in a message
  // box and the page carries on, as the desktop application does.
  function handler(run) {
    return async (...args) => {
      try {
        await run(...args);
      } catch (error) {
        await V.dialogs.message(String(error && error.message ? error.message : error));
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

  Object.assign(V, { state, text, wellFormed, handler, action });
})((window.Velmara = window.Velmara || {}));
