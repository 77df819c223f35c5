/*
 * Turns the workflow's C++ values into plain JavaScript values and reads the page's file objects
 * back into a FileRead. FileReadOf takes a file the page has read and gives a FileRead for the
 * workflow's loaders. ViewToJs, NoticeToJs, OutcomeToJs and SheetToJs go the other way and build
 * nested objects field by field. SetNotice writes a notice's fields for both NoticeToJs and
 * OutcomeToJs, so a notice looks the same in both.
 */
#include "web/binding/WorkflowValues.h"

#include <string>

#include "web/binding/BindingSupport.h"

namespace velmara::web {

namespace {

using emscripten::val;

// Only Information and Warning return inside the switch, so Plain and any other value give
// "plain".
const char* KindName(Notice::Kind kind) {
  switch (kind) {
    case Notice::Information:
      return "information";
    case Notice::Warning:
      return "warning";
    case Notice::Plain:
      break;
  }
  return "plain";
}

// Writes onto an object the caller already made, so a load problem has kind, title and text at its
// top level next to its own offer fields.
void SetNotice(val& object, const Notice& notice) {
  object.set("kind", KindName(notice.kind));
  object.set("title", notice.title);
  object.set("text", notice.text);
}

// Pushes each element on its own, giving a JavaScript array for the djinn, side-quest and
// stat-enabled lists.
template <typename Values>
val ValueArray(const Values& values) {
  val array = val::array();
  for (const auto value : values) array.call<void>("push", value);
  return array;
}

val ControlsToJs(const PartyControls& controls) {
  val stats = val::array();
  for (const auto& character : controls.stats) stats.call<void>("push", StringArray(character));
  val inventories = val::array();
  for (const auto& rows : controls.inventories) inventories.call<void>("push", RowsToJs(rows));
  val object = val::object();
  object.set("stats", stats);
  object.set("djinn", ValueArray(controls.djinn));
  object.set("inventories", inventories);
  object.set("coins", controls.coins);
  object.set("sideQuests", ValueArray(controls.sideQuests));
  return object;
}

}  // namespace

// The error is set only when the page gave one that is neither undefined nor null. When
// read.Read() is false, size and head stay unset and "bytes" is never read.
FileRead FileReadOf(const val& file) {
  FileRead read;
  read.name = file["name"].as<std::string>();
  const val error = file["error"];
  if (!error.isUndefined() && !error.isNull()) read.error = error.as<std::string>();
  if (!read.Read()) return read;
  // The page gives the size as a JavaScript number and it is cast to 64 bits. The bytes are only
  // the head the page passed, not the whole file.
  read.size = static_cast<std::uint64_t>(file["size"].as<double>());
  read.head = BytesOf(file["bytes"]);
  return read;
}

val ViewToJs(const PartyView& view) {
  val object = val::object();
  object.set("valid", view.valid);
  object.set("status", view.status);
  object.set("type", static_cast<int>(view.type));
  object.set("silverInfoVisible", view.silverInfoVisible);
  object.set("goldInfoVisible", view.goldInfoVisible);
  object.set("pageEntries", StringArray(view.pageEntries));
  object.set("selectedPage", view.selectedPage);
  object.set("memoLines", StringArray(view.memoLines));
  object.set("sourceEntries", StringArray(view.sourceEntries));
  object.set("selectedSource", view.selectedSource);
  object.set("sourceMarked", view.sourceMarked);
  object.set("captions", StringArray(view.captions));
  object.set("controls", ControlsToJs(view.controls));
  object.set("statEnabled", ValueArray(view.statEnabled));
  object.set("coinsEnabled", view.coinsEnabled);
  object.set("canGoBack", view.canGoBack);
  return object;
}

val NoticeToJs(const std::optional<Notice>& notice) {
  if (!notice) return val::null();
  val object = val::object();
  SetNotice(object, *notice);
  return object;
}

val OutcomeToJs(const LoadOutcome& outcome) {
  val object = val::object();
  object.set("showPasswordSheet", outcome.showPasswordSheet);
  // The "problem" key is always set: null when the load had no problem, so the page can test for
  // null.
  if (!outcome.problem) {
    object.set("problem", val::null());
    return object;
  }
  val problem = val::object();
  SetNotice(problem, outcome.problem->notice);
  problem.set("offerGoBack", outcome.problem->offerGoBack);
  problem.set("offerCheck", outcome.problem->offerCheck);
  problem.set("checkText", outcome.problem->checkText);
  object.set("problem", problem);
  return object;
}

// Builds the sheet from the inside out: each row object goes into its page's rows, and each page
// into pages.
val SheetToJs(const PasswordSheet& sheet) {
  val pages = val::array();
  for (const SheetPage& page : sheet.pages) {
    val rows = val::array();
    for (const SheetRow& row : page.rows) {
      val object = val::object();
      object.set("number", row.number);
      object.set("head", row.head);
      object.set("tail", row.tail);
      object.set("endsInCheck", row.endsInCheck);
      rows.call<void>("push", object);
    }
    val object = val::object();
    object.set("heading", page.heading);
    object.set("rows", rows);
    pages.call<void>("push", object);
  }
  val object = val::object();
  object.set("title", sheet.title);
  object.set("type", sheet.type);
  object.set("pages", pages);
  object.set("checkNote", sheet.checkNote);
  object.set("partyHeading", sheet.partyHeading);
  object.set("party", StringArray(sheet.party));
  object.set("made", sheet.made);
  return object;
}

}  // namespace velmara::web
