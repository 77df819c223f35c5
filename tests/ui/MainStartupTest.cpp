// Start-up and the window itself: the state it opens in, its menus, and how
// it closes.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/UserInput.h"
#include "ui/About.h"

using namespace velmara;
using namespace velmara::testing;

// Runs its private slots as Qt Test functions, with the default of no activation. Before each one,
// MainWindowTest::init opens a fresh window. After each one, cleanup fails the test if a scripted
// answer went unused, a box came unscripted or a handler threw.
class MainStartupTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // Checks the state the window opens in. The party is valid, and all five tabs are enabled and
  // visible with tsMain in front. The status label and the window title hold their start-up text.
  void opensValidWithAllTabs() {
    auto* tabs = ui.find<QTabWidget>(QStringLiteral("PageControl1"));
    QVERIFY(ui.valid());
    QVERIFY(tabs->isEnabled());
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < tabs->count(); ++i) QVERIFY(tabs->isTabVisible(i));
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsMain"));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("设置完毕后点击“刷新密码”以获得密码。你可以抄下密码，或复制整个密码"
                            "（见密码菜单）到剪贴板，然后把它粘贴到记事本之类的文本编辑器上。"
                            "写下状态，道具等等。这也可以帮你记住这个密码能给你什么。"));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("Velmara密码生成器"));
    // No box of any kind at start-up.
    QVERIFY(ui.platform.boxes.empty());
  }

  // The start-up record is compared as raw bytes, so every field is checked at once. The expected
  // record is the low default password decoded onto a zeroed record, the same way an import does
  // it.
  void opensOnLowDefaultPartyAsPasswordText() {
    const TPasswordData low = Decoded(ptGold, kDefaultPasswords[kDefaultLow]);
    QCOMPARE(Bytes(ui.data()), Bytes(low));
    QCOMPARE(ui.workflow().DataSource(), dsPasswordText);
    QCOMPARE(MainWindowHarness::rows(ui.list(QStringLiteral("lbSaveSlots"))),
             QStringList{QStringLiteral("（密码文件）")});
    // With password text as the source, the save-slot list shows a single placeholder row, not in
    // bold.
    QVERIFY(!ui.list(QStringLiteral("lbSaveSlots"))->font().bold());
    for (const char* box : {"gbIsaacStats", "gbIsaacItems"})
      QCOMPARE(ui.find<QGroupBox>(QString::fromLatin1(box))->title(), QStringLiteral("Isaac"));
    QCOMPARE(ui.find<QGroupBox>(QStringLiteral("gbMiaItems"))->title(), QStringLiteral("Mia"));
    // The edits are spot checks of the same record: Isaac is character 0, Mia is character 3, and
    // the coin count is shared by the party.
    QCOMPARE(ui.edit(QStringLiteral("eIsaacLevel"))->text(),
             QString::number(low.Characters[0].Level));
    QCOMPARE(ui.edit(QStringLiteral("eMiaHP"))->text(), QString::number(low.Characters[3].HP));
    QCOMPARE(ui.edit(QStringLiteral("eCoins"))->text(), QString::number(low.Coins));
  }

  // `expected` re-encodes the decoded default rather than reusing the stored default string, so
  // the test checks what the encoder produces for that record.
  void opensOnPageOneOfFreshGoldPassword() {
    const QString expected = Encoded(ptGold, Decoded(ptGold, kDefaultPasswords[kDefaultLow]));
    QVERIFY(ui.find<QRadioButton>(QStringLiteral("rbGold"))->isChecked());
    QCOMPARE(ui.password(), expected);
    QCOMPARE(ui.pageEntries(),
             (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Page 6"}));
    QCOMPARE(ui.list(QStringLiteral("lbPages"))->currentRow(), 0);
    // The memo shows ten password characters per line, as two groups of five separated by two
    // spaces, and five lines per page. For example, row 2 is mid(20,5), two spaces, then
    // mid(25,5). Page 1 therefore covers characters 0 to 49.
    QStringList firstPage;
    for (int row = 0; row < 5; ++row)
      firstPage << expected.mid(10 * row, 5) + QStringLiteral("  ") + expected.mid(10 * row + 5, 5);
    QCOMPARE(ui.memoLines(), firstPage);
    // isVisibleTo checks against the window itself, so the result does not depend on which tab
    // page is in front.
    QVERIFY(ui.find<QLabel>(QStringLiteral("lblTypeSilver"))->isVisibleTo(ui.window.get()));
    QVERIFY(ui.find<QLabel>(QStringLiteral("lblTypeGold"))->isVisibleTo(ui.window.get()));
  }

  // Each row describes one action for menuItems. A default-constructed QKeySequence means the
  // action has no shortcut.
  void menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    const QKeySequence none;
    QTest::newRow("load save") << "mFileLoadSavegame"
                               << "Velmara电池记忆文件..." << none << true << true;
    QTest::newRow("load data") << "mFileLoadDatafile"
                               << "密码数据文件..." << none << true << true;
    QTest::newRow("load clipboard") << "mFileLoadClipboard"
                                    << "剪贴板上的密码文本" << none << true << true;
    // Enabled only while a failed load's party can be brought back.
    QTest::newRow("go back") << "mFileGoBack"
                             << "回到之前的队伍(&B)" << none << true << false;
    QTest::newRow("save data") << "mFileSavePwdData"
                               << "保存密码数据(&S)..." << none << true << true;
    QTest::newRow("save tiles") << "mFileSaveTiles"
                                << "保存原始密码字符(&V)..." << none << true << true;
    QTest::newRow("exit") << "mFileExit"
                          << "退出(&X)" << QKeySequence(Qt::ALT | Qt::Key_F4) << true << true;
    QTest::newRow("copy") << "mPasswordClipboard"
                          << "复制到剪贴板(&C)" << QKeySequence(Qt::CTRL | Qt::Key_C) << true
                          << true;
    // The import item is expected to be hidden. Its enabled value is never compared, because
    // menuItems skips that check for hidden actions.
    QTest::newRow("import") << "mPasswordImport"
                            << "从剪贴板上的密码文本导入数据" << none << false << false;
    QTest::newRow("print") << "mPasswordPrint"
                           << "打印密码和游戏信息(&P)" << none << true << true;
    QTest::newRow("save as PDF") << "mPasswordSavePdf"
                                 << "把密码和游戏信息保存为PDF(&F)..." << none << true << true;
    QTest::newRow("low") << "mDefaultsLow"
                         << "较低等级(&L)" << none << true << true;
    QTest::newRow("mid") << "mDefaultsMid"
                         << "中等等级(&M)" << none << true << true;
    QTest::newRow("high") << "mDefaultsHigh"
                          << "最高等级" << none << true << true;
    QTest::newRow("about") << "mAbout"
                           << "关于(&A)" << none << true << true;
  }

  void menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    // The action is looked up by object name, and the harness aborts the test run if no such
    // action exists.
    QAction* item = ui.action(name);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isVisible(), visible);
    // Qt reports a hidden action as disabled, so only a shown one can tell.
    if (visible) QCOMPARE(item->isEnabled(), enabled);
  }

  // Separators in the File menu are written as "-", so the expected list fixes where the dividers
  // fall as well as the order of the items.
  void menusInOrder() {
    QStringList titles;
    for (QAction* top : ui.window->menuBar()->actions()) titles << top->text();
    QCOMPARE(titles, (QStringList{"文件(&F)", "密码(&W)", "默认(&D)", "语言(&L)", "关于(&A)"}));
    QStringList file;
    for (QAction* item : ui.find<QMenu>(QStringLiteral("mFile"))->actions())
      file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(file,
             (QStringList{"从...载入数据(&L)", "回到之前的队伍(&B)", "-", "保存密码数据(&S)...",
                          "保存原始密码字符(&V)...", "-", "退出(&X)"}));
  }

  // Each of the 269 entries must carry its own index as its id, so an identifier can be used
  // directly as an index into the table.
  void itemNamesCoverEveryIdentifier() {
    const std::vector<ItemName>& names = SharedItemNames();
    QCOMPARE(names.size(), std::size_t{269});
    QCOMPARE(names[0].name, std::string());
    QCOMPARE(names[12].name, std::string("?"));
    QCOMPARE(names[190].name, std::string("?"));
    QCOMPARE(names[15].name, std::string("Machete"));
    QCOMPARE(names[268].name, std::string("Cleric's Ring"));
    for (std::size_t id = 0; id < names.size(); ++id) QCOMPARE(std::size_t{names[id].id}, id);
  }

  // The About box runs modally inside trigger, so the check has to happen from within its event
  // loop. A zero-delay timer parented to the dialog fires once that loop runs. It records whether
  // the dialog was shown and modal, then rejects it so that trigger returns.
  void aboutShowsTheAboutBoxModally() {
    QDialog* about = &ui.window->AboutBox();
    bool wasModal = false;
    QTimer::singleShot(0, about, [&] {
      wasModal = about->isVisible() && about->isModal();
      about->reject();
    });
    ui.trigger(QStringLiteral("mAbout"));
    QVERIFY(wasModal);
    QVERIFY(!about->isVisible());
    QVERIFY(ui.window->isVisible());
  }

  void exitClosesTheWindow() {
    ui.trigger(QStringLiteral("mFileExit"));
    // QTRY_VERIFY keeps polling while events are processed, so a close that happens after the
    // trigger returns still passes.
    QTRY_VERIFY(!ui.window->isVisible());
  }

  // A keyboard shortcut only reaches an active window. Where activation fails, this test is
  // skipped rather than failed.
  void altF4ClosesTheWindow() {
    if (!Activate(ui.window.get()))
      QSKIP("this platform does not activate windows, so no shortcut can reach one");
    QTest::keyClick(ui.window.get(), Qt::Key_F4, Qt::AltModifier);
    QTRY_VERIFY(!ui.window->isVisible());
  }
};

VELMARA_TEST_MAIN(MainStartupTest)
#include "MainStartupTest.moc"
