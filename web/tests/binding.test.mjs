// The binding against the native velmara-pw: the workflow's passwords,
// tiles, records, clipboard layouts, save block lists and decoder messages
// are velmara-pw's, byte for byte; its values cross as plain JavaScript
// values; and the texts come by key, none of them written in the page.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import {
  fileRead,
  loadModule,
  nativePassword,
  putSaveBlock,
  random,
  randomRecord,
  recordSize,
  root,
  tempDir,
  types,
  velmaraPw,
  writeFile,
} from "./support.mjs";

const module = await loadModule();

// The 64 password characters in tile order, for building broken passwords.
const alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789abcdefghijkmnpqrstuvwxyz!?#&$%+=";

function nativeDecode(text, name = "auto") {
  return velmaraPw(["decode", "--type", name, "-o", "-", "-"], text);
}

// A shown workflow, as the page has it after start-up; deleted after the test.
function shownWorkflow(t) {
  const workflow = new module.Workflow();
  t.after(() => workflow.delete());
  workflow.show();
  return workflow;
}

// A workflow on a data file of `record`; its password is of `type`.
function workflowOn(t, record, type = 0) {
  const workflow = shownWorkflow(t);
  assert.equal(workflow.loadDataFile(fileRead("party.dat", record)).problem, null);
  workflow.chooseType(type);
  return workflow;
}

// 30 records in the window's bounds and 10 of arbitrary bytes, which the
// workflow brings into the bounds of its controls before it encodes them.
const seeds = [...Array(40).keys()].map((i) => ({ seed: 1000 + i, anyBytes: i >= 30 }));

test("passwords and tiles of seeded records match velmara-pw's for the record shown, for every type", (t) => {
  const dir = tempDir(t);
  for (const { seed, anyBytes } of seeds) {
    const workflow = workflowOn(t, randomRecord(seed, anyBytes));
    for (const { type, name, length } of types) {
      workflow.chooseType(type);
      const file = writeFile(dir, `${seed}.dat`, workflow.record());
      const expected = nativePassword(file, name);
      assert.equal(expected.length, length);
      assert.equal(workflow.passwordText(), expected, `seed ${seed}, ${name}`);
      assert.equal(workflow.prepareTileSave(), null);
      const tiles = velmaraPw(["tiles", "--type", name, "-o", "-", file]);
      assert.deepEqual(
        Buffer.from(workflow.tileDump()),
        tiles.stdout,
        `tiles of seed ${seed}, ${name}`,
      );
      // The data file saved is the record the password was made of.
      assert.equal(workflow.prepareDataFileSave(), null);
      assert.deepEqual(workflow.dataFileBytes(), workflow.record());
    }
  }
});

test("the codec alone makes velmara-pw --raw's password of any record, and reads it back", (t) => {
  const dir = tempDir(t);
  for (const { seed, anyBytes } of seeds) {
    const record = randomRecord(seed, anyBytes);
    const codec = new module.Codec(record);
    t.after(() => codec.delete());
    const file = writeFile(dir, `${seed}.dat`, record);
    for (const { type, name } of types) {
      const run = velmaraPw(["encode", "--raw", "--type", name, file]);
      assert.equal(run.status, 0, run.stderr);
      const password = codec.make(type);
      assert.equal(password, run.stdout.toString("latin1").replace(/\n$/, ""), `seed ${seed}, ${name}`);
      assert.equal(codec.read(type, password), "");
    }
  }
});

test("decoded records match velmara-pw byte for byte for every type", (t) => {
  for (const { seed, anyBytes } of seeds.slice(0, 20)) {
    for (const { type, name } of types) {
      const password = workflowOn(t, randomRecord(seed, anyBytes), type).passwordText();
      const native = nativeDecode(password, name);
      assert.equal(native.status, 0, native.stderr);
      const workflow = shownWorkflow(t);
      assert.deepEqual(workflow.importPasswordText(password), {
        showPasswordSheet: false,
        problem: null,
      });
      const record = workflow.record();
      assert.equal(record.length, recordSize);
      assert.deepEqual(Buffer.from(record), native.stdout, `seed ${seed}, ${name}`);
    }
  }
});

