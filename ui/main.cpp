// Construction of the main window: menus, the five tab sheets and their
// controls, the handler connections, and the start-up and show steps. The
// controls are made without captions: SetCaptions (MainCaptions.cpp) gives
// them theirs, then and after every language change.
#include "ui/main.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/About.h"
#include "ui/CheckList.h"
#include "ui/Fonts.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"
#include "ui/LayoutSizes.h"
#include "ui/MainTables.h"
#include "ui/PasswordCheck.h"
#include "ui/SourceList.h"
#include "ui/Tr.h"
#include "ui/WrappedLabel.h"

namespace velmara {

using Tables = MainControlTables;

namespace {

// The window's design: the client area of LayoutSizes.h with the page
// control 16 pixels in from the sides and 24 below the menu. Larger desktop
// fonts grow the window rather than clip a caption.
constexpr int kPageControlLeft = kFormMargin;
// Margins of the client layout around the page control: 24 above, 19 below, and kFormMargin on
// both the left and the right, as the constructor uses them.
constexpr int kPageControlTop = 24;
constexpr int kPageControlBottom = 19;

// Each character's item list is made this many rows tall, so every slot shows without its vertical
// scroll bar, which is turned off.
constexpr int kInventoryRows = kSlotsPerCharacter;
// The memo's height is five line spacings plus the edit's chrome, never under 105 pixels.
constexpr int kMemoRows = 5;

// Sets the object name and returns the same pointer, so a widget can be made, named and stored in
// one expression; names are read as Latin-1.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Returns a WrappedLabel typed as a plain QLabel, so the label word-wraps and caches its height
// for each width.
QLabel* MakeWrappedLabel(QWidget* parent) {
  return new WrappedLabel(parent);
}

// A sunken horizontal line used as a divider; the caller places it in a layout.
QFrame* HorizontalBevel(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

// The order matters: the Create steps need PageControl1 and the client layout, the connect steps
// and GuardKeys need every control they wire, and SetCaptions, ApplyColours and Draw work on the
// finished controls before FitToCaptions sizes the window.
TfmMain::TfmMain(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
  setObjectName(QStringLiteral("fmMain"));
  // Only a title, a system menu, minimise and close: the window gets no maximise button, in
  // keeping with its fixed size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  CreateMenus();

  // The client area scrolls only on a screen too small for it (FixWindowSize).
  clientScroller_ = Named(new QScrollArea(this), "clientScroller");
  clientScroller_->setFrameShape(QFrame::NoFrame);
  clientScroller_->setFocusPolicy(Qt::NoFocus);
  // The client widget is resized along with the area. It fills the area when there is room, and
  // keeps its minimum size, scrolling, when there is not.
  clientScroller_->setWidgetResizable(true);
  client_ = Named(new QWidget, "client");
  // The design's client area is a floor, so the page control is never laid out smaller than the
  // design.
  client_->setMinimumSize(kClientWidth, kClientHeight);
  auto* clientLayout = new QVBoxLayout(client_);
  clientLayout->setContentsMargins(kPageControlLeft, kPageControlTop, kPageControlLeft,
                                   kPageControlBottom);
  PageControl1 = Named(new QTabWidget(client_), "PageControl1");
  clientLayout->addWidget(PageControl1);
  // The scroll area takes ownership of client_ and shows it as the central widget below.
  clientScroller_->setWidget(client_);
  setCentralWidget(clientScroller_);

  CreateMainTab();
  CreateDjinnTab();
  CreateCharactersTab();
  CreateItemsTab();
  CreateMiscTab();
  // Tabs were added Main first; the Main sheet is selected so the window opens on it.
  PageControl1->setCurrentWidget(tsMain);
  ConnectHandlers();
  ConnectEdits();
  GuardKeys();
  // A file dropped anywhere on the window is opened (MainFiles.cpp).
  setAcceptDrops(true);

  SetCaptions();
  ApplyColours();
  Draw();
  // A single, non-resizable border: the size the captions need, never less
  // than the design's client area.
  FitToCaptions();
}

TfmMain::~TfmMain() = default;

// Made on the first call, with the window as its Qt parent so it is deleted with the window; every
// later call returns the same dialog.
TdlgInventory& TfmMain::InventoryEditor() {
  if (dlgInventory == nullptr) {
    dlgInventory = new TdlgInventory(platform_, SharedItemNames(), this);
    dlgInventory->setObjectName(QStringLiteral("dlgInventory"));
  }
  return *dlgInventory;
}

// Made lazily like the inventory editor, and reused for every later call.
TdlgAbout& TfmMain::AboutBox() {
  if (dlgAbout == nullptr) {
    dlgAbout = new TdlgAbout(platform_, this);
    dlgAbout->setObjectName(QStringLiteral("dlgAbout"));
  }
  return *dlgAbout;
}

// Made on the first call and kept for every later one.
TdlgPasswordCheck& TfmMain::CheckDialog() {
  if (dlgPasswordCheck == nullptr) dlgPasswordCheck = new TdlgPasswordCheck(platform_, this);
  return *dlgPasswordCheck;
}

// Every menu and action starts without text, and SetCaptions fills them in. The two lambdas add an
// action or a separator to a menu and give it its object name.
void TfmMain::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto action = [](QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
  };
  auto separator = [](QMenu* menu, const char* name) {
    QAction* item = menu->addSeparator();
    item->setObjectName(QString::fromLatin1(name));
    return item;
  };

  mFile = Named(bar->addMenu(QString()), "mFile");
  mFileLoad = Named(mFile->addMenu(QString()), "mFileLoad");
  mFileLoadSavegame = action(mFileLoad, "mFileLoadSavegame");
  mFileLoadDatafile = action(mFileLoad, "mFileLoadDatafile");
  // Separates the two file loads from the clipboard load.
  N3 = separator(mFileLoad, "N3");
  mFileLoadClipboard = action(mFileLoad, "mFileLoadClipboard");
  // Enabled while the party shown before a failed load can be brought back.
  mFileGoBack = action(mFile, "mFileGoBack");
  mFileGoBack->setEnabled(false);
  N1 = separator(mFile, "N1");
  mFileSavePwdData = action(mFile, "mFileSavePwdData");
  mFileSaveTiles = action(mFile, "mFileSaveTiles");
  N2 = separator(mFile, "N2");
  mFileExit = action(mFile, "mFileExit");
  // The Alt+F4 shortcut is set on the action itself, so it appears in the menu and triggers Exit.
  mFileExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

  mPassword = Named(bar->addMenu(QString()), "mPassword");
  mPasswordClipboard = action(mPassword, "mPasswordClipboard");
  // Ctrl+C triggers copying the password from anywhere in the window.
  mPasswordClipboard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  mPasswordCheck = action(mPassword, "mPasswordCheck");
  mPasswordImport = action(mPassword, "mPasswordImport");
  // Import starts disabled and hidden, though ConnectHandlers still connects it to its handler.
  mPasswordImport->setEnabled(false);
  mPasswordImport->setVisible(false);
  mPasswordPrint = action(mPassword, "mPasswordPrint");
  mPasswordSavePdf = action(mPassword, "mPasswordSavePdf");

  mDefaults = Named(bar->addMenu(QString()), "mDefaults");
  mDefaultsLow = action(mDefaults, "mDefaultsLow");
  mDefaultsMid = action(mDefaults, "mDefaultsMid");
  mDefaultsHigh = action(mDefaults, "mDefaultsHigh");

  // Called between Defaults and About, so the language menu sits just before About in the bar.
  CreateLanguageMenu();

  // About is an action on the bar itself, not a menu, so clicking it runs its handler at once.
  mAbout = bar->addAction(QString());
  mAbout->setObjectName(QStringLiteral("mAbout"));
}

// Builds the first sheet: the password-type radio buttons and their explanation box, then the
// status line, and below them the source list, the password memo and the page list.
void TfmMain::CreateMainTab() {
  tsMain = Named(new QWidget, "tsMain");
  PageControl1->addTab(tsMain, QString());

  GroupBox1 = Named(new QGroupBox(tsMain), "GroupBox1");
  rbGold = Named(new QRadioButton(GroupBox1), "rbGold");
  rbSilver = Named(new QRadioButton(GroupBox1), "rbSilver");
  rbBronze = Named(new QRadioButton(GroupBox1), "rbBronze");
  // Gold is the type selected before any party is drawn.
  rbGold->setChecked(true);
  auto* typeLayout = new QVBoxLayout(GroupBox1);
  for (QRadioButton* button : {rbGold, rbSilver, rbBronze}) typeLayout->addWidget(button);
  // The stretch keeps the three buttons together at the top of their box.
  typeLayout->addStretch();

  gbTypeInfo = Named(new QGroupBox(tsMain), "gbTypeInfo");
  lblTypeBronze = Named(new QLabel(gbTypeInfo), "lblTypeBronze");
  lblTypeSilver = Named(new QLabel(gbTypeInfo), "lblTypeSilver");
  lblTypeGold = Named(new QLabel(gbTypeInfo), "lblTypeGold");
  auto* infoLayout = new QVBoxLayout(gbTypeInfo);
  for (QLabel* label : {lblTypeBronze, lblTypeSilver, lblTypeGold}) infoLayout->addWidget(label);
  infoLayout->addStretch();

  Bevel1 = Named(HorizontalBevel(tsMain), "Bevel1");

  // The status comes with the workflow's view, in maroon (ApplyColours).
  lblStatus = Named(MakeWrappedLabel(tsMain), "lblStatus");
  {
    // Top-left alignment keeps a one-line status at the top of its three-line minimum height
    // instead of centring it.
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines at least; FitToCaptions makes room for the longer
    // of the two status texts.
    lblStatus->setMinimumHeight(3 * lblStatus->fontMetrics().lineSpacing());
  }

  btnPassword = Named(new QPushButton(tsMain), "btnPassword");

  Memo1 = Named(new QPlainTextEdit(tsMain), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  // With the size fixed to fit five rows exactly, scroll bars would only take room.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  {
    const QFont font = PasswordFont();
    Memo1->setFont(font);
    // Five rows of "abcde  fghij" with the frame and the document margin.
    const QFontMetrics metrics(font);
    const int chrome = TextEditChrome(Memo1);
    // Width is the widest row's advance plus the chrome, at least 129. Height is five line
    // spacings plus the chrome, at least 105. For example, a spacing of 16 and a chrome of 10 give
    // max(105, 90) = 105.
    Memo1->setFixedSize(std::max(129, metrics.horizontalAdvance(WidestPasswordRow()) + chrome),
                        std::max(105, kMemoRows * metrics.lineSpacing() + chrome));
  }
  lblMemo = Named(new QLabel(tsMain), "lblMemo");

  // The page list and the source list are as tall as the memo; their
  // widths follow their texts (FitToCaptions).
  lbPages = Named(new QListWidget(tsMain), "lbPages");
  lblPages = Named(new QLabel(tsMain), "lblPages");

  lblSaveSlots = Named(new QLabel(tsMain), "lblSaveSlots");
  lbSaveSlots = Named(new TSourceListBox(tsMain), "lbSaveSlots");
  lbSaveSlots->setSelectionMode(QAbstractItemView::SingleSelection);
  // With the buddy set, the label's mnemonic moves focus to the source list.
  lblSaveSlots->setBuddy(lbSaveSlots);

  // Top: the two type boxes side by side, the bevel and the status line.
  auto* layout = new QVBoxLayout(tsMain);
  layout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(GroupBox1);
  // The explanation box takes all the spare width, and the radio-button box keeps its own size
  // hint.
  boxes->addWidget(gbTypeInfo, 1);
  layout->addLayout(boxes);
  layout->addWidget(Bevel1);
  layout->addWidget(lblStatus);

  // Bottom: the source list on the left; the refresh button, memo and page
  // list on the right.
  auto* lower = new QGridLayout;
  // Column 1 holds nothing and takes the spare width, pushing the memo and page list to the right,
  // away from the source list in column 0.
  lower->setColumnStretch(1, 1);
  lower->addWidget(btnPassword, 0, 2, 1, 2, Qt::AlignLeft);
  // Memo1's width is already fixed here, so the button is at least as wide as the memo beneath it.
  btnPassword->setMinimumWidth(Memo1->width());
  lower->addWidget(lblSaveSlots, 1, 0);
  lower->addWidget(lblMemo, 1, 2);
  lower->addWidget(lblPages, 1, 3);
  lower->addWidget(lbSaveSlots, 2, 0);
  lower->addWidget(Memo1, 2, 2);
  lower->addWidget(lbPages, 2, 3);
  layout->addLayout(lower);
  // The stretch gathers the spare height at the bottom, keeping the controls at the top of the
  // sheet.
  layout->addStretch();
}

// Builds one check list and label per element from the kDjinnNames and kDjinnLists tables, then
// the button and the note below them.
void TfmMain::CreateDjinnTab() {
  tsDjinn = Named(new QWidget, "tsDjinn");
  PageControl1->addTab(tsDjinn, QString());

  gbDjinn = Named(new QGroupBox(tsDjinn), "gbDjinn");
  auto* grid = new QGridLayout(gbDjinn);
  grid->setContentsMargins(8, 16, 8, 8);
  grid->setHorizontalSpacing(23);
  for (int e = 0; e < kElementCount; ++e) {
    QStringList names;
    for (std::string_view name : kDjinnNames[e]) names << QString::fromLatin1(name);
    // kDjinnLists holds pointers to members; binding a reference to this->* lets the next line
    // store the new list straight into the window's own field.
    QListWidget*& list = this->*Tables::kDjinnLists[e].list;
    list = CheckList(names, gbDjinn);
    FitCheckList(list, 97);
    // The object names are "clb" or "lbl" followed by the element's name, one pair per column.
    list->setObjectName(QStringLiteral("clb") + QString::fromLatin1(kElementNames[e]));
    QLabel*& label = this->*Tables::kDjinnLists[e].label;
    label = new QLabel(gbDjinn);
    label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(kElementNames[e]));
    label->setBuddy(list);
    grid->addWidget(label, 0, e);
    grid->addWidget(list, 1, e);
  }
  // The column after the last element takes the spare width, so the lists stay packed at the left.
  grid->setColumnStretch(kElementCount, 1);

