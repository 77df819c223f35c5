// Faults a user met in the window, each met again the way the user met it
// (menus by Alt and their letters, clicks on buttons and rows, keys to the
// focused widget, the scripted platform answering boxes), and now mended:
// a stale password after a load, a Gold refresh that disagreed with the
// lists, a failed load that lost the party and hid why, blank captions, and
// disabled fields that showed another party.
#include <sys/stat.h>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "core/PartyRules.h"
#include "sources/PasswordText.h"
#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/TestSaves.h"
#include "tests/ui/UserInput.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"
#include "ui/PasswordCheck.h"
#include "ui/PasswordEntry.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

const char* const kCharacters[] = {"Isaac", "Garet", "Ivan", "Mia"};

// What "exactly as it was" covers: the edits not yet refreshed, the source
// list and its entry, the captions, the type, the page, the memo and the
// password, and the record.
struct Snapshot {
  QStringList edits;
  QStringList sources;
  int source = -1;
  QStringList captions;
  QString type;
  int page = -1;
  QStringList memo;
  QString password;
  QByteArray record;
  bool valid = false;
  bool operator==(const Snapshot&) const = default;
};

}  // namespace

class MendedFaultsTest : public MainWindowTest {
  Q_OBJECT

 public:
  MendedFaultsTest() : MainWindowTest(/*activate=*/true) {}

 private:
  const TPasswordData named = NamedParty(kDefaultMiddle, {"Ann", "Bo", "Cy", "Dee"});

  QString goodSave() const {
    return ui.writeFile(
        QStringLiteral("game.sav"),
        SaveImage({{0, "Ann", 0, 0, named}, {1, "Eve", 1, 0, MakeDefaultParty(kDefaultHigh)}}));
  }

  // Alt and the menu's letter, then the keys in the open menu.
  void menuKeys(Qt::Key menu, std::initializer_list<Qt::Key> keys) {
    QVERIFY(MenuByKeys(ui.window.get(), menu, keys));
  }
  // File > Load > the item at `index` (save, data file, clipboard).
  void loadByKeys(int index) {
    std::vector<Qt::Key> keys(static_cast<std::size_t>(index), Qt::Key_Down);
    menuKeys(Qt::Key_F, {Qt::Key_L});
    for (Qt::Key key : keys) QTest::keyClick(QApplication::activePopupWidget(), key);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
  }
  void loadSaveByKeys(const QString& path) {
    ui.platform.answerOpen(path);
    loadByKeys(0);
  }
  void loadDataByKeys(const QString& path) {
    ui.platform.answerOpen(path);
    loadByKeys(1);
  }
  void pasteByKeys(const QString& text) {
    ui.platform.setClipboardText(text);
    loadByKeys(2);
  }
  // The highest default, Yes to the question. Alt+D is the Djinn sheet's
  // too, so the Defaults menu is reached from the Password menu (Alt+W) by
  // the right arrow; its last item has no letter.
  void loadHighestByKeys() {
    ui.platform.answerConfirm(true);
    menuKeys(Qt::Key_W, {Qt::Key_Right, Qt::Key_Up, Qt::Key_Return});
  }
  // Ctrl+C on the focused widget; the clipboard's text without its layout.
  QString copyByKeys() {
    if (!PressKey(Qt::Key_C, Qt::ControlModifier))
      QTest::qFail("no widget has the focus", __FILE__, __LINE__);
    return CleanPasswordText(ui.platform.clipboard);
  }

  QStringList captions() const {
    QStringList titles;
    for (const char* name : kCharacters)
      for (const char* part : {"Stats", "Items"})
        titles << ui.find<QGroupBox>(
                        QStringLiteral("gb%1%2").arg(QLatin1String(name), QLatin1String(part)))
                      ->title();
    return titles;
  }

