// Moving the record into the controls and back: lenient parsing and clamps
// of levels, statistics and coins, the Djinn placement, the select-all
// button and the side-quest bits.
#include <QRadioButton>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

// The record field behind an edit, by the edit's field name.
unsigned FieldOf(const TCharacterRecord& character, const QString& field) {
  // Every field is widened to unsigned so that one data column compares all seven; an unknown name
  // ends the run through qFatal.
  if (field == u"Level") return character.Level;
  if (field == u"HP") return character.HP;
  if (field == u"PP") return character.PP;
  if (field == u"Attack") return character.Attack;
  if (field == u"Defense") return character.Defense;
  if (field == u"Agility") return character.Agility;
  if (field == u"Luck") return character.Luck;
  qFatal("unknown field");
}

// Reads or writes the byte at `offset` within the record's object representation, so a test can
// set a side-quest byte by its raw offset; the offset must be below the record's size.
std::uint8_t& RecordByte(TPasswordData& data, int offset) {
  return reinterpret_cast<std::uint8_t*>(&data)[offset];
}
std::uint8_t RecordByte(const TPasswordData& data, int offset) {
  return reinterpret_cast<const std::uint8_t*>(&data)[offset];
}

// In the order of the record's Characters array: Characters[1] is Garet, whose edits are named
// "eGaretLevel" and so on.
const char* const kCharacters[] = {"Isaac", "Garet", "Ivan", "Mia"};

}  // namespace

class DataControlsTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // Input below 1, empty or unreadable is stored as 1; too large values are clamped per field, HP
  // and PP to 1999 and Attack to 511; Level and Luck keep only their first two characters, so
  // "123" becomes 12 and "100" becomes 10; a leading blank is passed over.
  void statisticClamps_data() {
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<unsigned>("stored");
    QTest::newRow("level 0") << 0 << "Level"
                             << "0" << 1u;
    QTest::newRow("level -5") << 1 << "Level"
                              << "-5" << 1u;
    QTest::newRow("level empty") << 2 << "Level"
                                 << "" << 1u;
    QTest::newRow("level 99") << 3 << "Level"
                              << "99" << 99u;
    QTest::newRow("level takes two characters") << 0 << "Level"
                                                << "123" << 12u;
    QTest::newRow("HP 2500") << 0 << "HP"
                             << "2500" << 1999u;
    QTest::newRow("PP 1999") << 1 << "PP"
                             << "1999" << 1999u;
    QTest::newRow("PP not a number") << 1 << "PP"
                                     << "abc" << 1u;
    QTest::newRow("attack 600") << 2 << "Attack"
                                << "600" << 511u;
    QTest::newRow("defense blanks") << 3 << "Defense"
                                    << " 7" << 7u;
    QTest::newRow("agility -1") << 0 << "Agility"
                                << "-1" << 1u;
    QTest::newRow("luck 0") << 1 << "Luck"
                            << "0" << 1u;
    QTest::newRow("luck 100 cut to 10") << 2 << "Luck"
                                        << "100" << 10u;
  }

  void statisticClamps() {
    QFETCH(int, character);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(unsigned, stored);
    const QString name = QStringLiteral("e") + QString::fromLatin1(kCharacters[character]) + field;
    const TPasswordData before = ui.data();

    // The typed text reaches the record only at refresh, which also writes the clamped value back
    // into the edit.
    ui.type(name, typed);
    ui.refresh();

    QCOMPARE(FieldOf(ui.data().Characters[character], field), stored);
    QCOMPARE(ui.edit(name)->text(), QString::number(stored));
    // Nothing else of the record moved.
    TPasswordData expected = before;
    TCharacterRecord& target = expected.Characters[character];
    if (field == u"Level") target.Level = static_cast<std::uint8_t>(stored);
    if (field == u"HP") target.HP = static_cast<std::uint16_t>(stored);
    if (field == u"PP") target.PP = static_cast<std::uint16_t>(stored);
    if (field == u"Attack") target.Attack = static_cast<std::uint16_t>(stored);
    if (field == u"Defense") target.Defense = static_cast<std::uint16_t>(stored);
    if (field == u"Agility") target.Agility = static_cast<std::uint16_t>(stored);
    if (field == u"Luck") target.Luck = static_cast<std::uint8_t>(stored);
    // Whole records are compared byte by byte against the old one with only the tested field
    // replaced, so a change to any other field fails.
    QCOMPARE(Bytes(ui.data()), Bytes(expected));
    // Clamping is silent: no message box is shown for any of these inputs.
    QVERIFY(ui.platform.boxes.empty());
  }

  void coinClamps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::uint32_t>("stored");
    // Unlike the statistics, coins fall to 999999, not 1, for every input that is negative, empty,
    // unreadable or beyond 32 bits.
    QTest::newRow("in range") << "4321" << std::uint32_t{4321};
    QTest::newRow("limit") << "999999" << std::uint32_t{999999};
    QTest::newRow("above limit") << "1234567" << std::uint32_t{999999};
    QTest::newRow("negative") << "-1" << std::uint32_t{999999};
    QTest::newRow("not a number") << "abc" << std::uint32_t{999999};
    QTest::newRow("empty") << "" << std::uint32_t{999999};
    QTest::newRow("beyond 32 bits") << "99999999999" << std::uint32_t{999999};
  }

  void coinClamps() {
    QFETCH(QString, typed);
    QFETCH(std::uint32_t, stored);
    ui.type(QStringLiteral("eCoins"), typed);
    ui.refresh();
    QCOMPARE(ui.data().Coins, stored);
    QCOMPARE(ui.edit(QStringLiteral("eCoins"))->text(), QString::number(stored));
  }

  // Only a Gold password carries the coins: under Silver the disabled edit
  // takes no typing, and it shows what the record holds.
  void coinsUntouchedUnlessGold() {
    const std::uint32_t coins = ui.data().Coins;
    ui.click(QStringLiteral("rbSilver"));
    QLineEdit* edit = ui.edit(QStringLiteral("eCoins"));
    QVERIFY(!edit->isEnabled());
    // The edit is disabled, so these key clicks do not reach its text.
    QTest::keyClicks(edit, QStringLiteral("7"));
    ui.refresh();
    QCOMPARE(ui.data().Coins, coins);
    QCOMPARE(edit->text(), QString::number(coins));
  }

  void bronzeDisablesOnlyStatistics() {
    ui.click(QStringLiteral("rbBronze"));
    int enabled = 0;
    for (const char* character : kCharacters) {
      for (const char* field : {"Level", "HP", "PP", "Attack", "Defense", "Agility", "Luck"}) {
        QLineEdit* edit = ui.edit(QStringLiteral("e%1%2").arg(character, field));
        // Under Bronze only the Level edit of each character stays enabled, four of the 28.
        QCOMPARE(edit->isEnabled(), QByteArray(field) == "Level");
        enabled += edit->isEnabled();
      }
    }
    QCOMPARE(enabled, 4);
    ui.click(QStringLiteral("rbSilver"));
    // Switching back to Silver enables all 28 again.
    for (const char* character : kCharacters)
      for (const char* field : {"Level", "HP", "PP", "Attack", "Defense", "Agility", "Luck"})
        QVERIFY(ui.edit(QStringLiteral("e%1%2").arg(character, field))->isEnabled());
  }

  void bronzeKeepsStatisticsLastShown() {
    const TPasswordData before = ui.data();
    ui.click(QStringLiteral("rbBronze"));
    // The disabled statistics are not reset: after the refresh Ivan's HP in the record and in its
    // edit is still the old value.
    ui.refresh();
    QCOMPARE(ui.data().Characters[2].HP, before.Characters[2].HP);
    QCOMPARE(ui.edit(QStringLiteral("eIvanHP"))->text(), QString::number(before.Characters[2].HP));
  }

  // Djinn[e] holds one bit per Djinn of element e, bit d for row d of that element's list. Flint
  // is loaded with Garet and Ember with Mia, yet after a refresh each belongs to the character
  // whose index equals its element's: Flint to Isaac's Djinn[0], Ember (bit 4) to Ivan's Djinn[2].
  void djinnMoveToTheirElementsCharacter() {
    TPasswordData data = ui.data();
    for (TCharacterRecord& character : data.Characters)
      for (std::uint32_t& word : character.Djinn) word = 0;
    data.Characters[1].Djinn[0] = 1u << 0;  // Garet holds Flint (Venus)
    data.Characters[3].Djinn[2] = 1u << 4;  // Mia holds Ember (Mars)
    ui.load(data);

    QListWidget* venus = ui.list(QStringLiteral("clbVenus"));
    QListWidget* mars = ui.list(QStringLiteral("clbMars"));
    QCOMPARE(venus->item(0)->text(), QStringLiteral("Flint"));
    QVERIFY(MainWindowHarness::isChecked(venus, 0));
    QCOMPARE(mars->item(4)->text(), QStringLiteral("Ember"));
    QVERIFY(MainWindowHarness::isChecked(mars, 4));

    ui.refresh();
    const TPasswordData& after = ui.data();
    QCOMPARE(after.Characters[0].Djinn[0], 1u);
    QCOMPARE(after.Characters[1].Djinn[0], 0u);
    QCOMPARE(after.Characters[2].Djinn[2], 1u << 4);
    QCOMPARE(after.Characters[3].Djinn[2], 0u);
  }

  void selectAllChecksEveryDjinn() {
    TPasswordData data = ui.data();
    for (TCharacterRecord& character : data.Characters)
      for (std::uint32_t& word : character.Djinn) word = 0;
    ui.load(data);

    ui.click(QStringLiteral("btnDjinn"));
    for (const char* name : {"clbVenus", "clbMercury", "clbMars", "clbJupiter"}) {
      QListWidget* list = ui.list(QString::fromLatin1(name));
      // Each of the four lists has seven rows, the seven bits 0x7F of a Djinn word.
      QCOMPARE(list->count(), 7);
      for (int d = 0; d < 7; ++d) QVERIFY(MainWindowHarness::isChecked(list, d));
    }
    // The record takes them only at the next refresh.
    QCOMPARE(ui.data().Characters[0].Djinn[0], 0u);

    MainWindowHarness::toggleRow(ui.list(QStringLiteral("clbMars")), 2);  // Corona
    ui.refresh();
    for (int c = 0; c < 4; ++c)
      for (int e = 0; e < 4; ++e) {
        // Off the diagonal a word is 0; on it all seven bits are set, except Ivan's Mars word (c =
        // e = 2), where Corona's bit 2 is cleared: 0x7F & ~0x04 = 0x7B.
        const std::uint32_t expected = c != e ? 0u : e == 2 ? 0x7Fu & ~(1u << 2) : 0x7Fu;
        QCOMPARE(ui.data().Characters[c].Djinn[e], expected);
      }
  }

  // Each side quest against the record byte and bit it lives in; the other
  // bits of that byte keep whatever they held.
  void sideQuestBits_data() {
    QTest::addColumn<int>("quest");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("neighbours");
    // Each row is quest, byte offset and bit, e.g. event 3 lives in bit 3 of byte 342; every row
    // runs twice, with the byte's other bits all set and all clear.
    const int rows[][3] = {{0, 360, 1}, {1, 362, 1}, {2, 342, 3},
                           {3, 346, 1}, {4, 323, 6}, {5, 333, 0}};
    for (const auto& row : rows) {
      QTest::addRow("event %d, others set", row[0] + 1) << row[0] << row[1] << row[2] << 0xFF;
      QTest::addRow("event %d, others clear", row[0] + 1) << row[0] << row[1] << row[2] << 0x00;
    }
  }

  void sideQuestBits() {
    QFETCH(int, quest);
    QFETCH(int, byte);
    QFETCH(int, bit);
    QFETCH(int, neighbours);
    // The quest's own bit is cleared so the quest starts unchecked: for bit 1 with neighbours 0xFF
    // the byte becomes 0xFD.
    const auto others = static_cast<std::uint8_t>(neighbours & ~(1 << bit));
    TPasswordData data = ui.data();
    RecordByte(data, byte) = others;
    ui.load(data);
    QListWidget* list = ui.list(QStringLiteral("clbSidequest"));
    // Rows are labelled by quest + 1, so row 0 reads "事件 #1".
    QCOMPARE(list->item(quest)->text(), QStringLiteral("事件 #%1").arg(quest + 1));
    QVERIFY(!MainWindowHarness::isChecked(list, quest));

    MainWindowHarness::toggleRow(list, quest);
    ui.refresh();
    // Checking the row sets only its bit: 0xFD | 0x02 gives 0xFF, the other seven bits untouched.
    QCOMPARE(int(RecordByte(ui.data(), byte)), others | (1 << bit));

    MainWindowHarness::toggleRow(list, quest);
    ui.refresh();
    // Unchecking gives back exactly the starting byte, so the round trip touches nothing but the
    // one bit.
    QCOMPARE(int(RecordByte(ui.data(), byte)), int(others));
  }
};

VELMARA_TEST_MAIN(DataControlsTest)
#include "DataControlsTest.moc"
