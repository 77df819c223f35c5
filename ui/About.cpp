#include "ui/About.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/Colours.h"
#include "ui/LayoutSizes.h"
#include "ui/Platform.h"
#include "ui/ProjectInfo.h"
#include "ui/ScreenFit.h"
#include "ui/Tr.h"

namespace velmara {

namespace {

// Design sizes of the form; the labels grow when the desktop font needs it.
constexpr int kTextWidth = 425;
constexpr int kMemoHeight = 177;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

}  // namespace

TdlgAbout::TdlgAbout(Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform), content_(ScrollingContent(this)) {
  setObjectName(QStringLiteral("dlgAbout"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  Button1 = new QPushButton(content_);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setMinimumSize(75, 25);
  Button1->setDefault(true);

  Memo1 = new QPlainTextEdit(content_);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setTabChangesFocus(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setMinimumSize(kTextWidth, kMemoHeight);
  setTabOrder(Button1, Memo1);

  Label5 = MakeLabel(content_, "Label5", QString());
  Label5->setWordWrap(true);

  const QString page = QString::fromUtf8(kProjectPage);
  // A link: underlined, in the palette's link colour (ColourTheLink).
  Label1 = MakeLabel(content_, "Label1", page);
  Label1->setCursor(Qt::PointingHandCursor);
  QFont underlined = Label1->font();
  underlined.setUnderline(true);
  Label1->setFont(underlined);
  Label1->setToolTip(page);
  Label1->installEventFilter(this);
  ColourTheLink();

  Label4 = MakeLabel(content_, "Label4", QString());
  Label4->setWordWrap(true);
  QFont bold = Label4->font();
  bold.setBold(true);
  Label4->setFont(bold);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  buttonRow->addWidget(Button1);
  buttonRow->addStretch(1);

  auto* layout = new QVBoxLayout(content_);
  layout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, 12);
  layout->setSpacing(8);
  layout->addWidget(Memo1);
  layout->addSpacing(7);
  layout->addWidget(Label5);
  layout->addWidget(Label1, 0, Qt::AlignLeft);
  layout->addWidget(Label4);
  layout->addSpacing(11);
  layout->addLayout(buttonRow);
  // A fixed border, at the size the texts need (showEvent).

  connect(Button1, &QPushButton::clicked, this, &TdlgAbout::Button1Click);
  SetCaptions();
}

void TdlgAbout::SetCaptions() {
  // The program's name once: no by-line after it (the title's placeholder
  // stays empty), and no display name after the title (Application.cpp).
  setWindowTitle(T(Text::dlgAbout, {""}));
  Button1->setText(T(Text::AboutOK));
  Memo1->setPlainText(T(Text::AboutExplanation));
  Memo1->setAccessibleName(PlainCaption(T(Text::mAbout)));
  Label5->setText(T(Text::AboutVersion));
  Label4->setText(T(Text::AboutLegalNotice));
}

void TdlgAbout::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    SetCaptions();
    if (isVisible()) FitDialogToScreen(this, content_);
  }
  if (event->type() == QEvent::PaletteChange) ColourTheLink();
}

void TdlgAbout::showEvent(QShowEvent* event) {
  // As large as its text asks, or as its screen has room for.
  if (!event->spontaneous()) FitDialogToScreen(this, content_);
  QDialog::showEvent(event);
}

void TdlgAbout::ColourTheLink() {
  SetReadableColour(Label1, QPalette::WindowText, palette().color(QPalette::Link), palette(),
                    QPalette::Window);
}

bool TdlgAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label1Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TdlgAbout::Button1Click() {
  accept();
}

// Whether the desktop could open the page is not reported; the box stays open.
void TdlgAbout::Label1Click() {
  platform_.openUrl(QUrl(QString::fromUtf8(kProjectPage)));
}

}  // namespace velmara
