// The workflow's saved state: a text made in one session and taken up in
// the next gives the same view, record and password, and the same outcome of
// what the user does next; a text of another version, damaged or not made
// by the workflow is refused and changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "codec/VelmaraData.h"
#include "core/workflow/PartyWorkflow.h"
#include "core/workflow/StateText.h"
#include "tests/common/SaveImages.h"

namespace velmara {
namespace {

using testing::NamedParty;
using testing::SaveImageBytes;

// A workflow after Show, the starting point of every round trip and damage case.
PartyWorkflow Shown() {
  PartyWorkflow workflow;
  workflow.Show();
  return workflow;
}

// The whole image is handed over: size and head both cover every byte.
FileRead SaveFileOf(const std::vector<std::uint8_t>& image) {
  FileRead file;
  file.name = "game.sav";
  file.size = image.size();
  file.head = image;
  return file;
}

// Everything a face can see of a workflow, but the way back from a failed
// load, which a restored workflow does not offer.
void ExpectSameParty(const PartyWorkflow& restored, const PartyWorkflow& original) {
  PartyView view = original.View();
  // Cleared because a restored workflow never offers going back, while the original may.
  view.canGoBack = false;
  EXPECT_EQ(restored.View(), view);
  // The record is compared byte for byte, padding included.
  EXPECT_EQ(std::memcmp(&restored.Data(), &original.Data(), sizeof(TPasswordData)), 0);
  EXPECT_EQ(restored.PasswordText(), original.PasswordText());
  EXPECT_EQ(restored.DataSource(), original.DataSource());
  EXPECT_EQ(restored.Type(), original.Type());
  // Compared last, so a restored workflow must also save the same text again.
  EXPECT_EQ(restored.SavedState(), original.SavedState());
}

// steps run on the original only, before saving; next runs on both after restoring, so the test
// covers behaviour as well as what is shown.
struct RoundTrip {
  const char* name;
  std::function<void(PartyWorkflow&)> steps;  // what the user did before leaving
  std::function<void(PartyWorkflow&)> next;   // what the user does after coming back
};

// Static so the image is built once; block 0 holds the middle party renamed Ann, Bo, Cy and Di,
// and block 3 has a clear mark of 1.
const std::vector<std::uint8_t>& TwoBlockSave() {
  static const std::vector<std::uint8_t> image = SaveImageBytes(
      {{.index = 0, .name = "Ann", .party = NamedParty(kDefaultMiddle, {"Ann", "Bo", "Cy", "Di"})},
       {.index = 3, .name = "Zed", .clearMark = 1}});
  return image;
}

const RoundTrip kRoundTrips[] = {
    {"the low default as shown at start-up", [](PartyWorkflow&) {},
     [](PartyWorkflow& w) { w.Refresh(); }},
    {"edits not yet refreshed, with a level typed as 77",
     [](PartyWorkflow& w) {
       // Edits go in as text and are not refreshed, so the saved state must keep the raw texts,
       // including ones the record cannot hold.
       w.SetStatText(0, 0, "77");
       w.SetStatText(2, 3, "9999");
       w.SetDjinn(1, 4, true);
       w.SetCoinsText("12x");
       w.SetSideQuest(5, true);
       // Character 3 gets one item row and one empty row.
       w.SetInventory(3, {{"Herb * 3", MakeItemWord(0xb4, 3)}, {"", 0}});
     },
     [](PartyWorkflow& w) { w.Refresh(); }},
    {"Silver on page 2",
     [](PartyWorkflow& w) {
       w.ChooseType(ptSilver);
       w.ChoosePage(1);
     },
     [](PartyWorkflow& w) { w.ChooseType(ptBronze); }},
    {"a battery save with its second block chosen",
     [](PartyWorkflow& w) {
       w.LoadSaveFile(SaveFileOf(TwoBlockSave()));
       w.ChooseSource(1);
     },
     [](PartyWorkflow& w) { w.ChooseSource(0); }},
    {"a mistyped password, the data invalid",
     [](PartyWorkflow& w) {
       w.ImportPasswordText("mr8Gs=imtYwRv#iSALNVs!YO9jEKpf+ijhERAgCgQEVRN");
     },
     [](PartyWorkflow& w) { w.CopyPassword(); }},
    {"text of no password's length", [](PartyWorkflow& w) { w.ImportPasswordText("ABCDE-FGHJK"); },
     [](PartyWorkflow& w) { w.LoadDefault(kDefaultHigh); }},
    {"a short battery save",
     [](PartyWorkflow& w) {
       FileRead file = SaveFileOf(TwoBlockSave());
       // Head and size are both cut to 1000 bytes, so the file itself is short, not only the part
       // read.
       file.head.resize(1000);
       file.size = 1000;
       w.LoadSaveFile(file);
     },
     [](PartyWorkflow& w) { w.Refresh(); }},
};

TEST(SavedStateTest, ATakenUpStateShowsAndDoesWhatTheSavedOneDid) {
  for (const RoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.name);
    PartyWorkflow original = Shown();
    trip.steps(original);
    PartyWorkflow restored = Shown();
    // Something else is shown first, so RestoreState must replace that view rather than match a
    // fresh start-up by chance.
    restored.LoadDefault(kDefaultHigh);  // something else shown before
    ASSERT_TRUE(restored.RestoreState(original.SavedState()));
    ExpectSameParty(restored, original);
    EXPECT_FALSE(restored.CanGoBack());

    trip.next(original);
    trip.next(restored);
    ExpectSameParty(restored, original);
    // A tile save writes the same bytes, but while the data is invalid.
    if (!original.PrepareTileSave() && !restored.PrepareTileSave()) {
      EXPECT_EQ(restored.TileDump(), original.TileDump());
    }
  }
}

// Restored without Show: the typed text comes back as 77, and only Refresh turns it into the
// record's level.
TEST(SavedStateTest, ALevelTypedAs77ComesBackAs77) {
  PartyWorkflow original = Shown();
  original.SetStatText(0, 0, "77");
  PartyWorkflow restored;
  ASSERT_TRUE(restored.RestoreState(original.SavedState()));
  EXPECT_EQ(restored.View().controls.stats[0][0], "77");
  restored.Refresh();
  EXPECT_EQ(restored.Data().Characters[0].Level, 77);
}

// `body` (a state text without its check line) signed as the workflow signs.
std::string Signed(const std::string& body) {
  // The check line is "check ", the CheckValue of the body and a line end.
  return body + "check " + state_text::CheckValue(body) + "\n";
}
std::string Body(const std::string& state) {
  // rfind takes the last "check ", so the body keeps every line before the check line; with none
  // found, the whole text is kept.
  return state.substr(0, state.rfind("check "));
}
// The state with the first line starting with `name` replaced by `line`.
std::string WithLine(const std::string& state, const std::string& name, const std::string& line) {
  std::string body = Body(state);
  // Searching for a line end, the name and a space matches the name only at a line's start; the +1
  // skips that line end.
  const std::size_t at = body.find("\n" + name + " ") + 1;
  const std::size_t end = body.find('\n', at);
  // Re-signed so that the changed line alone, not a stale check, is what makes the text refused.
  return Signed(body.replace(at, end - at, line));
}

TEST(SavedStateTest, AnyDamageIsRefusedAndChangesNothing) {
  // The source has a loaded save and an edited stat, so the good text carries a record, save
  // entries and typed text.
  PartyWorkflow source = Shown();
  source.LoadSaveFile(SaveFileOf(TwoBlockSave()));
  source.SetStatText(1, 2, "123");
  const std::string good = source.SavedState();
  const std::string body = Body(good);

  // Each named case differs from the good text in one way; most are re-signed, so the parser, not
  // just the check, must refuse them.
  std::vector<std::pair<std::string, std::string>> damaged = {
      {"empty", ""},
      {"another version", Signed("velmara-party-state 2" + body.substr(body.find('\n')))},
      {"no check line", body},
      {"no line end after the check", good.substr(0, good.size() - 1)},
      {"something after the check", good + "x\n"},
      {"a line repeated", Signed(body + body.substr(body.rfind("quests ")))},
      {"a line emptied", WithLine(good, "marked", "")},
      {"a record one byte short",
       WithLine(good, "record",
                "record " + state_text::Base64(std::string(kPasswordDataSize - 1, 'x')))},
      {"an unknown type", WithLine(good, "type", "type 3")},
      {"a number with a leading zero", WithLine(good, "valid", "valid 01")},
      {"a page past the password's", WithLine(good, "pages", "pages 7")},
      {"a selected page past the list", WithLine(good, "selected-page", "selected-page 6")},
      {"a block past the save image", WithLine(good, "entry", "entry block 65000 0 QW5u")},
      {"an unknown label", WithLine(good, "entry", "entry label NoSuchText")},
      {"a Djinn bit past the seventh", WithLine(good, "djinn", "djinn 0,128,0,0")},
      {"sixteen inventory rows", WithLine(
                                     good, "inventory",
                                     "inventory 16" +
                                         [] {
                                           std::string rows;
                                           for (int i = 0; i < 16; ++i) rows += ",0:";
                                           return rows;
                                         }())},
      {"a side quest that is neither 0 nor 1", WithLine(good, "quests", "quests 00000x")},
      {"broken base64", WithLine(good, "coins", "coins MA=x")},
      {"base64 with stray bits", WithLine(good, "coins", "coins MB==")},
  };
  // A text cut short anywhere, and any byte changed.
  for (std::size_t cut = 0; cut < good.size(); cut += 97)
    damaged.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
  // Steps of 97 and 89 spread cuts and changed bytes across the text: for a 1000-byte text that is
  // 11 cuts (0 to 970) and 12 changes (0 to 979), each change flipping bit 2 of one byte.
  for (std::size_t at = 0; at < good.size(); at += 89) {
    std::string flipped = good;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x04);
    damaged.push_back({"byte " + std::to_string(at) + " changed", flipped});
  }

