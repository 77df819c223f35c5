// The handlers of the user's edits and of the password sheet: each reads
// what the face must read, hands it to the workflow and draws the view.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "ui/About.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"
#include "ui/MainTables.h"
#include "ui/Platform.h"
#include "ui/SourceList.h"
#include "ui/Tr.h"
#include "ui/main.h"

namespace velmara {

using Tables = MainControlTables;

void TfmMain::StatEdited(int character, int field, const QString& text) {
  workflow_.SetStatText(character, field, text.toStdString());
}

void TfmMain::DjinnChanged(int element, int djinn, bool checked) {
  workflow_.SetDjinn(element, djinn, checked);
}

void TfmMain::SideQuestChanged(int quest, bool done) {
  workflow_.SetSideQuest(quest, done);
}

void TfmMain::btnDjinnClick() {
  workflow_.SelectAllDjinn();
  Draw();
}

void TfmMain::rbPasswordTypeClick(QObject* Sender) {
  const std::pair<QObject*, TPasswordType> buttons[] = {
      {rbGold, ptGold}, {rbSilver, ptSilver}, {rbBronze, ptBronze}};
  for (const auto& [button, type] : buttons)
    if (Sender == button) workflow_.ChooseType(type);
  Draw();
}

void TfmMain::btnPasswordClick() {
  workflow_.Refresh();
  Draw();
}

void TfmMain::lbPagesClick() {
  workflow_.ChoosePage(lbPages->currentRow());
  Draw();
}

void TfmMain::lbSaveSlotsClick() {
  // Disabled while the click is handled, so a second click cannot arrive in
  // the middle; enabled again however the handling ends. Disabling takes the
  // focus away, so it is given back: the next arrow key must reach the list.
  const bool hadFocus = lbSaveSlots->hasFocus();
  lbSaveSlots->setEnabled(false);
  const auto enableAgain = qScopeGuard([this, hadFocus] {
    lbSaveSlots->setEnabled(true);
    if (hadFocus) lbSaveSlots->setFocus(Qt::OtherFocusReason);
  });
  workflow_.ChooseSource(lbSaveSlots->currentRow());
  Draw();
}

int TfmMain::InventoryOwner(QObject* Sender) const {
  for (int c = 0; c < kCharacterCount; ++c) {
    const Tables::CharacterControls& controls = Tables::kCharacterControls[c];
    if (Sender == this->*controls.itemsButton || Sender == this->*controls.itemsList) return c;
  }
  return -1;
}

void TfmMain::btnInventoryEdit(QObject* Sender) {
  const int c = InventoryOwner(Sender);
  if (c < 0) return;
  QListWidget* list = this->*Tables::kCharacterControls[c].itemsList;
  const PartyWorkflow::InventoryHandOver handOver = workflow_.InventoryToEdit(c);
  TdlgInventory& editor = InventoryEditor();
  editor.InventoryList = list;
  editor.CharacterName = QString::fromStdString(handOver.characterName);
  editor.StartIndex =
      list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
  editor.GoldType = handOver.gold;
  // On OK the editor has written its slots into the list; they are the
  // character's list from then on.
  if (editor.exec() != QDialog::Accepted) return;
  std::vector<InventoryRow> rows;
  for (int row = 0; row < list->count(); ++row)
    rows.push_back({list->item(row)->text().toStdString(), RowItemWord(list->item(row))});
  workflow_.SetInventory(c, std::move(rows));
  Draw();
}

void TfmMain::lbInventoryItemsDblClick(QObject* Sender) {
  btnInventoryEdit(Sender);
}

void TfmMain::mDefaultsClick(QObject* Sender) {
  if (!platform_.confirm(this, T(Text::ConfirmDefault))) return;
  const QAction* items[kDefaultPartyCount] = {mDefaultsLow, mDefaultsMid, mDefaultsHigh};
  for (int which = 0; which < kDefaultPartyCount; ++which)
    if (Sender == items[which]) return ShowLoadOutcome(workflow_.LoadDefault(which));
}

void TfmMain::mFileExitClick() {
  close();
}

void TfmMain::mAboutClick() {
  AboutBox().exec();
}

}  // namespace velmara
