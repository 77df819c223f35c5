// The password sheet: every character of the password once, in order, in
// the sequel's pages and rows, each complete row ending in its check
// character; the party the password carries; when and by what it was made.
#include "core/PasswordSheet.h"

#include <gtest/gtest.h>

#include "codec/PasswordTiles.h"
#include "codec/VelmaraData.h"
#include "core/workflow/PartyWorkflow.h"
#include "tests/common/PasswordSupport.h"

namespace velmara {
namespace {

using testing::TileValues;

class PasswordSheetTest : public ::testing::TestWithParam<TPasswordType> {};

TEST_P(PasswordSheetTest, HoldsThePasswordRowByRowWithEachCompleteRowsCheckCharacter) {
  PartyWorkflow workflow;
  workflow.Show();
  workflow.LoadDefault(kDefaultMiddle);
  workflow.ChooseType(GetParam());
  const std::string& password = workflow.PasswordText();
  const PasswordSheet sheet = LayOutPasswordSheet(workflow, "2026-12-12", "0.85");

  // The page count is the password length divided by kPageLength, rounded up: a password of
  // exactly kPageLength characters gives one page, and one more character gives two.
  ASSERT_EQ(sheet.pages.size(), (password.size() + kPageLength - 1) / kPageLength);
  // The check is recomputed from tile values, not from the characters, so each checked row is
  // tested against RowCheckValue over the numbers it encodes.
  const std::vector<std::uint8_t> tiles = TileValues(password);
  std::string rejoined;
  // Offset of the current row's first tile, carried across page boundaries, so rows on later pages
  // index the right tiles.
  std::size_t at = 0;
  for (std::size_t p = 0; p < sheet.pages.size(); ++p) {
    EXPECT_EQ(sheet.pages[p].heading, "第" + std::to_string(p + 1) + "页");
    // Row numbers start again at 1 on every page.
    int expectedNumber = 0;
    for (const SheetRow& row : sheet.pages[p].rows) {
      EXPECT_EQ(row.number, ++expectedNumber);
      EXPECT_LE(row.head.size(), kGroupLength);
      EXPECT_LE(row.tail.size(), kGroupLength);
      const std::size_t length = row.head.size() + row.tail.size();
      // A row ends in a check exactly when head and tail together reach kRowLength; any shorter
      // row must be flagged as having none.
      EXPECT_EQ(row.endsInCheck, length == kRowLength);
      if (row.endsInCheck) {
        const std::uint8_t* data = tiles.data() + at;
        // The check tile sits right after the kRowDataTiles data tiles and must equal the value
        // computed from them.
        EXPECT_EQ(data[kRowDataTiles], RowCheckValue(data))
            << "page " << p + 1 << " row " << row.number;
      }
      // Joining every row's head and tail in order must rebuild the password, so no character is
      // dropped, repeated or moved.
      rejoined += row.head + row.tail;
      at += length;
    }
    EXPECT_LE(sheet.pages[p].rows.size(), kRowsPerPage);
  }
  EXPECT_EQ(rejoined, password);
  // The made line joins the date and version passed to LayOutPasswordSheet around the generator's
  // name.
  EXPECT_EQ(sheet.made, "2026-12-12 由 Velmara密码生成器 0.85 制作");
}

// One run per type, named by PasswordTypeName so a failure shows which type broke.
INSTANTIATE_TEST_SUITE_P(EveryType, PasswordSheetTest,
                         ::testing::Values(ptGold, ptSilver, ptBronze), [](const auto& info) {
                           return std::string(PasswordTypeName(info.param));
                         });

TEST(PasswordSheetPartyTest, SummarisesWhatThePasswordCarries) {
  PartyWorkflow workflow;
  workflow.Show();
  // Date and version are empty because only the type and party lines are checked here.
  PasswordSheet sheet = LayOutPasswordSheet(workflow, "", "");
  EXPECT_EQ(sheet.type, "金密码（260 个字符）");
  EXPECT_EQ(sheet.party[0], "Isaac：等级 14");
  EXPECT_EQ(sheet.party[4], "地精灵（2）：Flint，Granite");
  EXPECT_EQ(sheet.party[8], "金币：4816");
  EXPECT_EQ(sheet.party[9],
            "Isaac的道具：Long Sword，Leather Armor，Wooden Shield，Leather Cap，Herb * 6，"
            "Antidote * 2，Mars Star，Orb of Force，Catch Beads");

  // Switching to bronze changes the type line, and its last party line lists the items that
  // provide psynergy power.
  workflow.ChooseType(ptBronze);
  sheet = LayOutPasswordSheet(workflow, "", "");
  EXPECT_EQ(sheet.type, "铜密码（16 个字符）");
  EXPECT_EQ(sheet.party.back(),
            "可提供精神力的道具：Orb of Force，Douse Drop，Frost Jewel，Catch Beads");
}

}  // namespace
}  // namespace velmara
