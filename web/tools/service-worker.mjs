// Writes the page's service worker, sw.js, into the built page folder: it
// keeps every file of the page (listed here, at build time) so that the page
// opens with no network after one visit over http or https. Its cache is
// named by a digest of those files, so a new build is a new worker: the
// browser installs it on the next visit, it takes over at once and drops the
// caches of every build before it.
//
//   node service-worker.mjs PAGE_DIR
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const dir = process.argv[2];
if (!dir) {
  console.error("usage: node service-worker.mjs PAGE_DIR");
  process.exit(2);
}

function filesOf(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesOf(file) : [file];
  });
}

const files = filesOf(dir)
  .map((file) => path.relative(dir, file).split(path.sep).join("/"))
  .filter((file) => file !== "sw.js")
  .sort();
const digest = crypto.createHash("sha256");
for (const file of files) digest.update(file).update("\0").update(fs.readFileSync(path.join(dir, file)));
const cache = `velmara-${digest.digest("hex").slice(0, 16)}`;

const worker = `// Made by web/tools/service-worker.mjs at build time: do not edit.
"use strict";
const cache = ${JSON.stringify(cache)};
const files = ${JSON.stringify(["./", ...files])};

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cache)
      .then((open) => open.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== cache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The page's own files from the cache of this build; anything else, and a
// file missing from it, from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches
      .open(cache)
      .then((open) => open.match(request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(request)),
  );
});
`;
fs.writeFileSync(path.join(dir, "sw.js"), worker);
