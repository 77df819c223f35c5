/*
 * A modal dialog that copies the main window's list of one character's inventory into an
 * InventoryEditor each time it is shown, then shows the editor's slots in lbCharacter and its
 * items in lbItems. Each command passes the selected slot and the chosen item row to the editor. A
 * message from the editor goes to an information box; otherwise the slot rows are rewritten in
 * place. OK compacts the slots and replaces every row of InventoryList; Cancel and Esc reject
 * without writing anything. commandSelecting_ marks selections made by the code, so
 * lbCharacterClick ignores them.
 */
#include "ui/Inventory.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "codec/PasswordData.h"
#include "core/InventoryEditor.h"
#include "core/InventorySlots.h"
#include "ui/DialogKeys.h"
#include "ui/InventoryRows.h"
#include "ui/LayoutSizes.h"
#include "ui/Platform.h"
#include "ui/ScreenFit.h"
#include "ui/Tr.h"

namespace velmara {

namespace {

// Design sizes of the form; controls grow beyond them when the desktop font
// needs more room.
constexpr int kMoveButtonWidth = 57;

// The scroll bar is always on, so the list's width never changes as rows come and go, and
// InventoryListWidth is asked to leave room for it.
QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  SetUpInventoryList(list);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return list;
}

}  // namespace

