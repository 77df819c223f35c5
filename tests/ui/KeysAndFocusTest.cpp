// The window driven by the keyboard and the mouse alone: focus moved by Tab,
// keys pressed on whatever has the focus, mouse presses and releases on the
// source list. What a user did not choose must not replace the party or
// reach an edit; Ctrl+C copies the password from every control.
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>

#include "sources/PasswordText.h"

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/TestSaves.h"
#include "tests/ui/UserInput.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

// Drives the main window by keyboard and mouse alone, with the harness built to activate the
// window because keys only reach the focused control of an active window. Each case gets a fresh
// temporary folder and an opened, activated window in init, and cleanup checks and closes the
// window before dropping the folder. Source-list cases write a two-block save into that folder,
// load it through the scripted open dialog, then type a level into Isaac's edit before acting. If
// that typed level survives, no load replaced the party. Edit cases type into a field, press one
// key, and then check the edit, the front tab and the scripted clipboard.
constexpr int kIsaac = 0;
// Typed into Isaac's level edit. Finding it unchanged afterwards shows nothing was loaded, and
// after a refresh the record reads it back as level 50.
const QString kTypedLevel = QStringLiteral("50");

// The middle of a row, or for row -1 a point in the blank part of the list
// below its entries.
QPoint RowCenter(const QListWidget* list, int row) {
  if (row >= 0) return list->visualItemRect(list->item(row)).center();
  // For row -1, one row height below the bottom of the last entry. With the two-entry save this
  // lands in the list's blank part, and the mouse case asserts the point is inside the viewport.
  const QRect last = list->visualItemRect(list->item(list->count() - 1));
  return QPoint(last.center().x(), last.bottom() + last.height());
}

}  // namespace

class KeysAndFocusTest : public MainWindowTest {
  Q_OBJECT

 public:
  KeysAndFocusTest() : MainWindowTest(/*activate=*/true) {}

 private:
  // Recreated in init and reset in cleanup only after the window is closed. loadTwoBlockSave
  // writes its save file here.
  std::unique_ptr<QTemporaryDir> folder;

  // The two blocks of the save that the source-list cases load.
  const TPasswordData blockParty[2] = {NamedParty(kDefaultLow, {"Ann", "Bo", "Cy", "Dee"}),
                                       NamedParty(kDefaultHigh, {"Eve", "Fay", "Gus", "Hal"})};
  // Isaac's expected group-box caption for each block: the first name of that block's party.
  const QString blockIsaac[2] = {QStringLiteral("Ann"), QStringLiteral("Eve")};

  QListWidget* sources() const { return ui.list(QStringLiteral("lbSaveSlots")); }
  QString isaacLevel() const { return ui.edit(QStringLiteral("eIsaacLevel"))->text(); }
  QString isaacCaption() const {
    return ui.find<QGroupBox>(QStringLiteral("gbIsaacStats"))->title();
  }

