// Inventory slots as the window's lists and the inventory editor show them:
// the row text of an item word, and the colour class that tells the user
// what each password type does with the item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/VelmaraData.h"

namespace velmara {

// A row of an inventory list (the window's, or either list of the inventory
// editor): its text and its item word.
struct InventoryRow {
  std::string text;
  std::uint16_t word = 0;
  bool operator==(const InventoryRow&) const = default;
};

// "Herb * 3" for a word of Herb with quantity 3; "" for an empty slot;
// "?? (300)" for an identifier past the end of the item-name list.
std::string InventorySlotText(const std::vector<ItemName>& names, std::uint16_t word);

// A slot's text for `quantity` pieces of the item `name`: "Herb * 3", or the
// name alone for a single piece. `shown` is the quantity as written after
// the star; the editor keeps the number as the user typed it ("03") until
// the window next fills its lists.
std::string SlotTextWithQuantity(std::string name, int quantity, std::string_view shown);
std::string SlotTextWithQuantity(std::string name, int quantity);

// Tested in this order; the classes do not depend on the password type.
enum class ItemColourClass { Special, Stackable, Story, Other };
ItemColourClass ColourClassOf(std::uint16_t word);

struct RgbColour {
  std::uint8_t red, green, blue;
};

// Rows of the first three classes are bold in these colours, on the selected
// row too; Other rows are regular, in the list's own text colour (nullopt).
// The colours are the design's; a face shows a shade of the same hue where
// one would not read on its background (a dark palette, a selected row).
std::optional<RgbColour> ClassColour(ItemColourClass cls);

// The mark (UTF-8) beside the rows of the classes the Items sheet's legend
// explains, the same as before their legend lines, so that the class reads
// without its colour: "◆" Special, "★" Story, none for the others.
std::string_view ClassMark(ItemColourClass cls);

}  // namespace velmara
