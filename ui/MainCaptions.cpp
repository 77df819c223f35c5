// Every caption of the main window, set from the texts table in the language
// shown, at construction and again on every language change; the Language
// menu; and the sizes that follow from the captions, down to the window's
// own fixed size.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <utility>

#include "ui/CheckList.h"
#include "ui/Language.h"
#include "ui/LayoutSizes.h"
#include "ui/MainTables.h"
#include "ui/ScreenFit.h"
#include "ui/SourceList.h"
#include "ui/Tr.h"
#include "ui/main.h"

namespace velmara {

namespace {

using Tables = MainControlTables;

// The design's narrowest lists; longer texts widen them.
constexpr int kPageListWidth = 81;
constexpr int kSourceListWidth = 145;
constexpr int kSideQuestListWidth = 97;

// Wide enough that either marker of an invalid password reads whole in the
// red bold font it is shown in, beside a vertical scroll bar.
int MarkedSourceListWidth(const QListWidget* list) {
  QFont bold = list->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int text = std::max(metrics.horizontalAdvance(T(Text::SourceUnusablePassword)),
                            metrics.horizontalAdvance(T(Text::SourceInvalidPassword)));
  // The item delegate keeps the text this far in from both row edges.
  const int textMargin =
      list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  return text + 2 * textMargin + 2 * list->frameWidth() +
         list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
}

// Qt names the scroll buttons of a tab bar for screen readers once, in the
// language shown when the bar is made: they follow a language change too.
void NameScrollButtons(QTabBar* bar) {
  const std::pair<const char*, const char*> buttons[] = {
      {"ScrollLeftButton", "Scroll Left"},
      {"ScrollRightButton", "Scroll Right"},
  };
  for (const auto& [name, text] : buttons)
    if (auto* button = bar->findChild<QToolButton*>(QLatin1String(name)))
      button->setAccessibleName(QCoreApplication::translate("QTabBar", text));
}

// Forgets every size that the layouts of `window` keep from earlier
// captions, also on the tab pages not shown, whose layouts run only when
// they are shown; the next size asked for follows the captions as they are.
void ForgetLaidOutSizes(QWidget* window) {
  // The layouts nested in a widget's layout too: each keeps its own hint.
  for (QLayout* layout : window->findChildren<QLayout*>()) layout->invalidate();
  for (QWidget* widget : window->findChildren<QWidget*>())
    if (widget->window() == window) widget->updateGeometry();
}

}  // namespace

void TfmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) return ApplyColours();
  if (event->type() != QEvent::LanguageChange) return;
  SetCaptions();
  // The status, the page and source lists and the character captions come
  // from the workflow's view, in the language shown now.
  Draw();
  FitToCaptions();
  MarkShownLanguage();
}

void TfmMain::CreateLanguageMenu() {
  mLanguage = menuBar()->addMenu(QString());
  mLanguage->setObjectName(QStringLiteral("mLanguage"));
  languageEntries_ = new QActionGroup(this);
  languageEntries_->setExclusive(true);
  // Each entry in its own language, so that a reader of either finds theirs;
  // these captions never change.
  for (const QString& code : CatalogLanguages()) {
    QAction* entry = mLanguage->addAction(LanguageNameOf(code));
    entry->setObjectName(QStringLiteral("mLanguage_") + code);
    entry->setData(code);
    entry->setCheckable(true);
    languageEntries_->addAction(entry);
    connect(entry, &QAction::triggered, this, [code] { ChooseLanguage(code); });
  }
  MarkShownLanguage();
}

void TfmMain::MarkShownLanguage() {
  const QString shown = ShownLanguage();
  for (QAction* entry : languageEntries_->actions())
    entry->setChecked(entry->data().toString() == shown);
}

