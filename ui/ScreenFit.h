// Windows that fit their screen. A window is as large as its design asks, or
// on a screen too small for that (a large scale factor on a small screen)
// as large as the screen has room for, its controls scrolling inside it.
#pragma once

#include <QSize>

class QDialog;
class QScrollArea;
class QWidget;

namespace velmara {

// The room a top-level `window` has on its screen: the screen's available
// area less the window's frame (its own frame once it has one, else the
// style's title bar and borders).
QSize RoomOnScreen(const QWidget* window);

// The size of a window whose content scrolls inside it: the content's size
// `content` plus `around` (what does not scroll: a menu bar, margins), or,
// where the room is smaller, the room; where one direction is cut, room is
// made for the scroll bar across it.
QSize FittedSize(const QWidget* window, QSize content, QSize around = QSize(0, 0));

// A frameless scroll area filling `dialog` (it becomes the dialog's layout)
// holding the content widget it returns, on which the dialog lays out its
// controls. Word-wrapped labels get the lines they need there: the area
// scrolls rather than cut one short.
QWidget* ScrollingContent(QDialog* dialog);

// What the content of a ScrollingContent asks for: its layout's size, as
// tall as its word-wrapped labels need at that width.
QSize ContentSize(QWidget* content);

// Fixes `dialog`'s size at ContentSize, or at the room its screen has. With
// `growOnly` the dialog only grows, never shrinks, so that it keeps its size
// while its texts change.
void FitDialogToScreen(QDialog* dialog, QWidget* content, bool growOnly = false);

}  // namespace velmara
