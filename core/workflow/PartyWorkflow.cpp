// The record and the controls, the password and its pages, and what goes
// out: the refresh cycle and everything around it. Loading lives in
// Sources.cpp, the view in View.cpp.
#include "core/workflow/PartyWorkflow.h"

#include <algorithm>
#include <cstring>

#include "core/PasswordLayout.h"

namespace velmara {

namespace {

bool IsCharacter(int c) {
  return c >= 0 && c < kCharacterCount;
}

}  // namespace

const std::vector<ItemName>& SharedItemNames() {
  static const std::vector<ItemName> names = BuildItemNames();
  return names;
}

PartyWorkflow::PartyWorkflow() {
  state_.dataValid = false;
  LoadDefault(kDefaultLow);
}

void PartyWorkflow::Show() {
  DataToControls();
  Refresh();
}

// ---------------------------------------------------------------------------
// The user's edits.

void PartyWorkflow::SetStatText(int character, int field, std::string text) {
  if (IsCharacter(character) && field >= 0 && field < kStatFieldCount)
    state_.controls.stats[character][field] = std::move(text);
}

void PartyWorkflow::SetDjinn(int element, int djinn, bool checked) {
  if (element < 0 || element >= kElementCount || djinn < 0 || djinn >= kDjinnPerElement) return;
  std::uint32_t& mask = state_.controls.djinn[element];
  mask = checked ? mask | 1u << djinn : mask & ~(1u << djinn);
}

void PartyWorkflow::SelectAllDjinn() {
  for (std::uint32_t& mask : state_.controls.djinn) mask = kDjinnWordMask;
}

void PartyWorkflow::SetCoinsText(std::string text) {
  state_.controls.coins = std::move(text);
}

void PartyWorkflow::SetSideQuest(int quest, bool done) {
  if (quest >= 0 && quest < kSideQuestCount) state_.controls.sideQuests[quest] = done;
}

void PartyWorkflow::SetInventory(int character, std::vector<InventoryRow> rows) {
  if (IsCharacter(character)) state_.controls.inventories[character] = std::move(rows);
}

PartyWorkflow::InventoryHandOver PartyWorkflow::InventoryToEdit(int character) const {
  if (!IsCharacter(character)) return {};
  return {state_.controls.inventories[character], state_.charNames[character],
          state_.type == ptGold};
}

// ---------------------------------------------------------------------------
// Record and controls.

void PartyWorkflow::DataToControls() {
  // While the data is invalid the controls keep what they show.
  if (!state_.dataValid) return;
  PartyControls& controls = state_.controls;
  controls.djinn = DjinnHeld(state_.data);
  for (int c = 0; c < kCharacterCount; ++c)
    for (int k = 0; k < kStatFieldCount; ++k)
      controls.stats[c][k] = std::to_string(StatValue(state_.data.Characters[c], kStatFields[k]));
  ItemsToControls();
  // Every field shows what the record holds, also where the selected type
  // does not carry it and the edit is disabled.
  controls.coins = std::to_string(state_.data.Coins);
  for (int i = 0; i < kSideQuestCount; ++i)
    controls.sideQuests[i] = GetEventFlag(state_.data, kSideQuestFlags[i]);
}

void PartyWorkflow::ControlsToData() {
  const PartyControls& controls = state_.controls;
  PlaceDjinn(state_.data, controls.djinn);
  for (int c = 0; c < kCharacterCount; ++c)
    for (int k = 0; k < kStatFieldCount; ++k)
      SetStatValue(state_.data.Characters[c], kStatFields[k],
                   StatFromText(controls.stats[c][k], kStatFields[k].maxLength));
  for (int c = 0; c < kCharacterCount; ++c) {
    const std::vector<InventoryRow>& rows = controls.inventories[c];
    const std::size_t slots = std::min<std::size_t>(rows.size(), kSlotsPerCharacter);
    for (std::size_t j = 0; j < slots; ++j) state_.data.Characters[c].Items[j] = rows[j].word;
  }
  // Only a Gold password carries the coins; the other types leave them be.
  if (IsCoinsEditEnabled(state_.type)) state_.data.Coins = CoinsFromText(controls.coins);
  for (int i = 0; i < kSideQuestCount; ++i)
    SetEventFlag(state_.data, kSideQuestFlags[i], controls.sideQuests[i]);
}

void PartyWorkflow::ItemsToControls() {
  for (int c = 0; c < kCharacterCount; ++c) {
    std::vector<InventoryRow>& rows = state_.controls.inventories[c];
    rows.clear();
    for (const std::uint16_t word : state_.data.Characters[c].Items)
      rows.push_back({InventorySlotText(SharedItemNames(), word), word});
  }
  if (state_.type == ptGold)
    for (const std::uint16_t id : kStoryItemsInOrder) EnsureStoryItemInList(id);
}

// The sequel cannot be finished without the story items, so the lists of a
// Gold party always show them where there is room.
void PartyWorkflow::EnsureStoryItemInList(std::uint16_t id) {
  InventoryLists lists;
  for (int c = 0; c < kCharacterCount; ++c)
    for (const InventoryRow& row : state_.controls.inventories[c]) lists[c].push_back(row.word);
  const std::optional<SlotPosition> slot = StoryItemSlot(state_.data, lists, id);
  if (!slot) return;
  state_.controls.inventories[slot->character][slot->slot] = {
      ItemDisplayName(SharedItemNames(), id), MakeItemWord(id)};
}

// The same rule on the record, before a Gold password is made of it: the
// password then carries exactly what the lists show after the refresh.
void PartyWorkflow::EnsureStoryItemsInRecord() {
  for (const std::uint16_t id : kStoryItemsInOrder) {
    InventoryLists lists;
    for (int c = 0; c < kCharacterCount; ++c)
      lists[c].assign(std::begin(state_.data.Characters[c].Items),
                      std::end(state_.data.Characters[c].Items));
    if (const std::optional<SlotPosition> slot = StoryItemSlot(state_.data, lists, id))
      state_.data.Characters[slot->character].Items[slot->slot] = MakeItemWord(id);
  }
}

// ---------------------------------------------------------------------------
// The password and its pages.

void PartyWorkflow::SelectType(TPasswordType type) {
  if (IsKnownPasswordType(type)) state_.type = type;
}

void PartyWorkflow::ChooseType(TPasswordType type) {
  if (!IsKnownPasswordType(type)) return;
  state_.type = type;
  Refresh();
}

void PartyWorkflow::Refresh() {
  ClearPages();
  ControlsToData();
  GeneratePassword();
  DataToControls();
}

void PartyWorkflow::GeneratePassword() {
  if (!state_.dataValid) return;
  if (state_.type == ptGold) EnsureStoryItemsInRecord();
  state_.passwordText = state_.encoder.MakePassword(state_.type, state_.data);
  state_.pageCount = static_cast<int>(PageCount(PasswordCharCount(state_.passwordText)));
  ChoosePage(0);
}

void PartyWorkflow::ClearPages() {
  state_.pageCount = 0;
  state_.selectedPage = -1;
  state_.shownPage = -1;
}

void PartyWorkflow::ChoosePage(int page) {
  if (page < 0 || page >= state_.pageCount) return;
  state_.selectedPage = page;
  if (state_.dataValid) ShowPage(page);
}

void PartyWorkflow::ShowPage(int page) {
  state_.shownPage = page;
}

// ---------------------------------------------------------------------------
// What goes out.

std::optional<Notice> PartyWorkflow::PrepareDataFileSave() {
  if (!state_.dataValid)
    return Notice{Notice::Warning, Tr(Text::WarningTitle), Tr(Text::CannotSaveInvalid)};
  Refresh();
  return std::nullopt;
}

std::vector<std::uint8_t> PartyWorkflow::DataFileBytes() const {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&state_.data);
  return {bytes, bytes + kPasswordDataSize};
}

