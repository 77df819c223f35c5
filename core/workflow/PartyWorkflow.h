// The party workflow: everything the main window does with a party, apart
// from drawing it. It owns the record, the encoder and decoder, the password
// text, the validity of the data, where the data came from, the character
// captions, the last battery save, the source list, the chosen password type
// and page, and what the controls hold between refreshes. The desktop
// window, the browser page and velmara-pw all drive this one object.
//
// A face calls an operation for each thing the user does, then draws View().
// Questions and file dialogs are the face's: an operation that needs one is
// split into the step before it and the step after. Nothing here throws for
// what a user can do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/Password.h"
#include "codec/PasswordData.h"
#include "codec/VelmaraData.h"
#include "core/SaveImage.h"
#include "core/Texts.h"
#include "core/workflow/PartyControls.h"
#include "core/workflow/PartyView.h"

namespace velmara {

// Where the data in the record came from.
enum TDataSource : std::int32_t { dsSaveFile = 0, dsDataFile = 1, dsPasswordText = 2 };

// A file as a face read it: the name the user knows it by, its whole size
// and its first bytes (as many as the loader looks at, or all of a shorter
// file), or the system's reason why it could not be read.
struct FileRead {
  std::string name;
  std::uint64_t size = 0;
  std::vector<std::uint8_t> head;
  std::string error;  // empty when the file was read

  bool Read() const { return error.empty(); }
};

// How many bytes of a file each loader looks at.
inline constexpr std::size_t kSaveFileHead = 65536;
inline constexpr std::size_t kDataFileHead = kPasswordDataSize;

// A box a face shows: its kind, its title (empty: the program's own) and text.
struct Notice {
  enum Kind { Plain, Information, Warning };
  Kind kind = Plain;
  std::string title;
  std::string text;
};

// Why a load failed, with what the user can do about it in the same box.
struct LoadProblem {
  Notice notice;
  // The party shown before the load can be brought back (GoBack).
  bool offerGoBack = false;
  // The text was meant as a password: the check-and-repair box can be opened
  // with `checkText` in it.
  bool offerCheck = false;
  std::string checkText;
};

struct LoadOutcome {
  // The loader brings the password sheet to the front.
  bool showPasswordSheet = false;
  std::optional<LoadProblem> problem;
};

// The three built-in parties, lowest first.
using DefaultPartyIndex = int;

class PartyWorkflow {
 public:
  // As the window is created: the data is invalid until the low-level
  // default party has been loaded as password text, which it then is.
  PartyWorkflow();

  // As the window is shown: the controls show the record and the password is
  // made, so that the window opens on page 1 of a fresh password.
  void Show();

  PartyView View() const;

  // --- The user's edits. They stay in the controls until the next refresh.
  // Indices outside their ranges are ignored.
  void SetStatText(int character, int field, std::string text);
  void SetDjinn(int element, int djinn, bool checked);
  void SelectAllDjinn();  // checks every Djinn, never unchecks one
  void SetCoinsText(std::string text);
  void SetSideQuest(int quest, bool done);
  // The inventory editor's OK: the character's list becomes `rows`.
  void SetInventory(int character, std::vector<InventoryRow> rows);

  // What the inventory editor is opened with for a character's list.
  struct InventoryHandOver {
    std::vector<InventoryRow> rows;
    std::string characterName;
    bool gold = true;  // every item and quantities, or the special items only
  };
  InventoryHandOver InventoryToEdit(int character) const;

  // --- The password.
  // A click on a type button: that type is selected and its password made.
  void ChooseType(TPasswordType type);
  // The refresh button, and every save and copy before it writes: the
  // controls go into the record, the password is made from it and shown on
  // its first page, and the controls show the record again, normalised.
  void Refresh();
  // A click on the page list: the page (from 0) is shown.
  void ChoosePage(int page);

  // --- Where the data comes from. Each load ends in the valid or in the
  // invalid state; a failed load says why, and while its data is invalid
  // the party shown before it can be brought back exactly as it was.
  LoadOutcome LoadSaveFile(const FileRead& file);
  LoadOutcome LoadDataFile(const FileRead& file);
  // Text pasted, dropped, chosen in the check box or given on a command line.
  LoadOutcome ImportPasswordText(std::string_view text);
  // A file the user handed over without saying what it holds (dropped, or
  // named on a command line), read with FileHeadOf(FileKindOf(its name))
  // bytes: loaded as its kind says (FileKinds.h), a battery save and a data
  // file as above, anything else as password text in UTF-8 (a byte-order
  // mark at its start dropped). Text that cannot be read changes nothing and
  // says why, as a data file that cannot be read does.
  LoadOutcome LoadFile(const FileRead& file);
  // A built-in party (0 low, 1 medium, 2 highest); the face has asked first.
  LoadOutcome LoadDefault(DefaultPartyIndex which);
  // A click on an entry of the source list: for a battery save, that block
  // is loaded; for the other sources, the record is shown again. The edits
  // are replaced and the password made anew.
  void ChooseSource(int entry);
  bool CanGoBack() const;
  void GoBack();

