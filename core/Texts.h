// Every caption, label, menu text, title and message that the window, its
// dialogs and the browser page show, written once. A face asks for a text by
// its id (C++) or its key (the page, through the binding); both get the text
// in the language shown. Texts with "%1", "%2", ... take arguments.
//
// The source texts are the program's own: Chinese captions, English
// messages. A translator (SetTextTranslator) may replace each one; without
// one, the source text is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmara {

// In the order of kTextTable (Texts.cpp); the names are the page's keys.
enum class Text : std::uint16_t {
  // Program and main window.
  ApplicationName,
  WindowCaption,
  // Menus.
  mFile,
  mFileLoad,
  mFileLoadSavegame,
  mFileLoadDatafile,
  mFileLoadClipboard,
  mFileGoBack,
  mFileSavePwdData,
  mFileSaveTiles,
  mFileExit,
  mPassword,
  mPasswordClipboard,
  mPasswordCheck,
  mPasswordImport,
  mPasswordPrint,
  mPasswordSavePdf,
  mDefaults,
  mDefaultsLow,
  mDefaultsMid,
  mDefaultsHigh,
  mAbout,
  mLanguage,
  LanguageName,
  MenuBar,  // the page's accessible name of its menu bar
  // Tab sheets.
  tsMain,
  tsDjinn,
  tsCharacters,
  tsItems,
  tsMisc,
  // Password sheet.
  GroupBox1,
  rbGold,
  rbSilver,
  rbBronze,
  gbTypeInfo,
  lblTypeBronze,
  lblTypeSilver,
  lblTypeGold,
  lblStatus,
  btnPassword,
  lblMemo,
  lblPages,
  lblSaveSlots,
  PageEntry,
  DropHint,
  StatusValid,
  StatusInvalid,
  SourceDataFile,
  SourcePasswordText,
  SourceUnusablePassword,
  SourceInvalidPassword,
  TipRefresh,
  TipGold,
  TipSilver,
  TipBronze,
  TipPages,
  // Djinn sheet.
  gbDjinn,
  lblVenus,
  lblMercury,
  lblMars,
  lblJupiter,
  btnDjinn,
  lblDjinnNoteHeading,
  lblDjinnNote,
  // Characters sheet.
  lblAllTypes,
  lblSilverAndUp,
  lblLevel,
  lblHP,
  lblPP,
  lblAttack,
  lblDefense,
  lblAgility,
  lblLuck,
  lblStatsNote,
  StatEditName,
  // Items sheet.
  btnItemEdit,
  lblLegendSpecial,
  lblLegendOrder,
  lblLegendStory,
  InventoryListName,
  EditItemsName,
  ItemClassSpecial,
  ItemClassStackable,
  ItemClassStory,
  // Other sheet.
  lblCoins,
  lblSideQuests,
  SideQuestEntry,
  lblSideQuestNote,
  lblSideQuestUncertain,
  // Boxes.
  InformationTitle,
  WarningTitle,
  ConfirmTitle,
  ButtonOK,
  ButtonCancel,
  ButtonYes,
  ButtonNo,
  ButtonGoBack,
  ButtonCheckPassword,
  // Questions and messages.
  ConfirmDefault,
  NoClipboardText,
  CannotSaveInvalid,
  CannotSaveFile,
  SaveInvalidTiles,
  NothingToCopy,
  CannotReadFile,
  DataFileWrongSize,
  SaveFileTooShort,
  SaveFileNoBlock,
  PasswordWrongLength,
  SaveSlotCleared,
  UnknownError,
  // File dialogs.
  OpenDialogSAVTitle,
  OpenDialogSAVFilter,
  OpenDialogDATTitle,
  OpenDialogDATFilter,
  SaveDialogDataTitle,
  SaveDialogDataFilter,
  SaveDialogRawTilesTitle,
  SaveDialogRawTilesFilter,
  SaveDialogSheetTitle,
  SaveDialogSheetFilter,
  // The page's box for pasted password text.
  PasteTextLabel,
  PasteImport,
  // The page's own commands, views and notices.
  mPasswordLink,
  CopiedPassword,
  CopiedLink,
  CannotOpenLink,
  WholePassword,
  PasswordAnnounce,
  InventoryEmptySlot,
  lblRepaired,
  // Printing the password sheet, and saving it as a PDF.
  CannotPrintInvalid,
  // Inventory editor.
  dlgInventory,
  InventoryCharacterLabel,
  InventoryItemsLabel,
  InventoryNoName,
  btnAdd,
  btnInsert,
  btnReplace,
  btnRemove,
  btnQuantity,
  btnUp,
  btnDown,
  btnTop,
  btnBottom,
  btnInventoryOK,
  btnInventoryCancel,
  InventoryDuplicate,
  InventoryNoItemChosen,
  InventoryNoMoreRoom,
  InventoryNoItemToInsert,
  InventoryNoRoomToInsert,
  InventorySelectFirst,
  InventorySelectToReplace,
  InventorySelectToRemove,
  InventoryQuantityOfOne,
  InventoryInvalidQuantity,
  InventoryNotAssigned,
  InventoryQuantityTitle,
  InventoryQuantityPrompt,
  // Check-and-repair box.
  dlgPasswordCheck,
  lblPassword,
  btnSearch,
  lblCandidates,
  btnUse,
  btnCheckCancel,
  CheckBronze,
  CheckSilver,
  CheckGold,
  CheckListSeparator,
  CheckLength,
  CheckLengthOfType,
  CheckLengthExactly,
  CheckLengthFewer,
  CheckLengthMore,
  CheckRow,
  CheckPlace,
  CheckPlacesInRow,
  CheckPlaces,
  CheckSubstitution,
  CheckSwap,
  CheckInsertion,
  CheckDeletion,
  CheckNoChange,
  CheckUnusualParty,
  CheckNoCompleteRow,
  CheckAllRowsPass,
  CheckFailingRows,
  CheckFailingRowCount,
  CheckOtherRowsPass,
  CheckNoInvalid,
  CheckInvalidAt,
  CheckInvalid,
  CheckInvalidCount,
  CheckAlreadyValid,
  CheckFound,
  CheckListedFirst,
  CheckTooFarFromLengths,
  CheckNoCandidate,
  CheckPageHeading,
  // The password sheet.
  SheetType,
  SheetPage,
  SheetCheckNote,
  SheetParty,
  SheetLevel,
  SheetVenus,
  SheetMercury,
  SheetMars,
  SheetJupiter,
  SheetDjinn,
  SheetNone,
  SheetCoins,
  SheetItems,
  SheetSpecialItems,
  SheetMade,
  // About box.
  dlgAbout,
  AboutOK,
  AboutExplanation,
  AboutVersion,
  AboutLegalNotice,
  Count
};

