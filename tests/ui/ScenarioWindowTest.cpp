// The shared scenario (tests/scenario/party-workflow.json) run on the
// window through real events: menus opened by Alt and their letters, mouse
// clicks on buttons and rows, keys typed into the focused edits, the
// inventory editor driven by clicks. After every step the window's outcome
// (the password the memo pages show, the record, validity, the type button
// checked and whether a failed load's box came) must equal the workflow's
// own run of the same step.
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>

#include "tests/scenario/Scenario.h"
#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/UserInput.h"
#include "ui/Inventory.h"

using namespace velmara;
using namespace velmara::testing;
using nlohmann::json;

namespace {

const char* const kCharacters[] = {"Isaac", "Garet", "Ivan", "Mia"};
const char* const kElementLists[] = {"clbVenus", "clbMercury", "clbMars", "clbJupiter"};
const char* const kTypeButtons[] = {"rbGold", "rbSilver", "rbBronze"};

QString Name(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

class ScenarioWindowTest : public QObject {
  Q_OBJECT

  MainWindowHarness ui;
  QTemporaryDir files_;  // the scenario's files; the missing ones are left out
  scenario::Scenario scenario_;
  std::vector<scenario::Outcome> reference_;
  int problemBoxes_ = 0;

  // --- Menus, by their keys.
  // Opens a menu of the bar with Alt and its letter.
  bool openMenu(Qt::Key letter, const char* menuName) {
    // A dialog closed a moment ago may still hold the activation.
    if (!Activate(ui.window.get()) ||
        !QTest::qWaitFor([&] { return QApplication::activeWindow() == ui.window.get(); }))
      return false;
    // The key goes to the window's focused control; a dialog closed a moment
    // ago may still name one of its own.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != ui.window.get()) {
      // As the desktop does when the window is active again: its last
      // focused control has the focus back.
      focused = ui.window->focusWidget() ? ui.window->focusWidget() : ui.window.get();
      focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    QTest::keyClick(focused, letter, Qt::AltModifier);
    const bool opened = QTest::qWaitFor(
        [&] { return QApplication::activePopupWidget() == ui.find<QMenu>(menuName); });
    return opened;
  }
  // Presses keys in the open menu, one after another.
  static void pressInMenu(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) {
      QWidget* popup = QApplication::activePopupWidget();
      if (popup == nullptr) return;
      QTest::keyClick(popup, key);
    }
  }
  // File > Load (L), then the item at `index` of the submenu by the arrow keys.
  void fileLoadItem(int index) {
    QVERIFY(openMenu(Qt::Key_F, "mFile"));
    pressInMenu({Qt::Key_L});
    QVERIFY(QTest::qWaitFor([&] {
      return QApplication::activePopupWidget() == ui.find<QMenu>(QStringLiteral("mFileLoad"));
    }));
    // The submenu opens on its first item; the separator is skipped.
    for (int i = 0; i < index; ++i) pressInMenu({Qt::Key_Down});
    pressInMenu({Qt::Key_Return});
  }

  // A failed load's box, answered as the step says, when the reference run
  // met one: go back is the first button, OK the last.
  void scriptAnswer(const json& step, bool problem) {
    if (!problem) return;
    ui.platform.answerChoice(step.value("answer", "ok") == "goBack" ? 0
                                                                    : ScriptedPlatform::kOkButton);
  }

  void editInventory(const json& step) {
    const int character = step.at("character");
    auto* editor = &ui.window->InventoryEditor();
    bool ran = false;
    QTimer::singleShot(0, editor, [&] {
      ran = true;
      if (!QTest::qWaitFor([&] { return editor->isVisible(); })) return;
      for (const json& command : step.at("commands")) {
        MainWindowHarness::clickRow(editor->lbCharacter, command.at("slot"));
        if (command.contains("item"))
          MainWindowHarness::clickRow(editor->lbItems, command.at("item"));
        const std::string name = command.at("command");
        if (name == "quantity") ui.platform.answerPrompt(Name(command.at("answer")));
        const char* button = name == "add"        ? "btnAdd"
                             : name == "insert"   ? "btnInsert"
                             : name == "replace"  ? "btnReplace"
                             : name == "remove"   ? "btnRemove"
                             : name == "quantity" ? "btnQuantity"
                             : name == "up"       ? "btnUp"
                             : name == "down"     ? "btnDown"
                             : name == "top"      ? "btnTop"
                                                  : "btnBottom";
        QTest::mouseClick(editor->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
      }
      QTest::mouseClick(step.at("close") == "ok" ? editor->btnOK : editor->btnCancel,
                        Qt::LeftButton);
    });
    ui.click(QStringLiteral("btn%1Item").arg(QString::fromLatin1(kCharacters[character])));
    QVERIFY(ran);
    QVERIFY(!editor->isVisible());
  }

  void run(const json& step, bool problem) {
    const std::string what = step.at("do");
    if (what == "start") {
      ui.open();
      QVERIFY(Activate(ui.window.get()));
    } else if (what == "default") {
      const int which = step.at("which");
      ui.platform.answerConfirm(true);
      // Alt+D is the Djinn sheet's too: the Defaults menu is reached from
      // the Password menu by the right arrow. Low and middle by their
      // letters; the highest, the last item, has none.
      QVERIFY(openMenu(Qt::Key_W, "mPassword"));
      pressInMenu({Qt::Key_Right});
      if (which == 0) pressInMenu({Qt::Key_L});
      if (which == 1) pressInMenu({Qt::Key_M});
      if (which == 2) pressInMenu({Qt::Key_Up, Qt::Key_Return});
    } else if (what == "loadSave" || what == "loadData") {
      ui.platform.answerOpen(files_.filePath(Name(step.at("file"))));
      scriptAnswer(step, problem);
      fileLoadItem(what == "loadSave" ? 0 : 1);
    } else if (what == "paste") {
      ui.platform.setClipboardText(Name(scenario::PastedText(step)));
      scriptAnswer(step, problem);
      fileLoadItem(2);
    } else if (what == "goBack") {
      QVERIFY(openMenu(Qt::Key_F, "mFile"));
      pressInMenu({Qt::Key_B});
    } else if (what == "chooseSource") {
      MainWindowHarness::clickRow(ui.list(QStringLiteral("lbSaveSlots")), step.at("entry"));
    } else if (what == "setStat") {
      const StatField& field = kStatFields[step.at("field").get<int>()];
      ui.typeByKeys(QStringLiteral("e%1%2").arg(
                        QString::fromLatin1(kCharacters[step.at("character").get<int>()]),
                        QString::fromLatin1(field.name)),
                    Name(step.at("text")));
    } else if (what == "toggleDjinn") {
      MainWindowHarness::toggleRow(
          ui.list(QString::fromLatin1(kElementLists[step.at("element").get<int>()])),
          step.at("djinn"));
    } else if (what == "selectAllDjinn") {
      ui.click(QStringLiteral("btnDjinn"));
    } else if (what == "setCoins") {
      ui.typeByKeys(QStringLiteral("eCoins"), Name(step.at("text")));
    } else if (what == "toggleSideQuest") {
      MainWindowHarness::toggleRow(ui.list(QStringLiteral("clbSidequest")), step.at("quest"));
    } else if (what == "editInventory") {
      editInventory(step);
    } else if (what == "chooseType") {
      ui.click(QString::fromLatin1(kTypeButtons[scenario::StepType(step)]));
    } else if (what == "refresh") {
      ui.refresh();
    } else if (what == "choosePage") {
      MainWindowHarness::clickRow(ui.list(QStringLiteral("lbPages")), step.at("page"));
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown step ") + Name(what)));
    }
  }

  // The password as the window shows it: page by page from the memo while
  // the data is valid, then the page shown before is chosen again. While it
  // is invalid the memo stays on the page it shows (or is empty), and that
  // page must be the start of the text the workflow holds.
  QString shownPassword() const {
    const QString held = ui.password();
    if (!ui.valid()) {
      const QString memo = ui.memoLines().join(QString()).remove(QStringLiteral("  "));
      if (!held.startsWith(memo)) return QStringLiteral("memo shows ") + memo;
      return held;
    }
    QListWidget* pages = ui.list(QStringLiteral("lbPages"));
    const int shown = pages->currentRow();
    const QString password = ui.shownPassword();
    if (shown >= 0) MainWindowHarness::clickRow(pages, shown);
    return password;
  }

  scenario::Outcome outcome() {
    scenario::Outcome seen;
    seen.password = shownPassword().toStdString();
    const auto* record = reinterpret_cast<const std::uint8_t*>(&ui.data());
    seen.recordHex = scenario::HexOf(record, kPasswordDataSize);
    // Valid as the window shows it: every sheet there and the page control enabled.
    const auto* tabs = ui.find<QTabWidget>(QStringLiteral("PageControl1"));
    seen.valid = ui.valid() && tabs->isEnabled() && tabs->isTabVisible(tabs->count() - 1);
    seen.type = -1;
    for (int type = 0; type < 3; ++type)
      if (ui.find<QRadioButton>(QString::fromLatin1(kTypeButtons[type]))->isChecked())
        seen.type = type;
    const int boxes = static_cast<int>(ui.platform.texts(ScriptedPlatform::BoxKind::Choice).size());
    seen.problem = boxes > problemBoxes_;
    problemBoxes_ = boxes;
    return seen;
  }

 private slots:
  void initTestCase() {
    scenario_ = scenario::SharedScenario();
    reference_ = scenario::RunOnWorkflow(scenario_);
    QCOMPARE(reference_.size(), scenario_.steps.size());
  }

  void everyStepAsTheWorkflowRunsIt() {
    QVERIFY(files_.isValid());
    scenario::WriteFiles(scenario_, std::filesystem::path(files_.path().toStdString()));
    QVERIFY(scenario_.steps.front().at("do") == "start");
    for (std::size_t i = 0; i < scenario_.steps.size(); ++i) {
      const json& step = scenario_.steps[i];
      const QString what = QStringLiteral("step %1: %2")
                               .arg(static_cast<int>(i))
                               .arg(Name(scenario::Describe(step)));
      run(step, reference_[i].problem);
      if (QTest::currentTestFailed()) QFAIL(qPrintable(what));
      const scenario::Outcome seen = outcome();
      const scenario::Outcome& expected = reference_[i];
      QVERIFY2(seen.password == expected.password,
               qPrintable(what + QStringLiteral("\nwindow:   ") + Name(seen.password) +
                          QStringLiteral("\nworkflow: ") + Name(expected.password)));
      QVERIFY2(seen.recordHex == expected.recordHex, qPrintable(what + QStringLiteral(": record")));
      QVERIFY2(seen.valid == expected.valid, qPrintable(what + QStringLiteral(": validity")));
      QVERIFY2(seen.type == expected.type, qPrintable(what + QStringLiteral(": type")));
      QVERIFY2(seen.problem == expected.problem, qPrintable(what + QStringLiteral(": box")));
      QVERIFY2(ui.platform.allAnswered(),
               qPrintable(what + QStringLiteral(": ") + ui.platform.describeLeftovers()));
    }
  }

  void cleanup() {
    ui.close();
    ScriptedPlatform& application = ApplicationPlatform();
    const bool noError = application.allAnswered();
    const QString errors = application.describeLeftovers();
    application.reset();
    QVERIFY2(noError, qPrintable(QStringLiteral("a handler threw: ") + errors));
  }
};

VELMARA_TEST_MAIN(ScenarioWindowTest)
#include "ScenarioWindowTest.moc"
