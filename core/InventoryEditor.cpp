/*
 * Keeps one character's inventory slots and the list of items that may go into them, and carries
 * out the editor's commands on that copy. Open must run first: it builds the item list from the
 * item-name list for the password type and takes the slot rows. Every later command checks its
 * indices against these two vectors with IsSlot and IsItemRow before touching them. A stackable
 * item is kept to one slot by Add and Replace through HoldsStackable, and a quantity lives in the
 * slot word beside the identifier, read back with ItemId and ItemQuantity.
 */
#include "core/InventoryEditor.h"

#include <algorithm>
#include <utility>

#include "core/EditRules.h"
#include "core/InventorySlots.h"
#include "core/Texts.h"

namespace velmara {

std::optional<int> ParseQuantity(std::string_view text) {
  // Text that is no number becomes 0, which is below kMinQuantity, so it gives nullopt as "31" or
  // "-2" do; " 7 " gives 7.
  const std::int32_t quantity = ParseEditInteger(text).value_or(0);
  if (quantity < kMinQuantity || quantity > kMaxQuantity) return std::nullopt;
  return quantity;
}

std::vector<InventoryRow> OfferedItems(const std::vector<ItemName>& names, bool gold) {
  std::vector<InventoryRow> rows;
  if (gold) {
    for (const ItemName& item : names) rows.push_back({item.name, item.id});
  } else {
    // Outside Gold each row takes its text from the name list by identifier, so row k is no longer
    // item k.
    for (const std::uint16_t id : kSpecialItems) rows.push_back({ItemDisplayName(names, id), id});
  }
  return rows;
}

bool HoldsStackable(const std::vector<InventoryRow>& slots, std::uint16_t id) {
  if (!IsStackableItem(id)) return false;
  // Only identifiers are compared, so the quantity bits don't matter: a slot of Herb * 3 still
  // counts as holding Herb.
  return std::any_of(slots.begin(), slots.end(),
                     [id](const InventoryRow& row) { return ItemId(row.word) == ItemId(id); });
}

void InventoryEditor::Open(std::vector<InventoryRow> slots, std::string characterName, bool gold) {
  gold_ = gold;
  items_ = OfferedItems(names_, gold);
  slots_ = std::move(slots);
  characterName_ = std::move(characterName);
}

bool InventoryEditor::IsSlot(int slot) const {
  return slot >= 0 && static_cast<std::size_t>(slot) < slots_.size();
}

bool InventoryEditor::IsItemRow(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < items_.size();
}

std::string InventoryEditor::DuplicateMessage() const {
  return Tr(Text::InventoryDuplicate, {characterName_});
}

int InventoryEditor::ItemRowOf(int slot) const {
  if (!IsSlot(slot)) return -1;
  // Only the identifier is matched, and the first matching row is taken; outside Gold a slot whose
  // item is none of the special items gives -1.
  const std::uint16_t id = ItemId(slots_[slot].word);
  for (std::size_t row = 0; row < items_.size(); ++row)
    if (ItemId(items_[row].word) == id) return static_cast<int>(row);
  return -1;
}

std::string InventoryEditor::Add(int chosen) {
  if (!IsItemRow(chosen)) return Tr(Text::InventoryNoItemChosen);
  const InventoryRow& item = items_[chosen];
  if (HoldsStackable(slots_, ItemId(item.word))) return DuplicateMessage();
  for (InventoryRow& slot : slots_) {
    // A slot counts as free when its identifier is 0, whatever its quantity bits hold; the first
    // free slot from the top takes the row's text and bare identifier.
    if (ItemId(slot.word) == 0) {
      slot = item;
      return {};
    }
  }
  return Tr(Text::InventoryNoMoreRoom);
}

std::string InventoryEditor::Insert(int chosen, int selected) {
  if (!IsItemRow(chosen)) return Tr(Text::InventoryNoItemToInsert);
  // Any bit counts: a slot word with only a stray quantity is still kept.
  if (slots_.empty() || slots_.back().word != 0) return Tr(Text::InventoryNoRoomToInsert);
  if (!IsSlot(selected)) return Tr(Text::InventorySelectFirst);
  // No duplicate test: a stackable item already held can be inserted again.
  std::move_backward(slots_.begin() + selected, slots_.end() - 1, slots_.end());
  // The move above shifted slots selected..size-2 one place down and dropped the last, empty slot:
  // [A, B, C, empty] with selected 1 and item X becomes [A, X, B, C].
  slots_[selected] = items_[chosen];
  return {};
}

std::string InventoryEditor::Replace(int chosen, int selected) {
  if (!IsItemRow(chosen)) return Tr(Text::InventoryNoItemChosen);
  const InventoryRow& item = items_[chosen];
  const std::uint16_t id = ItemId(item.word);
  // Also refused when the selected slot itself holds the item.
  if (HoldsStackable(slots_, id)) return DuplicateMessage();
  // The duplicate test comes first, so with no slot selected a held stackable item is still
  // reported as a duplicate rather than asking for a selection.
  if (!IsSlot(selected)) return Tr(Text::InventorySelectToReplace);

  InventoryRow& slot = slots_[selected];
  // Outside Gold, or for an item that does not stack, the slot gets the row's text and the bare
  // identifier, with no quantity bits.
  if (!gold_ || !IsStackableItem(id)) {
    slot = {item.text, id};
    return {};
  }
  // A stackable item that replaces a slot keeps its quantity: the word keeps
  // its quantity field and takes the new identifier (bits 9..10 clear).
  slot.text = SlotTextWithQuantity(item.text, ItemQuantity(slot.word));
  slot.word = static_cast<std::uint16_t>((slot.word & kQuantityFieldMask) | id);
  return {};
}

std::string InventoryEditor::Remove(int selected) {
  if (!IsSlot(selected)) return Tr(Text::InventorySelectToRemove);
  // The slots after `selected` move up one place to close the gap; the last slot, now a leftover
  // copy, becomes item 0 with its name, so the slot count never changes.
  std::move(slots_.begin() + selected + 1, slots_.end(), slots_.begin() + selected);
  slots_.back() = {ItemDisplayName(names_, 0), 0};
  return {};
}

std::string InventoryEditor::QuantityRefusal(int selected) const {
  if (!IsSlot(selected)) return Tr(Text::InventorySelectFirst);
  if (!IsStackableItem(slots_[selected].word)) return Tr(Text::InventoryQuantityOfOne);
  return {};
}

QuantityQuestion InventoryEditor::QuantityPrompt(int selected) const {
  // With no valid selection the prompt is built for word 0, the empty item.
  const std::uint16_t word = IsSlot(selected) ? slots_[selected].word : 0;
  return {Tr(Text::InventoryQuantityTitle, {ItemDisplayName(names_, ItemId(word))}),
          Tr(Text::InventoryQuantityPrompt), std::to_string(ItemQuantity(word))};
}

std::string InventoryEditor::SetQuantity(int selected, std::string_view entered) {
  // Passing the refusal guarantees below that `selected` is a slot and that its item stacks.
  if (std::string refusal = QuantityRefusal(selected); !refusal.empty()) return refusal;
  const std::optional<int> quantity = ParseQuantity(entered);
  if (!quantity) return Tr(Text::InventoryInvalidQuantity);
  InventoryRow& slot = slots_[selected];
  const std::uint16_t id = ItemId(slot.word);
  const std::string name = ItemDisplayName(names_, id);
  // The number stays as typed until the main window next fills its lists.
  slot.text = SlotTextWithQuantity(name, *quantity, entered);
  // The word is rebuilt from the identifier and the new quantity, so the old quantity bits are
  // replaced.
  slot.word = MakeItemWord(id, *quantity);
  return {};
}

int InventoryEditor::MoveUp(int selected) {
  // At the top, or with no valid selection, nothing moves and the same index comes back.
  if (!IsSlot(selected) || selected == 0) return selected;
  std::swap(slots_[selected - 1], slots_[selected]);
  return selected - 1;
}

int InventoryEditor::MoveDown(int selected) {
  // `selected < 0` is tested on its own because for -1 the slot after it would be slot 0, which
  // passes IsSlot.
  if (!IsSlot(selected + 1) || selected < 0) return selected;
  std::swap(slots_[selected], slots_[selected + 1]);
  return selected + 1;
}

int InventoryEditor::MoveToTop(int selected) {
  if (!IsSlot(selected)) return selected;
  // Rotating [begin, selected + 1) by one brings the slot to the front and pushes the slots above
  // it down one: [A, B, C] with selected 2 becomes [C, A, B].
  std::rotate(slots_.begin(), slots_.begin() + selected, slots_.begin() + selected + 1);
  return selected;
}

int InventoryEditor::MoveToBottom(int selected) {
  if (!IsSlot(selected)) return selected;
  // The slot goes to the end and those after it move up one: [A, B, C] with selected 0 becomes [B,
  // C, A].
  std::rotate(slots_.begin() + selected, slots_.begin() + selected + 1, slots_.end());
  return selected;
}

void InventoryEditor::Compact() {
  // stable_partition keeps the order on both sides; a slot with identifier 0 counts as empty even
  // when its quantity bits are set.
  std::stable_partition(slots_.begin(), slots_.end(),
                        [](const InventoryRow& row) { return ItemId(row.word) != 0; });
}

}  // namespace velmara