  Snapshot snapshot() const {
    Snapshot s;
    for (const char* name : kCharacters)
      for (const StatField& field : kStatFields)
        s.edits << ui.edit(QStringLiteral("e%1%2").arg(QLatin1String(name),
                                                       QLatin1String(field.name)))
                       ->text();
    s.edits << ui.edit(QStringLiteral("eCoins"))->text();
    s.sources = MainWindowHarness::rows(ui.list(QStringLiteral("lbSaveSlots")));
    s.source = ui.list(QStringLiteral("lbSaveSlots"))->currentRow();
    s.captions = captions();
    for (const char* button : {"rbGold", "rbSilver", "rbBronze"})
      if (ui.find<QRadioButton>(QString::fromLatin1(button))->isChecked()) s.type = button;
    s.page = ui.list(QStringLiteral("lbPages"))->currentRow();
    s.memo = ui.memoLines();
    s.password = ui.password();
    s.record = Bytes(ui.data());
    s.valid = ui.valid();
    return s;
  }

  // A party worth going back to: the second block of a save, Silver, its
  // second page, and an edit typed but not refreshed.
  Snapshot partyBefore() {
    loadSaveByKeys(goodSave());
    MainWindowHarness::clickRow(ui.list(QStringLiteral("lbSaveSlots")), 1);
    ui.click(QStringLiteral("rbSilver"));
    MainWindowHarness::clickRow(ui.list(QStringLiteral("lbPages")), 1);
    ui.typeByKeys(QStringLiteral("eIsaacLevel"), QStringLiteral("45"));
    // Back to the password sheet, where the loads are made from.
    ui.clickTabOf(ui.list(QStringLiteral("lbPages")));
    return snapshot();
  }

 private slots:
  // --- a. The password shown, paged and copied after a load is the loaded party's.