test("the copied password is velmara-pw's --groups layout and pastes back as the same password and type", (t) => {
  const dir = tempDir(t);
  const workflow = workflowOn(t, randomRecord(7));
  for (const { type, name } of types) {
    workflow.chooseType(type);
    const file = writeFile(dir, "party.dat", workflow.record());
    const copy = workflow.copyPassword();
    assert.equal(copy.refusal, null);
    const native = velmaraPw(["encode", "--type", name, "--groups", file]);
    assert.equal(copy.text, native.stdout.toString("latin1"), name);

    const pasted = shownWorkflow(t);
    assert.equal(pasted.importPasswordText(copy.text).problem, null);
    assert.equal(pasted.passwordText(), workflow.passwordText());
    assert.equal(pasted.view().type, type);
  }
});

// A password with its character at `index` replaced by the one `step` tiles on.
function shifted(password, index, step) {
  const tile = alphabet.indexOf(password[index]);
  return password.slice(0, index) + alphabet[(tile + step + 64) % 64] + password.slice(index + 1);
}

test("the password sheet crosses as plain values: its rows make the password, complete rows marked, dated and versioned", (t) => {
  const workflow = workflowOn(t, randomRecord(1000));
  const version = velmaraPw(["--version"]).stdout.toString("utf8").trim().split(" ")[1];
  for (const { type, length } of types) {
    workflow.chooseType(type);
    const sheet = workflow.passwordSheet("2026-03-22");
    assert.equal(sheet.pages.length, Math.ceil(length / 50));
    let rejoined = "";
    sheet.pages.forEach((page, p) => {
      assert.equal(page.heading, `第${p + 1}页`);
      page.rows.forEach((row, r) => {
        assert.equal(row.number, r + 1);
        assert.equal(row.endsInCheck, row.head.length + row.tail.length === 10);
        rejoined += row.head + row.tail;
      });
    });
    assert.equal(rejoined, workflow.passwordText());
    assert.equal(sheet.title, "Velmara密码生成器");
    const typeName = module.texts()[["CheckGold", "CheckSilver", "CheckBronze"][type]];
    assert.equal(sheet.type, module.textWith("SheetType", [typeName, String(length)]));
    assert.equal(sheet.party.length, type === 0 ? 13 : 9);
    assert.equal(sheet.made, `2026-03-22 由 Velmara密码生成器 ${version} 制作`);
  }
});

test("every decoder message is velmara-pw's, character for character, and offers the check box", (t) => {
  const passwordOf = (type) => workflowOn(t, randomRecord(3), type).passwordText();
  const [gold, silver, bronze] = types.map(({ type }) => passwordOf(type));
  const cases = [
    { what: "letter O", text: "O" + gold.slice(1) },
    { what: "digit 0 in Silver", text: silver.slice(0, 30) + "0" + silver.slice(31) },
    { what: "full-width blank", text: bronze.slice(0, 5) + "\u3000" + bronze.slice(6) },
    { what: "accented letter", text: "\u00e9" + bronze.slice(1) },
    { what: "one row wrong", text: shifted(gold, 3, 1) },
    { what: "rows on several pages", text: shifted(shifted(shifted(gold, 12, 5), 77, 9), 251, 2) },
    { what: "Bronze's short second row carries no row check", text: shifted(bronze, 12, 1) },
    // Two tiles of one row moved in opposite directions keep the row check.
    { what: "check value", text: shifted(shifted(silver, 1, 1), 2, -1) },
  ];
  const messages = new Set();
  for (const c of cases) {
    const workflow = shownWorkflow(t);
    const { problem } = workflow.importPasswordText(c.text);
    assert.notEqual(problem, null, c.what);
    const native = nativeDecode(c.text);
    assert.equal(native.status, 1, c.what);
    assert.equal(problem.text + "\n", native.stderr, c.what);
    assert.equal(problem.kind, "plain", c.what);
    assert.equal(problem.offerGoBack, true, c.what);
    assert.equal(problem.offerCheck, true, c.what);
    // The text as cleaned, which these cases only change by their blanks.
    if (!/\s/.test(c.text)) assert.equal(problem.checkText, c.text, c.what);
    assert.equal(workflow.view().valid, false, c.what);
    messages.add(problem.text.replace(/".*"|row .*/s, "…"));
  }
  // Invalid character, row mistakes and check value.
  assert.equal(messages.size, 3, [...messages].join(" | "));

  // Text of no password's length says how long it is.
  for (const length of [0, 15, 17, 60, 62, 259, 261]) {
    const { problem } = shownWorkflow(t).importPasswordText("A".repeat(length));
    assert.equal(problem.text, module.textWith("PasswordWrongLength", [String(length)]));
    assert.equal(problem.offerCheck, true);
  }
});

