// A platform layer for GUI tests: every answer the desktop would give (a file
// name, Yes or No, a prompt's text, a button of a box) is queued by the test
// beforehand, every box the test expects is announced beforehand
// (expectBox), and every box, prompt, file dialog and opened address is
// recorded. A box or question the test did not script fails the running
// test, and a question is then answered with "Cancel"/"No"/OK, so a
// forgotten answer never blocks on a modal box.
#pragma once

#include <QStringList>
#include <QTest>
#include <deque>
#include <optional>
#include <vector>

#include "core/PasswordSheet.h"
#include "ui/Platform.h"

namespace velmara {

class ScriptedPlatform final : public Platform {
 public:
  enum class BoxKind { Information, Warning, Message, Error, Confirm, Prompt, Choice };

  struct Box {
    BoxKind kind;
    QString title;
    QString text;
    QStringList buttons;  // a choice's buttons, in order
  };

  // --- Answers, consumed front first. An empty file name means Cancel.
  std::deque<QString> openFileNames;
  std::deque<QString> saveFileNames;
  std::deque<bool> confirmAnswers;
  std::deque<std::optional<QString>> promptAnswers;  // nullopt means Cancel
  // A button's index; -1 closes the box, kOkButton presses the last button.
  std::deque<int> chooseAnswers;
  static constexpr int kOkButton = -2;
  // The boxes with one OK button that the test expects, in order: a null
  // text matches any text.
  std::deque<Box> expectedBoxes;
  bool clipboardHoldsText = false;
  QString clipboard;

  // --- Records.
  std::vector<Box> boxes;                      // message boxes, questions and prompts in order
  std::vector<FileDialogRequest> fileDialogs;  // every file dialog shown
  std::vector<QString> promptInitials;         // edit text of each prompt
  std::vector<QUrl> openedUrls;
  std::vector<PasswordSheet> printedSheets;  // sheets sent to the printer
  QStringList unscripted;                    // questions that found no queued answer

  void answerOpen(const QString& path) { openFileNames.push_back(path); }
  void answerSave(const QString& path) { saveFileNames.push_back(path); }
  void answerConfirm(bool yes) { confirmAnswers.push_back(yes); }
  void answerPrompt(std::optional<QString> text) { promptAnswers.push_back(std::move(text)); }
  void answerChoice(int button) { chooseAnswers.push_back(button); }
  // The buttons of the last choice shown.
  QStringList lastButtons() const {
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
      if (box->kind == BoxKind::Choice) return box->buttons;
    return {};
  }
  void expectBox(BoxKind kind, const QString& text = QString()) {
    expectedBoxes.push_back({kind, QString(), text, {}});
  }

  // True when every queued answer was used, every expected box came and no
  // box or question went unscripted.
  bool allAnswered() const {
    return unscripted.isEmpty() && openFileNames.empty() && saveFileNames.empty() &&
           confirmAnswers.empty() && promptAnswers.empty() && chooseAnswers.empty() &&
           expectedBoxes.empty();
  }
  QString describeLeftovers() const {
    return QStringLiteral(
               "unscripted: [%1]; unused answers: open %2, save %3, confirm %4, prompt %5, "
               "choice %6; boxes that did not come: %7")
        .arg(unscripted.join(QStringLiteral("; ")))
        .arg(openFileNames.size())
        .arg(saveFileNames.size())
        .arg(confirmAnswers.size())
        .arg(promptAnswers.size())
        .arg(chooseAnswers.size())
        .arg(expectedBoxes.size());
  }

  // Texts of the boxes of one kind, in order.
  QStringList texts(BoxKind kind) const {
    QStringList result;
    for (const Box& box : boxes)
      if (box.kind == kind) result << box.text;
    return result;
  }
  QStringList informationTexts() const { return texts(BoxKind::Information); }

  void clearRecords() {
    boxes.clear();
    fileDialogs.clear();
    promptInitials.clear();
    openedUrls.clear();
    printedSheets.clear();
    unscripted.clear();
  }

  // Forgets every answer and expectation still queued, and the records.
  void reset() { *this = ScriptedPlatform(); }

  // --- Platform
  QString getOpenFileName(QWidget*, const FileDialogRequest& request) override {
    fileDialogs.push_back(request);
    return take(openFileNames, QString(), QStringLiteral("open file dialog: ") + request.title);
  }
  QString getSaveFileName(QWidget*, const FileDialogRequest& request) override {
    fileDialogs.push_back(request);
    return take(saveFileNames, QString(), QStringLiteral("save file dialog: ") + request.title);
  }
  void information(QWidget*, const QString& title, const QString& text) override {
    show({BoxKind::Information, title, text, {}});
  }
  void warning(QWidget*, const QString& title, const QString& text) override {
    show({BoxKind::Warning, title, text, {}});
  }
  void message(QWidget*, const QString& text) override {
    show({BoxKind::Message, QString(), text, {}});
  }
  void error(QWidget*, const QString& text) override {
    show({BoxKind::Error, QString(), text, {}});
  }
  int choose(QWidget*, Notice::Kind, const QString& title, const QString& text,
             const QStringList& buttons) override {
    boxes.push_back({BoxKind::Choice, title, text, buttons});
    const int answer = take(chooseAnswers, -1, QStringLiteral("box: ") + text);
    return answer == kOkButton ? static_cast<int>(buttons.size()) - 1 : answer;
  }
  bool confirm(QWidget*, const QString& text) override {
    boxes.push_back({BoxKind::Confirm, QString(), text, {}});
    return take(confirmAnswers, false, QStringLiteral("confirmation: ") + text);
  }
  std::optional<QString> prompt(QWidget*, const QString& title, const QString& label,
                                const QString& initial) override {
    boxes.push_back({BoxKind::Prompt, title, label, {}});
    promptInitials.push_back(initial);
    return take(promptAnswers, std::optional<QString>(), QStringLiteral("prompt: ") + title);
  }
  bool clipboardHasText() override { return clipboardHoldsText; }
  QString clipboardText() override { return clipboardHoldsText ? clipboard : QString(); }
  void setClipboardText(const QString& text) override {
    clipboard = text;
    clipboardHoldsText = true;
  }
  void openUrl(const QUrl& url) override { openedUrls.push_back(url); }
  void printSheet(QWidget*, const PasswordSheet& sheet) override { printedSheets.push_back(sheet); }

 private:
  // A box with one OK button: it must be the next one the test expects.
  void show(Box box) {
    boxes.push_back(box);
    const bool expected =
        !expectedBoxes.empty() && expectedBoxes.front().kind == box.kind &&
        (expectedBoxes.front().text.isNull() || expectedBoxes.front().text == box.text);
    if (expected) {
      expectedBoxes.pop_front();
      return;
    }
    unscripted << QStringLiteral("box: ") + box.text;
    QTest::qFail(qPrintable(QStringLiteral("unexpected box: ") + box.text), __FILE__, __LINE__);
  }

  template <typename T>
  T take(std::deque<T>& queue, T fallback, const QString& question) {
    if (queue.empty()) {
      unscripted << question;
      QTest::qFail(qPrintable(QStringLiteral("unscripted question: ") + question), __FILE__,
                   __LINE__);
      return fallback;
    }
    // The answer is moved straight into the return value and only then
    // popped: a named local copy of an optional answer trips GCC 12's
    // maybe-uninitialized warning.
    struct PopFront {
      std::deque<T>& queue;
      ~PopFront() { queue.pop_front(); }
    } pop{queue};
    return std::move(queue.front());
  }
};

}  // namespace velmara
