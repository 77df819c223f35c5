#include "ui/ScreenFit.h"

#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace velmara {

namespace {

// A window frame as the style draws one: a title bar and thin borders. The
// desktop's own may differ, but it is only used until the window has one.
QSize EstimatedFrame(const QWidget* window) {
  const QStyle* style = window->style();
  const int border = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
  return {border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border};
}

}  // namespace

QSize RoomOnScreen(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  QSize frame = window->frameGeometry().size() - window->geometry().size();
  if (!window->isVisible() || frame.isNull()) frame = frame.expandedTo(EstimatedFrame(window));
  return screen->availableGeometry().size() - frame;
}

QSize FittedSize(const QWidget* window, QSize content, QSize around) {
  const QSize room = RoomOnScreen(window) - around;
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  QSize size = content;
  bool acrossAdded = false;
  bool downAdded = false;
  // Twice: a bar made room for may cut the other direction.
  for (int pass = 0; pass < 2; ++pass) {
    if (!acrossAdded && size.width() > room.width()) {
      size.rheight() += bar;
      acrossAdded = true;
    }
    if (!downAdded && size.height() > room.height()) {
      size.rwidth() += bar;
      downAdded = true;
    }
  }
  return size.boundedTo(room).expandedTo({0, 0}) + around;
}

QWidget* ScrollingContent(QDialog* dialog) {
  auto* scroller = new QScrollArea(dialog);
  scroller->setObjectName(QStringLiteral("contentScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  // Sized by the area, which gives a word-wrapped label its height for the
  // width it gets.
  scroller->setWidgetResizable(true);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("content"));
  scroller->setWidget(content);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller);
  return content;
}

QSize ContentSize(QWidget* content) {
  QLayout* layout = content->layout();
  if (layout == nullptr) return content->sizeHint();
  layout->activate();
  QSize size = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
  if (layout->hasHeightForWidth())
    size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
  return size;
}

void FitDialogToScreen(QDialog* dialog, QWidget* content, bool growOnly) {
  QSize size = FittedSize(dialog, ContentSize(content));
  if (growOnly) size = size.expandedTo(dialog->size()).boundedTo(RoomOnScreen(dialog));
  if (size == dialog->size() && dialog->minimumSize() == dialog->maximumSize()) return;
  dialog->setFixedSize(size);
  // Placed for its earlier size, the box may now stand off the screen: then
  // over the middle of its window again, as far as the screen allows.
  if (!dialog->isVisible()) return;
  const QRect area = dialog->screen()->availableGeometry();
  QRect frame = dialog->frameGeometry();
  if (area.contains(frame)) return;
  if (const QWidget* parent = dialog->parentWidget())
    frame.moveCenter(parent->window()->frameGeometry().center());
  frame.moveLeft(std::clamp(frame.left(), area.left(),
                            std::max(area.left(), area.right() + 1 - frame.width())));
  frame.moveTop(std::clamp(frame.top(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - frame.height())));
  dialog->move(frame.topLeft());
}

}  // namespace velmara