test("save blocks are listed and read as velmara-pw lists and extracts them", (t) => {
  const dir = tempDir(t);
  const image = new Uint8Array(65536 + 100);
  const block = (index, { name = "Mia", clear = 0, seed = index, ...fields }) =>
    putSaveBlock(image, index, { record: randomRecord(seed), name, clear, ...fields });
  block(0, { name: "Isaac" });
  block(2, { name: "Mia", clear: 1 });
  block(3, { slot: 3 });
  block(5, { signature: "camelot" });
  block(9, { name: "Ivan" });
  block(10, { name: "Ga{" });
  block(15, { name: "" });
  const file = writeFile(dir, "battery.sav", image);

  const native = velmaraPw(["slots", file]);
  assert.equal(native.status, 0, native.stderr);
  const listed = native.stdout
    .toString("utf8")
    .split("\n")
    .filter((line) => line !== "")
    .map((line) => line.split("\t"));
  // Under Silver a block's party reaches the record as it is saved.
  const workflow = shownWorkflow(t);
  workflow.chooseType(1);
  const head = module.fileHeads().save;
  const outcome = workflow.loadSaveFile(fileRead("battery.sav", image, head));
  assert.deepEqual(outcome, { showPasswordSheet: true, problem: null });
  const view = workflow.view();
  assert.deepEqual(
    view.sourceEntries,
    listed.map(([, , text]) => text),
  );
  assert.deepEqual(view.sourceEntries, ["Isaac", "Mia（清空）", "Ivan", ""]);
  assert.equal(view.selectedSource, 0);

  listed.forEach(([index], entry) => {
    workflow.chooseSource(entry);
    const extracted = velmaraPw(["extract", file, "--block", index, "-o", "-"]);
    assert.deepEqual(Buffer.from(workflow.record()), extracted.stdout, `block ${index}`);
  });

  // One byte short of a battery save: no block is listed, and the reason is given.
  const short = workflow.loadSaveFile(fileRead("short.sav", image.subarray(0, 65535), head));
  assert.equal(short.problem.text, module.textWith("SaveFileTooShort", ["short.sav", "65535"]));
  assert.deepEqual(workflow.view().sourceEntries, []);
});

test("a data file of any size but 2,608 bytes is refused with its size, and Go back restores the party", (t) => {
  const workflow = workflowOn(t, randomRecord(11));
  const before = { record: workflow.record(), view: workflow.view() };
  for (const size of [0, 100, recordSize - 1, recordSize + 1, recordSize + 16]) {
    const { problem } = workflow.loadDataFile(fileRead("odd.dat", new Uint8Array(size)));
    assert.equal(
      problem.text,
      module.textWith("DataFileWrongSize", ["odd.dat", String(size)]),
      String(size),
    );
    assert.equal(problem.offerGoBack, true);
    assert.equal(workflow.view().valid, false);
    assert.equal(workflow.view().canGoBack, true);
    workflow.goBack();
    assert.deepEqual(workflow.record(), before.record, String(size));
    assert.deepEqual(workflow.view(), before.view, String(size));
  }
  // A file the page could not read changes nothing and passes the browser's reason on.
  const unread = workflow.loadDataFile({ name: "gone.dat", error: "The file is gone" });
  assert.equal(
    unread.problem.text,
    module.textWith("CannotReadFile", ["gone.dat", "The file is gone"]),
  );
  assert.deepEqual(workflow.view(), before.view);
});

// Mistakes the repair search undoes, made in passwords of seeded records.
function mistyped(password, seed) {
  const next = random(seed);
  const at = (n) => Math.floor(next() * n);
  const kinds = [
    (p) => shifted(p, at(p.length - 1), 1 + at(63)), // one wrong character
    (p) => {
      const i = at(p.length - 1);
      return p.slice(0, i) + p[i + 1] + p[i] + p.slice(i + 2); // neighbours swapped
    },
    (p) => {
      const i = at(p.length);
      return p.slice(0, i) + p.slice(i + 1); // one character missing
    },
    (p) => {
      const i = at(p.length);
      return p.slice(0, i) + alphabet[at(64)] + p.slice(i); // one too many
    },
    (p) => {
      const i = at(10);
      return p.slice(0, i) + "O" + p.slice(i + 1); // a look-alike outside the alphabet
    },
  ];
  return kinds[seed % kinds.length](password);
}

