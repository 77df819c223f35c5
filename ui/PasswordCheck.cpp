#include "ui/PasswordCheck.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "codec/Password.h"
#include "codec/PasswordRepair.h"
#include "core/RepairWording.h"
#include "ui/DialogKeys.h"
#include "ui/Fonts.h"
#include "ui/ItemRoles.h"
#include "ui/LayoutSizes.h"
#include "ui/PasswordEntry.h"
#include "ui/ScreenFit.h"
#include "ui/Tr.h"
#include "ui/WrappedLabel.h"

namespace velmara {

namespace {

// Design sizes: the entry shows two pages with their headings, the
// candidate list as much; captions grow the dialog when the desktop font
// needs it.
constexpr int kEntryLines = 13;
constexpr int kListWidth = 380;
constexpr int kEntryColumnWidth = 330;  // the entry's notes wrap less

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* label = new WrappedLabel(parent);
  label->setText(text);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString Words(const std::string& words) {
  return QString::fromStdString(words);
}

}  // namespace

TdlgPasswordCheck::TdlgPasswordCheck(Platform& platform, QWidget* parent)
    : QDialog(parent), content_(ScrollingContent(this)) {
  setObjectName(QStringLiteral("dlgPasswordCheck"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  ePassword = new TPasswordEntry(platform, content_);
  CreateControls();
  SetCaptions();
  LayOutControls();
  ConnectHandlers();
}

void TdlgPasswordCheck::SetCaptions() {
  setWindowTitle(T(Text::dlgPasswordCheck));
  btnSearch->setText(T(Text::btnSearch));
  btnUse->setText(T(Text::btnUse));
  btnCancel->setText(T(Text::btnCheckCancel));
  lblPassword->setText(T(Text::lblPassword));
  lblCandidates->setText(T(Text::lblCandidates));
  ePassword->setAccessibleName(PlainCaption(lblPassword->text()));
  lbCandidates->setAccessibleName(PlainCaption(lblCandidates->text()));
}

void TdlgPasswordCheck::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  SetCaptions();
  // Before its first opening the box has no check to word.
  if (!lblLength->text().isEmpty()) ShowCheck();
  WordCandidates();
  FitColumns();
  if (isVisible()) FitDialogToScreen(this, content_);
}

void TdlgPasswordCheck::CreateControls() {
  ePassword->setObjectName(QStringLiteral("ePassword"));
  btnSearch = MakeDialogButton(content_, "btnSearch", QString(), kButtonWidth);
  lbCandidates = new QListWidget(content_);
  lbCandidates->setObjectName(QStringLiteral("lbCandidates"));
  lbCandidates->setSelectionMode(QAbstractItemView::SingleSelection);
  lbCandidates->setWordWrap(true);
  btnUse = MakeDialogButton(content_, "btnUse", QString(), kButtonWidth);
  btnCancel = MakeDialogButton(content_, "btnCancel", QString(), kButtonWidth);

  QWidget* order[] = {ePassword, btnSearch, lbCandidates, btnUse, btnCancel};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  lblPassword = MakeLabel(content_, "lblPassword");
  lblPassword->setTextFormat(Qt::AutoText);
  lblPassword->setBuddy(ePassword);
  lblLength = MakeLabel(content_, "lblLength");
  lblRows = MakeLabel(content_, "lblRows");
  lblInvalid = MakeLabel(content_, "lblInvalid");
  lblCandidates = MakeLabel(content_, "lblCandidates");
  lblCandidates->setTextFormat(Qt::AutoText);
  lblCandidates->setBuddy(lbCandidates);
  lblResult = MakeLabel(content_, "lblResult");

  for (QPushButton* button : {btnSearch, btnUse, btnCancel}) button->installEventFilter(this);
}

void TdlgPasswordCheck::LayOutControls() {
  // Two pages with their headings.
  const QFontMetrics metrics(PasswordFont());
  ePassword->setFixedHeight(kEntryLines * metrics.lineSpacing() + TextEditChrome(ePassword));
  lbCandidates->setFixedHeight(ePassword->height());

  // Apart by the style's spacing between two buttons: the grid's own
  // spacing is no single figure, so the row would not inherit one.
  auto* buttons = new QHBoxLayout;
  int buttonSpacing =
      style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
  if (buttonSpacing < 0) buttonSpacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
  buttons->setSpacing(buttonSpacing);
  buttons->addStretch(1);
  buttons->addWidget(btnUse);
  buttons->addWidget(btnCancel);

  auto* grid = new QGridLayout(content_);
  grid->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(7);
  grid->addWidget(lblPassword, 0, 0);
  grid->addWidget(lblCandidates, 0, 1);
  grid->addWidget(ePassword, 1, 0);
  grid->addWidget(lbCandidates, 1, 1);
  grid->addWidget(lblLength, 2, 0);
  grid->addWidget(lblRows, 3, 0);
  grid->addWidget(lblInvalid, 4, 0);
  grid->addWidget(lblResult, 2, 1, 3, 1);
  grid->setRowStretch(5, 1);
  grid->addWidget(btnSearch, 6, 0, Qt::AlignLeft);
  grid->addLayout(buttons, 6, 1);
  for (QLabel* label : {lblLength, lblRows, lblInvalid})
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
  lblResult->setMinimumHeight(6 * lblResult->fontMetrics().lineSpacing());
  FitColumns();
  // A fixed border, at the size the controls need (showEvent).
}

void TdlgPasswordCheck::FitColumns() {
  // The labels wrap inside the width of the entry and of the list: a wrapped
  // label would otherwise ask for a width of its own text's choosing, and
  // the box would grow with every longer check or search result.
  const int entryColumn = std::max(kEntryColumnWidth, ePassword->minimumWidth());
  for (QLabel* label : {lblLength, lblRows, lblInvalid}) label->setFixedWidth(entryColumn);
  lbCandidates->setFixedWidth(kListWidth);
  lblResult->setFixedWidth(kListWidth);
}

void TdlgPasswordCheck::ConnectHandlers() {
  connect(ePassword, &TPasswordEntry::PasswordChanged, this, &TdlgPasswordCheck::ePasswordChange);
  connect(btnSearch, &QPushButton::clicked, this, &TdlgPasswordCheck::btnSearchClick);
  connect(btnUse, &QPushButton::clicked, this, &TdlgPasswordCheck::btnUseClick);
  connect(btnCancel, &QPushButton::clicked, this, &TdlgPasswordCheck::reject);
  connect(lbCandidates, &QListWidget::itemSelectionChanged, this,
          &TdlgPasswordCheck::lbCandidatesSelect);
  connect(lbCandidates, &QListWidget::itemDoubleClicked, this,
          &TdlgPasswordCheck::lbCandidatesDblClick);
}

// ---------------------------------------------------------------- events

void TdlgPasswordCheck::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Un-minimising the window is not a new opening.
  if (event->spontaneous()) return;
  FormShow();
  // As large as its controls ask with the text kept in, or as its screen
  // has room for.
  FitDialogToScreen(this, content_);
}

bool TdlgPasswordCheck::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      PressFocusedButton(watched, static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDialog::eventFilter(watched, event);
}

void TdlgPasswordCheck::FormShow() {
  ChosenPassword.clear();
  // What Esc or Cancel left stays, with its check and the passwords found
  // for it; the text of a failed load, or a box whose password was used,
  // starts afresh.
  if (!opened_ || used_ || !StartText.isEmpty()) {
    ePassword->Clear();
    if (!StartText.isEmpty()) ePassword->InsertText(StartText);
  }
  StartText.clear();
  opened_ = true;
  used_ = false;
  ePassword->setFocus();
}

// ---------------------------------------------------------------- handlers

void TdlgPasswordCheck::ePasswordChange() {
  ShowCheck();
  // A long list of failing rows or odd characters makes the box taller; it
  // does not shrink back while it is open, and a search leaves it as it is.
  if (isVisible()) FitDialogToScreen(this, content_, /*growOnly=*/true);
  // The candidates were found for the text as it was.
  ClearCandidates();
  btnSearch->setEnabled(ePassword->Check().characters > 0);
}

void TdlgPasswordCheck::ShowCheck() {
  const TypedPasswordCheck& check = ePassword->Check();
  lblLength->setText(Words(repair_wording::LengthInWords(check.characters)));
  lblRows->setText(Words(repair_wording::RowsInWords(check)));
  lblInvalid->setText(
      Words(repair_wording::InvalidInWords(check, ePassword->Password().toStdString())));
}

void TdlgPasswordCheck::btnSearchClick() {
  ClearCandidates();
  searched_ = repair_wording::RepairTypedText(ePassword->Password().toStdString()).result;
  ListCandidates();
}

void TdlgPasswordCheck::ListCandidates() {
  for (const RepairCandidate& candidate : searched_->candidates) {
    auto* row = new QListWidgetItem(lbCandidates);
    row->setData(kPasswordRole, QString::fromStdString(candidate.password));
  }
  WordCandidates();
  if (lbCandidates->count() == 0) return;
  lbCandidates->setCurrentRow(0);
  lbCandidates->setFocus();
}

void TdlgPasswordCheck::WordCandidates() {
  if (!searched_) return;
  // The decoder's own message, when it refuses the text, then the outcome.
  lblResult->setText(
      Words(repair_wording::TypedRepairInWords(ePassword->Password().toStdString(), *searched_)));
  const std::vector<RepairCandidate>& candidates = searched_->candidates;
  for (int i = 0; i < lbCandidates->count() && static_cast<std::size_t>(i) < candidates.size(); ++i)
    lbCandidates->item(i)->setText(
        Words(repair_wording::CandidateInWords(candidates[static_cast<std::size_t>(i)], i + 1)));
}

void TdlgPasswordCheck::ClearCandidates() {
  searched_.reset();
  lbCandidates->clear();
  lblResult->clear();
  btnUse->setEnabled(false);
}

void TdlgPasswordCheck::lbCandidatesSelect() {
  btnUse->setEnabled(!lbCandidates->selectedItems().isEmpty());
}

void TdlgPasswordCheck::lbCandidatesDblClick() {
  btnUseClick();
}

void TdlgPasswordCheck::btnUseClick() {
  const QList<QListWidgetItem*> chosen = lbCandidates->selectedItems();
  if (chosen.isEmpty()) return;
  ChosenPassword = chosen.front()->data(kPasswordRole).toString();
  used_ = true;
  accept();
}

}  // namespace velmara
