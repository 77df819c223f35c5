// The catalog shown before the user chooses one, with catalog codes written
// as the desktop program lists them ("zh_CN") and as the page does ("zh-CN").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LanguageChoice.h"

namespace velmara {
namespace {

struct Case {
  const char* what;
  std::vector<std::string> wanted;
  int chosen;  // index in {English, Chinese}
};

class LanguageChoiceTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(LanguageChoiceTest, TheFirstLanguageWithACatalogWinsElseEnglish) {
  const std::vector<std::string> catalogs = GetParam();  // English first, then Chinese
  const Case cases[] = {
      {"same region", {"zh-CN"}, 1},
      {"POSIX name", {"zh_CN.UTF-8"}, 1},
      {"another region", {"zh-TW"}, 1},
      {"language alone, any case", {"ZH"}, 1},
      {"script and region", {"zh-Hant-HK"}, 1},
      {"no catalog, then Chinese", {"de-DE", "zh-CN"}, 1},
      {"English before Chinese", {"en-GB", "zh-CN"}, 0},
      {"no catalog", {"de-DE", "fr"}, 0},
      {"the C locale", {"C"}, 0},
      {"nothing wanted", {}, 0},
      {"empty names skipped", {"", "zh"}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseCatalog(c.wanted, catalogs, "en"), c.chosen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Spellings, LanguageChoiceTest,
                         ::testing::Values(std::vector<std::string>{"en", "zh_CN"},
                                           std::vector<std::string>{"en", "zh-CN"}));

TEST(LanguageChoice, WithoutTheFallbackTheFirstCatalogAndWithoutCatalogsNone) {
  const std::vector<std::string> chineseOnly = {"zh_CN"};
  EXPECT_EQ(ChooseCatalog(std::vector<std::string>{"de"}, chineseOnly, "en"), 0);
  EXPECT_EQ(ChooseCatalog(std::vector<std::string>{"zh"}, std::vector<std::string>{}, "en"), -1);
}

}  // namespace
}  // namespace velmara
