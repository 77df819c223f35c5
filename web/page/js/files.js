// The page's side of files and the clipboard: reading the head of a chosen
// or dropped file (or the browser's reason why it cannot be read), running
// a file picker, downloads, and writing the clipboard.
"use strict";

(function (V) {
  V.files = {
    // {name, size, bytes, error}: the first `limit` bytes of a file, as the
    // workflow's loads take it; on a failed read the browser's message.
    async read(file, limit) {
      try {
        const bytes = new Uint8Array(await file.slice(0, limit).arrayBuffer());
        return { name: file.name, size: file.size, bytes, error: "" };
      } catch (error) {
        // The message box ends the sentence itself.
        const reason = String((error && error.message) || error).replace(/\.$/, "");
        return { name: file.name, size: 0, bytes: new Uint8Array(0), error: reason };
      }
    },

    // Runs a file picker; resolves with the chosen file, or null when cancelled.
    pick(input) {
      return new Promise((resolve) => {
        const finish = (file) => {
          input.removeEventListener("change", changed);
          input.removeEventListener("cancel", cancelled);
          resolve(file);
        };
        const changed = () => finish(input.files[0] || null);
        const cancelled = () => finish(null);
        input.value = "";
        input.addEventListener("change", changed);
        input.addEventListener("cancel", cancelled);
        input.click();
      });
    },

    download(bytes, name) {
      const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    },

    // True when the text reached the clipboard.
    async writeClipboard(text) {
      try {
        await navigator.clipboard.writeText(text);
        return true;
      } catch {
        // Older browsers and pages without clipboard permission.
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("readonly", "");
        area.style.position = "fixed";
        area.style.opacity = "0";
        document.body.append(area);
        area.select();
        const copied = document.execCommand("copy");
        area.remove();
        return copied;
      }
    },
  };
})((window.Velmara = window.Velmara || {}));