struct TextEntry {
  Text id;
  const char* source;  // UTF-8, as the program writes it
  const char* key;     // the id's name: the page's key, and the catalog's disambiguation
};

// Every text, in the order of Text.
std::span<const TextEntry> AllTexts();

// The text in the language shown.
std::string Tr(Text id);

// The text with "%1", "%2", ... replaced by `args` in order. A placeholder
// without an argument stays as it is.
std::string Tr(Text id, std::initializer_list<std::string_view> args);

// The same for any text with placeholders.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);

// The id of a key, for the page; nullopt for an unknown key.
std::optional<Text> TextOfKey(std::string_view key);

// Replaces the source texts: `translate(entry)` gives the text to show, or
// nullopt to show the source. An empty function shows the sources again.
// Set while no text is being looked up (the program has one thread of texts).
using TextTranslator = std::function<std::optional<std::string>(const TextEntry& entry)>;
void SetTextTranslator(TextTranslator translate);

// A caption's mnemonic: "文件(&F)" marks F; "&&" is a literal ampersand.
// The caption without the marker ("文件(F)") and the marked character, or
// '\0' when there is none.
struct Mnemonic {
  std::string plain;
  std::size_t position = std::string::npos;  // byte offset of the marked character in `plain`
  char32_t key = 0;
};
Mnemonic MnemonicOf(std::string_view caption);

}  // namespace velmara