  // Writes both blocks as one save image, queues the file as the open dialog's answer, then
  // triggers the load. Afterwards the list must hold two entries with row 0 loaded.
  void loadTwoBlockSave() {
    const QString file = folder->filePath(QStringLiteral("two.sav"));
    QFile out(file);
    const QByteArray image =
        SaveImage({{0, "One", 0, 0, blockParty[0]}, {1, "Two", 1, 0, blockParty[1]}});
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(image) == image.size());
    out.close();
    // The answer is queued before the menu is triggered, because the load asks for its file during
    // the trigger.
    ui.platform.answerOpen(file);
    ui.trigger(QStringLiteral("mFileLoadSavegame"));
    QCOMPARE(sources()->count(), 2);
    QCOMPARE(sources()->currentRow(), 0);
  }

  // Block `row` of the save is what the window shows and encodes.
  void verifyBlockLoaded(int row) const {
    const TPasswordData& party = blockParty[row];
    QCOMPARE(isaacCaption(), blockIsaac[row]);
    QCOMPARE(isaacLevel(), QString::number(party.Characters[kIsaac].Level));
    QCOMPARE(ui.password(), Encoded(ptGold, party));
    QCOMPARE(sources()->selectedItems(), QList<QListWidgetItem*>{sources()->item(row)});
  }

 private slots:
  // The folder is made before the window opens, and the test stops early if it could not be made.
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    ui.open();
    QVERIFY2(Activate(ui.window.get()), "keys and focus need an active window");
  }
  void cleanup() {
    verifyAndClose();
    folder.reset();
  }

  // --- The source list: only a choice loads an entry.

  void focusByKeyboardChoosesNothing_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }
  void focusByKeyboardChoosesNothing() {
    QFETCH(bool, backwards);
    ui.typeByKeys(QStringLiteral("eIsaacLevel"), kTypedLevel);
    // Brings the tab that holds the source list to the front, so that Tab can reach the list.
    MainWindowHarness::clickTabOf(sources());
    // Taken after the typed level. Any load caused by focus would change it.
    const QString password = ui.password();

    // Tab into the list from either side and out again. Focus moving through the list must not
    // load its current entry.
    QVERIFY(TabTo(sources(), backwards));
    QVERIFY(PressKey(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier));
    QVERIFY(QApplication::focusWidget() != sources());

    QCOMPARE(isaacLevel(), kTypedLevel);
    QCOMPARE(ui.password(), password);
    // Pushes the controls into the record. Level 50 shows the typed value was kept rather than
    // replaced by a list entry.
    ui.refresh();
    QCOMPARE(ui.data().Characters[kIsaac].Level, std::uint8_t{50});
  }

  void mouseChoiceLoadsWhatEndsSelected_data() {
    QTest::addColumn<int>("pressRow");
    QTest::addColumn<int>("releaseRow");
    QTest::newRow("click on the other entry") << 1 << 1;
    QTest::newRow("click on the loaded entry") << 0 << 0;
    QTest::newRow("press on the loaded entry, release on the other") << 0 << 1;
    QTest::newRow("press on the other entry, release on the loaded one") << 1 << 0;
    QTest::newRow("click below the entries chooses nothing") << -1 << -1;
  }
  void mouseChoiceLoadsWhatEndsSelected() {
    QFETCH(int, pressRow);
    QFETCH(int, releaseRow);
    loadTwoBlockSave();
    ui.typeByKeys(QStringLiteral("eIsaacLevel"), kTypedLevel);
    MainWindowHarness::clickTabOf(sources());

    QWidget* rows = sources()->viewport();
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, RowCenter(sources(), pressRow));
    // A drag from one row to another. The row under the release is the one that must end up
    // loaded.
    if (releaseRow != pressRow) QTest::mouseMove(rows, RowCenter(sources(), releaseRow));
    QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, RowCenter(sources(), releaseRow));

    // A click in the blank area keeps both the typed level and the selection on row 0.
    if (releaseRow < 0) {
      QVERIFY(sources()->viewport()->rect().contains(RowCenter(sources(), releaseRow)));
      QCOMPARE(isaacLevel(), kTypedLevel);
      QCOMPARE(sources()->selectedItems(), QList<QListWidgetItem*>{sources()->item(0)});
      return;
    }
    // Any press and release over a row, including a click on the already loaded row 0, reloads
    // that block. As a result, the typed level gives way to the block's own level.
    verifyBlockLoaded(releaseRow);
    QVERIFY(sources()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), sources());
  }

  void keyChoiceLoadsTheEntry_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("moves");
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << true;
    QTest::newRow("End") << 0 << int(Qt::Key_End) << true;
    QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << true;
    QTest::newRow("Up") << 1 << int(Qt::Key_Up) << true;
    QTest::newRow("Home") << 1 << int(Qt::Key_Home) << true;
    QTest::newRow("Page Up") << 1 << int(Qt::Key_PageUp) << true;
    QTest::newRow("Up on the first entry") << 0 << int(Qt::Key_Up) << false;
    QTest::newRow("End on the last entry") << 1 << int(Qt::Key_End) << false;
  }
  void keyChoiceLoadsTheEntry() {
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(bool, moves);
    loadTwoBlockSave();
    // Reaching row 1 by a click loads block 1 before the typed level is entered.
    if (startRow != 0) MainWindowHarness::clickRow(sources(), startRow);
    verifyBlockLoaded(startRow);
    ui.typeByKeys(QStringLiteral("eIsaacLevel"), kTypedLevel);
    MainWindowHarness::clickTabOf(sources());
    // Tabbing into the list must leave the typed level in place.
    QVERIFY(TabTo(sources()));
    QCOMPARE(isaacLevel(), kTypedLevel);

    QVERIFY(PressKey(static_cast<Qt::Key>(key)));
    // Up on row 0 and End on row 1 move nothing, so nothing is loaded.
    if (!moves) {
      QCOMPARE(isaacLevel(), kTypedLevel);
      QCOMPARE(sources()->currentRow(), startRow);
      return;
    }
    // With only two entries, every moving key lands on the other row. For example, Page Up from
    // row 1 gives row 0.
    verifyBlockLoaded(1 - startRow);
    // The list keeps the focus, so the next arrow key reaches it.
    QCOMPARE(QApplication::focusWidget(), sources());
    // The opposite arrow returns to the starting row and loads its block again.
    QVERIFY(PressKey(startRow == 0 ? Qt::Key_Up : Qt::Key_Down));
    verifyBlockLoaded(startRow);
  }

  // --- Keys on a focused edit.

  void keysOnAFocusedEdit_data() {
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("copies");
    QTest::addColumn<QString>("pageAfter");  // tab in front afterwards, empty: unchanged
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Ctrl+C in a statistic edit") << "eIsaacHP"
                                                << "200" << int(Qt::Key_C) << ctrl << true << "";
    QTest::newRow("Ctrl+C in the coins edit") << "eCoins"
                                              << "4321" << int(Qt::Key_C) << ctrl << true << "";
    QTest::newRow("Alt+R in a statistic edit") << "eIsaacHP"
                                               << "200" << int(Qt::Key_R) << alt << false << "";
    QTest::newRow("Alt+Q in the coins edit") << "eCoins"
                                             << "4321" << int(Qt::Key_Q) << alt << false << "";
    QTest::newRow("Alt+P still brings the Password tab")
        << "eMiaLevel"
        << "33" << int(Qt::Key_P) << alt << false << "tsMain";
  }
  void keysOnAFocusedEdit() {
    QFETCH(QString, editName);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, copies);
    QFETCH(QString, pageAfter);
    auto* tabs = ui.find<QTabWidget>(QStringLiteral("PageControl1"));
    ui.typeByKeys(editName, typed);
    const QString pageBefore = tabs->currentWidget()->objectName();
    // typeByKeys leaves the focus in the edit, so the key below reaches it.
    QCOMPARE(QApplication::focusWidget(), ui.edit(editName));

    QVERIFY(PressKey(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers)));

    QCOMPARE(ui.edit(editName)->text(), typed);
    // An empty pageAfter means the tab in front must be the same as before the key.
    QCOMPARE(tabs->currentWidget()->objectName(), pageAfter.isEmpty() ? pageBefore : pageAfter);
    if (copies) {
      // Copied from the controls as they stand, the typed value included.
      QVERIFY(ui.platform.clipboardHoldsText);
      // The clipboard text, once cleaned, equals the shown password. That password is the Gold
      // encoding of the record, so the typed value reached the record before the copy.
      QCOMPARE(CleanPasswordText(ui.platform.clipboard), ui.password());
      QCOMPARE(ui.password(), Encoded(ptGold, ui.data()));
    } else {
      QVERIFY(!ui.platform.clipboardHoldsText);
      ui.refresh();
    }
    // What the record took over, shown again after the refresh.
    QCOMPARE(ui.edit(editName)->text(), typed);
  }

  // Ctrl+C with text selected in an edit copies that text, as in any edit;
  // with nothing selected it copies the password (keysOnAFocusedEdit).
  void ctrlCCopiesASelection_data() {
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectLeft");  // characters selected by Shift+Left
    QTest::addColumn<QString>("copied");
    QTest::newRow("all of a statistic edit") << "eIsaacHP"
                                             << "200" << 3 << "200";
    QTest::newRow("part of the coins edit") << "eCoins"
                                            << "4321" << 2 << "21";
  }
  void ctrlCCopiesASelection() {
    QFETCH(QString, editName);
    QFETCH(QString, typed);
    QFETCH(int, selectLeft);
    QFETCH(QString, copied);
    ui.typeByKeys(editName, typed);
    // Each Shift+Left extends the selection one character leftward from the end. For example,
    // "4321" with 2 presses selects "21".
    for (int i = 0; i < selectLeft; ++i) QVERIFY(PressKey(Qt::Key_Left, Qt::ShiftModifier));
    QVERIFY(PressKey(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(ui.platform.clipboard, copied);
    QCOMPARE(ui.edit(editName)->text(), typed);
  }

  // In the memo a word chosen by a double click is what Ctrl+C copies.
  void ctrlCCopiesTheMemosSelection() {
    auto* memo = ui.find<QPlainTextEdit>(QStringLiteral("Memo1"));
    // A double click 4 pixels right of the document's first cursor position falls inside the
    // memo's first word.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier,
                       memo->cursorRect(QTextCursor(memo->document())).center() + QPoint(4, 0));
    const QString selected = memo->textCursor().selectedText();
    QVERIFY(!selected.isEmpty());
    QCOMPARE(QApplication::focusWidget(), memo);
    QVERIFY(PressKey(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(ui.platform.clipboard, selected);
    // The memo shows the password, so the chosen word is a proper prefix of it.
    QVERIFY(ui.password().startsWith(selected));
    QVERIFY(selected.size() < ui.password().size());
  }
};

VELMARA_TEST_MAIN(KeysAndFocusTest)
#include "KeysAndFocusTest.moc"
