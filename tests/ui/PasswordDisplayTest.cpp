// The password tab: the type buttons remake the password at once, the page
// list and the layout of each page, and the password shown for a party
// entered through the controls is the one the codec makes for that party.
#include <QLabel>
#include <QRadioButton>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"

using namespace velmara;
using namespace velmara::testing;

// Runs each case on the fixture's window and checks what it shows against the codec's Encoded
// output for the record decoded from kDefaultPasswords[kDefaultLow], held in low.
class PasswordDisplayTest : public MainWindowTest {
  Q_OBJECT

  const TPasswordData low = Decoded(ptGold, kDefaultPasswords[kDefaultLow]);

  // Indexes the names by the enum's value, so the array's order must follow TPasswordType's order
  // and only these three types may be passed.
  static QString typeButton(TPasswordType type) {
    const char* names[] = {"rbGold", "rbSilver", "rbBronze"};
    return QString::fromLatin1(names[type]);
  }

 private slots:
  // The lengths fit pages of 50 characters: silver's 61 characters fill one page and put 11 on a
  // second, while bronze's 16 fit on one.
  void typeClickRemakesPassword_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("silverLabel");
    QTest::addColumn<bool>("goldLabel");
    QTest::addColumn<bool>("statisticsEnabled");
    QTest::addColumn<bool>("coinsEnabled");
    QTest::newRow("silver") << int(ptSilver) << 61 << 2 << true << false << true << false;
    QTest::newRow("bronze") << int(ptBronze) << 16 << 1 << false << false << false << false;
  }

  void typeClickRemakesPassword() {
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, pages);
    QFETCH(bool, silverLabel);
    QFETCH(bool, goldLabel);
    QFETCH(bool, statisticsEnabled);
    QFETCH(bool, coinsEnabled);
    const auto passwordType = static_cast<TPasswordType>(type);

    // Only the type changes, so the password expected is low's record encoded as the new type.
    ui.click(typeButton(passwordType));
    const QString expected = Encoded(passwordType, low);
    QCOMPARE(ui.password(), expected);
    QCOMPARE(expected.size(), length);
    QCOMPARE(ui.pageEntries().size(), pages);
    QCOMPARE(ui.list(QStringLiteral("lbPages"))->currentRow(), 0);
    // Removing every double blank strips the gap between the groups of five, so the first page
    // read back must equal the password's first 50 characters.
    QCOMPARE(ui.memoLines().join(QString()).remove(QStringLiteral("  ")), expected.left(50));
    // The bronze label is expected to be visible for every type, while the silver and gold labels
    // follow the row's columns.
    QVERIFY(ui.find<QLabel>(QStringLiteral("lblTypeBronze"))->isVisibleTo(ui.window.get()));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblTypeSilver"))->isVisibleTo(ui.window.get()),
             silverLabel);
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblTypeGold"))->isVisibleTo(ui.window.get()),
             goldLabel);
    // Each character's level edit stays enabled for every type; only the six statistics follow
    // statisticsEnabled.
    for (const char* character : {"Isaac", "Garet", "Ivan", "Mia"}) {
      const QString prefix = QStringLiteral("e") + QString::fromLatin1(character);
      QVERIFY(ui.edit(prefix + QStringLiteral("Level"))->isEnabled());
      for (const char* stat : {"HP", "PP", "Attack", "Defense", "Agility", "Luck"})
        QCOMPARE(ui.edit(prefix + QString::fromLatin1(stat))->isEnabled(), statisticsEnabled);
    }
    QCOMPARE(ui.edit(QStringLiteral("eCoins"))->isEnabled(), coinsEnabled);

    // Back on Gold: the Gold password again, and every edit enabled.
    ui.click(QStringLiteral("rbGold"));
    QCOMPARE(ui.password(), Encoded(ptGold, low));
    QCOMPARE(ui.pageEntries().size(), 6);
    QVERIFY(ui.find<QLabel>(QStringLiteral("lblTypeGold"))->isVisibleTo(ui.window.get()));
    QVERIFY(ui.edit(QStringLiteral("eCoins"))->isEnabled());
    QVERIFY(ui.edit(QStringLiteral("eMiaLuck"))->isEnabled());
  }

  // Each line of a page against a mask: '#' stands for one password
  // character, blanks for themselves. The characters, read in order, must be
  // the page's part of the password.
  void pageLayout_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("masks");
    // Ten password characters per line in two groups of five, so five full lines hold exactly one
    // 50-character page.
    const QString full = QStringLiteral("#####  #####");
    const QStringList fullPage{full, full, full, full, full};
    for (int page = 0; page < 5; ++page)
      QTest::addRow("gold page %d", page + 1) << int(ptGold) << page << fullPage;
    QTest::newRow("gold page 6") << int(ptGold) << 5 << QStringList{full};
    QTest::newRow("silver page 1") << int(ptSilver) << 0 << fullPage;
    // One full line plus one character gives silver's second page 11 characters, 61 minus 50.
    QTest::newRow("silver page 2") << int(ptSilver) << 1 << QStringList{full, "#  "};
    QTest::newRow("bronze page 1") << int(ptBronze) << 0 << QStringList{full, "#####  #"};
  }

  void pageLayout() {
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(QStringList, masks);
    ui.click(typeButton(static_cast<TPasswordType>(type)));
    const QString password = ui.password();

    MainWindowHarness::clickRow(ui.list(QStringLiteral("lbPages")), page);
    const QStringList lines = ui.memoLines();
    QCOMPARE(lines.size(), masks.size());
    QString characters;
    for (int i = 0; i < lines.size(); ++i) {
      // Lines must match their masks in length, so a missing or extra blank fails here before any
      // character is read.
      QCOMPARE(lines[i].size(), masks[i].size());
      for (int k = 0; k < masks[i].size(); ++k) {
        if (masks[i][k] == u'#') {
          // A blank where the mask wants a character fails with the whole line as the message.
          QVERIFY2(lines[i][k] != u' ', qPrintable(lines[i]));
          characters += lines[i][k];
        } else {
          QCOMPARE(lines[i][k], masks[i][k]);
        }
      }
    }
    // Page p holds characters 50p to 50p+49; mid stops at the end, so silver page index 1 compares
    // mid(50, 50), which is its last 11 characters.
    QCOMPARE(characters, password.mid(50 * page, 50));
  }

  void pageThreeOfGoldShowsCharacters101To150() {
    // No type button is clicked, so this runs on the starting type; index 2 covers zero-based
    // characters 100 to 149.
    MainWindowHarness::clickRow(ui.list(QStringLiteral("lbPages")), 2);
    QCOMPARE(ui.memoLines().join(QString()).remove(QStringLiteral("  ")),
             ui.password().mid(100, 50));
  }

  // A party typed into the controls: levels, statistics, coins, Djinn and a
  // side quest. The password shown must be the codec's for the same record.
  void passwordForEnteredPartyIsTheCodecs_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("gold") << int(ptGold);
    QTest::newRow("silver") << int(ptSilver);
    QTest::newRow("bronze") << int(ptBronze);
  }

  void passwordForEnteredPartyIsTheCodecs() {
    QFETCH(int, type);
    const auto passwordType = static_cast<TPasswordType>(type);

    ui.type(QStringLiteral("eIsaacLevel"), QStringLiteral("42"));
    ui.type(QStringLiteral("eGaretHP"), QStringLiteral("1234"));
    ui.type(QStringLiteral("eIvanAttack"), QStringLiteral("321"));
    ui.type(QStringLiteral("eMiaLuck"), QStringLiteral("77"));
    ui.type(QStringLiteral("eCoins"), QStringLiteral("123456"));
    // Toggling inverts the checked state, so the expected record flips bit 6 with XOR instead of
    // setting it.
    MainWindowHarness::toggleRow(ui.list(QStringLiteral("clbMars")), 6);       // Torch
    MainWindowHarness::toggleRow(ui.list(QStringLiteral("clbSidequest")), 3);  // 事件 #4
    ui.refresh();
    ui.click(typeButton(passwordType));

    TPasswordData expected = low;
    // Character order follows the edits' names: Isaac is 0, Garet 1, Ivan 2, Mia 3.
    expected.Characters[0].Level = 42;
    expected.Characters[1].HP = 1234;
    expected.Characters[2].Attack = 321;
    expected.Characters[3].Luck = 77;
    expected.Coins = 123456;
    expected.Characters[2].Djinn[2] ^= 1u << 6;
    // The flag is set to the opposite of low's value because the row was toggled, not checked.
    SetEventFlag(expected, kSideQuestFlags[3], !GetEventFlag(low, kSideQuestFlags[3]));

    // Comparing the whole record's bytes catches any other field the entered controls changed,
    // before the password itself is checked.
    QCOMPARE(Bytes(ui.data()), Bytes(expected));
    const QString password = Encoded(passwordType, expected);
    // The shown password and the harness's password must both be the codec's encoding of the
    // expected record.
    QCOMPARE(ui.shownPassword(), password);
    QCOMPARE(ui.password(), password);
  }
};

VELMARA_TEST_MAIN(PasswordDisplayTest)
#include "PasswordDisplayTest.moc"