void TfmMain::SetCaptions() {
  setWindowTitle(T(Text::WindowCaption));

  // Menus.
  const std::pair<QMenu*, Text> menus[] = {
      {mFile, Text::mFile},         {mFileLoad, Text::mFileLoad}, {mPassword, Text::mPassword},
      {mDefaults, Text::mDefaults}, {mLanguage, Text::mLanguage},
  };
  for (const auto& [menu, caption] : menus) menu->setTitle(T(caption));
  const std::pair<QAction*, Text> items[] = {
      {mFileLoadSavegame, Text::mFileLoadSavegame},
      {mFileLoadDatafile, Text::mFileLoadDatafile},
      {mFileLoadClipboard, Text::mFileLoadClipboard},
      {mFileGoBack, Text::mFileGoBack},
      {mFileSavePwdData, Text::mFileSavePwdData},
      {mFileSaveTiles, Text::mFileSaveTiles},
      {mFileExit, Text::mFileExit},
      {mPasswordClipboard, Text::mPasswordClipboard},
      {mPasswordCheck, Text::mPasswordCheck},
      {mPasswordImport, Text::mPasswordImport},
      {mPasswordPrint, Text::mPasswordPrint},
      {mPasswordSavePdf, Text::mPasswordSavePdf},
      {mDefaultsLow, Text::mDefaultsLow},
      {mDefaultsMid, Text::mDefaultsMid},
      {mDefaultsHigh, Text::mDefaultsHigh},
      {mAbout, Text::mAbout},
  };
  for (const auto& [item, caption] : items) item->setText(T(caption));

  // Tab sheets.
  const std::pair<QWidget*, Text> sheets[] = {
      {tsMain, Text::tsMain},   {tsDjinn, Text::tsDjinn}, {tsCharacters, Text::tsCharacters},
      {tsItems, Text::tsItems}, {tsMisc, Text::tsMisc},
  };
  for (const auto& [sheet, caption] : sheets)
    PageControl1->setTabText(PageControl1->indexOf(sheet), T(caption));
  NameScrollButtons(PageControl1->tabBar());

  // Group boxes, buttons and labels of every sheet.
  const std::pair<QGroupBox*, Text> boxes[] = {
      {GroupBox1, Text::GroupBox1},
      {gbTypeInfo, Text::gbTypeInfo},
      {gbDjinn, Text::gbDjinn},
  };
  for (const auto& [box, caption] : boxes) box->setTitle(T(caption));
  const std::pair<QAbstractButton*, Text> buttons[] = {
      {rbGold, Text::rbGold},
      {rbSilver, Text::rbSilver},
      {rbBronze, Text::rbBronze},
      {btnPassword, Text::btnPassword},
      {btnDjinn, Text::btnDjinn},
      {btnIsaacItem, Text::btnItemEdit},
      {btnGaretItem, Text::btnItemEdit},
      {btnIvanItem, Text::btnItemEdit},
      {btnMiaItem, Text::btnItemEdit},
  };
  for (const auto& [button, caption] : buttons) button->setText(T(caption));
  const std::pair<QLabel*, Text> labels[] = {
      {lblTypeBronze, Text::lblTypeBronze},
      {lblTypeSilver, Text::lblTypeSilver},
      {lblTypeGold, Text::lblTypeGold},
      {lblMemo, Text::lblMemo},
      {lblPages, Text::lblPages},
      {lblSaveSlots, Text::lblSaveSlots},
      {lblDjinnNoteHeading, Text::lblDjinnNoteHeading},
      {lblDjinnNote, Text::lblDjinnNote},
      {lblStatsNote, Text::lblStatsNote},
      {lblLegendSpecial, Text::lblLegendSpecial},
      {lblLegendOrder, Text::lblLegendOrder},
      {lblLegendStory, Text::lblLegendStory},
      {lblCoins, Text::lblCoins},
      {lblSideQuests, Text::lblSideQuests},
      {lblSideQuestNote, Text::lblSideQuestNote},
      {lblSideQuestUncertain, Text::lblSideQuestUncertain},
  };
  for (const auto& [label, caption] : labels) label->setText(T(caption));
  for (const Tables::DjinnListControls& element : Tables::kDjinnLists)
    (this->*element.label)->setText(T(element.caption));
  for (int c = 0; c < kCharacterCount; ++c) {
    statHeadings_[c][0]->setText(T(Text::lblAllTypes));
    statHeadings_[c][1]->setText(T(Text::lblSilverAndUp));
    for (int k = 0; k < kStatFieldCount; ++k)
      statCaptions_[c][k]->setText(T(kStatFields[k].caption));
  }

  // The side quests' rows: a new text is no user's check.
  {
    const QSignalBlocker blocker(clbSidequest);
    for (int i = 0; i < clbSidequest->count(); ++i)
      clbSidequest->item(i)->setText(T(Text::SideQuestEntry, {std::to_string(i + 1)}));
  }
  SetAccessibleCaptions();
}

void TfmMain::FitToCaptions() {
  // Wide enough for the entry of a two-digit page beside a scroll bar.
  {
    const int text = lbPages->fontMetrics().horizontalAdvance(T(Text::PageEntry, {"00"}));
    const int scrollBar = lbPages->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    lbPages->setFixedSize(std::max(kPageListWidth, text + scrollBar + 16), Memo1->height());
  }
  // The source list and the type box above it share their width: the wider
  // of the type box's captions and the source list's markers.
  GroupBox1->setMinimumWidth(0);
  const int sourceWidth = std::max(
      {kSourceListWidth, GroupBox1->sizeHint().expandedTo(GroupBox1->minimumSizeHint()).width(),
       MarkedSourceListWidth(lbSaveSlots)});
  lbSaveSlots->setFixedSize(sourceWidth, Memo1->height());
  GroupBox1->setMinimumWidth(sourceWidth);
  FitCheckList(clbSidequest, kSideQuestListWidth);
  FixWindowSize();
}

// A single, non-resizable border: the size the layout asks for, never less
// than the design's client area, and tall enough that every word-wrapped
// label (the notes, the status line) has all its lines at the width the
// window has: the layout's size hint takes a wrapped label at a width of its
// own choosing, which may be wider than the one it gets. On a screen too
// small for that the window takes the room there is and the client area
// scrolls.
void TfmMain::FixWindowSize() {
  ForgetLaidOutSizes(this);
  client_->setMinimumSize(kClientWidth, kClientHeight);
  client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  client_->layout()->activate();
  QSize client = client_->sizeHint().expandedTo(client_->minimumSize());

  const QMargins around = client_->layout()->contentsMargins();
  const int pagesWidth = client.width() - around.left() - around.right();
  // The status line shows either text in turn; the room is kept for the
  // longer, so the window keeps its size when the status changes.
  int pagesHeight = 0;
  const QString status = lblStatus->text();
  for (Text shown : {Text::StatusValid, Text::StatusInvalid}) {
    lblStatus->setText(T(shown));
    pagesHeight = std::max(pagesHeight, PageControl1->heightForWidth(pagesWidth));
  }
  lblStatus->setText(status);
  if (pagesHeight > 0)
    client.setHeight(std::max(client.height(), around.top() + pagesHeight + around.bottom()));
  // Fixed, so that a window smaller than it scrolls rather than squeezes it.
  client_->setFixedSize(client);

  int menuHeight = menuBar()->heightForWidth(client.width());
  if (menuHeight < 0) menuHeight = menuBar()->sizeHint().height();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setFixedSize(FittedSize(this, client, QSize(0, menuHeight)));
}

}  // namespace velmara
