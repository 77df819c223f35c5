// What the tests read of a PDF, with Debian's poppler-utils (installed by
// scripts/install-deps.sh): its page count, its text in the order it was
// drawn, the rows of a password sheet in that text, and a grey picture of
// its first page.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

function run(program, args) {
  const result = spawnSync(program, args, { maxBuffer: 1 << 24 });
  if (result.error) throw result.error;
  if (result.status !== 0) throw new Error(`${program} failed: ${result.stderr}`);
  return result.stdout;
}

// Whether poppler-utils can be run here.
export const havePoppler = (() => {
  const result = spawnSync("pdftotext", ["-v"]);
  return !result.error && result.status === 0;
})();

export function pdfPages(file) {
  const info = run("pdfinfo", [file]).toString("utf8");
  return Number(/^Pages:\s+(\d+)$/m.exec(info)[1]);
}

// The text as drawn (pdftotext -raw), every page.
export const pdfText = (file) => run("pdftotext", ["-raw", file, "-"]).toString("utf8");

// The password rows of a sheet's text, in order, each as the sheet draws
// it: "N abcde fghij" (no tail on a row of five characters or fewer).
export function sheetRows(text) {
  return text.split("\n").filter((line) => /^\d+ \S{1,5}( \S{1,5})?$/.test(line));
}

// The rows a sheet holds for `password`: the window's pages of fifty
// characters, rows of ten numbered within their page, five and the rest.
export function passwordRows(password) {
  const rows = [];
  for (let page = 0; page * 50 < password.length; ++page)
    for (let row = 0; row * 10 < Math.min(50, password.length - page * 50); ++row) {
      const at = page * 50 + row * 10;
      const text = password.slice(at, Math.min(at + 10, password.length));
      rows.push([String(row + 1), text.slice(0, 5), text.slice(5)].filter(Boolean).join(" "));
    }
  return rows;
}

// The first page as a grey picture at `dpi`: {width, height, pixels}, a
// byte a pixel from the top left, 255 white. Also written as PNG to `png`
// when one is named, to be looked at.
export function pdfPicture(file, dpi, png = null) {
  const base = file.replace(/\.pdf$/, "");
  run("pdftoppm", ["-gray", "-r", String(dpi), "-singlefile", file, base]);
  const bytes = fs.readFileSync(`${base}.pgm`);
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 64).toString("latin1"));
  const [whole, width, height] = header;
  if (png !== null) {
    fs.mkdirSync(path.dirname(png), { recursive: true });
    run("pdftoppm", ["-png", "-r", "110", "-singlefile", file, png.replace(/\.png$/, "")]);
  }
  return {
    width: Number(width),
    height: Number(height),
    pixels: bytes.subarray(whole.length),
  };
}

// The pixels within `mm` millimetres of any edge of the picture that are
// not white: what a page's margins hold that they should not.
export function inkInMargins({ width, height, pixels }, dpi, mm) {
  const edge = Math.round((mm / 25.4) * dpi);
  let ink = 0;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const inMargin = x < edge || y < edge || x >= width - edge || y >= height - edge;
      if (inMargin && pixels[y * width + x] < 250) ++ink;
    }
  return ink;
}