  for (const auto& [name, text] : damaged) {
    SCOPED_TRACE(name);
    PartyWorkflow workflow = Shown();
    // The workflow differs from a fresh one, so an unchanged state after a refusal shows that
    // nothing was overwritten.
    workflow.SetStatText(0, 0, "50");
    const std::string before = workflow.SavedState();
    EXPECT_FALSE(workflow.RestoreState(text));
    EXPECT_EQ(workflow.SavedState(), before);
  }
  PartyWorkflow workflow;
  // A fresh workflow accepts the good text, so each refusal above comes from the damage alone.
  EXPECT_TRUE(workflow.RestoreState(good));  // the fixture itself is sound
}

TEST(SavedStateTest, Base64RoundTripsEveryLengthAndRefusesWhatItDoesNotWrite) {
  std::string bytes;
  // Lengths 0 to 7 cover each length remainder modulo 3 more than once, and the bytes from 0xf0 up
  // have their high bits set.
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(state_text::FromBase64(state_text::Base64(bytes)), bytes) << n;
    bytes += static_cast<char>(0xf0 + n);
  }
  // Three bytes give four characters without padding; two bytes give three characters and one "=".
  EXPECT_EQ(state_text::Base64("Ann"), "QW5u");
  EXPECT_EQ(state_text::Base64("An"), "QW4=");
  // Refused: a length not a multiple of four, padding before data, three pad characters, five
  // characters, a line end, padding past a full group and a group after padding.
  for (const char* word : {"QW5", "QW=u", "Q===", "QW4x=", "QW\n=", "QW5u====", "QW5=QW5u"})
    EXPECT_FALSE(state_text::FromBase64(word)) << word;
}

}  // namespace
}  // namespace velmara
