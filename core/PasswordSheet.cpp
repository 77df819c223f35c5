/*
 * Builds the PasswordSheet from a PartyWorkflow. PagesOf cuts the shown password into pages and
 * rows by PageRows, and PartyLines sums up the record the workflow holds. Every text goes through
 * Tr, so the sheet is in the language shown. LayOutPasswordSheet only fills the fields in order
 * and draws nothing.
 */
#include "core/PasswordSheet.h"

#include <array>

#include "codec/TypedText.h"
#include "codec/VelmaraData.h"
#include "core/InventorySlots.h"
#include "core/PartyRules.h"
#include "core/PasswordLayout.h"
#include "core/Texts.h"
#include "core/workflow/PartyWorkflow.h"

namespace velmara {

namespace {

constexpr std::array<Text, kElementCount> kElementTexts = {Text::SheetVenus, Text::SheetMercury,
                                                           Text::SheetMars, Text::SheetJupiter};

Text TypeText(TPasswordType type) {
  // Any type other than Silver or Bronze is named Gold.
  switch (type) {
    case ptSilver:
      return Text::CheckSilver;
    case ptBronze:
      return Text::CheckBronze;
    case ptGold:
      break;
  }
  return Text::CheckGold;
}

std::string ListOf(const std::vector<std::string>& parts) {
  // An empty list reads as the "none" text rather than as an empty string.
  if (parts.empty()) return Tr(Text::SheetNone);
  std::string list;
  const std::string separator = Tr(Text::CheckListSeparator);
  for (std::size_t i = 0; i < parts.size(); ++i) list += (i > 0 ? separator : "") + parts[i];
  return list;
}

std::string Joined(const std::vector<std::string_view>& characters, std::size_t first,
                   std::size_t count) {
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) text += characters[i];
  return text;
}

std::vector<SheetPage> PagesOf(std::string_view password) {
  // The characters are whole typed characters from SplitTypedText, not bytes, so a multibyte
  // character takes one place.
  const std::vector<std::string_view> characters = SplitTypedText(password).characters;
  std::vector<SheetPage> pages;
  // There is one page for each started kPageLength characters: kPageLength + 1 characters make two
  // pages, the second holding one character.
  for (std::size_t page = 0; page * kPageLength < characters.size(); ++page) {
    SheetPage sheetPage{Tr(Text::SheetPage, {std::to_string(page + 1)}), {}};
    int number = 0;
    // Rows are numbered from 1 on each page; a row is marked as ending in its check character only
    // when head and tail together fill kRowLength.
    for (const PageRow& row : PageRows(characters.size(), static_cast<int>(page)))
      sheetPage.rows.push_back({++number, Joined(characters, row.first, row.head),
                                Joined(characters, row.first + row.head, row.tail),
                                row.head + row.tail == kRowLength});
    pages.push_back(std::move(sheetPage));
  }
  return pages;
}

std::vector<std::string> PartyLines(const PartyWorkflow& workflow) {
  const TPasswordData& data = workflow.Data();
  const PartyView view = workflow.View();
  std::vector<std::string> lines;
  for (int c = 0; c < kCharacterCount; ++c)
    lines.push_back(
        Tr(Text::SheetLevel, {view.captions[c], std::to_string(data.Characters[c].Level)}));

  // held[e] is a bit mask for each element: bit d set means Djinni d of that element is held, and
  // names are listed in bit order.
  const DjinnMasks held = DjinnHeld(data);
  for (int e = 0; e < kElementCount; ++e) {
    std::vector<std::string> names;
    for (int d = 0; d < kDjinnPerElement; ++d)
      if (held[e] >> d & 1) names.emplace_back(kDjinnNames[e][d]);
    lines.push_back(
        Tr(Text::SheetDjinn, {Tr(kElementTexts[e]), std::to_string(names.size()), ListOf(names)}));
  }

  // Only Gold lists the coins and each character's items, leaving out slots whose identifier is 0.
  if (workflow.Type() == ptGold) {
    lines.push_back(Tr(Text::SheetCoins, {std::to_string(data.Coins)}));
    for (int c = 0; c < kCharacterCount; ++c) {
      std::vector<std::string> items;
      for (const std::uint16_t word : data.Characters[c].Items)
        if (ItemId(word) != 0) items.push_back(InventorySlotText(SharedItemNames(), word));
      lines.push_back(Tr(Text::SheetItems, {view.captions[c], ListOf(items)}));
    }
  } else {
    // Silver and Bronze carry which of the special items the party holds.
    std::vector<std::string> special;
    // Each special item is listed once, in kSpecialItems order, however many characters hold it.
    for (const std::uint16_t id : kSpecialItems) {
      bool heldBySomeone = false;
      for (const TCharacterRecord& character : data.Characters)
        for (const std::uint16_t word : character.Items) heldBySomeone |= ItemId(word) == id;
      if (heldBySomeone) special.push_back(ItemDisplayName(SharedItemNames(), id));
    }
    lines.push_back(Tr(Text::SheetSpecialItems, {ListOf(special)}));
  }
  return lines;
}

}  // namespace

PasswordSheet LayOutPasswordSheet(const PartyWorkflow& workflow, std::string_view date,
                                  std::string_view version) {
  PasswordSheet sheet;
  sheet.title = Tr(Text::WindowCaption);
  const TPasswordType type = workflow.Type();
  // The type line carries the type's name and the length of its password.
  sheet.type = Tr(Text::SheetType, {Tr(TypeText(type)), std::to_string(PasswordLength(type))});
  sheet.pages = PagesOf(workflow.PasswordText());
  sheet.checkNote = Tr(Text::SheetCheckNote);
  sheet.partyHeading = Tr(Text::SheetParty);
  sheet.party = PartyLines(workflow);
  sheet.made = Tr(Text::SheetMade, {date, Tr(Text::WindowCaption), version});
  return sheet;
}

}  // namespace velmara