  // --- What goes out.
  // Saving a data file: the warning that refuses it while the data is
  // invalid; otherwise the password is made anew, so that the file holds
  // what the controls show, and nothing is returned.
  std::optional<Notice> PrepareDataFileSave();
  std::vector<std::uint8_t> DataFileBytes() const;
  // Saving the raw tile dump: while the data is valid the password is made
  // anew and nothing is asked; while it is not, the question to ask first
  // (on Yes the tiles of the last password built are written).
  std::optional<std::string> PrepareTileSave();
  std::array<std::uint8_t, kMaxTiles> TileDump() const;
  // Copying the password: it is made anew, and the clipboard text is
  // returned (groups of five, a page to a paragraph), or the notice that
  // there is none to copy.
  struct Copy {
    std::string text;
    std::optional<Notice> refusal;
  };
  Copy CopyPassword();
  // Printing the password sheet, or saving it as a PDF: the notice that
  // refuses it while the data is invalid (no password that failed to load
  // is printed as one to copy); otherwise the password is made anew, as for
  // a copy, and nothing is returned. LayOutPasswordSheet then lays it out.
  std::optional<Notice> PrepareSheet();
  // The message of a failed save.
  static Notice SaveFailure();

  // --- Keeping the party between sessions (the page keeps it in the browser).
  // A versioned text of everything View() shows and the operations work on:
  // the record, its validity and source, the type, the password text and its
  // pages, the source list with the battery save it lists, the captions and
  // what the controls hold, edits not yet refreshed included. Not kept: the
  // way back from a failed load, and while the data is invalid the tiles of
  // the password built before (a tile save then writes zeros).
  std::string SavedState() const;
  // Takes up a text of SavedState(): true, and the workflow shows and does
  // what it did when the text was made. A text of another version, damaged
  // in any byte, cut short or not made by SavedState() is refused: false,
  // and nothing changes.
  bool RestoreState(std::string_view text);

  // --- The state, for the faces' tests and for velmara-pw.
  const TPasswordData& Data() const { return state_.data; }
  const std::string& PasswordText() const { return state_.passwordText; }
  bool DataValid() const { return state_.dataValid; }
  TPasswordType Type() const { return state_.type; }
  TDataSource DataSource() const { return state_.dataSource; }
  const PartyControls& Controls() const { return state_.controls; }

  // Selects a type as a load does: no new password is made.
  void SelectType(TPasswordType type);

 private:
  // An entry of the source list: a save block, or the single entry of a
  // data file or of password text, whose label a marker may replace.
  struct SourceEntry {
    SaveBlockEntry block;       // a save block: its name, clear mark and byte offset
    std::optional<Text> label;  // the other entries
  };

  // Everything a failed load can change, so that it can be brought back.
  struct State {
    TPasswordData data{};
    TVelmaraPasswordEncoder encoder;
    std::string passwordText;  // UTF-8, one password character per code point
    bool dataValid = false;
    TDataSource dataSource = dsPasswordText;
    std::array<std::string, kCharacterCount> charNames;
    std::vector<std::uint8_t> saveImage;  // the last battery save, its first 65,536 bytes
    std::vector<SourceEntry> sourceEntries;
    int selectedSource = -1;
    bool sourceMarked = false;
    TPasswordType type = ptGold;
    int pageCount = 0;  // entries of the page list
    int selectedPage = -1;
    int shownPage = -1;  // the page in the memo; -1 for an empty memo
    PartyControls controls;
  };

  // Record and controls.
  void DataToControls();
  void ControlsToData();
  void ItemsToControls();
  void EnsureStoryItemInList(std::uint16_t id);
  void EnsureStoryItemsInRecord();

  // Password and pages.
  void GeneratePassword();
  void ClearPages();
  void ShowPage(int page);

  // Sources and validity.
  void RefreshDataSource(bool rebuild);
  void SourceListClicked();
  void ShowValidity();
  void MarkSourceList(Text marker);
  LoadProblem DecodePasswordText();
  void RememberPartyBeforeLoad();
  void ForgetFailedPassword();
  LoadProblem Problem(Notice notice, bool textLoad = false) const;

  State state_;
  std::optional<State> beforeFailedLoad_;  // the last valid party, while a load failed
  TVelmaraPasswordDecoder decoder_;
};

// The item-name list every face looks names up in.
const std::vector<ItemName>& SharedItemNames();

}  // namespace velmara
