// The password sheet: one page to carry a password from the screen to the
// handheld by hand, laid out here once and drawn by each face (the window's
// printer and PDF, velmara-pw's PDF, the page's print). It holds the
// password in the sequel's layout, page by page and row by row (five
// characters, a gap, five characters, each complete row's check character
// marked), the type, a short summary of the party the password carries, and
// when and by what it was made. Every text is in the language shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codec/PasswordFormat.h"

namespace velmara {

class PartyWorkflow;

struct SheetRow {
  int number = 0;    // within its page, from 1, as the sequel and the check box count them
  std::string head;  // the first five characters (fewer on a short last row)
  std::string tail;  // the rest of the row, up to five characters
  // A complete row ends in its check character, the last of `tail`; the
  // characters no row check covers (Silver's last, Bronze's last six) stand
  // in rows without one.
  bool endsInCheck = false;
};

struct SheetPage {
  std::string heading;  // "第1页"
  std::vector<SheetRow> rows;
};

struct PasswordSheet {
  std::string title;  // the program's name
  std::string type;   // "金（长度 260）密码"
  std::vector<SheetPage> pages;
  std::string checkNote;  // what the marked characters are
  std::string partyHeading;
  std::vector<std::string> party;  // one line each: characters, Djinn, coins, items
  std::string made;                // the date and the program with its version
};

// The sheet of the workflow's password and party as they stand: the
// password shown (the face makes it anew first, as a copy does) and the
// record it was made from. `date` and `version` are written as given.
PasswordSheet LayOutPasswordSheet(const PartyWorkflow& workflow, std::string_view date,
                                  std::string_view version);

}  // namespace velmara
