/*
 * Turns item words into the text of inventory rows, and sorts items into colour classes that have
 * their own colours and marks. InventorySlotText splits a word into identifier and quantity and
 * hands both to SlotTextWithQuantity.
 */
#include "core/InventorySlots.h"

#include <utility>

namespace velmara {

std::string InventorySlotText(const std::vector<ItemName>& names, std::uint16_t word) {
  return SlotTextWithQuantity(ItemDisplayName(names, ItemId(word)), ItemQuantity(word));
}

std::string SlotTextWithQuantity(std::string name, int quantity, std::string_view shown) {
  // Only a quantity above one gets the star: "Herb" with 3 gives "Herb * 3", and with 1 or 0 just
  // "Herb".
  if (quantity > 1) {
    name += " * ";
    name += shown;
  }
  return name;
}

std::string SlotTextWithQuantity(std::string name, int quantity) {
  return SlotTextWithQuantity(std::move(name), quantity, std::to_string(quantity));
}

ItemColourClass ColourClassOf(std::uint16_t word) {
  // The first test that holds wins, so an item that is both special and stackable is Special.
  if (IsSpecialItem(word)) return ItemColourClass::Special;
  if (IsStackableItem(word)) return ItemColourClass::Stackable;
  if (IsStoryItem(word)) return ItemColourClass::Story;
  return ItemColourClass::Other;
}

std::optional<RgbColour> ClassColour(ItemColourClass cls) {
  switch (cls) {
    case ItemColourClass::Special:
      return RgbColour{0, 0, 255};
    case ItemColourClass::Stackable:
      return RgbColour{0, 191, 0};
    case ItemColourClass::Story:
      return RgbColour{255, 0, 0};
    case ItemColourClass::Other:
      break;
  }
  return std::nullopt;
}

std::string_view ClassMark(ItemColourClass cls) {
  switch (cls) {
    case ItemColourClass::Special:
      return "\u25C6";
    case ItemColourClass::Story:
      return "\u2605";
    case ItemColourClass::Stackable:
    case ItemColourClass::Other:
      break;
  }
  return {};
}

}  // namespace velmara
