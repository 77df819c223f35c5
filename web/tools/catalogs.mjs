// The page's catalogs, made at build time from the Qt Linguist catalogs in
// translations/ (every velmara_*.ts there, so that a new language needs no
// change here): each message's comment is its key in the texts table, its
// translation the text shown. A translation equal to its source text is left
// out, since the module shows the source for a key the catalog lacks; so is
// an unfinished one (the test suite fails while any is left).
//
//   node catalogs.mjs TRANSLATIONS_DIR OUT.js
//
// writes a classic script (a page opened from disk may not fetch JSON) that
// sets window.VelmaraCatalogs to [{language, name, texts: {key: text}}],
// `language` being the catalog's language as a BCP 47 tag ("en", "zh-CN")
// and `name` its LanguageName, the name of the language in itself.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function unescapeXml(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name[0] === "#")
      return String.fromCodePoint(
        name[1] === "x" ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10),
      );
    if (!(name in entities)) throw new Error(`unknown XML entity ${whole}`);
    return entities[name];
  });
}

const element = (block, name) => {
  const match = block.match(new RegExp(`<${name}(\\s[^>]*)?>([\\s\\S]*?)</${name}>|<${name}(\\s[^>]*)?/>`));
  if (!match) return null;
  return { attributes: match[1] || match[3] || "", text: unescapeXml(match[2] || "") };
};

// One catalog: its language and every finished translation by key.
export function readCatalog(file) {
  const xml = fs.readFileSync(file, "utf8");
  const root = xml.match(/<TS\s[^>]*\blanguage="([^"]+)"/);
  if (!root) throw new Error(`${file}: no language on <TS>`);
  const language = root[1].replace(/_/g, "-");
  const messages = [];
  for (const [block] of xml.matchAll(/<message[\s>][\s\S]*?<\/message>/g)) {
    const source = element(block, "source");
    const comment = element(block, "comment");
    const translation = element(block, "translation");
    if (!source || !comment) throw new Error(`${file}: a message without source or key`);
    const finished =
      translation !== null && !/type="(unfinished|vanished|obsolete)"/.test(translation.attributes);
    messages.push({
      key: comment.text,
      source: source.text,
      translation: finished ? translation.text : null,
    });
  }
  const named = messages.find((message) => message.key === "LanguageName");
  const name = named ? (named.translation ?? named.source) : language;
  return { language, name, messages };
}

// Every catalog of the folder, as the page takes them.
export function pageCatalogs(dir) {
  return fs
    .readdirSync(dir)
    .filter((name) => /^velmara_.+\.ts$/.test(name))
    .sort()
    .map((name) => {
      const { language, name: languageName, messages } = readCatalog(path.join(dir, name));
      const texts = {};
      for (const { key, source, translation } of messages)
        if (translation !== null && translation !== source) texts[key] = translation;
      return { language, name: languageName, texts };
    });
}

export function catalogScript(catalogs) {
  return (
    "// Made by web/tools/catalogs.mjs from translations/*.ts: do not edit.\n" +
    `window.VelmaraCatalogs=${JSON.stringify(catalogs)};\n`
  );
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, out] = process.argv.slice(2);
  if (!dir || !out) {
    console.error("usage: node catalogs.mjs TRANSLATIONS_DIR OUT.js");
    process.exit(2);
  }
  fs.mkdirSync(path.dirname(out), { recursive: true });
  fs.writeFileSync(out, catalogScript(pageCatalogs(dir)));
}
