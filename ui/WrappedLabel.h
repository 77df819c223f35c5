// A word-wrapped label that remembers its height for each width it was asked
// about, as long as its text, font and style stay. Qt's layouts ask a
// wrapped label for its height many times while a window is laid out, and
// QLabel lays its text out anew each time: with a few notes in the main
// window, that was a large share of its start-up.
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>

namespace velmara {

class WrappedLabel : public QLabel {
 public:
  explicit WrappedLabel(QWidget* parent = nullptr);

  int heightForWidth(int width) const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  mutable QString measuredText_;
  mutable QFont measuredFont_;
  mutable QHash<int, int> heights_;
};

}  // namespace velmara
