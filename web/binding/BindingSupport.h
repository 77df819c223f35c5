// What the binding's parts share: moving bytes, strings and inventory rows
// between JavaScript values and the C++ side.
#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/InventorySlots.h"

namespace velmara::web {

// The bytes of a Uint8Array (or any array of numbers 0..255).
std::vector<std::uint8_t> BytesOf(const emscripten::val& array);

// A new Uint8Array holding a copy of `count` bytes.
emscripten::val Uint8ArrayOf(const std::uint8_t* bytes, std::size_t count);

// A JavaScript string of UTF-8 text, decoded in one step from the module's
// memory. Faster than returning a std::string, whose conversion walks the
// bytes one by one; the page makes a password on every refresh.
emscripten::val JsString(std::string_view text);

// A JavaScript array of strings.
template <typename Strings>
emscripten::val StringArray(const Strings& strings) {
  emscripten::val array = emscripten::val::array();
  for (const auto& text : strings) array.call<void>("push", std::string(text));
  return array;
}

// Inventory rows as [{text, word}], and back.
emscripten::val RowsToJs(const std::vector<InventoryRow>& rows);
std::vector<InventoryRow> RowsFromJs(const emscripten::val& rows);

}  // namespace velmara::web
