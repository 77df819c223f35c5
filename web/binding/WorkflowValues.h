// The workflow's values as the page sees them: plain JavaScript objects,
// arrays, strings, numbers and Uint8Arrays, built here and nowhere else.
#pragma once

#include <emscripten/val.h>

#include <optional>

#include "core/PasswordSheet.h"
#include "core/workflow/PartyWorkflow.h"

namespace velmara::web {

// {name, size, bytes, error}: the file as the page read it (bytes: a
// Uint8Array of its head; error: the browser's message, empty or absent
// when the file was read).
FileRead FileReadOf(const emscripten::val& file);

// {valid, status, type, silverInfoVisible, goldInfoVisible, pageEntries,
//  selectedPage, memoLines, sourceEntries, selectedSource, sourceMarked,
//  captions, controls: {stats, djinn, inventories, coins, sideQuests},
//  statEnabled, coinsEnabled, canGoBack}, named as in PartyView.
emscripten::val ViewToJs(const PartyView& view);

// {kind: "plain" | "information" | "warning", title, text}, or null.
emscripten::val NoticeToJs(const std::optional<Notice>& notice);

// {showPasswordSheet, problem: null | {kind, title, text, offerGoBack,
//  offerCheck, checkText}}.
emscripten::val OutcomeToJs(const LoadOutcome& outcome);

// {title, type, pages: [{heading, rows: [{number, head, tail, endsInCheck}]}],
//  checkNote, partyHeading, party: [line], made}, named as in PasswordSheet.
emscripten::val SheetToJs(const PasswordSheet& sheet);

}  // namespace velmara::web
