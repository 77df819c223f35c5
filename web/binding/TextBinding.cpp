// The shared texts for the page: the language they are shown in (a catalog
// the page chose), the whole table by key, a text with its arguments filled
// in, and a caption split at its mnemonic, so that the page writes no text of
// its own.
#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <vector>

#include "codec/Utf8.h"
#include "core/Texts.h"
#include "web/binding/BindingSupport.h"

namespace velmara::web {

namespace {

using emscripten::val;

// Shows the texts of a catalog, {key: text}, from now on: in the status
// line, the lists and boxes the workflow words as in everything the page
// asks for by key. A key the catalog lacks (or a text that is no string)
// shows its source text; null or undefined shows every source text again.
void SetCatalog(const val& texts) {
  if (texts.isNull() || texts.isUndefined()) {
    SetTextTranslator({});
    return;
  }
  // Looked up by id: the workflow asks for texts on every refresh.
  std::vector<std::optional<std::string>> translations;
  translations.reserve(AllTexts().size());
  for (const TextEntry& entry : AllTexts()) {
    const val text = texts[entry.key];
    if (text.isString())
      translations.emplace_back(text.as<std::string>());
    else
      translations.emplace_back();
  }
  SetTextTranslator([translations = std::move(translations)](const TextEntry& entry) {
    return translations[static_cast<std::size_t>(entry.id)];
  });
}

// {key: text} of every text, in the language shown.
val Texts() {
  val texts = val::object();
  for (const TextEntry& entry : AllTexts()) texts.set(entry.key, Tr(entry.id));
  return texts;
}

// The text of `key` with "%1", "%2", ... replaced by the strings of `args`;
// empty for an unknown key. The page fills the few texts it numbers itself
// (the side quests) and the reasons of its own failed reads.
std::string TextWith(const std::string& key, const val& args) {
  const std::optional<Text> id = TextOfKey(key);
  if (!id) return {};
  const std::vector<std::string> a = emscripten::vecFromJSArray<std::string>(args);
  switch (a.size()) {
    case 0:
      return Tr(*id);
    case 1:
      return Tr(*id, {a[0]});
    case 2:
      return Tr(*id, {a[0], a[1]});
    default:
      return Tr(*id, {a[0], a[1], a[2]});
  }
}

// A caption split for drawing: {before, marked, after, key}, the marked
// character underlined between the other two, and `key` its lower case
// (empty when the caption has no mnemonic, which is then all in `before`).
val MnemonicParts(const std::string& caption) {
  const Mnemonic mnemonic = MnemonicOf(caption);
  val parts = val::object();
  if (mnemonic.key == 0) {
    parts.set("before", mnemonic.plain);
    parts.set("marked", std::string());
    parts.set("after", std::string());
    parts.set("key", std::string());
    return parts;
  }
  const std::string_view plain = mnemonic.plain;
  const std::size_t length = Utf8CharLength(plain.substr(mnemonic.position));
  std::string marked(plain.substr(mnemonic.position, length));
  parts.set("before", std::string(plain.substr(0, mnemonic.position)));
  parts.set("marked", marked);
  parts.set("after", std::string(plain.substr(mnemonic.position + length)));
  // Alt and a letter press the control whatever the case of its caption.
  std::string key = marked;
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
    key[0] = static_cast<char>(key[0] - 'A' + 'a');
  parts.set("key", key);
  return parts;
}

}  // namespace

EMSCRIPTEN_BINDINGS(velmara_texts) {
  emscripten::function("setCatalog", &SetCatalog);
  emscripten::function("texts", &Texts);
  emscripten::function("textWith", &TextWith);
  emscripten::function("mnemonic", &MnemonicParts);
}

}  // namespace velmara::web