  btnDjinn = Named(new QPushButton(gbDjinn), "btnDjinn");
  btnDjinn->setMinimumWidth(kButtonWidth);
  grid->addWidget(btnDjinn, 2, 0, Qt::AlignLeft);
  // Row 3 stays empty and gives 8 pixels between the button and the note heading.
  grid->setRowMinimumHeight(3, 8);
  lblDjinnNoteHeading = Named(new QLabel(gbDjinn), "lblDjinnNoteHeading");
  grid->addWidget(lblDjinnNoteHeading, 4, 0);
  lblDjinnNote = Named(MakeWrappedLabel(gbDjinn), "lblDjinnNote");
  // The note spans every element column so that it wraps across the box's full width.
  grid->addWidget(lblDjinnNote, 5, 0, 1, kElementCount);
  grid->setRowStretch(6, 1);

  auto* layout = new QVBoxLayout(tsDjinn);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(gbDjinn);
}

// Builds one stats box per character. Each stat field gets a captioned edit, with a heading and
// bevel inserted before the level field and another after it.
void TfmMain::CreateCharactersTab() {
  tsCharacters = Named(new QWidget, "tsCharacters");
  PageControl1->addTab(tsCharacters, QString());

  // One 8-point Courier font for every stat edit; its metrics set each edit's width.
  QFont editFont = CourierFont();
  editFont.setPointSize(8);
  const QFontMetrics editMetrics(editFont);

  auto* layout = new QVBoxLayout(tsCharacters);
  layout->setContentsMargins(8, 16, 8, 8);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  layout->addLayout(row);

  for (int c = 0; c < kCharacterCount; ++c) {
    const Tables::CharacterControls& controls = Tables::kCharacterControls[c];
    auto* box = new QGroupBox(tsCharacters);
    box->setObjectName(QStringLiteral("gb%1Stats").arg(QString::fromLatin1(controls.name)));
    this->*controls.statsGroup = box;
    box->setMinimumWidth(137);
    row->addWidget(box);

    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(2);
    int gridRow = 0;
    // Adds heading number `which` across all three columns, with a bevel under it, using two grid
    // rows; gridRow advances past both.
    auto heading = [&](int which) {
      statHeadings_[c][which] = new QLabel(box);
      grid->addWidget(statHeadings_[c][which], gridRow++, 0, 1, 3);
      grid->addWidget(HorizontalBevel(box), gridRow++, 0, 1, 3);
    };
    for (int k = 0; k < kStatFieldCount; ++k) {
      if (k == kLevelField) heading(0);
      // The second heading follows the level field after a 12-pixel empty row, so the level field
      // sits alone under the first heading.
      if (k == kLevelField + 1) {
        grid->setRowMinimumHeight(gridRow++, 12);
        heading(1);
      }
      const StatField& field = kStatFields[k];
      auto* edit = new QLineEdit(box);
      edit->setObjectName(QStringLiteral("e%1%2").arg(QString::fromLatin1(controls.name),
                                                      QString::fromLatin1(field.name)));
      // The table of member pointers stores each edit in its named field, indexed by character and
      // stat.
      this->*Tables::kStatEdits[c][k] = edit;
      edit->setFont(editFont);
      edit->setMaxLength(field.maxLength);
      // Room for one digit more than the field allows, plus 10 pixels. For example, a maxLength of
      // 3 measures "0000".
      edit->setFixedWidth(editMetrics.horizontalAdvance(QString(field.maxLength + 1, u'0')) + 10);
      edit->setMinimumHeight(22);
      auto* label = new QLabel(box);
      statCaptions_[c][k] = label;
      label->setBuddy(edit);
      grid->addWidget(label, gridRow, 0);
      // Column 1 takes the spare width, so each edit sits right-aligned, apart from its caption in
      // column 0.
      grid->addWidget(edit, gridRow, 2, Qt::AlignRight);
      ++gridRow;
    }
    grid->setRowStretch(gridRow, 1);
  }

  auto* note = Named(MakeWrappedLabel(tsCharacters), "lblStatsNote");
  lblStatsNote = note;
  // Bold, in navy (ApplyColours).
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  layout->addSpacing(4);
  layout->addWidget(note);
  layout->addStretch();
}

// Builds one box per character holding its item list and edit button, then the legend that
// explains the row marks.
void TfmMain::CreateItemsTab() {
  tsItems = Named(new QWidget, "tsItems");
  PageControl1->addTab(tsItems, QString());

  auto* layout = new QVBoxLayout(tsItems);
  layout->setContentsMargins(8, 8, 8, 8);
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  layout->addLayout(row);

  // The four lists share font and style: measured once.
  QSize listSize;
  for (int c = 0; c < kCharacterCount; ++c) {
    const Tables::CharacterControls& controls = Tables::kCharacterControls[c];
    const QString name = QString::fromLatin1(controls.name);
    auto* box = new QGroupBox(tsItems);
    box->setObjectName(QStringLiteral("gb%1Items").arg(name));
    this->*controls.itemsGroup = box;

    auto* list = new QListWidget(box);
    list->setObjectName(QStringLiteral("lb%1Items").arg(name));
    this->*controls.itemsList = list;
    SetUpInventoryList(list);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every item's name whole, in the desktop's font.
    if (listSize.isEmpty())
      listSize = {InventoryListWidth(list, SharedItemNames(), kInventoryListWidth, false),
                  InventoryListHeight(list, kInventoryRows)};
    list->setFixedSize(listSize);

    auto* button = new QPushButton(box);
    button->setObjectName(QStringLiteral("btn%1Item").arg(name));
    this->*controls.itemsButton = button;
    // The list's width is fixed by now, so the button matches it exactly.
    button->setFixedWidth(list->width());

    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(8, 8, 8, 8);
    boxLayout->addWidget(list);
    boxLayout->addWidget(button);
    row->addWidget(box);
  }
  row->addStretch();

  // The legend: before each line the mark of the rows it explains, in their
  // colour (ApplyColours); the middle line is about every row and has a
  // star in the text colour.
  auto* legend = new QFrame(tsItems);
  legend->setObjectName(QStringLiteral("pnlLegend"));
  legend->setFrameShape(QFrame::StyledPanel);
  legend->setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(legend);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(2);
  grid->setColumnStretch(1, 1);
  // text is a reference to a window field, so assigning it in the loop stores each new label in
  // lblLegendSpecial, lblLegendOrder or lblLegendStory.
  struct LegendLine {
    QString mark;
    const char* markName;
    QLabel*& text;
    const char* name;
    bool bold;
  };
  const LegendLine lines[] = {
      {MarkOf(ItemColourClass::Special), "lblLegendMarkSpecial", lblLegendSpecial,
       "lblLegendSpecial", true},
      {QStringLiteral("*"), "lblLegendMarkOrder", lblLegendOrder, "lblLegendOrder", false},
      {MarkOf(ItemColourClass::Story), "lblLegendMarkStory", lblLegendStory, "lblLegendStory",
       false},
  };
  int gridRow = 0;
  for (const LegendLine& line : lines) {
    auto* mark = Named(new QLabel(line.mark, legend), line.markName);
    QFont markFont = mark->font();
    markFont.setBold(true);
    mark->setFont(markFont);
    auto* text = Named(MakeWrappedLabel(legend), line.name);
    // This assigns through the reference, not to the const copy, even though `line` is const.
    line.text = text;
    if (line.bold) {
      QFont bold = text->font();
      bold.setBold(true);
      text->setFont(bold);
    }
    grid->addWidget(mark, gridRow, 0, Qt::AlignTop);
    grid->addWidget(text, gridRow, 1);
    ++gridRow;
  }
  // The rows follow the order of `lines`: row 0 is Special and row 2 is Story, the two coloured
  // marks; row 1's star is left out.
  legendMarks_[0] = qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget());
  legendMarks_[1] = qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget());
  layout->addWidget(legend);
  layout->addStretch();
}

