// The inventory lists of the Items tab: rows from the record, the story
// items kept under Gold, and opening the editor on a character's list.
#include <QEvent>
#include <QTimer>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

// Isaac, Garet, Ivan and Mia in that order, so list index c shows Characters[c].
const char* const kLists[] = {"lbIsaacItems", "lbGaretItems", "lbIvanItems", "lbMiaItems"};
constexpr std::uint16_t kHerb = 180;

// Takes away both story items so that the window has to add them.
TPasswordData WithoutStoryItems(TPasswordData data) {
  for (TCharacterRecord& character : data.Characters)
    for (std::uint16_t& word : character.Items)
      if (IsStoryItem(word)) word = 0;
  return data;
}

// Counts matching slots across every character, so it ranges from 0 to 60 (4 characters times 15
// slots).
int CountHolding(const TPasswordData& data, std::uint16_t id) {
  int count = 0;
  for (const TCharacterRecord& character : data.Characters)
    for (std::uint16_t word : character.Items) count += ItemId(word) == id;
  return count;
}

// What the editor was handed when it was shown, before it adjusts anything.
struct EditorOpening : QObject {
  QListWidget* list = nullptr;
  QString characterName;
  int startIndex = -2;
  bool goldType = false;
  int openings = 0;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* editor = static_cast<TdlgInventory*>(watched);
      list = editor->InventoryList;
      characterName = editor->CharacterName;
      startIndex = editor->StartIndex;
      goldType = editor->GoldType;
      ++openings;
      // Closes the editor once its modal loop runs, so the click or double-click that opened it
      // can return.
      QTimer::singleShot(0, editor, &QDialog::reject);
    }
    // Returning false lets the editor handle its own Show event as usual.
    return false;
  }
};

}  // namespace

class InventoryListsTest : public MainWindowTest {
  Q_OBJECT

  QListWidget* list(int character) const { return ui.list(QString::fromLatin1(kLists[character])); }
  std::uint16_t word(int character, int row) const {
    return RowItemWord(list(character)->item(row));
  }

 private slots:
  void rowsShowTheRecordsSlots_data() {
    QTest::addColumn<int>("slotWord");
    QTest::addColumn<QString>("text");
    // The item id is 180 (Herb) and the field above it holds 3, so the row reads "Herb * 4". The
    // number shown is that field plus one.
    QTest::newRow("herb * 4") << 3 * 2048 + 180 << "Herb * 4";
    QTest::newRow("special item") << 200 << "Orb of Force";
    QTest::newRow("empty slot") << 0 << "";
    QTest::newRow("past the item names") << 300 << "?? (300)";
    QTest::newRow("gap in the item table") << 190 << "?";
    // Adds 0x0600 to id 15, giving word 1551. The row still reads Machete, and the whole word
    // survives the round trip below.
    QTest::newRow("unused bits kept") << (0x0600 | 15) << "Machete";
  }

  void rowsShowTheRecordsSlots() {
    QFETCH(int, slotWord);
    QFETCH(QString, text);
    // Silver adds no story items, so slot 9 is the only change from the start-up record.
    ui.click(QStringLiteral("rbSilver"));  // no story items added
    TPasswordData data = ui.data();
    data.Characters[2].Items[9] = static_cast<std::uint16_t>(slotWord);
    ui.load(data);
    for (int c = 0; c < 4; ++c) QCOMPARE(list(c)->count(), 15);
    QCOMPARE(list(2)->item(9)->text(), text);
    QCOMPARE(int(word(2, 9)), slotWord);
    // Read back unchanged at the next refresh.
    ui.refresh();
    QCOMPARE(int(ui.data().Characters[2].Items[9]), slotWord);
  }

  // Isaac's slots are full; Garet has empty rows 5 and 7 onwards. Mars Star
  // takes the first empty row in list order, Black Orb the next.
  void storyItemsFillFirstEmptyRowsUnderGoldOnly_data() {
    QTest::addColumn<QString>("typeButton");
    QTest::addColumn<bool>("added");
    QTest::newRow("gold") << "rbGold" << true;
    QTest::newRow("silver") << "rbSilver" << false;
    QTest::newRow("bronze") << "rbBronze" << false;
  }

