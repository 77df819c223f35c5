// The party kept in this browser between visits: after every drawing the
// workflow's state text (edits not yet refreshed included) goes into
// localStorage, and at start-up it is taken up again. A stored text the
// workflow refuses (from another version, or damaged) is set aside under
// its own key, never thrown away or thrown, and the page opens on the low
// default; the Defaults menu starts over. Nothing leaves the browser.
"use strict";

(function (V) {
  const key = "velmara.party";
  const setAsideKey = "velmara.party.refused";

  function read(name) {
    try {
      return localStorage.getItem(name);
    } catch {
      return null; // storage refused (a private window, a policy)
    }
  }
  function write(name, value) {
    try {
      localStorage.setItem(name, value);
      return true;
    } catch {
      return false; // storage refused or full: the page works on unstored
    }
  }

  let ready = false; // nothing is stored before the stored party was read

  V.store = {
    // Takes up the stored party into `workflow`; false when there is none
    // or it was refused (and set aside), and the workflow is as it was.
    restore(workflow) {
      ready = true;
      const saved = read(key);
      if (saved === null) return false;
      if (workflow.restoreState(saved)) return true;
      write(setAsideKey, saved);
      try {
        localStorage.removeItem(key);
      } catch {
        // Left in place; it is replaced at the next drawing.
      }
      return false;
    },

    save() {
      if (ready && V.state.workflow) write(key, V.state.workflow.savedState());
    },
  };
})((window.Velmara = window.Velmara || {}));
