#include "ui/WrappedLabel.h"

#include <QEvent>

namespace velmara {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
  // setText() is not virtual: a changed text is noticed here.
  if (text() != measuredText_ || font() != measuredFont_) {
    heights_.clear();
    measuredText_ = text();
    measuredFont_ = font();
  }
  if (const auto known = heights_.constFind(width); known != heights_.cend()) return *known;
  const int height = QLabel::heightForWidth(width);
  heights_.insert(width, height);
  return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
  // Margins and metrics may differ in another style.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) heights_.clear();
  QLabel::changeEvent(event);
}

}  // namespace velmara
