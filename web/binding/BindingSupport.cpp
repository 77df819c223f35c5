/*
 * Moves bytes, UTF-8 strings and inventory rows between JavaScript values and C++ containers for
 * the binding's classes. Strings are decoded in one JavaScript call straight from module memory.
 */
#include "web/binding/BindingSupport.h"

#include <emscripten/emscripten.h>

namespace velmara::web {

namespace {

// The JavaScript body reads `length` bytes at `text` directly from HEAPU8 and returns a new handle
// that the caller must own.
EM_JS(emscripten::EM_VAL, DecodeUtf8, (const char* text, std::size_t length),
      { return Emval.toHandle(UTF8Decoder.decode(HEAPU8.subarray(text, text + length))); });

}  // namespace

emscripten::val JsString(std::string_view text) {
  // take_ownership adopts the handle DecodeUtf8 created, so it is released exactly once.
  return emscripten::val::take_ownership(DecodeUtf8(text.data(), text.size()));
}

std::vector<std::uint8_t> BytesOf(const emscripten::val& array) {
  return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

emscripten::val Uint8ArrayOf(const std::uint8_t* bytes, std::size_t count) {
  // The view looks into the module's memory; the new array copies it out.
  return emscripten::val::global("Uint8Array").new_(emscripten::typed_memory_view(count, bytes));
}

emscripten::val RowsToJs(const std::vector<InventoryRow>& rows) {
  emscripten::val array = emscripten::val::array();
  for (const InventoryRow& row : rows) {
    emscripten::val entry = emscripten::val::object();
    entry.set("text", row.text);
    entry.set("word", row.word);
    array.call<void>("push", entry);
  }
  return array;
}

std::vector<InventoryRow> RowsFromJs(const emscripten::val& rows) {
  std::vector<InventoryRow> result;
  const int count = rows["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const emscripten::val row = rows[i];
    result.push_back(
        {row["text"].as<std::string>(), static_cast<std::uint16_t>(row["word"].as<unsigned>())});
  }
  return result;
}

}  // namespace velmara::web
