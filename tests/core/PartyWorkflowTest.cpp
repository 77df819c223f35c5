// The party workflow as the faces drive it: start-up, edits and refreshes,
// types and pages, every kind of load with its failures and the way back,
// and what goes out. The window, the page and velmara-pw all show what these
// tests check here once.
#include "core/workflow/PartyWorkflow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codec/Password.h"
#include "codec/VelmaraData.h"
#include "core/PasswordLayout.h"
#include "core/Texts.h"
#include "core/workflow/FileKinds.h"
#include "tests/common/PasswordSupport.h"
#include "tests/common/SaveImages.h"

namespace velmara {
namespace {

using testing::NamedParty;
using testing::PasswordOf;
using testing::RecordBytes;
using testing::SaveBlock;
using testing::SaveImageBytes;

TPasswordData Decoded(TPasswordType type, std::string_view password) {
  TPasswordData data{};
  TVelmaraPasswordDecoder decoder;
  const DecodeResult result = decoder.DecodePassword(type, password, data);
  EXPECT_TRUE(result.ok()) << DecodeMessage(result);
  return data;
}

FileRead FileOf(std::string name, const std::vector<std::uint8_t>& bytes, std::size_t head) {
  FileRead file;
  file.name = std::move(name);
  file.size = bytes.size();
  file.head.assign(bytes.begin(), bytes.begin() + std::min(bytes.size(), head));
  return file;
}

FileRead DataFileOf(const TPasswordData& data, std::string name = "party.dat") {
  const std::string bytes = RecordBytes(data);
  return FileOf(std::move(name), {bytes.begin(), bytes.end()}, kDataFileHead);
}

FileRead SaveFileOf(const std::vector<std::uint8_t>& image, std::string name = "game.sav") {
  return FileOf(std::move(name), image, kSaveFileHead);
}

FileRead Unreadable(std::string name, std::string error) {
  FileRead file;
  file.name = std::move(name);
  file.error = std::move(error);
  return file;
}

// The workflow as the window has it once it is shown.
PartyWorkflow Shown() {
  PartyWorkflow workflow;
  workflow.Show();
  return workflow;
}

bool SameRecord(const TPasswordData& a, const TPasswordData& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// --- Start-up and the refresh cycle.

TEST(PartyWorkflowTest, OpensOnPageOneOfTheLowDefaultsGoldPassword) {
  const PartyWorkflow workflow = Shown();
  const PartyView view = workflow.View();
  EXPECT_TRUE(view.valid);
  EXPECT_EQ(view.type, ptGold);
  EXPECT_EQ(workflow.PasswordText(), kDefaultPasswords[kDefaultLow]);
  EXPECT_EQ(view.pageEntries.size(), 6u);
  EXPECT_EQ(view.pageEntries.front(), "Page 1");
  EXPECT_EQ(view.selectedPage, 0);
  EXPECT_EQ(view.memoLines, PageRowTexts(workflow.PasswordText(), 0));
  EXPECT_EQ(view.sourceEntries, std::vector<std::string>{"（密码文件）"});
  EXPECT_EQ(view.captions, (std::array<std::string, 4>{"Isaac", "Garet", "Ivan", "Mia"}));
  EXPECT_EQ(view.status, Tr(Text::StatusValid));
  EXPECT_FALSE(view.canGoBack);
}

TEST(PartyWorkflowTest, EditsWaitForTheRefreshWhichClampsThemAndShowsTheRecordAgain) {
  PartyWorkflow workflow = Shown();
  const std::string before = workflow.PasswordText();
  workflow.SetStatText(0, kLevelField, "0");
  workflow.SetStatText(1, 1, "2500");  // Garet's HP
  workflow.SetCoinsText("abc");
  EXPECT_EQ(workflow.PasswordText(), before);
  EXPECT_EQ(workflow.Data().Characters[0].Level, MakeDefaultParty(kDefaultLow).Characters[0].Level);

  workflow.Refresh();
  EXPECT_EQ(workflow.Data().Characters[0].Level, 1);
  EXPECT_EQ(workflow.Data().Characters[1].HP, 1999);
  EXPECT_EQ(workflow.Data().Coins, 999999u);
  EXPECT_EQ(workflow.Controls().stats[0][kLevelField], "1");
  EXPECT_EQ(workflow.Controls().coins, "999999");
  EXPECT_EQ(workflow.PasswordText(), PasswordOf(ptGold, workflow.Data()));
}

TEST(PartyWorkflowTest, ATypeClickMakesThatPasswordAndSetsWhatIsEnabled) {
  PartyWorkflow workflow = Shown();
  workflow.ChooseType(ptBronze);
  PartyView view = workflow.View();
  EXPECT_EQ(workflow.PasswordText().size(), 16u);
  EXPECT_EQ(view.pageEntries.size(), 1u);
  EXPECT_FALSE(view.silverInfoVisible);
  EXPECT_FALSE(view.goldInfoVisible);
  EXPECT_TRUE(view.statEnabled[kLevelField]);
  EXPECT_FALSE(view.statEnabled[1]);
  EXPECT_FALSE(view.coinsEnabled);

  workflow.ChooseType(ptSilver);
  view = workflow.View();
  EXPECT_EQ(workflow.PasswordText().size(), 61u);
  EXPECT_TRUE(view.silverInfoVisible);
  EXPECT_TRUE(view.statEnabled[1]);
  EXPECT_FALSE(view.coinsEnabled);
}

TEST(PartyWorkflowTest, APageClickShowsThatPage) {
  PartyWorkflow workflow = Shown();
  workflow.ChoosePage(2);
  const PartyView view = workflow.View();
  EXPECT_EQ(view.selectedPage, 2);
  EXPECT_EQ(view.memoLines, PageRowTexts(workflow.PasswordText(), 2));
  workflow.ChoosePage(9);  // no such page
  EXPECT_EQ(workflow.View().selectedPage, 2);
}

TEST(PartyWorkflowTest, DjinnAreShownWhoeverHoldsThemAndPlacedByElement) {
  TPasswordData party = MakeDefaultParty(kDefaultLow);
  for (auto& character : party.Characters)
    for (auto& word : character.Djinn) word = 0;
  party.Characters[1].Djinn[0] = 1;  // Garet holds Flint
  PartyWorkflow workflow = Shown();
  workflow.LoadDataFile(DataFileOf(party));
  EXPECT_EQ(workflow.Data().Characters[0].Djinn[0], 1u);
  EXPECT_EQ(workflow.Data().Characters[1].Djinn[0], 0u);

  workflow.SelectAllDjinn();
  workflow.SetDjinn(2, 3, false);
  workflow.Refresh();
  EXPECT_EQ(workflow.Data().Characters[2].Djinn[2], 0x77u);
  EXPECT_EQ(workflow.Data().Characters[3].Djinn[3], 0x7Fu);
}

// --- a: the password shown after a load is the loaded party's.

TEST(PartyWorkflowTest, ALoadedSaveShowsItsOwnPasswordNotThePreviousOne) {
  PartyWorkflow workflow = Shown();
  workflow.LoadDefault(kDefaultHigh);
  const TPasswordData middle = NamedParty(kDefaultMiddle, {"Ann", "Bo", "Cy", "Di"});
  const LoadOutcome outcome = workflow.LoadSaveFile(SaveFileOf(
      SaveImageBytes({{.index = 0, .name = "Ann", .party = middle}, {.index = 3, .name = "Zed"}})));
  EXPECT_FALSE(outcome.problem);
  EXPECT_TRUE(outcome.showPasswordSheet);
  EXPECT_EQ(workflow.PasswordText(), PasswordOf(ptGold, workflow.Data()));
  EXPECT_EQ(workflow.Data().Characters[0].Level, middle.Characters[0].Level);
  EXPECT_NE(workflow.PasswordText(), kDefaultPasswords[kDefaultHigh]);
  const PartyView view = workflow.View();
  EXPECT_EQ(view.memoLines, PageRowTexts(workflow.PasswordText(), 0));
  EXPECT_EQ(view.sourceEntries, (std::vector<std::string>{"Ann", "Zed"}));
  EXPECT_EQ(view.captions, (std::array<std::string, 4>{"Ann", "Bo", "Cy", "Di"}));

  workflow.ChooseSource(1);
  EXPECT_EQ(workflow.Data().Characters[0].Level, MakeDefaultParty(kDefaultLow).Characters[0].Level);
  EXPECT_EQ(workflow.PasswordText(), PasswordOf(ptGold, workflow.Data()));
  EXPECT_EQ(workflow.View().selectedSource, 1);
}

// --- b: under Gold the password carries what the lists show after it.

TEST(PartyWorkflowTest, AGoldRefreshPutsTheStoryItemsIntoTheRecordBeforeThePassword) {
  PartyWorkflow workflow = Shown();
  std::vector<InventoryRow> rows = workflow.InventoryToEdit(0).rows;
  bool removed = false;
  for (InventoryRow& row : rows)
    if (ItemId(row.word) == kMarsStar) row = {}, removed = true;
  ASSERT_TRUE(removed) << "the low default carries Mars Star with Isaac";
  workflow.SetInventory(0, rows);

  workflow.Refresh();
  const std::string first = workflow.PasswordText();
  const TPasswordData carried = Decoded(ptGold, first);
  bool held = false;
  for (const auto& character : carried.Characters)
    for (const std::uint16_t word : character.Items) held |= ItemId(word) == kMarsStar;
  EXPECT_TRUE(held);
  EXPECT_EQ(std::memcmp(carried.Characters[0].Items, workflow.Data().Characters[0].Items,
                        sizeof carried.Characters[0].Items),
            0);
  workflow.Refresh();
  EXPECT_EQ(workflow.PasswordText(), first);
}

TEST(PartyWorkflowTest, SilverAndBronzeAddNoStoryItem) {
  PartyWorkflow workflow = Shown();
  workflow.ChooseType(ptSilver);
  std::vector<InventoryRow> rows(kSlotsPerCharacter);
  for (int c = 0; c < kCharacterCount; ++c) workflow.SetInventory(c, rows);
  workflow.Refresh();
  for (const auto& list : workflow.Controls().inventories)
    for (const InventoryRow& row : list) EXPECT_EQ(row.word, 0);
}

// --- c: a failed load says why and can be undone.

struct FailedLoad {
  const char* name;
  LoadOutcome (*load)(PartyWorkflow&);
  std::string message;
  bool offersCheck;
};

void PrintTo(const FailedLoad& load, std::ostream* os) {
  *os << load.name;
}

const TPasswordData kNoParty{};

const FailedLoad kFailedLoads[] = {
    {"UnreadableSave",
     [](PartyWorkflow& w) { return w.LoadSaveFile(Unreadable("game.sav", "Permission denied")); },
     "Can't load data from \"game.sav\": Permission denied.", false},
    {"ShortSave",
     [](PartyWorkflow& w) {
       return w.LoadSaveFile(SaveFileOf(SaveImageBytes({{.index = 0, .name = "A"}}, 32768)));
     },
     "\"game.sav\" is no battery save: it is 32768 bytes long, and a battery save is 65,536 "
     "bytes.",
     false},
    {"SaveWithoutUsableBlock",
     [](PartyWorkflow& w) {
       return w.LoadSaveFile(SaveFileOf(SaveImageBytes({{.index = 0, .name = "A", .slot = 3}})));
     },
     "\"game.sav\" holds no usable save block.", false},
    {"DataFileOfWrongSize",
     [](PartyWorkflow& w) {
       FileRead file = DataFileOf(kNoParty, "short.dat");
       file.size = 100;
       file.head.resize(100);
       return w.LoadDataFile(file);
     },
     "\"short.dat\" is no password data file: it is 100 bytes long, and a password data file is "
     "exactly 2,608 bytes.",
     false},
    {"TextOfWrongLength", [](PartyWorkflow& w) { return w.ImportPasswordText("abc-de\r\n"); },
     "Cannot import password:  The text has 5 characters; a password has 16 (Bronze), 61 "
     "(Silver) or 260 (Gold).",
     true},
    {"TextTheDecoderRefuses",
     [](PartyWorkflow& w) { return w.ImportPasswordText("xu5?3k977$recgvO"); },
     "Cannot import password:  Invalid password character \"O\" found.", true},
};

class FailedLoadTest : public ::testing::TestWithParam<FailedLoad> {};

TEST_P(FailedLoadTest, SaysWhyAndGoesBackToThePartyAsItWas) {
  PartyWorkflow workflow = Shown();
  workflow.LoadDefault(kDefaultMiddle);
  workflow.ChooseType(ptSilver);
  workflow.ChoosePage(1);
  workflow.SetStatText(2, kLevelField, "77");  // an edit not yet refreshed
  const PartyView before = workflow.View();
  const TPasswordData record = workflow.Data();
  const std::string password = workflow.PasswordText();
  const std::array<std::uint8_t, kMaxTiles> tiles = workflow.TileDump();

  const LoadOutcome outcome = GetParam().load(workflow);
  ASSERT_TRUE(outcome.problem);
  EXPECT_EQ(outcome.problem->notice.text, GetParam().message);
  EXPECT_TRUE(outcome.problem->offerGoBack);
  EXPECT_EQ(outcome.problem->offerCheck, GetParam().offersCheck);
  const PartyView failed = workflow.View();
  EXPECT_FALSE(failed.valid);
  EXPECT_EQ(failed.status, Tr(Text::StatusInvalid));
  EXPECT_TRUE(failed.canGoBack);
  EXPECT_NE(workflow.PasswordText(), password) << "no password of the party before is offered";

  workflow.GoBack();
  EXPECT_EQ(workflow.View(), before);
  EXPECT_TRUE(SameRecord(workflow.Data(), record));
  EXPECT_EQ(workflow.PasswordText(), password);
  EXPECT_EQ(workflow.TileDump(), tiles);
  EXPECT_EQ(workflow.Controls().stats[2][kLevelField], "77");
  EXPECT_FALSE(workflow.CanGoBack());
}

TEST_P(FailedLoadTest, ASecondFailureStillGoesBackToTheLastValidParty) {
  PartyWorkflow workflow = Shown();
  const PartyView before = workflow.View();
  GetParam().load(workflow);
  const LoadOutcome again = workflow.ImportPasswordText("");
  ASSERT_TRUE(again.problem);
  EXPECT_TRUE(again.problem->offerGoBack);
  workflow.GoBack();
  EXPECT_EQ(workflow.View(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FailedLoadTest, ::testing::ValuesIn(kFailedLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PartyWorkflowTest, AnUnreadableDataFileChangesNothing) {
  PartyWorkflow workflow = Shown();
  const PartyView before = workflow.View();
  const LoadOutcome outcome = workflow.LoadDataFile(Unreadable("party.dat", "Is a directory"));
  ASSERT_TRUE(outcome.problem);
  EXPECT_EQ(outcome.problem->notice.text, "Can't load data from \"party.dat\": Is a directory.");
  EXPECT_FALSE(outcome.problem->offerGoBack);
  EXPECT_EQ(workflow.View(), before);
}

// --- A file handed over without a menu (dropped, or named on a command
// line) goes to the loader its name says, read as far as that loader looks.

TEST(FileKindsTest, TheSuffixNamesTheKindInAnyCase) {
  struct Case {
    const char* name;
    FileKind kind;
  };
  const Case cases[] = {
      {"game.sav", FileKind::BatterySave}, {"/saves/GAME.SAV", FileKind::BatterySave},
      {".sav", FileKind::BatterySave},     {"party.dat", FileKind::DataFile},
      {"Party.Dat", FileKind::DataFile},   {"password.txt", FileKind::PasswordText},
      {"notes", FileKind::PasswordText},   {"game.sav.bak", FileKind::PasswordText},
      {"sav", FileKind::PasswordText},     {"party.data", FileKind::PasswordText},
  };
  for (const Case& c : cases) EXPECT_EQ(FileKindOf(c.name), c.kind) << c.name;
  EXPECT_EQ(FileHeadOf(FileKind::BatterySave), kSaveFileHead);
  EXPECT_EQ(FileHeadOf(FileKind::DataFile), kDataFileHead);
  EXPECT_GT(FileHeadOf(FileKind::PasswordText), 64u * 1024);
}

std::vector<std::uint8_t> BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(PartyWorkflowTest, AFileHandedOverLoadsAsItsNameSays) {
  const TPasswordData middle = MakeDefaultParty(kDefaultMiddle);
  const std::string record = RecordBytes(middle);
  PartyWorkflow workflow = Shown();

  EXPECT_FALSE(workflow.LoadFile(FileOf("PARTY.DAT", BytesOf(record), kDataFileHead)).problem);
  EXPECT_EQ(workflow.DataSource(), dsDataFile);
  EXPECT_TRUE(SameRecord(workflow.Data(), middle));

  EXPECT_FALSE(
      workflow.LoadFile(SaveFileOf(SaveImageBytes({{.index = 2, .name = "Ann"}}), "Game.Sav"))
          .problem);
  EXPECT_EQ(workflow.DataSource(), dsSaveFile);
  EXPECT_EQ(workflow.View().sourceEntries, std::vector<std::string>{"Ann"});

  // Text as an editor keeps it: an encoding mark, the clipboard's layout.
  const std::string high(kDefaultPasswords[kDefaultHigh]);
  const std::string text = "\xEF\xBB\xBF" + FormatPasswordForClipboard(high);
  EXPECT_FALSE(workflow.LoadFile(FileOf("password.txt", BytesOf(text), text.size())).problem);
  EXPECT_EQ(workflow.DataSource(), dsPasswordText);
  EXPECT_EQ(workflow.PasswordText(), high);

  // A record in a file not named .dat is no password text.
  const LoadOutcome misnamed = workflow.LoadFile(FileOf("party.bin", BytesOf(record), 70000));
  ASSERT_TRUE(misnamed.problem);
  EXPECT_TRUE(misnamed.problem->offerCheck);
  EXPECT_EQ(workflow.DataSource(), dsPasswordText);
}

TEST(PartyWorkflowTest, AnEncodingMarkInsideHandedOverTextIsACharacter) {
  PartyWorkflow workflow = Shown();
  const std::string low(kDefaultPasswords[kDefaultLow]);
  const std::string marked = low.substr(0, 5) + "\xEF\xBB\xBF" + low.substr(5);
  const LoadOutcome outcome = workflow.LoadFile(FileOf("p.txt", BytesOf(marked), marked.size()));
  ASSERT_TRUE(outcome.problem);
  EXPECT_FALSE(workflow.DataValid());
}

TEST(PartyWorkflowTest, HandedOverTextThatCannotBeReadChangesNothing) {
  PartyWorkflow workflow = Shown();
  const PartyView before = workflow.View();
  const LoadOutcome outcome = workflow.LoadFile(Unreadable("notes.txt", "Permission denied"));
  ASSERT_TRUE(outcome.problem);
  EXPECT_EQ(outcome.problem->notice.text, "Can't load data from \"notes.txt\": Permission denied.");
  EXPECT_EQ(outcome.problem->notice.kind, Notice::Information);
  EXPECT_FALSE(outcome.problem->offerGoBack);
  EXPECT_FALSE(outcome.problem->offerCheck);
  EXPECT_EQ(workflow.View(), before);
}

TEST(PartyWorkflowTest, TheCheckBoxIsOfferedTheTextAsCleaned) {
  PartyWorkflow workflow = Shown();
  const LoadOutcome outcome = workflow.ImportPasswordText("xu5?3 k977$-recgvb\n");
  ASSERT_TRUE(outcome.problem);
  EXPECT_TRUE(outcome.problem->offerCheck);
  EXPECT_EQ(outcome.problem->checkText, "xu5?3k977$recgvb");
  EXPECT_TRUE(workflow.View().sourceMarked);
  EXPECT_EQ(workflow.View().sourceEntries.front(), "(from invalid password!)");
}

TEST(PartyWorkflowTest, ALoadAfterAFailureBringsEverySheetBack) {
  PartyWorkflow workflow = Shown();
  workflow.ImportPasswordText("abc");
  EXPECT_TRUE(workflow.View().sourceMarked);
  EXPECT_FALSE(workflow.LoadDefault(kDefaultHigh).problem);
  const PartyView view = workflow.View();
  EXPECT_TRUE(view.valid);
  EXPECT_FALSE(view.sourceMarked);
  EXPECT_FALSE(view.canGoBack);
  EXPECT_EQ(workflow.PasswordText(), kDefaultPasswords[kDefaultHigh]);
}

// --- d: a record without names is captioned with the usual names.

TEST(PartyWorkflowTest, DataFileCaptionsAreItsNamesOrTheUsualOnes) {
  PartyWorkflow workflow = Shown();
  workflow.LoadDataFile(DataFileOf(MakeDefaultParty(kDefaultMiddle)));
  EXPECT_EQ(workflow.View().captions,
            (std::array<std::string, 4>{"Isaac", "Garet", "Ivan", "Mia"}));
  workflow.LoadDataFile(DataFileOf(NamedParty(kDefaultMiddle, {"Ann", "", "Cy", "Di"})));
  EXPECT_EQ(workflow.View().captions, (std::array<std::string, 4>{"Ann", "Garet", "Cy", "Di"}));
}

// --- f: a disabled field shows what the record holds.

TEST(PartyWorkflowTest, DisabledFieldsShowTheRecordAfterAPastedPassword) {
  PartyWorkflow workflow = Shown();
  workflow.LoadDefault(kDefaultHigh);
  ASSERT_NE(workflow.Controls().coins, "0");
  const std::string silver = PasswordOf(ptSilver, MakeDefaultParty(kDefaultMiddle));
  ASSERT_FALSE(workflow.ImportPasswordText(silver).problem);
  EXPECT_FALSE(workflow.View().coinsEnabled);
  EXPECT_EQ(workflow.Controls().coins, "0");

  const std::string bronze = PasswordOf(ptBronze, MakeDefaultParty(kDefaultHigh));
  ASSERT_FALSE(workflow.ImportPasswordText(bronze).problem);
  EXPECT_FALSE(workflow.View().statEnabled[1]);
  for (int c = 0; c < kCharacterCount; ++c)
    EXPECT_EQ(workflow.Controls().stats[c][1], std::to_string(workflow.Data().Characters[c].HP));
}

// --- A pasted password keeps its own text and type.

TEST(PartyWorkflowTest, APastedPasswordIsShownAsItIsAndSelectsItsType) {
  PartyWorkflow workflow = Shown();
  const std::string silver = PasswordOf(ptSilver, MakeDefaultParty(kDefaultHigh));
  std::string grouped = FormatPasswordForClipboard(silver);
  EXPECT_FALSE(workflow.ImportPasswordText(grouped).problem);
  EXPECT_EQ(workflow.Type(), ptSilver);
  EXPECT_EQ(workflow.PasswordText(), silver);
  EXPECT_EQ(workflow.View().pageEntries.size(), 2u);
  EXPECT_EQ(Joined(workflow.View().memoLines), Joined(PageRowTexts(silver, 0)));
}

// --- What goes out.

TEST(PartyWorkflowTest, SavesAndCopiesRefreshFirstAndRefuseWhatIsInvalid) {
  PartyWorkflow workflow = Shown();
  workflow.SetStatText(0, kLevelField, "42");
  EXPECT_FALSE(workflow.PrepareDataFileSave());
  EXPECT_EQ(workflow.Data().Characters[0].Level, 42);
  EXPECT_EQ(workflow.DataFileBytes().size(), kPasswordDataSize);
  EXPECT_FALSE(workflow.PrepareTileSave());
  const auto tiles = workflow.TileDump();
  for (std::size_t i = 0; i < kMaxTiles; ++i)
    EXPECT_EQ(TileToChar(tiles[i]), workflow.PasswordText()[i]);
  const PartyWorkflow::Copy copy = workflow.CopyPassword();
  EXPECT_FALSE(copy.refusal);
  EXPECT_EQ(copy.text, FormatPasswordForClipboard(workflow.PasswordText()));

  workflow.LoadSaveFile(Unreadable("game.sav", "No such file or directory"));
  const std::optional<Notice> refusal = workflow.PrepareDataFileSave();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, "Cannot save data for invalid passwords.");
  EXPECT_EQ(workflow.PrepareTileSave(), "Password is invalid.. save anyway?");
  EXPECT_EQ(workflow.TileDump(), tiles) << "the tiles of the last password built";
  ASSERT_TRUE(workflow.CopyPassword().refusal);
}

TEST(PartyWorkflowTest, TheSheetIsOfAPasswordMadeAnewAndRefusedWhileTheDataIsInvalid) {
  PartyWorkflow workflow = Shown();
  workflow.SetStatText(1, kLevelField, "50");
  EXPECT_FALSE(workflow.PrepareSheet());
  EXPECT_EQ(workflow.Data().Characters[1].Level, 50);
  EXPECT_EQ(workflow.PasswordText(), PasswordOf(ptGold, workflow.Data()));

  workflow.ImportPasswordText("abc");
  const std::optional<Notice> refusal = workflow.PrepareSheet();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->text, Tr(Text::CannotPrintInvalid));
}

TEST(PartyWorkflowTest, WhileATextIsInvalidItIsWhatIsCopied) {
  PartyWorkflow workflow = Shown();
  workflow.ImportPasswordText("xu5?3k977$recgvb");
  EXPECT_EQ(workflow.CopyPassword().text, "xu5?3 k977$\r\nrecgv b\r\n");
}

}  // namespace
}  // namespace velmara
