// What screen readers and tooltips tell of the main window: a name for every
// list, the memo and the page list, taken from the caption a sighted user
// reads beside it; names for the controls that belong to a character (its
// inventory list and Edit button, its seven statistic edits), which carry
// the character's name; and the tooltips of the refresh button, the type
// buttons and the page list.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/MainTables.h"
#include "ui/SourceList.h"
#include "ui/Tr.h"
#include "ui/main.h"

namespace velmara {

using Tables = MainControlTables;

void TfmMain::SetAccessibleCaptions() {
  const std::pair<QWidget*, const QLabel*> labelled[] = {
      {Memo1, lblMemo},
      {lbPages, lblPages},
      {lbSaveSlots, lblSaveSlots},
      {clbSidequest, lblSideQuests},
      {eCoins, lblCoins},
  };
  for (const auto& [control, label] : labelled)
    control->setAccessibleName(PlainCaption(label->text()));
  for (const Tables::DjinnListControls& element : Tables::kDjinnLists)
    (this->*element.list)->setAccessibleName(PlainCaption((this->*element.label)->text()));

  // A screen reader says the tip as the control's description; a list
  // would not take it from the tooltip itself.
  const std::pair<QWidget*, Text> tips[] = {
      {btnPassword, Text::TipRefresh}, {rbGold, Text::TipGold},   {rbSilver, Text::TipSilver},
      {rbBronze, Text::TipBronze},     {lbPages, Text::TipPages},
  };
  for (const auto& [control, tip] : tips) {
    control->setToolTip(T(tip));
    control->setAccessibleDescription(T(tip));
  }

  // The names the group boxes show, once drawn (DrawCaptions names them then).
  for (int c = 0; c < kCharacterCount; ++c)
    NameCharacterControls(c, (this->*Tables::kCharacterControls[c].itemsGroup)
                                 ->title()
                                 .replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void TfmMain::NameCharacterControls(int character, const QString& name) {
  const Tables::CharacterControls& controls = Tables::kCharacterControls[character];
  const std::string plain = name.toStdString();
  (this->*controls.itemsList)->setAccessibleName(T(Text::InventoryListName, {plain}));
  (this->*controls.itemsButton)->setAccessibleName(T(Text::EditItemsName, {plain}));
  for (int k = 0; k < kStatFieldCount; ++k) {
    const std::string field = PlainCaption(T(kStatFields[k].caption)).toStdString();
    (this->*Tables::kStatEdits[character][k])
        ->setAccessibleName(T(Text::StatEditName, {plain, field}));
  }
}

}  // namespace velmara