// Builds the last sheet: the coin edit, then the side-quest check list with its two notes below
// it.
void TfmMain::CreateMiscTab() {
  tsMisc = Named(new QWidget, "tsMisc");
  PageControl1->addTab(tsMisc, QString());

  lblCoins = Named(new QLabel(tsMisc), "lblCoins");
  eCoins = Named(new QLineEdit(QStringLiteral("0"), tsMisc), "eCoins");
  eCoins->setFixedWidth(97);
  lblCoins->setBuddy(eCoins);

  // One empty entry per side quest; the texts are added later, as with the other captions.
  clbSidequest = Named(CheckList(QStringList(kSideQuestCount, QString()), tsMisc), "clbSidequest");
  lblSideQuests = Named(new QLabel(tsMisc), "lblSideQuests");
  lblSideQuests->setBuddy(clbSidequest);
  lblSideQuestNote = Named(MakeWrappedLabel(tsMisc), "lblSideQuestNote");
  lblSideQuestUncertain = Named(MakeWrappedLabel(tsMisc), "lblSideQuestUncertain");

  auto* layout = new QVBoxLayout(tsMisc);
  layout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
  layout->setSpacing(4);
  layout->addWidget(lblCoins);
  layout->addWidget(eCoins);
  layout->addSpacing(24);
  layout->addWidget(HorizontalBevel(tsMisc));
  layout->addSpacing(16);
  layout->addWidget(lblSideQuests);
  layout->addWidget(clbSidequest);
  layout->addSpacing(12);
  layout->addWidget(lblSideQuestNote);
  layout->addWidget(lblSideQuestUncertain);
  layout->addStretch();
}

