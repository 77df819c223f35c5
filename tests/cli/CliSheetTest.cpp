// velmara-pw sheet: a PDF whose text holds every row of the password the
// window shows for the file, in order, for every type.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/PasswordSheet.h"
#include "core/workflow/PartyWorkflow.h"
#include "tests/cli/CliTestSupport.h"

namespace velmara::testing {
namespace {

// The text of a PDF in the order it was drawn (pdftotext -raw), or nullopt
// when poppler's pdftotext cannot be run.
std::optional<std::string> PdfText(const std::string& path) {
  const std::string command = "pdftotext -raw '" + path + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, n);
  if (pclose(pipe.release()) != 0) return std::nullopt;
  return text;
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

TEST_F(CliTest, ASheetNeedsItsOutput) {
  const CliResult result = RunWith({"sheet", WriteRecord("party.dat", TPasswordData{})});
  EXPECT_EQ(result.status, 2);
}

}  // namespace
}  // namespace velmara::testing
