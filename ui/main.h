// The main window: the face of the party workflow (core/workflow). It owns
// one PartyWorkflow, hands every user edit and command to it, draws the
// PartyView it returns, and does what only a face can: files (through
// sources/), the clipboard and boxes (through Platform), and the dialogs.
// Its parts are split by job over main.cpp (construction and layout),
// MainCaptions.cpp (every caption, the Language menu and the sizes that
// follow from the captions), MainKeys.cpp (which keys reach the controls), MainView.cpp (drawing
// the view), MainHandlers.cpp (edits, the password and the source list), MainFiles.cpp (loads,
// saves, the clipboard, dropped files and a failed load's box) and MainPrint.cpp (the password
// sheet); MainColours.cpp keeps its coloured texts readable in every palette and
// MainAccess.cpp names its controls for screen readers and gives tooltips.
#pragma once

#include <QMainWindow>
#include <optional>

#include "core/workflow/PartyWorkflow.h"

class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace velmara {

class Platform;
class TSourceListBox;
class TdlgAbout;
class TdlgInventory;
class TdlgPasswordCheck;
struct MainControlTables;

class TfmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfmMain(Platform& platform, QWidget* parent = nullptr);
  ~TfmMain() override;

  // The party the window shows, for tests and for the screenshots.
  const PartyWorkflow& Workflow() const { return workflow_; }

  // Loads the file at `path` as the File menu would, by its name
  // (core/workflow/FileKinds.h): a battery save, a password data file or
  // password text, with the same boxes when it fails. The command line's
  // FILE and a file dropped on the window come here.
  void OpenFile(const QString& path);

  // The dialogs, made the first time they are wanted: a start-up that
  // shows none of them does not pay for them.
  TdlgInventory& InventoryEditor();
  TdlgAbout& AboutBox();
  TdlgPasswordCheck& CheckDialog();

 protected:
  void showEvent(QShowEvent* event) override;
  // A language change sets every caption again and draws the view in it; a
  // change of palette makes the coloured texts readable on it again.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A local file dragged onto the window is taken; dropped, it is opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend struct MainControlTables;

  // --- Construction (main.cpp).
  void CreateMenus();
  void CreateMainTab();
  void CreateDjinnTab();
  void CreateCharactersTab();
  void CreateItemsTab();
  void CreateMiscTab();
  void ConnectHandlers();
  void ConnectEdits();
  void FormShow();

  // --- Captions (MainCaptions.cpp). SetCaptions sets every caption of the
  // window from the texts table, at construction and after each language
  // change; FitToCaptions then sizes the controls whose size follows their
  // texts and fixes the window at the size its layout asks for.
  void CreateLanguageMenu();
  void SetCaptions();
  void FitToCaptions();
  void FixWindowSize();
  void MarkShownLanguage();

  // --- Colours (MainColours.cpp): every coloured text in a shade that reads
  // on its background in the palette shown, again after each palette change.
  void ApplyColours();

  // --- Names and tooltips (MainAccess.cpp), set with the captions: every
  // list, the memo and the page list named; the buttons and edits that
  // belong to a character named after it (DrawCaptions, as the names may
  // change with the party).
  void SetAccessibleCaptions();
  void NameCharacterControls(int character, const QString& name);

  // --- Keys (MainKeys.cpp).
  void GuardKeys();
  bool IsMenuShortcut(const QKeyEvent* key) const;
  // Ctrl+C in an edit with text selected: the selection goes to the
  // clipboard, not the password. True when the key was taken.
  bool CopySelection(QObject* watched, const QKeyEvent* key);

  // --- Drawing the view (MainView.cpp): sets only what changed, with the
  // controls' signals blocked, so that no drawing counts as a user's edit.
  void Draw();
  void DrawPasswordSheet(const PartyView& view);
  void DrawSourceList(const PartyView& view);
  void DrawValidity(const PartyView& view);
  void DrawCaptions(const PartyView& view);
  void DrawStats(const PartyView& view);
  void DrawDjinn(const PartyView& view);
  void DrawInventories(const PartyView& view);
  void DrawOther(const PartyView& view);
  void MarkSourceList(bool marked);

  // --- Edits, the password and the source list (MainHandlers.cpp).
  void StatEdited(int character, int field, const QString& text);
  void DjinnChanged(int element, int djinn, bool checked);
  void SideQuestChanged(int quest, bool done);
  void btnDjinnClick();
  void rbPasswordTypeClick(QObject* Sender);
  void btnPasswordClick();
  void lbPagesClick();
  void lbSaveSlotsClick();
  void btnInventoryEdit(QObject* Sender);
  void lbInventoryItemsDblClick(QObject* Sender);
  int InventoryOwner(QObject* Sender) const;
  void mDefaultsClick(QObject* Sender);
  void mFileExitClick();
  void mAboutClick();
  void mPasswordImportClick() {}

  // --- The password sheet on paper and as a PDF (MainPrint.cpp).
  void mPasswordPrintClick();
  void mPasswordSavePdfClick();

  // --- Loads, saves and the clipboard (MainFiles.cpp).
  void mFileLoadSavegameClick();
  void mFileLoadDatafileClick();
  void mFileLoadClipboardClick();
  void mFileGoBackClick();
  void mFileSavePwdDataClick();
  void mFileSaveTilesClick();
  void mPasswordClipboardClick();
  void mPasswordCheckClick();
  // Opens the check dialog with `text` typed in; Use loads the chosen password.
  void CheckPassword(const QString& text);
  // Draws, then brings the password sheet to the front when the load asks
  // for it and shows a failed load's box, acting on the button chosen.
  void ShowLoadOutcome(const LoadOutcome& outcome);
  void ShowNotice(const Notice& notice);
  // A drag or drop event's local file, when it carries one; it is taken.
  std::optional<QString> TakeDroppedFile(QDropEvent* event);
  // Takes a drag that carries a local file, over the window or any of its
  // controls (an edit would take the file's name as text), and opens the
  // file once it is dropped. True when the event was taken.
  bool TakeDrop(QEvent* event);

