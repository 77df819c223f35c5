// Which keys reach the controls of the main window. The menu shortcuts work
// whatever control has the focus, but for Ctrl+C in an edit with text
// selected, which copies the selection (with nothing selected it copies the
// password); an Alt key that no visible control or menu answers types
// nothing into an edit (Alt+R would turn an HP of 200 into "200r", stored
// as 1). The same filter takes a file dragged over any control (MainFiles.cpp).
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "ui/Platform.h"
#include "ui/main.h"

namespace velmara {

namespace {

// A key typed with Alt held. Ctrl+Alt is how some keyboards type their third
// level (AltGr), so such keys stay typed.
bool TypedWithAlt(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !key->text().isEmpty() && key->text().front().isPrint();
}

// The text selected in an edit of this window; empty when none is.
QString SelectedText(const QObject* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->selectedText();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
    return memo->textCursor().selection().toPlainText();
  return {};
}

}  // namespace

void TfmMain::GuardKeys() {
  // Every control of this window that can take the focus, and every one that
  // takes drops. The dialogs, made later, are windows with keys of their own.
  for (QWidget* control : findChildren<QWidget*>())
    if (control->window() == this &&
        (control->focusPolicy() != Qt::NoFocus || control->acceptDrops()))
      control->installEventFilter(this);
}

bool TfmMain::CopySelection(QObject* watched, const QKeyEvent* key) {
  if (!key->matches(QKeySequence::Copy)) return false;
  const QString selected = SelectedText(watched);
  if (selected.isEmpty()) return false;
  platform_.setClipboardText(selected);
  return true;
}

bool TfmMain::IsMenuShortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* item : menuBar()->findChildren<QAction*>())
    if (item->isEnabled() && item->isVisible() && !item->shortcut().isEmpty() &&
        item->shortcut() == pressed)
      return true;
  return false;
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !SelectedText(watched).isEmpty()) {
      // The key goes to the control, and the key press copies the selection.
      event->accept();
      return true;
    }
    // Left unaccepted and kept from the control, so the shortcut runs.
    if (IsMenuShortcut(key)) {
      event->ignore();
      return true;
    }
  } else if (event->type() == QEvent::KeyPress) {
    // A key press reaches a control only when no shortcut took the key.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (CopySelection(watched, key)) return true;
    if (qobject_cast<QLineEdit*>(watched) && TypedWithAlt(key)) return true;
  } else if (TakeDrop(event)) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace velmara
