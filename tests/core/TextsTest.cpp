// The one table of texts: keys that find their texts, placeholders, the
// mnemonic marker the page draws, and a translator replacing the sources.
#include "core/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmara {
namespace {

// Each key is unique, TextOfKey maps it back to its id, and no source text is empty.
TEST(TextsTest, EveryKeyIsUniqueAndFindsItsText) {
  std::set<std::string> keys;
  for (const TextEntry& entry : AllTexts()) {
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    EXPECT_EQ(TextOfKey(entry.key), entry.id);
    EXPECT_NE(std::string(entry.source), "");
  }
  // A key that is not in the table gives nullopt.
  EXPECT_EQ(TextOfKey("noSuchText"), std::nullopt);
}

TEST(TextsTest, PlaceholdersTakeTheirArgumentsInAnyOrder) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* filled;
  };
  // %n takes the nth argument counting from 1, in any order and as often as it appears; an
  // argument's own text is not scanned again, and a placeholder with no argument stays as written.
  const Case cases[] = {
      {"Page %1", {"3"}, "Page 3"},
      {"%2 of %1, %2", {"a", "b"}, "b of a, b"},
      {"100%1 %", {"%2"}, "100%2 %"},  // an argument is not filled again
      {"%3 stays", {"a"}, "%3 stays"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, c.args), c.filled) << c.text;
  EXPECT_EQ(Tr(Text::PageEntry, {"6"}), "Page 6");
}

TEST(TextsTest, TheMnemonicIsTheCharacterAfterTheAmpersand) {
  struct Case {
    const char* caption;
    const char* plain;
    char32_t key;
    std::size_t position;
  };
  // position counts bytes of the plain UTF-8 text: "文件(" is two three-byte characters and one
  // byte, so F is at 7; "&&" becomes one "&", putting P at 7; an ampersand with nothing after it
  // gives no key.
  const Case cases[] = {
      {"文件(&F)", "文件(F)", U'F', 7},
      {"&Mia", "Mia", U'M', 0},
      {"Salt && &Pepper", "Salt & Pepper", U'P', 7},
      {"最高等级", "最高等级", 0, std::string::npos},
      {"trailing&", "trailing&", 0, std::string::npos},
  };
  for (const Case& c : cases) {
    const Mnemonic mnemonic = MnemonicOf(c.caption);
    EXPECT_EQ(mnemonic.plain, c.plain) << c.caption;
    EXPECT_EQ(mnemonic.key, c.key) << c.caption;
    EXPECT_EQ(mnemonic.position, c.position) << c.caption;
  }
}

TEST(TextsTest, ATranslatorReplacesTheTextsItKnows) {
  // Texts the translator answers with nullopt keep their source, as mAbout shows.
  SetTextTranslator([](const TextEntry& entry) -> std::optional<std::string> {
    if (entry.id == Text::mFile) return "&File";
    if (entry.id == Text::PageEntry) return "%1. oldal";
    return std::nullopt;
  });
  EXPECT_EQ(Tr(Text::mFile), "&File");
  EXPECT_EQ(Tr(Text::PageEntry, {"2"}), "2. oldal");
  EXPECT_EQ(Tr(Text::mAbout), "关于(&A)");
  // An empty translator restores the sources, so later tests see the built-in texts.
  SetTextTranslator({});
  EXPECT_EQ(Tr(Text::mFile), "文件(&F)");
}

}  // namespace
}  // namespace velmara
