// Makes the page's velmara-codec.js: emscripten's JavaScript glue with the
// module's WebAssembly embedded, deflated and in base64, so that the page
// also works opened from disk, where nothing can be fetched. Deflated, the
// WebAssembly takes about a third of the room base64 of it would take
// raw once the page is compressed for the wire; the browser (and Node)
// inflates it with DecompressionStream before the module starts.
//
//   node embed-wasm.mjs GLUE.js MODULE.wasm OUT.js
import fs from "node:fs";
import zlib from "node:zlib";

const [glue, wasm, out] = process.argv.slice(2);
if (!glue || !wasm || !out) {
  console.error("usage: node embed-wasm.mjs GLUE.js MODULE.wasm OUT.js");
  process.exit(2);
}
const deflated = zlib.deflateSync(fs.readFileSync(wasm), { level: 9 }).toString("base64");

const embedding = `
// The module's WebAssembly, deflated (zlib) and in base64: handed to the
// module as its binary, so that nothing is fetched.
(function () {
  var deflated = "${deflated}";
  function binary() {
    var bytes = Uint8Array.from(atob(deflated), function (c) {
      return c.charCodeAt(0);
    });
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate"));
    return new Response(stream).arrayBuffer();
  }
  var create = createVelmaraModule;
  createVelmaraModule = function (options) {
    return binary().then(function (wasmBinary) {
      return create(Object.assign({}, options, { wasmBinary: wasmBinary }));
    });
  };
  if (typeof module === "object" && typeof exports === "object") module.exports = createVelmaraModule;
})();
`;
fs.writeFileSync(out, fs.readFileSync(glue, "utf8") + embedding);