test("the repair search finds the candidates velmara-pw repair finds, in its order", (t) => {
  for (let seed = 0; seed < 30; ++seed) {
    const { type } = types[seed % 3];
    const text = mistyped(workflowOn(t, randomRecord(500 + seed), type).passwordText(), seed);
    const checked = module.checkPassword(text);
    assert.equal(checked.password, text);
    const found = module.repairPassword(checked.password);
    const native = velmaraPw(["repair", "--json", "-"], text);
    const expected = native.status === 0 ? JSON.parse(native.stdout).map((c) => c.password) : [];
    assert.deepEqual(
      found.candidates.map((c) => c.password),
      expected,
      `seed ${seed}: ${text}`,
    );
    // One mistake of the kinds searched for always leaves a candidate.
    assert.ok(found.candidates.length > 0, `seed ${seed}: no candidate`);
    for (const candidate of found.candidates)
      assert.equal(shownWorkflow(t).importPasswordText(candidate.password).problem, null);
  }
});

test("the texts come by key in the language shown, filled and split at their mnemonics", () => {
  const texts = module.texts();
  assert.equal(texts.mFile, "文件(&F)");
  assert.equal(texts.PageEntry, "Page %1");
  assert.equal(module.textWith("SideQuestEntry", ["3"]), "事件 #3");
  assert.equal(
    module.textWith("CannotReadFile", ["a.sav", "gone"]),
    'Can\'t load data from "a.sav": gone.',
  );
  assert.equal(module.textWith("noSuchKey", []), "");
  const cases = [
    ["文件(&F)", { before: "文件(", marked: "F", after: ")", key: "f" }],
    ["<< 加入(&A)", { before: "<< 加入(", marked: "A", after: ")", key: "a" }],
    ["Salt && &Pepper", { before: "Salt & ", marked: "P", after: "epper", key: "p" }],
    ["最高等级", { before: "最高等级", marked: "", after: "", key: "" }],
  ];
  for (const [caption, parts] of cases) assert.deepEqual(module.mnemonic(caption), parts, caption);
});

// The page's files: index.html and the scripts.
const pageDir = path.join(root, "web/page");
const scripts = fs
  .readdirSync(path.join(pageDir, "js"))
  .map((name) => ({ name, source: fs.readFileSync(path.join(pageDir, "js", name), "utf8") }));
const html = fs.readFileSync(path.join(pageDir, "index.html"), "utf8");

test("the page writes no text of its own, and every key it names is in the table", () => {
  // Without comments, scripts, styles and tags, index.html holds blanks only.
  const bare = html
    .replace(/<!--[\s\S]*?-->/g, "")
    .replace(/<(script|style)\b[\s\S]*?<\/\1>/g, "")
    .replace(/<[^>]*>/g, "");
  assert.match(bare, /^\s*$/, `text in index.html: ${bare.trim().slice(0, 80)}`);
  // No caption in Chinese stands in a script, outside its comments.
  for (const { name, source } of scripts) {
    const code = source.replace(/\/\/.*$/gm, "").replace(/\/\*[\s\S]*?\*\//g, "");
    assert.doesNotMatch(code, /[\u3000-\u9fff\uff00-\uffef]/, name);
  }

  const texts = module.texts();
  const named = [
    ...html.matchAll(/data-text(?:-aria-label)?="([^"]+)"/g),
    ...scripts.flatMap(({ source }) => [
      ...source.matchAll(/(?:V\.text|textWith|dataset\.text =)\(?\s*"([^"]+)"/g),
      ...source.matchAll(/\["(Button\w+)", "\w+"\]/g),
    ]),
  ].map((match) => match[1]);
  assert.ok(named.length > 80, `only ${named.length} keys found`);
  for (const key of named) assert.equal(typeof texts[key], "string", `no text for key ${key}`);
});
