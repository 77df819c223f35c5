// velmara-pw sheet: a PDF whose text holds every row of the password the
// window shows for the file, in order, for every type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/PasswordSheet.h"
#include "core/workflow/PartyWorkflow.h"
#include "tests/cli/CliTestSupport.h"

namespace velmara::testing {
namespace {

// What a shell command prints, or nullopt when it fails.
std::optional<std::string> CommandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, n);
  if (pclose(pipe.release()) != 0) return std::nullopt;
  return text;
}

// The text of a PDF in the order it was drawn (pdftotext -raw), or nullopt
// when poppler's pdftotext cannot be run.
std::optional<std::string> PdfText(const std::string& path) {
  return CommandOutput("pdftotext -raw '" + path + "' - 2>/dev/null");
}

class CliSheet : public CliTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CliSheet, HoldsEveryRowOfTheWindowsPasswordInOrder) {
  const std::string file = WriteRecord("party.dat", MakeDefaultParty(kDefaultHigh));
  const std::string pdf = Path("password.pdf");
  const CliResult result = RunWith({"sheet", "--type", GetParam().name, "-o", pdf, file});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  ASSERT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
  const std::optional<std::string> text = PdfText(pdf);
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";

  PartyWorkflow workflow;
  workflow.Show();
  workflow.ChooseType(GetParam().type);
  FileRead read;
  read.name = "party.dat";
  read.size = kPasswordDataSize;
  const std::string bytes = RecordBytes(MakeDefaultParty(kDefaultHigh));
  read.head.assign(bytes.begin(), bytes.end());
  workflow.LoadDataFile(read);
  const PasswordSheet sheet = LayOutPasswordSheet(workflow, "", "");
  std::size_t at = 0;
  std::string rows;
  for (const SheetPage& page : sheet.pages) {
    for (const SheetRow& row : page.rows) {
      const std::string line =
          std::to_string(row.number) + " " + row.head + (row.tail.empty() ? "" : " " + row.tail);
      const std::size_t found = text->find(line, at);
      ASSERT_NE(found, std::string::npos) << "no row \"" << line << "\" after " << at << " in\n"
                                          << *text;
      at = found + line.size();
      rows += row.head + row.tail;
    }
  }
  EXPECT_EQ(rows, workflow.PasswordText());
}

INSTANTIATE_TEST_SUITE_P(Types, CliSheet, ::testing::ValuesIn(kTypes));

struct Box {
  double left, top, right, bottom;  // in points from the page's top left
};

// The page of a one-page PDF and the box of every word on it (pdftotext
// -bbox), or nullopt when pdftotext cannot be run.
std::optional<std::pair<Box, std::vector<Box>>> PdfWordBoxes(const std::string& path) {
  const std::optional<std::string> boxes =
      CommandOutput("pdftotext -bbox '" + path + "' - 2>/dev/null");
  if (!boxes) return std::nullopt;
  const std::string number = "\"([0-9.]+)\"";
  const std::regex page("<page width=" + number + " height=" + number);
  const std::regex word("<word xMin=" + number + " yMin=" + number + " xMax=" + number +
                        " yMax=" + number);
  std::smatch match;
  if (!std::regex_search(*boxes, match, page)) return std::nullopt;
  const Box paper{0, 0, std::stod(match[1]), std::stod(match[2])};
  std::vector<Box> words;
  for (auto it = std::sregex_iterator(boxes->begin(), boxes->end(), word);
       it != std::sregex_iterator(); ++it)
    words.push_back(
        {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return std::pair{paper, words};
}

// Letter paper is shorter than A4: a Gold party with long inventories
// filled the page past its bottom margin, under the foot line.
TEST_F(CliTest, OnLetterPaperTheSheetKeepsToItsMarginsAndAboveItsFootLine) {
  const std::string file = WriteRecord("party.dat", MakeDefaultParty(kDefaultHigh));
  const std::string pdf = Path("letter.pdf");
  // The paper follows the locale's measurement system: the United States' is Letter.
  const std::string command =
      std::string("env -u LC_ALL -u LC_MEASUREMENT -u LC_PAPER LANG=en_US.UTF-8 '") +
      VELMARA_PW_PROGRAM + "' sheet -o '" + pdf + "' '" + file + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto boxes = PdfWordBoxes(pdf);
  if (!boxes) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const auto& [paper, words] = *boxes;
  ASSERT_NEAR(paper.bottom, 792, 1) << "not Letter paper";
  ASSERT_FALSE(words.empty());

  constexpr double kMargin = 15 * 72 / 25.4;  // the sheet's margins, 15 mm
  constexpr double kSlack = 1;
  double footTop = 0;
  for (const Box& box : words) footTop = std::max(footTop, box.top);
  for (const Box& box : words) {
    EXPECT_GE(box.left, kMargin - kSlack);
    EXPECT_GE(box.top, kMargin - kSlack);
    EXPECT_LE(box.right, paper.right - kMargin + kSlack);
    EXPECT_LE(box.bottom, paper.bottom - kMargin + kSlack);
    // Every word but the foot line's ends above it.
    if (box.top < footTop - 0.5) {
      EXPECT_LE(box.bottom, footTop + 0.5);
    }
  }
}

TEST_F(CliTest, ASheetNeedsItsOutput) {
  const CliResult result = RunWith({"sheet", WriteRecord("party.dat", TPasswordData{})});
  EXPECT_EQ(result.status, 2);
}

}  // namespace
}  // namespace velmara::testing
