// The shared tables the page builds its repeated controls from (the
// statistic edits, the Djinn and side-quest lists, the four characters'
// boxes), the colours of the inventory rows, and how much of a file each
// loader reads.
#include <emscripten/bind.h>

#include <string>

#include "codec/VelmaraData.h"
#include "core/EditRules.h"
#include "core/InventorySlots.h"
#include "core/LanguageChoice.h"
#include "core/PartyRules.h"
#include "core/PasswordLayout.h"
#include "core/Texts.h"
#include "core/workflow/FileKinds.h"
#include "core/workflow/PartyWorkflow.h"
#include "web/binding/BindingSupport.h"

namespace velmara::web {

namespace {

using emscripten::val;

// "special", "stackable", "story" or "other": the page's CSS class of a row.
const char* ClassName(ItemColourClass cls) {
  switch (cls) {
    case ItemColourClass::Special:
      return "special";
    case ItemColourClass::Stackable:
      return "stackable";
    case ItemColourClass::Story:
      return "story";
    case ItemColourClass::Other:
      break;
  }
  return "other";
}
std::string ColourClass(unsigned word) {
  return ClassName(ColourClassOf(static_cast<std::uint16_t>(word)));
}
// {special, stackable, story}: each class's colour as CSS "rgb(r, g, b)".
val ClassColours() {
  val colours = val::object();
  for (const auto cls :
       {ItemColourClass::Special, ItemColourClass::Stackable, ItemColourClass::Story}) {
    const RgbColour c = *ClassColour(cls);
    colours.set(ClassName(cls), "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) +
                                    ", " + std::to_string(c.blue) + ")");
  }
  return colours;
}

// [{name, caption, maxLength, level}]: caption is the key of the edit's
// label among the texts.
val StatFields() {
  val fields = val::array();
  for (const StatField& field : kStatFields) {
    val row = val::object();
    row.set("name", std::string(field.name));
    row.set("caption", std::string(AllTexts()[static_cast<std::size_t>(field.caption)].key));
    row.set("maxLength", field.maxLength);
    row.set("level", field.kind == StatKind::Level);
    fields.call<void>("push", row);
  }
  return fields;
}

// The game's names, which also name the page's controls (eIsaacLevel, ...).
val CharacterNames() {
  return StringArray(kCharacterNames);
}
val ElementNames() {
  return StringArray(kElementNames);
}
val DjinnNames() {
  val elements = val::array();
  for (const auto& names : kDjinnNames) elements.call<void>("push", StringArray(names));
  return elements;
}
int SideQuestCount() {
  return kSideQuestCount;
}

// The blanks between the two groups of a row, as a page of a password shows it.
std::string PageRowGap() {
  return std::string(kPageRowGap);
}

// {save, data}: how many bytes of a file each loader looks at.
val FileHeads() {
  val heads = val::object();
  heads.set("save", static_cast<double>(kSaveFileHead));
  heads.set("data", static_cast<double>(kDataFileHead));
  return heads;
}

// How many bytes of a file handed over by name (dropped) its loader looks at.
double FileHeadOfName(const std::string& name) {
  return static_cast<double>(FileHeadOf(FileKindOf(name)));
}

// The catalog the page shows before the user chooses one (LanguageChoice.h):
// an index into `catalogs`, -1 for none.
int ChooseCatalogOf(const val& wanted, const val& catalogs, const std::string& fallback) {
  return ChooseCatalog(emscripten::vecFromJSArray<std::string>(wanted),
                       emscripten::vecFromJSArray<std::string>(catalogs), fallback);
}

}  // namespace

EMSCRIPTEN_BINDINGS(velmara_tables) {
  using emscripten::function;
  function("colourClass", &ColourClass);
  function("classColours", &ClassColours);
  function("statFields", &StatFields);
  function("characterNames", &CharacterNames);
  function("elementNames", &ElementNames);
  function("djinnNames", &DjinnNames);
  function("sideQuestCount", &SideQuestCount);
  function("pageRowGap", &PageRowGap);
  function("fileHeads", &FileHeads);
  function("fileHeadOf", &FileHeadOfName);
  function("chooseCatalog", &ChooseCatalogOf);
}

}  // namespace velmara::web
