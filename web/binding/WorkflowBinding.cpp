// The page's party workflow: the shared PartyWorkflow, each operation taking
// and returning plain JavaScript values (WorkflowValues.h). The page calls
// one operation for each thing the user does and then draws view(); the
// questions, file reading and downloads stay the page's. Indices out of
// range are ignored by the workflow itself.
#include <emscripten/bind.h>

#include <string>

#include "codec/PasswordFormat.h"
#include "core/PasswordLayout.h"
#include "core/PasswordSheet.h"
#include "core/workflow/PartyWorkflow.h"
#include "web/binding/BindingSupport.h"
#include "web/binding/WorkflowValues.h"

namespace velmara::web {

namespace {

using emscripten::val;

class Workflow {
 public:
  void show() { workflow_.Show(); }
  val view() const { return ViewToJs(workflow_.View()); }

  // --- The user's edits.
  void setStatText(int character, int field, const std::string& text) {
    workflow_.SetStatText(character, field, text);
  }
  void setDjinn(int element, int djinn, bool checked) {
    workflow_.SetDjinn(element, djinn, checked);
  }
  void selectAllDjinn() { workflow_.SelectAllDjinn(); }
  void setCoinsText(const std::string& text) { workflow_.SetCoinsText(text); }
  void setSideQuest(int quest, bool done) { workflow_.SetSideQuest(quest, done); }
  // `rows` as the inventory editor's slots(): [{text, word}].
  void setInventory(int character, const val& rows) {
    workflow_.SetInventory(character, RowsFromJs(rows));
  }
  // {rows, characterName, gold}
  val inventoryToEdit(int character) const {
    const PartyWorkflow::InventoryHandOver handOver = workflow_.InventoryToEdit(character);
    val object = val::object();
    object.set("rows", RowsToJs(handOver.rows));
    object.set("characterName", handOver.characterName);
    object.set("gold", handOver.gold);
    return object;
  }

  // --- The password.
  void chooseType(int type) {
    if (IsKnownPasswordType(type)) workflow_.ChooseType(static_cast<TPasswordType>(type));
  }
  void refresh() { workflow_.Refresh(); }
  void choosePage(int page) { workflow_.ChoosePage(page); }

  // --- Where the data comes from.
  val loadSaveFile(const val& file) {
    return OutcomeToJs(workflow_.LoadSaveFile(FileReadOf(file)));
  }
  val loadDataFile(const val& file) {
    return OutcomeToJs(workflow_.LoadDataFile(FileReadOf(file)));
  }
  // A file dropped on the page, loaded as its name tells (FileKinds.h).
  val loadFile(const val& file) { return OutcomeToJs(workflow_.LoadFile(FileReadOf(file))); }
  val importPasswordText(const std::string& text) {
    return OutcomeToJs(workflow_.ImportPasswordText(text));
  }
  val loadDefault(int which) { return OutcomeToJs(workflow_.LoadDefault(which)); }
  void chooseSource(int entry) { workflow_.ChooseSource(entry); }
  void goBack() { workflow_.GoBack(); }

  // --- What goes out.
  val prepareDataFileSave() { return NoticeToJs(workflow_.PrepareDataFileSave()); }
  val dataFileBytes() const {
    const std::vector<std::uint8_t> bytes = workflow_.DataFileBytes();
    return Uint8ArrayOf(bytes.data(), bytes.size());
  }
  // The question to ask before the dump is written, or null.
  val prepareTileSave() {
    const std::optional<std::string> question = workflow_.PrepareTileSave();
    return question ? val(*question) : val::null();
  }
  val tileDump() const {
    const auto tiles = workflow_.TileDump();
    return Uint8ArrayOf(tiles.data(), tiles.size());
  }
  // {text, refusal: null | notice}
  val copyPassword() {
    const PartyWorkflow::Copy copy = workflow_.CopyPassword();
    val object = val::object();
    object.set("text", JsString(copy.text));
    object.set("refusal", NoticeToJs(copy.refusal));
    return object;
  }

  // Every page of the password shown, each as its rows ("abcde  fghij"):
  // the whole password at once. Empty while no page is shown.
  val passwordPages() const {
    val pages = val::array();
    const PartyView view = workflow_.View();
    if (view.memoLines.empty()) return pages;
    for (int page = 0; page < static_cast<int>(view.pageEntries.size()); ++page)
      pages.call<void>("push", StringArray(PageRowTexts(workflow_.PasswordText(), page)));
    return pages;
  }

  // The password sheet of the password shown and the party it was made
  // from, as SheetToJs gives it; `date` as the page writes it (today's, by
  // the browser's clock), the version the module's own. The page makes the
  // password anew first when the user asks to print, as for a copy.
  // null, or the notice that refuses the sheet (the password made anew first).
  val prepareSheet() { return NoticeToJs(workflow_.PrepareSheet()); }
  val passwordSheet(const std::string& date) const {
    return SheetToJs(LayOutPasswordSheet(workflow_, date, VELMARA_VERSION));
  }

  // --- Keeping the party in the browser between visits.
  val savedState() const { return JsString(workflow_.SavedState()); }
  bool restoreState(const std::string& text) { return workflow_.RestoreState(text); }

  // --- The state, for the tests and the page's figures.
  val record() const {
    return Uint8ArrayOf(reinterpret_cast<const std::uint8_t*>(&workflow_.Data()),
                        kPasswordDataSize);
  }
  val passwordText() const { return JsString(workflow_.PasswordText()); }

 private:
  PartyWorkflow workflow_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(velmara_workflow) {
  emscripten::class_<Workflow>("Workflow")
      .constructor<>()
      .function("show", &Workflow::show)
      .function("view", &Workflow::view)
      .function("setStatText", &Workflow::setStatText)
      .function("setDjinn", &Workflow::setDjinn)
      .function("selectAllDjinn", &Workflow::selectAllDjinn)
      .function("setCoinsText", &Workflow::setCoinsText)
      .function("setSideQuest", &Workflow::setSideQuest)
      .function("setInventory", &Workflow::setInventory)
      .function("inventoryToEdit", &Workflow::inventoryToEdit)
      .function("chooseType", &Workflow::chooseType)
      .function("refresh", &Workflow::refresh)
      .function("choosePage", &Workflow::choosePage)
      .function("loadSaveFile", &Workflow::loadSaveFile)
      .function("loadDataFile", &Workflow::loadDataFile)
      .function("loadFile", &Workflow::loadFile)
      .function("importPasswordText", &Workflow::importPasswordText)
      .function("loadDefault", &Workflow::loadDefault)
      .function("chooseSource", &Workflow::chooseSource)
      .function("goBack", &Workflow::goBack)
      .function("prepareDataFileSave", &Workflow::prepareDataFileSave)
      .function("dataFileBytes", &Workflow::dataFileBytes)
      .function("prepareTileSave", &Workflow::prepareTileSave)
      .function("tileDump", &Workflow::tileDump)
      .function("copyPassword", &Workflow::copyPassword)
      .function("passwordPages", &Workflow::passwordPages)
      .function("prepareSheet", &Workflow::prepareSheet)
      .function("passwordSheet", &Workflow::passwordSheet)
      .function("savedState", &Workflow::savedState)
      .function("restoreState", &Workflow::restoreState)
      .function("record", &Workflow::record)
      .function("passwordText", &Workflow::passwordText);
}

}  // namespace velmara::web
