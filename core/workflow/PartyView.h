// What a face shows of the party workflow, as plain data: a face draws
// exactly this after every operation and decides nothing itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "codec/PasswordFormat.h"
#include "core/workflow/PartyControls.h"

namespace velmara {

struct PartyView {
  // While the data is valid every sheet is shown and the page control is
  // enabled; while it is not, only the password sheet is shown, it is the
  // active one, and the page control with all its controls is disabled.
  bool valid = false;
  std::string status;  // the status line

  // The password sheet.
  TPasswordType type = ptGold;
  bool silverInfoVisible = true;  // the information labels of the selected type
  bool goldInfoVisible = true;
  std::vector<std::string> pageEntries;  // "Page 1", ...
  int selectedPage = -1;                 // -1: no entry selected
  std::vector<std::string> memoLines;    // the rows of the page shown, "abcde  fghij"
  std::vector<std::string> sourceEntries;
  int selectedSource = -1;
  bool sourceMarked = false;  // red and bold: what was loaded is no usable password

  // The captions of each character's two group boxes.
  std::array<std::string, kCharacterCount> captions;

  // The controls of the other sheets, and which of them are enabled.
  PartyControls controls;
  std::array<bool, kStatFieldCount> statEnabled{};  // by field, for every character
  bool coinsEnabled = true;

  // Whether the party shown before the last failed load can be brought back.
  bool canGoBack = false;

  bool operator==(const PartyView&) const = default;
};

}  // namespace velmara
