// What a screen reader and a mouse pointer tell of the window, read through
// QAccessible as an assistive technology reads it: a name for every list,
// the memo and the page list, in the language shown; the controls that
// belong to a character named after it, also once a save gives other
// names; check lists whose rows say they are checkable and whether they are
// checked; tooltips on the refresh button, the type buttons and the page
// list. And the titles: the program named once, in each language.
#include <QAccessible>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/TestSaves.h"
#include "ui/About.h"
#include "ui/Inventory.h"
#include "ui/Language.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

QString AccessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(kind) : QStringLiteral("(no interface)");
}

QString NameOf(QObject* object) {
  return AccessibleText(object, QAccessible::Name);
}

}  // namespace

class AccessibilityTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  void cleanup() {
    QVERIFY(ShowTestLanguage());
    verifyAndClose();
  }

  void listsAndTheMemoAreNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");  // in the order of the controls below
    QTest::newRow("Chinese") << "zh_CN"
                             << QStringList{"密码",        "页数 #",
                                            "数据来源",    "地精灵",
                                            "水精灵",      "火精灵",
                                            "风精灵",      "完成的小事件（参考下面的注解）",
                                            "Isaac的道具", "Mia的道具"};
    QTest::newRow("English") << "en"
                             << QStringList{
                                    "Password",      "Page #",
                                    "Data source",   "Venus Djinn",
                                    "Mercury Djinn", "Mars Djinn",
                                    "Jupiter Djinn", "Side quests completed (see the notes below)",
                                    "Isaac's items", "Mia's items"};
  }
  void listsAndTheMemoAreNamed() {
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QVERIFY(ShowLanguage(language));
    QTRY_COMPARE(ui.window->windowTitle(), language == u"en"
                                               ? QStringLiteral("Velmara Password Generator")
                                               : QStringLiteral("Velmara密码生成器"));
    const char* controls[] = {"Memo1",        "lbPages",   "lbSaveSlots", "clbVenus",
                              "clbMercury",   "clbMars",   "clbJupiter",  "clbSidequest",
                              "lbIsaacItems", "lbMiaItems"};
    QStringList shown;
    for (const char* name : controls) shown << NameOf(ui.find<QWidget>(QString::fromLatin1(name)));
    QCOMPARE(shown, names);
    // Every list of the window has a name.
    for (QListWidget* list : ui.window->findChildren<QListWidget*>())
      QVERIFY2(!NameOf(list).isEmpty(), qPrintable(list->objectName()));
  }

  // The four Edit buttons and 28 statistic edits say whose they are, and
  // follow the names a save gives.
  void characterControlsNameTheirCharacter() {
    QCOMPARE(NameOf(ui.button(QStringLiteral("btnGaretItem"))),
             QStringLiteral("编辑Garet的道具..."));
    QCOMPARE(NameOf(ui.edit(QStringLiteral("eIvanPP"))), QStringLiteral("Ivan的PP"));
    QCOMPARE(NameOf(ui.edit(QStringLiteral("eMiaLevel"))), QStringLiteral("Mia的等级"));
    QStringList edits;
    for (QLineEdit* edit : ui.window->findChildren<QLineEdit*>()) edits << NameOf(edit);
    QCOMPARE(edits.removeDuplicates(), 0);

    const TPasswordData named = NamedParty(kDefaultMiddle, {"Ann", "Bo", "Cy", "Di"});
    ui.loadSaveFile(ui.writeFile(QStringLiteral("game.sav"),
                                 SaveImage({{.index = 0, .name = "Ann", .party = named}})));
    QCOMPARE(NameOf(ui.button(QStringLiteral("btnGaretItem"))), QStringLiteral("编辑Bo的道具..."));
    QCOMPARE(NameOf(ui.edit(QStringLiteral("eIvanPP"))), QStringLiteral("Cy的PP"));
    QCOMPARE(NameOf(ui.list(QStringLiteral("lbMiaItems"))), QStringLiteral("Di的道具"));

    // The editor's list of the character's slots too.
    TdlgInventory& editor = ui.window->InventoryEditor();
    bool named_ = false;
    QTimer::singleShot(0, &editor, [&] {
      named_ = NameOf(editor.lbCharacter) == QStringLiteral("Bo的道具") &&
               NameOf(editor.lbItems) == QStringLiteral("道具");
      editor.reject();
    });
    ui.click(QStringLiteral("btnGaretItem"));
    QVERIFY(named_);
  }

  // The rows of the Djinn and side-quest lists are checkable and say
  // whether they are checked; a check by the space bar is heard.
  void checkListRowsSaySo() {
    QListWidget* venus = ui.list(QStringLiteral("clbVenus"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(venus);
    QVERIFY(list);
    QCOMPARE(list->childCount(), venus->count());
    const bool before = MainWindowHarness::isChecked(venus, 2);
    QAccessibleInterface* row = list->child(2);
    QVERIFY(row->state().checkable);
    QCOMPARE(bool(row->state().checked), before);
    MainWindowHarness::toggleRow(venus, 2);
    QCOMPARE(bool(list->child(2)->state().checked), !before);
    QAccessibleInterface* quests =
        QAccessible::queryAccessibleInterface(ui.list(QStringLiteral("clbSidequest")));
    for (int i = 0; i < quests->childCount(); ++i) QVERIFY(quests->child(i)->state().checkable);
  }

  void tooltips() {
    const char* controls[] = {"btnPassword", "rbGold", "rbSilver", "rbBronze", "lbPages"};
    QStringList tips;
    for (const char* name : controls) {
      QWidget* control = ui.find<QWidget>(QString::fromLatin1(name));
      QVERIFY2(!control->toolTip().isEmpty(), name);
      // A screen reader hears it as the control's description.
      QCOMPARE(AccessibleText(control, QAccessible::Description), control->toolTip());
      tips << control->toolTip();
    }
    QCOMPARE(tips.removeDuplicates(), 0);
  }

  // The program named once in the title of the main window and of the about
  // box, in each language; Qt adds nothing after them (Application.cpp sets
  // no display name).
  void titlesNameTheProgramOnce_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Chinese") << "zh_CN"
                             << "Velmara密码生成器";
    QTest::newRow("English") << "en"
                             << "Velmara Password Generator";
  }
  void titlesNameTheProgramOnce() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    QVERIFY(ShowLanguage(language));
    TdlgAbout& about = ui.window->AboutBox();
    QTRY_COMPARE(ui.window->windowTitle(), name);
    QCOMPARE(about.windowTitle().count(QStringLiteral("Velmara")), 1);
    QVERIFY(about.windowTitle().contains(name));
    QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
  }
};

VELMARA_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
