// encode and tiles give the password the window shows for a data file once
// it is loaded (levels and statistics in their bounds, Djinn with their
// element's character, coins up to 999,999, the story items under Gold);
// --raw encodes the record exactly as stored.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "codec/Password.h"
#include "codec/VelmaraData.h"
#include "core/workflow/PartyWorkflow.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/scenario/Scenario.h"

namespace velmara::testing {
namespace {

// What the window shows after loading `data` from a data file with `type`
// selected: its password and its tile dump.
struct WindowForm {
  std::string password;
  std::string tiles;
};
WindowForm WindowFormOf(const TPasswordData& data, TPasswordType type) {
  PartyWorkflow workflow;
  workflow.Show();
  workflow.ChooseType(type);
  FileRead file;
  file.name = "party.dat";
  const std::string bytes = RecordBytes(data);
  file.size = bytes.size();
  file.head.assign(bytes.begin(), bytes.end());
  EXPECT_FALSE(workflow.LoadDataFile(file).problem);
  workflow.Refresh();
  const auto tiles = workflow.TileDump();
  return {workflow.PasswordText(), std::string(tiles.begin(), tiles.end())};
}

std::string RawTiles(const TPasswordData& data, TPasswordType type) {
  TVelmaraPasswordEncoder encoder;
  encoder.MakePassword(type, data);
  std::array<std::uint8_t, kMaxTiles> tiles{};
  encoder.GetTiles(tiles.data());
  return {tiles.begin(), tiles.end()};
}

struct RecordCase {
  const char* name;
  std::function<TPasswordData()> make;
};
TPasswordData Changed(DefaultParty party, const std::function<void(TPasswordData&)>& change) {
  TPasswordData data = MakeDefaultParty(party);
  change(data);
  return data;
}

const RecordCase kRecords[] = {
    {"AllZero", [] { return TPasswordData{}; }},
    {"LevelZero", [] { return Changed(kDefaultLow, [](auto& d) { d.Characters[2].Level = 0; }); }},
    {"StatisticsAboveTheirBounds",
     [] {
       return Changed(kDefaultHigh, [](auto& d) {
         d.Characters[0].HP = 2047;
         d.Characters[1].Attack = 1023;
         d.Characters[3].Luck = 200;
         d.Characters[2].Level = 120;
       });
     }},
    {"DjinnWithTheWrongCharacter",
     [] {
       return Changed(kDefaultMiddle, [](auto& d) {
         d.Characters[3].Djinn[0] = 0x40;
         d.Characters[0].Djinn[2] = 0x81;  // a stray eighth bit too
       });
     }},
    {"CoinsAboveTheLimit",
     [] { return Changed(kDefaultMiddle, [](auto& d) { d.Coins = 5000000; }); }},
    {"NoStoryItemsButRoom",
     [] {
       return Changed(kDefaultLow, [](auto& d) {
         for (auto& character : d.Characters)
           for (auto& word : character.Items)
             if (ItemId(word) == kMarsStar || ItemId(word) == kBlackOrb) word = 0;
       });
     }},
};

struct EncodeCase {
  RecordCase record;
  TypeCase type;
};
void PrintTo(const EncodeCase& c, std::ostream* os) {
  *os << c.record.name << "/" << c.type.name;
}

class CliEncodeForms : public CliTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(CliEncodeForms, EncodeIsTheWindowsPasswordAndRawTheRecordAsStored) {
  const TPasswordData data = GetParam().record.make();
  const TypeCase& type = GetParam().type;
  const std::string file = WriteRecord("party.dat", data);
  const WindowForm window = WindowFormOf(data, type.type);

  const CliResult encoded = RunWith({"encode", "--type", type.name, file});
  ASSERT_EQ(encoded.status, 0) << encoded.err;
  EXPECT_EQ(encoded.out, window.password + "\n");

  const CliResult raw = RunWith({"encode", "--raw", "--type", type.name, file});
  ASSERT_EQ(raw.status, 0) << raw.err;
  EXPECT_EQ(raw.out, PasswordOf(type.type, data) + "\n");

  const CliResult tiles = RunWith({"tiles", "--type", type.name, "-o", "-", file});
  EXPECT_EQ(tiles.out, window.tiles);
  const CliResult rawTiles = RunWith({"tiles", "--raw", "--type", type.name, "-o", "-", file});
  EXPECT_EQ(rawTiles.out, RawTiles(data, type.type));
}

std::vector<EncodeCase> EveryRecordAndType() {
  std::vector<EncodeCase> cases;
  for (const RecordCase& record : kRecords)
    for (const TypeCase& type : kTypes) cases.push_back({record, type});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Records, CliEncodeForms, ::testing::ValuesIn(EveryRecordAndType()),
                         [](const auto& info) {
                           return std::string(info.param.record.name) + "_" + info.param.type.name;
                         });

// The user who loads an all-zero record in the window and on the command
// line gets one password, no longer two.
TEST_F(CliTest, AnAllZeroRecordGivesTheWindowsPasswordUnlessRawIsAsked) {
  const std::string file = WriteRecord("zero.dat", TPasswordData{});
  const std::string window = RunWith({"encode", file}).out;
  const std::string raw = RunWith({"encode", "--raw", file}).out;
  EXPECT_NE(window, raw);
  EXPECT_EQ(raw.substr(0, 7), "CPing7n");
  EXPECT_EQ(window, WindowFormOf(TPasswordData{}, ptGold).password + "\n");
}

// Every data file of the shared scenario encodes as the window shows it.
TEST_F(CliTest, TheScenariosDataFilesEncodeAsTheWindowShowsThem) {
  const scenario::Scenario shared = scenario::SharedScenario();
  scenario::WriteFiles(shared, dir_);
  int files = 0;
  for (const auto& [name, bytes] : shared.files) {
    if (!name.ends_with(".dat") || !bytes || bytes->size() != kPasswordDataSize) continue;
    TPasswordData data;
    std::memcpy(&data, bytes->data(), sizeof data);
    EXPECT_EQ(RunWith({"encode", Path(name)}).out, WindowFormOf(data, ptGold).password + "\n")
        << name;
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace velmara::testing
