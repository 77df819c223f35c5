// Drawing the workflow's view on the controls. Each control is set only
// where it shows something else, so that a redraw after an edit leaves the
// caret, a selection and a scroll position alone; signals are blocked while
// a control is set, so that no drawing reaches the handlers as a user's edit.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <algorithm>

#include "ui/InventoryRows.h"
#include "ui/MainTables.h"
#include "ui/SourceList.h"
#include "ui/main.h"

namespace velmara {

namespace {

using Tables = MainControlTables;

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void SetEnabled(QWidget* control, bool enabled) {
  if (control->isEnabled() != enabled) control->setEnabled(enabled);
}

void SetShown(QWidget* control, bool shown) {
  if (control->isHidden() == shown) control->setVisible(shown);
}

// An edit shows the whole text, also one longer than the user may type (a
// level of 150 read from a file): its maximum length grows to fit, so that
// what is read back is what the record held. A `maxLength` of 0 leaves the
// edit's own.
void SetEdit(QLineEdit* edit, const std::string& utf8, int maxLength) {
  const QString text = FromUtf8(utf8);
  if (edit->text() == text) return;
  const QSignalBlocker blocker(edit);
  if (maxLength > 0) edit->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
  edit->setText(text);
}

// The rows' texts; the list is rebuilt only when they differ.
void SetRows(QListWidget* list, const std::vector<std::string>& rows) {
  bool same = list->count() == static_cast<int>(rows.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == FromUtf8(rows[i]);
  if (same) return;
  const QSignalBlocker blocker(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(FromUtf8(row));
}

void SetCurrentRow(QListWidget* list, int row) {
  if (list->currentRow() == row && (row < 0 || list->item(row)->isSelected())) return;
  const QSignalBlocker blocker(list);
  list->setCurrentRow(row);
}

// The check boxes of a check list: row i is checked when bit i is set.
void SetChecks(QListWidget* list, std::uint32_t checked) {
  const QSignalBlocker blocker(list);
  for (int i = 0; i < list->count(); ++i) {
    const Qt::CheckState state = checked >> i & 1u ? Qt::Checked : Qt::Unchecked;
    if (list->item(i)->checkState() != state) list->item(i)->setCheckState(state);
  }
}

// An inventory list: each row's text and item word, for the row delegate.
void SetInventory(QListWidget* list, const std::vector<InventoryRow>& rows) {
  const QSignalBlocker blocker(list);
  while (list->count() > static_cast<int>(rows.size())) delete list->takeItem(list->count() - 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QString text = FromUtf8(rows[i].text);
    QListWidgetItem* row = list->item(static_cast<int>(i));
    if (row == nullptr)
      AddRow(list, text, rows[i].word);
    else if (row->text() != text || RowItemWord(row) != rows[i].word)
      SetRow(row, text, rows[i].word);
  }
}

// A group-box caption shows the name as it stands, ampersands included.
QString Caption(const std::string& name) {
  return FromUtf8(name).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void TfmMain::Draw() {
  const PartyView view = workflow_.View();
  DrawValidity(view);
  DrawPasswordSheet(view);
  DrawSourceList(view);
  DrawCaptions(view);
  DrawStats(view);
  DrawDjinn(view);
  DrawInventories(view);
  DrawOther(view);
  if (mFileGoBack->isEnabled() != view.canGoBack) mFileGoBack->setEnabled(view.canGoBack);
}

void TfmMain::DrawValidity(const PartyView& view) {
  SetText(lblStatus, FromUtf8(view.status));
  if (view.valid) {
    if (!PageControl1->isEnabled()) {
      for (int i = 1; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, true);
      PageControl1->setEnabled(true);
    }
  } else {
    PageControl1->setCurrentWidget(tsMain);
    SetEnabled(PageControl1, false);
    for (int i = 1; i < PageControl1->count(); ++i)
      if (PageControl1->isTabVisible(i)) PageControl1->setTabVisible(i, false);
  }
}

void TfmMain::DrawPasswordSheet(const PartyView& view) {
  // Checked from here: no click, so no handler runs.
  QRadioButton* const buttons[] = {rbGold, rbSilver, rbBronze};
  if (!buttons[view.type]->isChecked()) buttons[view.type]->setChecked(true);
  SetShown(lblTypeSilver, view.silverInfoVisible);
  SetShown(lblTypeGold, view.goldInfoVisible);

  SetRows(lbPages, view.pageEntries);
  SetCurrentRow(lbPages, view.selectedPage);
  QStringList lines;
  for (const std::string& line : view.memoLines) lines << FromUtf8(line);
  const QString memo = lines.join(u'\n');
  if (Memo1->toPlainText() != memo) {
    Memo1->setUpdatesEnabled(false);
    Memo1->setPlainText(memo);
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setUpdatesEnabled(true);
  }
}

void TfmMain::DrawSourceList(const PartyView& view) {
  SetRows(lbSaveSlots, view.sourceEntries);
  SetCurrentRow(lbSaveSlots, view.selectedSource);
  MarkSourceList(view.sourceMarked);
}

void TfmMain::DrawCaptions(const PartyView& view) {
  for (int c = 0; c < kCharacterCount; ++c) {
    const QString caption = Caption(view.captions[c]);
    bool changed = false;
    for (QGroupBox* box : {this->*Tables::kCharacterControls[c].statsGroup,
                           this->*Tables::kCharacterControls[c].itemsGroup})
      if (box->title() != caption) {
        box->setTitle(caption);
        changed = true;
      }
    // The controls that belong to the character carry its name too.
    if (changed) NameCharacterControls(c, FromUtf8(view.captions[c]));
  }
}

void TfmMain::DrawStats(const PartyView& view) {
  for (int c = 0; c < kCharacterCount; ++c)
    for (int k = 0; k < kStatFieldCount; ++k) {
      QLineEdit* edit = this->*Tables::kStatEdits[c][k];
      SetEdit(edit, view.controls.stats[c][k], kStatFields[k].maxLength);
      SetEnabled(edit, view.statEnabled[k]);
    }
}

void TfmMain::DrawDjinn(const PartyView& view) {
  for (int e = 0; e < kElementCount; ++e)
    SetChecks(this->*Tables::kDjinnLists[e].list, view.controls.djinn[e]);
}

void TfmMain::DrawInventories(const PartyView& view) {
  for (int c = 0; c < kCharacterCount; ++c)
    SetInventory(this->*Tables::kCharacterControls[c].itemsList, view.controls.inventories[c]);
}

void TfmMain::DrawOther(const PartyView& view) {
  SetEdit(eCoins, view.controls.coins, 0);
  SetEnabled(eCoins, view.coinsEnabled);
  std::uint32_t done = 0;
  for (int i = 0; i < kSideQuestCount; ++i)
    if (view.controls.sideQuests[i]) done |= 1u << i;
  SetChecks(clbSidequest, done);
}

}  // namespace velmara
