// The check lists of the main window (the Djinn of each element, the side
// quests): one checkable row per entry, all shown at once, no scroll bars.
#pragma once

#include <QStringList>

class QListWidget;
class QWidget;

namespace velmara {

// A check list with one unchecked row per text; the texts of rows whose
// captions come later may be empty. FitCheckList gives it its size.
QListWidget* CheckList(const QStringList& rows, QWidget* parent);

// Sizes `list` to show every row whole without scrolling, and at least
// `minWidth` wide; again whenever its rows' texts change.
void FitCheckList(QListWidget* list, int minWidth);

}  // namespace velmara