TdlgInventory::TdlgInventory(Platform& platform, const std::vector<ItemName>& itemNames,
                             QWidget* parent)
    : QDialog(parent),
      platform_(platform),
      itemNames_(itemNames),
      editor_(itemNames),
      content_(ScrollingContent(this)) {
  setObjectName(QStringLiteral("dlgInventory"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Every later step uses the widgets, so they are created first. Captions are set before the
  // layout because FitColumns measures the buttons' size hints, which depend on their text.
  CreateControls();
  SetCaptions();
  LayOutControls();
  ConnectHandlers();
}

void TdlgInventory::SetCaptions() {
  setWindowTitle(T(Text::dlgInventory));
  // Each button with its caption key; the buttons are created with empty text, so a button missing
  // here would stay blank.
  const std::pair<QPushButton*, Text> buttons[] = {
      {btnAdd, Text::btnAdd},
      {btnInsert, Text::btnInsert},
      {btnReplace, Text::btnReplace},
      {btnRemove, Text::btnRemove},
      {btnQuantity, Text::btnQuantity},
      {btnUp, Text::btnUp},
      {btnDown, Text::btnDown},
      {btnTop, Text::btnTop},
      {btnBottom, Text::btnBottom},
      {btnOK, Text::btnInventoryOK},
      {btnCancel, Text::btnInventoryCancel},
  };
  for (const auto& [button, caption] : buttons) button->setText(T(caption));
  Label1->setText(T(Text::InventoryCharacterLabel));
  Label3->setText(T(Text::InventoryItemsLabel));
  lbItems->setAccessibleName(PlainCaption(Label3->text()));
  // Runs after Label1 has its text, because NameCharacterList falls back to that caption.
  NameCharacterList();
  // A character's name is the game's, in every language.
  if (CharacterName.isEmpty()) lblCharname->setText(T(Text::InventoryNoName));
}

void TdlgInventory::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  SetCaptions();
  // Translated captions change the buttons' widths, so the columns are measured again after
  // SetCaptions; a hidden dialog is fitted on its next opening by showEvent.
  FitColumns();
  if (isVisible()) FitDialogToScreen(this, content_);
}

void TdlgInventory::NameCharacterList() {
  // With no character name the list takes Label1's caption; otherwise the translated list name
  // with the name filled in.
  lbCharacter->setAccessibleName(CharacterName.isEmpty()
                                     ? PlainCaption(Label1->text())
                                     : T(Text::InventoryListName, {CharacterName.toStdString()}));
}

void TdlgInventory::CreateControls() {
  // Created in tab order, so the focus chain follows it.
  // No default button: Enter on a list must not press Add, or any other
  // command the user did not choose.
  btnAdd = MakeDialogButton(this, "btnAdd", QString(), kButtonWidth);
  btnInsert = MakeDialogButton(this, "btnInsert", QString(), kButtonWidth);
  btnReplace = MakeDialogButton(this, "btnReplace", QString(), kButtonWidth);
  btnRemove = MakeDialogButton(this, "btnRemove", QString(), kButtonWidth);
  btnQuantity = MakeDialogButton(this, "btnQuantity", QString(), kButtonWidth);
  lbCharacter = MakeList(this, "lbCharacter");
  btnUp = MakeDialogButton(this, "btnUp", QString(), kMoveButtonWidth);
  btnDown = MakeDialogButton(this, "btnDown", QString(), kMoveButtonWidth);
  btnTop = MakeDialogButton(this, "btnTop", QString(), kMoveButtonWidth);
  btnBottom = MakeDialogButton(this, "btnBottom", QString(), kMoveButtonWidth);
  lbItems = MakeList(this, "lbItems");
  btnOK = MakeDialogButton(this, "btnOK", QString(), kInventoryListWidth);
  btnCancel = MakeDialogButton(this, "btnCancel", QString(), kInventoryListWidth);

  QWidget* order[] = {btnAdd,  btnInsert, btnReplace, btnRemove, btnQuantity, lbCharacter, btnUp,
                      btnDown, btnTop,    btnBottom,  lbItems,   btnOK,       btnCancel};
  // Chains neighbouring pairs, so the 13 widgets take 12 calls, starting from order[0] to
  // order[1].
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The buddy sends the label's mnemonic key to the list; Label3 does the same for lbItems.
  Label1->setBuddy(lbCharacter);
  lblCharname = new QLabel(this);
  lblCharname->setObjectName(QStringLiteral("lblCharname"));
  QFont bold = lblCharname->font();
  bold.setBold(true);
  lblCharname->setFont(bold);
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setBuddy(lbItems);

  // The form sees keys before its controls (Esc cancels from anywhere).
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TdlgInventory::LayOutControls() {
  // Wide enough for the longest slot text, a quantity or a mark included.
  itemTextWidth_ = InventoryListWidth(lbCharacter, itemNames_, kInventoryListWidth, true);

  auto* characterCaption = new QHBoxLayout;
  characterCaption->setSpacing(8);
  characterCaption->addWidget(Label1);
  characterCaption->addWidget(lblCharname, 1);

  auto* commands = new QVBoxLayout;
  commands->setSpacing(7);
  commands->addWidget(btnAdd);
  commands->addWidget(btnInsert);
  commands->addWidget(btnReplace);
  commands->addSpacing(16);
  commands->addWidget(btnRemove);
  commands->addSpacing(16);
  commands->addWidget(btnQuantity);
  commands->addStretch(1);

  auto* moveRow1 = new QHBoxLayout;
  moveRow1->setSpacing(7);
  moveRow1->addWidget(btnUp);
  moveRow1->addWidget(btnDown);
  auto* moveRow2 = new QHBoxLayout;
  moveRow2->setSpacing(7);
  moveRow2->addWidget(btnTop);
  moveRow2->addWidget(btnBottom);
  // Kept so FitColumns can measure the move buttons again after a language change.
  moveRows_[0] = moveRow1;
  moveRows_[1] = moveRow2;
  for (QListWidget* list : {lbCharacter, lbItems})
    list->setFixedHeight(InventoryListHeight(list, kSlotsPerCharacter));
  // Needs itemTextWidth_ and moveRows_ set, so it runs after both and before the grid takes the
  // widgets.
  FitColumns();

  // Column 0 holds the character list over the move rows, column 1 the commands, column 2 the item
  // list over OK and Cancel; row 0 holds the captions.
  auto* grid = new QGridLayout(content_);
  grid->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
  grid->setHorizontalSpacing(30);
  grid->setVerticalSpacing(7);
  grid->addLayout(characterCaption, 0, 0);
  grid->addWidget(Label3, 0, 2);
  grid->addWidget(lbCharacter, 1, 0);
  grid->addLayout(commands, 1, 1);
  grid->addWidget(lbItems, 1, 2);
  grid->addLayout(moveRow1, 2, 0);
  grid->addWidget(btnOK, 2, 2);
  grid->addLayout(moveRow2, 3, 0);
  grid->addWidget(btnCancel, 3, 2);
  // A fixed border: the dialog takes the size its contents need (showEvent).
}

void TdlgInventory::FitColumns() {
  // Drops the rows' cached size hints so the new captions are measured.
  for (QHBoxLayout* row : moveRows_) row->invalidate();
  int columnWidth = itemTextWidth_;
  // The lists take the widest of the item text, each move row and each of OK and Cancel; for
  // example, item text 180 with a move row asking 200 makes both lists 200 wide.
  for (QHBoxLayout* row : moveRows_) columnWidth = std::max(columnWidth, row->sizeHint().width());
  for (QPushButton* button : {btnOK, btnCancel})
    columnWidth =
        std::max(columnWidth, button->sizeHint().expandedTo(button->minimumSizeHint()).width());
  for (QListWidget* list : {lbCharacter, lbItems}) list->setFixedWidth(columnWidth);
}

void TdlgInventory::ConnectHandlers() {
  connect(btnAdd, &QPushButton::clicked, this, &TdlgInventory::btnAddClick);
  connect(btnInsert, &QPushButton::clicked, this, &TdlgInventory::btnInsertClick);
  connect(btnReplace, &QPushButton::clicked, this, &TdlgInventory::btnReplaceClick);
  connect(btnRemove, &QPushButton::clicked, this, &TdlgInventory::btnRemoveClick);
  connect(btnQuantity, &QPushButton::clicked, this, &TdlgInventory::btnQuantityClick);
  connect(btnUp, &QPushButton::clicked, this, &TdlgInventory::btnUpClick);
  connect(btnDown, &QPushButton::clicked, this, &TdlgInventory::btnDownClick);
  connect(btnTop, &QPushButton::clicked, this, &TdlgInventory::btnTopClick);
  connect(btnBottom, &QPushButton::clicked, this, &TdlgInventory::btnBottomClick);
  connect(btnOK, &QPushButton::clicked, this, &TdlgInventory::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TdlgInventory::btnCancelClick);
  // itemSelectionChanged, unlike a click signal, also fires on keyboard moves, so the item list
  // follows them too.
  connect(lbCharacter, &QListWidget::itemSelectionChanged, this, &TdlgInventory::lbCharacterClick);
  connect(lbCharacter, &QListWidget::itemDoubleClicked, this, &TdlgInventory::lbCharacterDblClick);
}

// ---------------------------------------------------------------- events

void TdlgInventory::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Un-minimising the window is not a new opening.
  if (event->spontaneous()) return;
  // FormShow sets the character name before the fit, so the label's width is counted.
  FormShow();
  // As large as its controls ask with the character's name in, or as its
  // screen has room for.
  FitDialogToScreen(this, content_);
}

void TdlgInventory::keyPressEvent(QKeyEvent* event) {
  // Esc is handled here before QDialog sees it; other keys go on to QDialog.
  if (FormKeyDown(event->key())) return;
  QDialog::keyPressEvent(event);
}

bool TdlgInventory::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning true stops the key at the form, so Esc cancels even while a list or button has
    // focus.
    if (FormKeyDown(key->key())) return true;
    if (PressFocusedButton(watched, key->key())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool TdlgInventory::FormKeyDown(int key) {
  // Only Esc is handled; every other key returns false and is passed on.
  if (key != Qt::Key_Escape) return false;
  btnCancelClick();
  return true;
}

void TdlgInventory::FormShow() {
  std::vector<InventoryRow> rows;
  if (InventoryList != nullptr) {
    // The rows are read again at each opening, so changes made in an opening that was cancelled
    // are gone.
    for (int row = 0; row < InventoryList->count(); ++row) {
      const QListWidgetItem* source = InventoryList->item(row);
      rows.push_back({source->text().toStdString(), RowItemWord(source)});
    }
  }
  editor_.Open(std::move(rows), CharacterName.toStdString(), GoldType);

  // Guards the clears and refills; only lbCharacter's selection signal checks the flag.
  commandSelecting_ = true;
  lbItems->clear();
  // The item list is filled even with no InventoryList, before the early return.
  for (const InventoryRow& item : editor_.Items())
    AddRow(lbItems, QString::fromStdString(item.text), item.word);
  lbCharacter->clear();
  commandSelecting_ = false;

  lblCharname->setText(CharacterName);
  NameCharacterList();
  btnQuantity->setEnabled(GoldType);

  // With no list the character list stays empty, OK stays disabled and no slot is selected.
  if (InventoryList == nullptr) {
    btnOK->setEnabled(false);
    return ReportMissingList();
  }
  btnOK->setEnabled(true);

  commandSelecting_ = true;
  for (const InventoryRow& slot : editor_.Slots())
    AddRow(lbCharacter, QString::fromStdString(slot.text), slot.word);
  commandSelecting_ = false;

  // A start past the end is clamped: StartIndex 20 with 15 slots selects slot 14. With no slots,
  // SlotCount() - 1 is -1 and nothing is selected.
  if (StartIndex < 0) StartIndex = 0;
  // The main window's list never has more than its 15 rows, but a start slot
  // past the end must not leave the editor without a selection.
  SelectSlot(std::min(StartIndex, SlotCount() - 1));
  // SelectSlot keeps lbCharacterClick out, so the item list is brought in line here.
  SelectItemOfSlot(SelectedSlot());
}

// ---------------------------------------------------------------- commands

void TdlgInventory::btnAddClick() {
  // ChosenItemRow is -1 when no item row is selected; the editor gets it as it is.
  ShowOutcome(editor_.Add(ChosenItemRow()));
}

void TdlgInventory::btnInsertClick() {
  ShowOutcome(editor_.Insert(ChosenItemRow(), SelectedSlot()));
}

void TdlgInventory::btnReplaceClick() {
  ShowOutcome(editor_.Replace(ChosenItemRow(), SelectedSlot()));
}

void TdlgInventory::btnRemoveClick() {
  ShowOutcome(editor_.Remove(SelectedSlot()));
}

void TdlgInventory::btnQuantityClick() {
  const int s = SelectedSlot();
  // The refusal is checked first, so the prompt only opens for a slot whose quantity the editor
  // allows to change.
  const std::string refusal = editor_.QuantityRefusal(s);
  if (!refusal.empty()) return Inform(QString::fromStdString(refusal));
  const QuantityQuestion question = editor_.QuantityPrompt(s);
  const std::optional<QString> entered = platform_.prompt(
      this, QString::fromStdString(question.title), QString::fromStdString(question.prompt),
      QString::fromStdString(question.initial));
  // A cancelled prompt gives no value, and the slot is left as it was.
  if (!entered) return;
  ShowOutcome(editor_.SetQuantity(s, entered->toStdString()));
}

void TdlgInventory::btnUpClick() {
  // Each move button runs the same steps with a different editor method.
  Move(&InventoryEditor::MoveUp);
}

void TdlgInventory::btnDownClick() {
  Move(&InventoryEditor::MoveDown);
}

void TdlgInventory::btnTopClick() {
  Move(&InventoryEditor::MoveToTop);
}

void TdlgInventory::btnBottomClick() {
  Move(&InventoryEditor::MoveToBottom);
}

void TdlgInventory::btnOKClick() {
  // Checked again because accept must not run without a list to write to.
  if (InventoryList == nullptr) return ReportMissingList();
  // The slots are compacted before being shown and written back, so the main window gets the
  // compacted order.
  editor_.Compact();
  ShowSlots();
  InventoryList->clear();
  for (const InventoryRow& slot : editor_.Slots())
    AddRow(InventoryList, QString::fromStdString(slot.text), slot.word);
  accept();
}

void TdlgInventory::btnCancelClick() {
  reject();
}

void TdlgInventory::lbCharacterClick() {
  if (commandSelecting_) return;
  // One slot stays selected at all times: a Ctrl+click must not leave the
  // commands without a slot to work on.
  const int current = lbCharacter->currentRow();
  // A Ctrl+click on the selected row deselects it while it stays current; SelectSlot makes it the
  // current row again.
  if (lbCharacter->selectedItems().isEmpty() && current >= 0) SelectSlot(current);
  SelectItemOfSlot(SelectedSlot());
}

void TdlgInventory::lbCharacterDblClick() {
  // Double-clicking only prompts when btnQuantity is enabled, which FormShow ties to GoldType.
  if (btnQuantity->isEnabled()) btnQuantityClick();
}

// ---------------------------------------------------------------- helpers

void TdlgInventory::ShowOutcome(const std::string& message) {
  // An empty message means the command was carried out.
  if (!message.empty()) return Inform(QString::fromStdString(message));
  ShowSlots();
}

void TdlgInventory::ShowSlots() {
  // Redrawn once, after every row has its new text and word.
  lbCharacter->setUpdatesEnabled(false);
  const std::vector<InventoryRow>& rows = editor_.Slots();
  // The rows are rewritten in place, so the current row and selection survive. The loop stops at
  // the shorter of the list and the editor's rows, so neither is read past its end.
  for (int slot = 0; slot < SlotCount() && static_cast<std::size_t>(slot) < rows.size(); ++slot)
    SetRow(lbCharacter->item(slot), QString::fromStdString(rows[slot].text), rows[slot].word);
  lbCharacter->setUpdatesEnabled(true);
}

void TdlgInventory::Move(int (InventoryEditor::*move)(int)) {
  const int s = SelectedSlot();
  if (s < 0) return;
  // The editor returns the slot to select afterwards, and the selection follows the moved slot.
  const int selectedAfter = (editor_.*move)(s);
  ShowSlots();
  SelectSlot(selectedAfter);
}

void TdlgInventory::Inform(const QString& text) {
  platform_.information(this, T(Text::InformationTitle), text);
}

// A misuse by the caller, reported as an error rather than an information
// box. It is shown here instead of being thrown: an exception must not unwind
// through the widget library's event handling, which is not exception-safe.
void TdlgInventory::ReportMissingList() {
  platform_.error(this, T(Text::InventoryNotAssigned));
}

int TdlgInventory::SlotCount() const {
  // Counts lbCharacter's rows, which only match the editor's slots once FormShow has filled the
  // list.
  return lbCharacter->count();
}

int TdlgInventory::SelectedSlot() const {
  const QListWidgetItem* current = lbCharacter->currentItem();
  // A current row that is not selected counts as none, so commands never act on a row the user
  // deselected.
  return current != nullptr && current->isSelected() ? lbCharacter->currentRow() : -1;
}

int TdlgInventory::ChosenItemRow() const {
  const QListWidgetItem* current = lbItems->currentItem();
  // Gives -1 after SelectItemOfSlot clears the selection for a slot with no item row.
  return current != nullptr && current->isSelected() ? lbItems->currentRow() : -1;
}

void TdlgInventory::SelectSlot(int slot) {
  // With the flag set, lbCharacterClick returns at once, so callers decide themselves whether the
  // item list follows.
  commandSelecting_ = true;
  lbCharacter->setCurrentRow(slot);
  commandSelecting_ = false;
}

void TdlgInventory::SelectItemOfSlot(int slot) {
  const int row = editor_.ItemRowOf(slot);
  lbItems->setCurrentRow(row);
  // Clearing the selection makes ChosenItemRow return -1 when the slot has no item row.
  if (row < 0) lbItems->clearSelection();
}

}  // namespace velmara
