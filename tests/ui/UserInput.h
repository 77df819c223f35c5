// Keyboard input the way a user gives it: keys go to whichever widget has the
// focus, and the focus moves by Tab and Shift+Tab. Focus and shortcuts only
// work in the active window, so a test activates its window first; the
// offscreen platform does activate windows.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velmara::testing {

// Runs `steps` on the modal dialog that the next action opens, once it is
// open, and then makes sure it closes: a dialog left open fails the test.
inline void WhenModal(const std::function<void(QWidget*)>& steps) {
  constexpr int kClosingWait = 5000;
  QTimer::singleShot(0, [steps] {
    QWidget* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }))
      QFAIL("no dialog opened");
    steps(dialog);
    if (!QTest::qWaitFor([&] { return !dialog->isVisible(); }, kClosingWait)) {
      dialog->close();
      QFAIL("the dialog was left open");
    }
  });
}

// Makes `window` the active window; false when the platform refuses.
inline bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Presses a key on the focused widget, as the keyboard does.
inline bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return false;
  QTest::keyClick(focused, key, modifiers);
  return true;
}

// Types `text` into the focused widget, one key per character.
inline bool TypeKeys(const QString& text) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return false;
  QTest::keyClicks(focused, text);
  return true;
}

// Alt and a menu's letter on the active `window`, then `keys` in the menu
// that opens: a menu command chosen by its keys. False when a menu does not
// open. A dialog closed a moment ago may still hold the activation, and
// after one the window may have no focused control: the window is made
// active again and its last focused control (or the window) takes the key,
// as the desktop does.
inline bool MenuByKeys(QWidget* window, Qt::Key menu, std::initializer_list<Qt::Key> keys) {
  if (!Activate(window) || !QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }))
    return false;
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || focused->window() != window) {
    focused = window->focusWidget() ? window->focusWidget() : window;
    focused->setFocus(Qt::ActiveWindowFocusReason);
  }
  QTest::keyClick(focused, menu, Qt::AltModifier);
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return false;
  for (Qt::Key key : keys) {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return false;
    QTest::keyClick(popup, key);
  }
  return true;
}

// Presses Tab (Shift+Tab when `backwards`) until `target` has the focus;
// false when it does not get it within a round of any of our windows'
// focus chains.
inline bool TabTo(const QWidget* target, bool backwards = false) {
  constexpr int kMostPresses = 80;
  for (int press = 0; press < kMostPresses && QApplication::focusWidget() != target; ++press)
    if (!PressKey(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier)) return false;
  return QApplication::focusWidget() == target;
}

}  // namespace velmara::testing