// Wires each menu action, button and list to its handler. Each connection has the window as its
// context, so it ends when the window is destroyed.
void TfmMain::ConnectHandlers() {
  connect(mFileLoadSavegame, &QAction::triggered, this, [this] { mFileLoadSavegameClick(); });
  connect(mFileLoadDatafile, &QAction::triggered, this, [this] { mFileLoadDatafileClick(); });
  connect(mFileLoadClipboard, &QAction::triggered, this, [this] { mFileLoadClipboardClick(); });
  connect(mFileGoBack, &QAction::triggered, this, [this] { mFileGoBackClick(); });
  connect(mFileSavePwdData, &QAction::triggered, this, [this] { mFileSavePwdDataClick(); });
  connect(mFileSaveTiles, &QAction::triggered, this, [this] { mFileSaveTilesClick(); });
  connect(mFileExit, &QAction::triggered, this, [this] { mFileExitClick(); });
  connect(mPasswordClipboard, &QAction::triggered, this, [this] { mPasswordClipboardClick(); });
  connect(mPasswordCheck, &QAction::triggered, this, [this] { mPasswordCheckClick(); });
  connect(mPasswordImport, &QAction::triggered, this, [this] { mPasswordImportClick(); });
  connect(mPasswordPrint, &QAction::triggered, this, [this] { mPasswordPrintClick(); });
  connect(mPasswordSavePdf, &QAction::triggered, this, [this] { mPasswordSavePdfClick(); });
  for (QAction* item : {mDefaultsLow, mDefaultsMid, mDefaultsHigh})
    connect(item, &QAction::triggered, this, [this, item] { mDefaultsClick(item); });
  connect(mAbout, &QAction::triggered, this, [this] { mAboutClick(); });

  for (QRadioButton* button : {rbGold, rbSilver, rbBronze})
    connect(button, &QRadioButton::clicked, this, [this, button] { rbPasswordTypeClick(button); });
  connect(btnPassword, &QPushButton::clicked, this, [this] { btnPasswordClick(); });
  // currentRowChanged also fires on keyboard moves and on rows set in code, unless signals are
  // blocked.
  connect(lbPages, &QListWidget::currentRowChanged, this, [this] { lbPagesClick(); });

  // Only the user's choice of an entry loads it, never the focus arriving.
  connect(lbSaveSlots, &TSourceListBox::entryChosen, this, [this] { lbSaveSlotsClick(); });

  connect(btnDjinn, &QPushButton::clicked, this, [this] { btnDjinnClick(); });
  for (const Tables::CharacterControls& controls : Tables::kCharacterControls) {
    QPushButton* button = this->*controls.itemsButton;
    QListWidget* list = this->*controls.itemsList;
    // Each character's button and list carry their own pointer into the handler, which then tells
    // which character was meant.
    connect(button, &QPushButton::clicked, this, [this, button] { btnInventoryEdit(button); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, list] { lbInventoryItemsDblClick(list); });
  }
}