  void loadedPartysPasswordIsShownAndCopied_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("battery save") << "save";
    QTest::newRow("data file") << "data";
    QTest::newRow("password text") << "text";
  }
  void loadedPartysPasswordIsShownAndCopied() {
    QFETCH(QString, source);
    loadHighestByKeys();
    const QString highest = DefaultPassword(kDefaultHigh);
    QCOMPARE(ui.shownPassword(), highest);

    QString expected;
    if (source == u"save") {
      loadSaveByKeys(goodSave());
      expected = Encoded(ptGold, named);
    } else if (source == u"data") {
      loadDataByKeys(ui.writeFile(QStringLiteral("party.dat"), Bytes(named)));
      expected = Encoded(ptGold, named);
    } else {
      expected = Encoded(ptGold, MakeDefaultParty(kDefaultLow));
      pasteByKeys(expected);
    }
    QVERIFY(expected != highest);
    QCOMPARE(ui.password(), expected);
    QCOMPARE(ui.shownPassword(), expected);
    QCOMPARE(copyByKeys(), expected);
  }

  // --- b. Under Gold the first refresh after an edit carries what the lists then show.

  void goldRefreshAgreesWithTheLists() {
    // Where the lists show Mars Star: the editor of that character removes it.
    int holder = -1, slot = -1;
    for (int c = 0; c < 4 && holder < 0; ++c) {
      QListWidget* list = ui.list(QStringLiteral("lb%1Items").arg(QLatin1String(kCharacters[c])));
      for (int row = 0; row < list->count(); ++row)
        if (ItemId(RowItemWord(list->item(row))) == kMarsStar) holder = c, slot = row;
    }
    QVERIFY2(holder >= 0, "the lists of a Gold party show Mars Star");
    const QString owner = QString::fromLatin1(kCharacters[holder]);
    auto* editor = &ui.window->InventoryEditor();
    QTimer::singleShot(0, editor, [&] {
      QVERIFY(QTest::qWaitFor([&] { return editor->isVisible(); }));
      MainWindowHarness::clickRow(editor->lbCharacter, slot);
      QTest::mouseClick(editor->btnRemove, Qt::LeftButton);
      QTest::mouseClick(editor->btnOK, Qt::LeftButton);
    });
    ui.click(QStringLiteral("btn%1Item").arg(owner));

    auto holdsMarsStar = [](const TPasswordData& data) {
      for (const TCharacterRecord& character : data.Characters)
        for (std::uint16_t word : character.Items)
          if (ItemId(word) == kMarsStar) return true;
      return false;
    };
    ui.refresh();
    // The lists show it again, and the password carries exactly the record
    // that the lists show.
    QStringList shown;
    for (const char* name : kCharacters)
      shown << MainWindowHarness::rows(
          ui.list(QStringLiteral("lb%1Items").arg(QLatin1String(name))));
    QVERIFY(shown.contains(QStringLiteral("Mars Star")));
    QVERIFY(holdsMarsStar(ui.data()));
    const QString first = ui.password();
    QCOMPARE(first, Encoded(ptGold, ui.data()));
    QCOMPARE(ui.shownPassword(), first);
    ui.refresh();
    QCOMPARE(ui.password(), first);
  }

  // --- c. A failed load says why, and the party before can be brought back.

  void failedLoadSaysWhyAndGoesBack_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("way");  // box: its go-back button; menu: File > Go back
    for (const char* way : {"box", "menu"}) {
      QTest::addRow("directory, %s", way)
          << "directory"
          << "Can't load data from \"folder.sav\": Is a directory." << way;
      QTest::addRow("FIFO, %s", way)
          << "fifo"
          << "Can't load data from \"pipe.sav\": Not a regular file." << way;
      QTest::addRow("missing path, %s", way)
          << "missing"
          << "Can't load data from \"gone.sav\": No such file or directory." << way;
      QTest::addRow("data file of the wrong size, %s", way)
          << "short.dat"
          << "\"short.dat\" is no password data file: it is 100 bytes long, and a password data "
             "file is exactly 2,608 bytes."
          << way;
      QTest::addRow("save without a usable block, %s", way)
          << "empty.sav"
          << "\"empty.sav\" holds no usable save block." << way;
      QTest::addRow("save shorter than 64 KiB, %s", way)
          << "short.sav"
          << "\"short.sav\" is no battery save: it is 32768 bytes long, and a battery save is "
             "65,536 bytes."
          << way;
      QTest::addRow("text of the wrong length, %s", way)
          << "abc"
          << "Cannot import password:  The text has 3 characters; a password has 16 (Bronze), 61 "
             "(Silver) or 260 (Gold)."
          << way;
      QTest::addRow("text the decoder refuses, %s", way) << "refused"
                                                         << "Cannot import password" << way;
    }
  }
  void failedLoadSaysWhyAndGoesBack() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, way);
    const Snapshot before = partyBefore();
    const bool text = kind == u"abc" || kind == u"refused";

    ui.platform.answerChoice(way == u"box" ? 0 : ScriptedPlatform::kOkButton);
    if (kind == u"directory") {
      QVERIFY(QDir(ui.folder->path()).mkdir(QStringLiteral("folder.sav")));
      loadSaveByKeys(ui.pathOf(QStringLiteral("folder.sav")));
    } else if (kind == u"fifo") {
      QCOMPARE(::mkfifo(QFile::encodeName(ui.pathOf(QStringLiteral("pipe.sav"))).constData(), 0600),
               0);
      loadSaveByKeys(ui.pathOf(QStringLiteral("pipe.sav")));
    } else if (kind == u"missing") {
      loadSaveByKeys(ui.pathOf(QStringLiteral("gone.sav")));
    } else if (kind == u"short.dat") {
      loadDataByKeys(ui.writeFile(kind, QByteArray(100, '\0')));
    } else if (kind == u"empty.sav") {
      loadSaveByKeys(ui.writeFile(kind, SaveImage({})));
    } else if (kind == u"short.sav") {
      loadSaveByKeys(ui.writeFile(kind, SaveImage({{0, "Ann", 0, 0, named}}, 32768)));
    } else if (kind == u"abc") {
      pasteByKeys(QStringLiteral("abc"));
    } else {
      QString wrong = DefaultPassword(kDefaultHigh);
      wrong[124] = wrong[124] == u'A' ? u'B' : u'A';
      pasteByKeys(wrong);
    }

    const QStringList boxes = ui.platform.texts(ScriptedPlatform::BoxKind::Choice);
    QCOMPARE(boxes.size(), 1);
    // The decoder names the fault it found; the rest are the loads' own words.
    if (kind == u"refused")
      QVERIFY2(boxes.front().startsWith(message), qPrintable(boxes.front()));
    else
      QCOMPARE(boxes.front(), message);
    QStringList buttons{QStringLiteral("回到之前的队伍(&B)")};
    if (text) buttons << QStringLiteral("检查并修复密码(&K)...");
    buttons << QStringLiteral("确定");
    QCOMPARE(ui.platform.lastButtons(), buttons);
    if (way == u"menu") {
      QVERIFY(!ui.valid());
      QVERIFY(ui.action(QStringLiteral("mFileGoBack"))->isEnabled());
      menuKeys(Qt::Key_F, {Qt::Key_B});
    }
    QCOMPARE(snapshot(), before);
    QVERIFY(!ui.action(QStringLiteral("mFileGoBack"))->isEnabled());
    // The edit that was typed is still the one the next refresh takes.
    ui.refresh();
    QCOMPARE(int(ui.data().Characters[0].Level), 45);
  }

  void checkButtonOpensTheCheckDialogWithTheText() {
    QString wrong = DefaultPassword(kDefaultMiddle);
    wrong[77] = u'C';
    auto* check = &ui.window->CheckDialog();
    QString typedIn;
    QTimer::singleShot(0, check, [&] {
      QVERIFY(QTest::qWaitFor([&] { return check->isVisible(); }));
      typedIn = check->ePassword->Password();
      QTest::mouseClick(check->btnCancel, Qt::LeftButton);
    });
    ui.platform.answerChoice(1);  // go back, check, OK
    pasteByKeys(wrong);
    QCOMPARE(typedIn, wrong);
    QVERIFY(!ui.valid());
  }

  // --- d. A record without names is captioned with the usual names.

  void blankNamesShowTheUsualCaptions() {
    loadSaveByKeys(goodSave());
    QCOMPARE(captions().first(), QStringLiteral("Ann"));
    TPasswordData blank = named;
    for (TCharacterRecord& character : blank.Characters)
      std::fill(std::begin(character.Name), std::end(character.Name), 0);
    loadDataByKeys(ui.writeFile(QStringLiteral("blank.dat"), Bytes(blank)));
    QCOMPARE(captions(),
             (QStringList{"Isaac", "Isaac", "Garet", "Garet", "Ivan", "Ivan", "Mia", "Mia"}));
    // A name is shown as it stands: its ampersand marks no mnemonic.
    loadDataByKeys(ui.writeFile(QStringLiteral("amp.dat"),
                                Bytes(NamedParty(kDefaultLow, {"A&B", "Bo", "Cy", "Dee"}))));
    QCOMPARE(captions().first(), QStringLiteral("A&&B"));
  }

  // --- f. A disabled field shows what the record holds after a paste.

  void disabledFieldsShowTheRecord_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("bronze") << int(ptBronze);
    QTest::newRow("silver") << int(ptSilver);
  }
  void disabledFieldsShowTheRecord() {
    QFETCH(int, type);
    loadHighestByKeys();
    pasteByKeys(Encoded(static_cast<TPasswordType>(type), MakeDefaultParty(kDefaultLow)));
    QVERIFY(ui.valid());
    const TPasswordData& record = ui.data();
    QVERIFY(!ui.edit(QStringLiteral("eCoins"))->isEnabled());
    QCOMPARE(ui.edit(QStringLiteral("eCoins"))->text(), QString::number(record.Coins));
    for (int c = 0; c < 4; ++c)
      for (const StatField& field : kStatFields) {
        QLineEdit* edit = ui.edit(
            QStringLiteral("e%1%2").arg(QLatin1String(kCharacters[c]), QLatin1String(field.name)));
        QCOMPARE(edit->text(), QString::number(StatValue(record.Characters[c], field)));
        if (type == ptBronze && field.kind == StatKind::Statistic) QVERIFY(!edit->isEnabled());
      }
  }
};

VELMARA_TEST_MAIN(MendedFaultsTest)
#include "MendedFaultsTest.moc"