  Platform& platform_;
  PartyWorkflow workflow_;
  // The marker state the source list was last drawn in; none before the first.
  int sourceListMarked_ = -1;

  TdlgInventory* dlgInventory = nullptr;
  TdlgAbout* dlgAbout = nullptr;
  TdlgPasswordCheck* dlgPasswordCheck = nullptr;

  // --- Menus.
  QMenu* mFile;
  QMenu* mFileLoad;
  QAction* mFileLoadSavegame;
  QAction* mFileLoadDatafile;
  QAction* N3;
  QAction* mFileLoadClipboard;
  QAction* mFileGoBack;
  QAction* N1;
  QAction* mFileSavePwdData;
  QAction* mFileSaveTiles;
  QAction* N2;
  QAction* mFileExit;
  QMenu* mPassword;
  QAction* mPasswordClipboard;
  QAction* mPasswordCheck;
  QAction* mPasswordImport;
  QAction* mPasswordPrint;
  QAction* mPasswordSavePdf;
  QMenu* mDefaults;
  QAction* mDefaultsLow;
  QAction* mDefaultsMid;
  QAction* mDefaultsHigh;
  // One checkable entry per built-in catalog, each named in its own language.
  QMenu* mLanguage;
  QActionGroup* languageEntries_;
  QAction* mAbout;

  // --- The client area, in a scroll area that scrolls only where the
  // screen is too small for the window's design.
  QScrollArea* clientScroller_;
  QWidget* client_;

  // --- Page control and tab sheets.
  QTabWidget* PageControl1;
  QWidget* tsMain;
  QWidget* tsDjinn;
  QWidget* tsCharacters;
  QWidget* tsItems;
  QWidget* tsMisc;

  // --- Password tab.
  QGroupBox* GroupBox1;
  QRadioButton* rbGold;
  QRadioButton* rbSilver;
  QRadioButton* rbBronze;
  QGroupBox* gbTypeInfo;
  QLabel* lblTypeBronze;
  QLabel* lblTypeSilver;
  QLabel* lblTypeGold;
  QFrame* Bevel1;
  QLabel* lblStatus;
  QPushButton* btnPassword;
  QLabel* lblMemo;
  QPlainTextEdit* Memo1;
  QLabel* lblPages;
  QListWidget* lbPages;
  QLabel* lblSaveSlots;
  TSourceListBox* lbSaveSlots;

  // --- Djinn tab.
  QGroupBox* gbDjinn;
  QLabel *lblVenus, *lblMercury, *lblMars, *lblJupiter;
  QListWidget* clbVenus;
  QListWidget* clbMercury;
  QListWidget* clbMars;
  QListWidget* clbJupiter;
  QPushButton* btnDjinn;
  QLabel* lblDjinnNoteHeading;
  QLabel* lblDjinnNote;

  // --- Characters tab.
  QGroupBox* gbIsaacStats;
  QGroupBox* gbGaretStats;
  QGroupBox* gbIvanStats;
  QGroupBox* gbMiaStats;
  QLineEdit *eIsaacLevel, *eIsaacHP, *eIsaacPP, *eIsaacAttack, *eIsaacDefense, *eIsaacAgility,
      *eIsaacLuck;
  QLineEdit *eGaretLevel, *eGaretHP, *eGaretPP, *eGaretAttack, *eGaretDefense, *eGaretAgility,
      *eGaretLuck;
  QLineEdit *eIvanLevel, *eIvanHP, *eIvanPP, *eIvanAttack, *eIvanDefense, *eIvanAgility, *eIvanLuck;
  QLineEdit *eMiaLevel, *eMiaHP, *eMiaPP, *eMiaAttack, *eMiaDefense, *eMiaAgility, *eMiaLuck;
  // Per character: the headings "(全部)" and "(仅银组以上)", and the caption
  // of each statistic edit.
  QLabel* statHeadings_[kCharacterCount][2];
  QLabel* statCaptions_[kCharacterCount][kStatFieldCount];
  QLabel* lblStatsNote;

  // --- Items tab.
  QGroupBox* gbIsaacItems;
  QGroupBox* gbGaretItems;
  QGroupBox* gbIvanItems;
  QGroupBox* gbMiaItems;
  QListWidget* lbIsaacItems;
  QListWidget* lbGaretItems;
  QListWidget* lbIvanItems;
  QListWidget* lbMiaItems;
  QPushButton* btnIsaacItem;
  QPushButton* btnGaretItem;
  QPushButton* btnIvanItem;
  QPushButton* btnMiaItem;
  QLabel* lblLegendSpecial;
  QLabel* lblLegendOrder;
  QLabel* lblLegendStory;
  // The legend's marks, in the colours of the rows they explain.
  QLabel* legendMarks_[2];

  // --- Other tab.
  QLabel* lblCoins;
  QLineEdit* eCoins;
  QLabel* lblSideQuests;
  QListWidget* clbSidequest;
  QLabel* lblSideQuestNote;
  QLabel* lblSideQuestUncertain;
};

}  // namespace velmara