// Every user edit goes to the workflow at once. Drawing blocks the
// controls' signals, so only the user's edits arrive here.
void TfmMain::ConnectEdits() {
  // textEdited fires only for the user's typing, not for setText, and the lambda carries the
  // character and field indices.
  for (int c = 0; c < kCharacterCount; ++c)
    for (int k = 0; k < kStatFieldCount; ++k)
      connect(this->*Tables::kStatEdits[c][k], &QLineEdit::textEdited, this,
              [this, c, k](const QString& text) { StatEdited(c, k, text); });
  for (int e = 0; e < kElementCount; ++e)
    connect(this->*Tables::kDjinnLists[e].list, &QListWidget::itemChanged, this,
            [this, e](QListWidgetItem* row) {
              // The changed row's index within its own list is given, along with whether it is now
              // checked.
              DjinnChanged(e, row->listWidget()->row(row), row->checkState() == Qt::Checked);
            });
  connect(clbSidequest, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
    SideQuestChanged(clbSidequest->row(row), row->checkState() == Qt::Checked);
  });
  // The coin text goes to the workflow unparsed, as typed.
  connect(eCoins, &QLineEdit::textEdited, this,
          [this](const QString& text) { workflow_.SetCoinsText(text.toStdString()); });
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Restoring a minimised window is no new showing.
  if (!event->spontaneous()) FormShow();
}

// The workflow's show step runs first, then Draw shows its resulting state in the controls.
void TfmMain::FormShow() {
  workflow_.Show();
  Draw();
}

}  // namespace velmara