std::optional<std::string> PartyWorkflow::PrepareTileSave() {
  if (!state_.dataValid) return Tr(Text::SaveInvalidTiles);
  Refresh();
  return std::nullopt;
}

std::array<std::uint8_t, kMaxTiles> PartyWorkflow::TileDump() const {
  std::array<std::uint8_t, kMaxTiles> tiles{};
  state_.encoder.GetTiles(tiles.data());
  return tiles;
}

PartyWorkflow::Copy PartyWorkflow::CopyPassword() {
  // While the data is invalid nothing is made anew: the text copied is the
  // one loaded, if any.
  Refresh();
  if (state_.passwordText.empty())
    return {{}, Notice{Notice::Information, Tr(Text::InformationTitle), Tr(Text::NothingToCopy)}};
  return {FormatPasswordForClipboard(state_.passwordText), std::nullopt};
}

std::optional<Notice> PartyWorkflow::PrepareSheet() {
  if (!state_.dataValid)
    return Notice{Notice::Information, Tr(Text::InformationTitle), Tr(Text::CannotPrintInvalid)};
  Refresh();
  return std::nullopt;
}

Notice PartyWorkflow::SaveFailure() {
  return {Notice::Information, Tr(Text::InformationTitle), Tr(Text::CannotSaveFile)};
}

}  // namespace velmara
