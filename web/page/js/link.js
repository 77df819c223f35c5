// Links that carry a password: the page's address followed by #p= and the
// password, percent-encoded as encodeURIComponent encodes it. Opened, the
// page loads the password as pasted text is loaded (with the repair offer
// when it has a mistake); the fragment never reaches a server. A link is
// input from a stranger: what it carries is only ever text handed to the
// workflow, cut to what a text field holds, and a fragment that does not
// decode is refused with the decoder's message.
"use strict";

(function (V) {
  const prefix = "#p=";

  // The address without its fragment.
  const pageAddress = () => location.href.replace(/#.*$/, "");

  // Loads the password of the address's fragment, if it carries one, and
  // takes the fragment off the address, so that a reload keeps the edits
  // made since instead of loading the link again.
  async function openFragment() {
    const fragment = location.hash;
    if (!fragment.startsWith(prefix)) return;
    history.replaceState(null, "", pageAddress());
    // Decoded whole (the browser does so in a few milliseconds, even for a
    // megabyte), then cut to what a field holds before the workflow gets it.
    let text;
    try {
      text = decodeURIComponent(fragment.slice(prefix.length));
    } catch (error) {
      return V.dialogs.message(
        V.state.module.textWith("CannotOpenLink", [String(error.message || error)]),
        V.text("InformationTitle"),
      );
    }
    await V.loads.text(text);
  }

  V.link = {
    openFragment,

    // The link to the password shown, on the clipboard; the password is made
    // anew first, as for a copy.
    async copy() {
      const copy = V.state.workflow.copyPassword();
      V.draw();
      if (copy.refusal !== null) return V.dialogs.notice(copy.refusal);
      const link = pageAddress() + prefix + encodeURIComponent(V.state.workflow.passwordText());
      if (await V.files.writeClipboard(link)) V.toast(V.text("CopiedLink"));
      else await V.dialogs.message(link);
    },

    build() {
      // A link opened while the page is open, or pasted into its address bar.
      window.addEventListener("hashchange", V.handler(openFragment));
    },
  };
})((window.Velmara = window.Velmara || {}));