  void storyItemsFillFirstEmptyRowsUnderGoldOnly() {
    QFETCH(QString, typeButton);
    QFETCH(bool, added);
    ui.click(typeButton);
    TPasswordData data = WithoutStoryItems(ui.data());
    // Isaac has no free slot. Garet's empty slots are 5 and then 7 through 14.
    for (std::uint16_t& slot : data.Characters[0].Items) slot = 1;  // Long Sword
    for (int j = 0; j < 15; ++j) data.Characters[1].Items[j] = (j < 5 || j == 6) ? 2 : 0;
    ui.load(data);

    const std::uint16_t row5 = added ? kMarsStar : 0;
    const std::uint16_t row7 = added ? kBlackOrb : 0;
    QCOMPARE(word(1, 5), row5);
    QCOMPARE(word(1, 7), row7);
    // Row 8 stays empty, which shows that only two items were added.
    QCOMPARE(word(1, 8), std::uint16_t{0});
    if (added) {
      QCOMPARE(list(1)->item(5)->text(), QStringLiteral("Mars Star"));
      QCOMPARE(list(1)->item(7)->text(), QStringLiteral("Black Orb"));
    }
    // The load made its password, so the record already holds what the lists show.
    QCOMPARE(ui.data().Characters[1].Items[5], row5);
    QCOMPARE(ui.data().Characters[1].Items[7], row7);
    ui.refresh();
    QCOMPARE(ui.data().Characters[1].Items[5], row5);
    QCOMPARE(ui.data().Characters[1].Items[7], row7);
    // Filling the slots raises no message box under any type.
    QVERIFY(ui.platform.boxes.empty());
  }

  void onlyTheMissingStoryItemIsAdded() {
    TPasswordData data = WithoutStoryItems(ui.data());
    // Mia already holds Black Orb, so only Mars Star is missing and should be added somewhere.
    data.Characters[3].Items[14] = kBlackOrb;
    ui.load(data);
    ui.refresh();
    QCOMPARE(CountHolding(ui.data(), kMarsStar), 1);
    QCOMPARE(CountHolding(ui.data(), kBlackOrb), 1);
    QCOMPARE(ui.data().Characters[3].Items[14], kBlackOrb);
  }

  void noRoomAddsNothingAndSaysNothing() {
    TPasswordData data = ui.data();
    for (TCharacterRecord& character : data.Characters)
      for (std::uint16_t& slot : character.Items) slot = kHerb;
    ui.load(data);
    ui.refresh();
    // All 60 slots still hold Herb after the refresh, so nothing replaced a Herb.
    QCOMPARE(CountHolding(ui.data(), kHerb), 60);
    QVERIFY(ui.platform.boxes.empty());
  }

  void doubleClickOpensEditorOnThatRow() {
    EditorOpening opening;
    ui.window->InventoryEditor().installEventFilter(&opening);
    // No type button is clicked, so the start-up type is expected to be Gold.
    MainWindowHarness::doubleClickRow(list(2), 4);
    // QTRY keeps the event loop turning until the Show event has been seen.
    QTRY_COMPARE(opening.openings, 1);
    QCOMPARE(opening.list, list(2));
    QCOMPARE(opening.characterName, QStringLiteral("Ivan"));
    QCOMPARE(opening.startIndex, 4);
    QVERIFY(opening.goldType);
  }

  void editButtonOpensEditorWithoutSelection() {
    EditorOpening opening;
    ui.window->InventoryEditor().installEventFilter(&opening);
    ui.click(QStringLiteral("rbSilver"));
    ui.click(QStringLiteral("btnGaretItem"));
    QTRY_COMPARE(opening.openings, 1);
    QCOMPARE(opening.list, list(1));
    QCOMPARE(opening.characterName, QStringLiteral("Garet"));
    // The Edit button passes no selected row, so the start index is -1.
    QCOMPARE(opening.startIndex, -1);
    QVERIFY(!opening.goldType);
  }
};

VELMARA_TEST_MAIN(InventoryListsTest)
#include "InventoryListsTest.moc"
