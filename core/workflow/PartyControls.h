// What the controls of the Djinn, Characters, Items and Other sheets hold:
// the user's edits between two refreshes of the password. The record takes
// them over at the next refresh, and shows itself in them after it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "codec/PasswordData.h"
#include "core/EditRules.h"
#include "core/InventorySlots.h"
#include "core/PartyRules.h"

namespace velmara {

struct PartyControls {
  // stats[c][k]: the text in character c's edit of field k of kStatFields.
  std::array<std::array<std::string, kStatFieldCount>, kCharacterCount> stats;
  // The checked rows of each element's Djinn list: bit d is Djinn d.
  DjinnMasks djinn{};
  // Each character's inventory list: one row per slot.
  std::array<std::vector<InventoryRow>, kCharacterCount> inventories;
  std::string coins = "0";
  std::array<bool, kSideQuestCount> sideQuests{};

  bool operator==(const PartyControls&) const = default;
};

}  // namespace velmara
