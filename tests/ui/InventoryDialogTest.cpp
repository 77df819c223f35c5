// The inventory editor driven through its own controls, with the scripted
// platform answering the quantity prompt and recording every box.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "codec/PasswordData.h"
#include "codec/VelmaraData.h"
#include "tests/ui/ScriptedPlatform.h"
#include "tests/ui/TestApplication.h"
#include "tests/ui/UserInput.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"

using namespace velmara;
using velmara::testing::Activate;
using velmara::testing::ApplicationPlatform;
using velmara::testing::PressKey;
using velmara::testing::TabTo;

namespace {

// Item identifiers the cases use.
constexpr std::uint16_t kLongSword = 1;
constexpr std::uint16_t kHerb = 180;
constexpr std::uint16_t kNut = 181;
constexpr std::uint16_t kOrbOfForce = 200;
constexpr std::uint16_t kLiftingGem = 203;
constexpr std::uint16_t kHaltGem = 204;

// Builds the slot word of a Herb stack with the given quantity through MakeItemWord.
constexpr std::uint16_t Herbs(int quantity) {
  return MakeItemWord(kHerb, quantity);
}

using Slots = std::vector<std::uint16_t>;

// Pads a list of slot words to a character's 15 slots with empty ones.
Slots Inventory(Slots words) {
  // resize pads short lists with zero words and cuts anything past 15 slots.
  words.resize(kSlotsPerCharacter, 0);
  return words;
}

// `words` with its last slot holding `last`.
Slots WithLast(Slots words, std::uint16_t last) {
  // Callers pass an already padded list, so back() is slot 14.
  words.back() = last;
  return words;
}

// Fifteen consecutive identifiers starting at kLongSword fill every slot with a distinct item, so
// each move is visible in the words.
Slots FullInventory() {
  Slots words;
  for (int slot = 0; slot < kSlotsPerCharacter; ++slot)
    words.push_back(static_cast<std::uint16_t>(kLongSword + slot));
  return words;
}

enum class Type { Gold, Silver, Bronze };

// One command of the editor: the inventory it opens on, the slot and item the
// user then picks, the button pressed and what must follow.
struct CommandCase {
  // The slot words the main list is filled with before the dialog opens.
  Slots before;
  int slot = 0;                       // slot clicked before the command
  std::optional<std::uint16_t> item;  // item clicked in the item list, if any
  const char* button = "";
  Slots after;           // slot words afterwards
  QString message = {};  // information box, empty for none
  // Row of the slot list expected to be selected after the command.
  int selectedAfter = 0;
  Type type = Type::Gold;
  // Only the message of a refused duplicate shows the character name.
  QString character = QStringLiteral("Isaac");
};

}  // namespace

// Declared metatypes let QTest columns hold these types.
Q_DECLARE_METATYPE(CommandCase)
Q_DECLARE_METATYPE(std::optional<QString>)

class InventoryDialogTest : public QObject {
  Q_OBJECT

 private:
  // Built once per test object and shared by the dialog and the expected texts, so both use the
  // same item names.
  const std::vector<ItemName> names_ = BuildItemNames();
  // A fresh platform per case records only that case's boxes and prompt answers.
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<QWidget> mainWindow_;
  QListWidget* mainList_ = nullptr;  // stands for one of the main window's lists
  // A child of mainWindow_ that is still owned here, which is why cleanup() resets it first.
  std::unique_ptr<TdlgInventory> dialog_;

  // Expected row texts, built through the same SlotText call that FillMainList uses.
  QStringList DerivedTexts(const Slots& words) const {
    QStringList texts;
    for (std::uint16_t word : words) texts << SlotText(names_, word);
    return texts;
  }

  // Each row carries its text and its slot word; the dialog reads both.
  void FillMainList(const Slots& words) {
    mainList_->clear();
    for (std::uint16_t word : words) AddRow(mainList_, SlotText(names_, word), word);
  }

  // Sets the dialog's public members and then shows it; every opening rebuilds the dialog from
  // these members. GoldType is true only for Gold, so Silver and Bronze open the dialog
  // identically.
  void Open(const Slots& words, int start = 0, Type type = Type::Gold,
            const QString& character = QStringLiteral("Isaac")) {
    FillMainList(words);
    dialog_->InventoryList = mainList_;
    dialog_->CharacterName = character;
    dialog_->StartIndex = start;
    dialog_->GoldType = type == Type::Gold;
    dialog_->show();
  }

  static Slots Words(const QListWidget* list) {
    Slots words;
    for (int row = 0; row < list->count(); ++row) words.push_back(RowItemWord(list->item(row)));
    return words;
  }
  static QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
  }
  // Returns -1 unless exactly one row is selected, so several selected rows also read as no
  // selection.
  static int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.size() == 1 ? list->row(selected.first()) : -1;
  }

  // Scrolling first puts the row inside the viewport, so the centre of its visual rectangle is a
  // point the click can hit.
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item != nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  // Rows are matched by the identifier alone, so a quantity in the word does not matter. An
  // identifier that is not offered returns -1.
  static int ItemRowOf(const QListWidget* list, std::uint16_t id) {
    for (int row = 0; row < list->count(); ++row)
      if (ItemId(RowItemWord(list->item(row))) == id) return row;
    return -1;
  }
  void ChooseItem(std::uint16_t id) {
    const int row = ItemRowOf(dialog_->lbItems, id);
    QVERIFY2(row >= 0, "the item list does not offer the item");
    ClickRow(dialog_->lbItems, row);
  }
  // Buttons are found by object name and clicked with the mouse, so a disabled button ignores the
  // press.
  void Press(const char* button) {
    auto* control = dialog_->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(control != nullptr, button);
    QTest::mouseClick(control, Qt::LeftButton);
  }

 private slots:
  // The application-wide platform is reset so that boxes from an earlier case cannot leak into
  // this one.
  void init() {
    platform_ = std::make_unique<ScriptedPlatform>();
    mainWindow_ = std::make_unique<QWidget>();
    mainList_ = new QListWidget(mainWindow_.get());
    SetUpInventoryList(mainList_);
    dialog_ = std::make_unique<TdlgInventory>(*platform_, names_, mainWindow_.get());
    ApplicationPlatform().reset();
  }

  void cleanup() {
    // The dialog is a child of the main window: it goes first.
    dialog_.reset();
    mainWindow_.reset();
    // Error boxes are read before the reset so that they can still be reported after it clears
    // them.
    const QString unexpectedErrors =
        ApplicationPlatform().texts(ScriptedPlatform::BoxKind::Error).join(QStringLiteral("; "));
    ApplicationPlatform().reset();
    // Every answer a case queued must have been used, and any leftovers are described in the
    // failure message.
    QVERIFY2(platform_->allAnswered(), qPrintable(platform_->describeLeftovers()));
    QVERIFY2(unexpectedErrors.isEmpty(), qPrintable(unexpectedErrors));
  }

  // ------------------------------------------------------------ opening

  void goldOffersEveryItemByIdentifier() {
    // In gold, row r offers identifier r with names_[r]'s name, 269 rows in all. Because the row
    // number equals the identifier, later cases compare a selected row directly with an item
    // identifier.
    Open(Inventory({kLongSword}), 0, Type::Gold, QStringLiteral("Garet"));
    QCOMPARE(dialog_->lbItems->count(), 269);
    for (int row = 0; row < dialog_->lbItems->count(); ++row) {
      QCOMPARE(RowItemWord(dialog_->lbItems->item(row)), row);
      QCOMPARE(dialog_->lbItems->item(row)->text(), QString::fromStdString(names_[row].name));
    }
    QVERIFY(dialog_->btnQuantity->isEnabled());
    QVERIFY(dialog_->btnOK->isEnabled());
    QCOMPARE(dialog_->lblCharname->text(), QStringLiteral("Garet"));
    QCOMPARE(Words(dialog_->lbCharacter), Inventory({kLongSword}));
  }

  void silverAndBronzeOfferOnlySpecialItems_data() {
    QTest::addColumn<Type>("type");
    QTest::newRow("Silver") << Type::Silver;
    QTest::newRow("Bronze") << Type::Bronze;
  }
  void silverAndBronzeOfferOnlySpecialItems() {
    QFETCH(Type, type);
    // Silver and Bronze offer only kSpecialItems, in that order, and disable the quantity button.
    Open(Inventory({Herbs(3)}), 0, type);
    Slots offered = Words(dialog_->lbItems);
    QCOMPARE(offered, Slots(kSpecialItems.begin(), kSpecialItems.end()));
    QCOMPARE(dialog_->lbItems->item(0)->text(), QStringLiteral("Orb of Force"));
    QCOMPARE(dialog_->lbItems->item(7)->text(), QStringLiteral("Catch Beads"));
    QVERIFY(!dialog_->btnQuantity->isEnabled());
  }

  // itemSelected is an identifier and, in gold, also the row. An empty slot in gold selects row 0,
  // the empty item. Herb in silver and an empty slot in bronze select nothing, because the special
  // list offers neither. A start of -1 selects slot 0.
  void openingSelectsStartSlotAndItsItem_data() {
    QTest::addColumn<Type>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("slotSelected");
    QTest::addColumn<int>("itemSelected");  // identifier, -1 for no selection
    QTest::newRow("Gold Lifting Gem") << Type::Gold << 4 << 4 << int(kLiftingGem);
    QTest::newRow("Silver Lifting Gem") << Type::Silver << 4 << 4 << int(kLiftingGem);
    QTest::newRow("Bronze Lifting Gem") << Type::Bronze << 4 << 4 << int(kLiftingGem);
    QTest::newRow("Gold Herb") << Type::Gold << 1 << 1 << int(kHerb);
    QTest::newRow("Gold empty slot") << Type::Gold << 5 << 5 << 0;
    QTest::newRow("Silver Herb") << Type::Silver << 1 << 1 << -1;
    QTest::newRow("Bronze empty slot") << Type::Bronze << 5 << 5 << -1;
    QTest::newRow("no selection in main list") << Type::Gold << -1 << 0 << int(kLongSword);
  }
  void openingSelectsStartSlotAndItsItem() {
    QFETCH(Type, type);
    QFETCH(int, start);
    QFETCH(int, slotSelected);
    QFETCH(int, itemSelected);
    Open(Inventory({kLongSword, Herbs(2), kNut, kOrbOfForce, kLiftingGem}), start, type);
    QCOMPARE(SelectedRow(dialog_->lbCharacter), slotSelected);
    // The dialog rewrites StartIndex to the slot it actually selected, e.g. -1 becomes 0.
    QCOMPARE(dialog_->StartIndex, slotSelected);
    const int row = SelectedRow(dialog_->lbItems);
    QCOMPARE(row < 0 ? -1 : int(RowItemWord(dialog_->lbItems->item(row))), itemSelected);
  }

  void openingCopiesRowTextsAsTheyCome() {
    // The main window writes "?? (300)" for an identifier past the item names.
    Open(Inventory({300, Herbs(4)}));
    // The texts are copied from the main list as they are, not derived again.
    QCOMPARE(Texts(dialog_->lbCharacter).mid(0, 2),
             (QStringList{QStringLiteral("?? (300)"), QStringLiteral("Herb * 4")}));
    QCOMPARE(Words(dialog_->lbCharacter), Inventory({300, Herbs(4)}));
    // Identifier 300 lies past the 269 offered rows, so no item is selected.
    QCOMPARE(SelectedRow(dialog_->lbItems), -1);
  }

  void everyOpeningRebuildsFromTheMembers() {
    Open(Inventory({kLongSword}), 0, Type::Gold);
    Press("btnCancel");
    // The second opening must rebuild everything: the bronze item list, the slots, the name and
    // the disabled quantity button.
    Open(Inventory({kNut, kHaltGem}), 1, Type::Bronze, QStringLiteral("Mia"));
    QCOMPARE(dialog_->lbItems->count(), kSpecialItemCount);
    QCOMPARE(Words(dialog_->lbCharacter), Inventory({kNut, kHaltGem}));
    QCOMPARE(dialog_->lblCharname->text(), QStringLiteral("Mia"));
    QVERIFY(!dialog_->btnQuantity->isEnabled());
  }

  // Without a list, showing the dialog reports one error, disables OK and leaves the slot list
  // empty.
  void openingWithoutListReportsErrorAndDisablesOK() {
    dialog_->InventoryList = nullptr;
    platform_->expectBox(ScriptedPlatform::BoxKind::Error);
    dialog_->show();
    QCOMPARE(platform_->texts(ScriptedPlatform::BoxKind::Error),
             QStringList{QStringLiteral("No character inventory assigned.")});
    // Exactly one box is recorded.
    QCOMPARE(platform_->boxes.size(), 1u);  // an error, not an information box
    QVERIFY(!dialog_->btnOK->isEnabled());
    QCOMPARE(dialog_->lbCharacter->count(), 0);
  }

  void okWithoutListReportsErrorAndStaysOpen() {
    Open(Inventory({kLongSword}));
    // Clearing the list after opening makes OK report the error. The dialog stays open and the
    // main list keeps its words.
    dialog_->InventoryList = nullptr;
    platform_->expectBox(ScriptedPlatform::BoxKind::Error);
    Press("btnOK");
    QCOMPARE(platform_->texts(ScriptedPlatform::BoxKind::Error),
             QStringList{QStringLiteral("No character inventory assigned.")});
    QVERIFY(dialog_->isVisible());
    QCOMPARE(Words(mainList_), Inventory({kLongSword}));
  }

  // ------------------------------------------------------------ following the slot

  void selectingSlotSelectsItsItem() {
    Open(Inventory({kLongSword, Herbs(2), 0, kLiftingGem}));
    // In gold the selected item row equals the slot's identifier, so row 203 follows the click on
    // the Lifting Gem slot.
    ClickRow(dialog_->lbCharacter, 3);
    QCOMPARE(SelectedRow(dialog_->lbItems), int(kLiftingGem));
    // The keyboard moves the selection just as the mouse does.
    dialog_->lbCharacter->setFocus();
    // Two Up keys move from slot 3 to slot 1, and the item list follows to Herb.
    QTest::keyClick(dialog_->lbCharacter, Qt::Key_Up);
    QTest::keyClick(dialog_->lbCharacter, Qt::Key_Up);
    QCOMPARE(SelectedRow(dialog_->lbCharacter), 1);
    QCOMPARE(SelectedRow(dialog_->lbItems), int(kHerb));
  }

  void ctrlClickKeepsOneSlotSelected() {
    Open(Inventory({kLongSword, kNut}), 1);
    QListWidget* list = dialog_->lbCharacter;
    // Ctrl+click on the slot that is already selected must not clear the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(SelectedRow(list), 1);
  }

  // ------------------------------------------------------------ commands

  void command_data() {
    QTest::addColumn<CommandCase>("c");
    const Slots full = FullInventory();

    // Add
    QTest::newRow("Add stackable already held is refused for that character")
        << CommandCase{.before = Inventory({kLongSword, Herbs(3)}),
                       .slot = 0,
                       .item = kHerb,
                       .button = "btnAdd",
                       .after = Inventory({kLongSword, Herbs(3)}),
                       .message = QStringLiteral("Garet already has some of these."),
                       .selectedAfter = 0,
                       .type = Type::Gold,
                       .character = QStringLiteral("Garet")};
    // A second Long Sword is allowed; it goes into the first empty slot, 1, while the selection
    // stays on 0.
    QTest::newRow("Add second non-stackable is allowed")
        << CommandCase{.before = Inventory({kLongSword}),
                       .slot = 0,
                       .item = kLongSword,
                       .button = "btnAdd",
                       .after = Inventory({kLongSword, kLongSword}),
                       .selectedAfter = 0};
    // Add ignores the selected slot 2 and fills the first empty slot, 1, with the bare identifier
    // as its word.
    QTest::newRow("Add fills the first empty slot, selection stays")
        << CommandCase{.before = Inventory({kLongSword, 0, kNut}),
                       .slot = 2,
                       .item = kHerb,
                       .button = "btnAdd",
                       .after = Inventory({kLongSword, kHerb, kNut}),
                       .selectedAfter = 2};
    QTest::newRow("Add to a full list")
        << CommandCase{.before = full,
                       .slot = 3,
                       .item = kNut,
                       .button = "btnAdd",
                       .after = full,
                       .message = QStringLiteral("No more room to add items."),
                       .selectedAfter = 3};
    QTest::newRow("Add Silver special item")
        << CommandCase{.before = Inventory({kLiftingGem}),
                       .slot = 0,
                       .item = kOrbOfForce,
                       .button = "btnAdd",
                       .after = Inventory({kLiftingGem, kOrbOfForce}),
                       .selectedAfter = 0,
                       .type = Type::Silver};
    QTest::newRow("Add without a chosen item")
        << CommandCase{.before = Inventory({kLongSword}),
                       .slot = 1,
                       .item = std::nullopt,
                       .button = "btnAdd",
                       .after = Inventory({kLongSword}),
                       .message = QStringLiteral("No item selected."),
                       .selectedAfter = 1,
                       .type = Type::Silver};

    // Insert
    QTest::newRow("Insert second Herb is allowed and shifts down")
        << CommandCase{.before = Inventory({Herbs(3), kLongSword, kNut}),
                       .slot = 1,
                       .item = kHerb,
                       .button = "btnInsert",
                       .after = Inventory({Herbs(3), kHerb, kLongSword, kNut}),
                       .selectedAfter = 1};
    // Insert needs an empty last slot, because the shift would push the last word out of the list.
    QTest::newRow("Insert with occupied last slot")
        << CommandCase{.before = WithLast(Inventory({kLongSword}), kNut),
                       .slot = 0,
                       .item = kHerb,
                       .button = "btnInsert",
                       .after = WithLast(Inventory({kLongSword}), kNut),
                       .message = QStringLiteral("No room to insert a new item."),
                       .selectedAfter = 0};
    // A last word holding only the bits the row calls quantity bits still counts as occupied, so
    // the whole word is tested, not just the identifier.
    QTest::newRow("Insert with only quantity bits in last slot")
        << CommandCase{.before = WithLast(Inventory({kLongSword}), 0x0800),
                       .slot = 0,
                       .item = kHerb,
                       .button = "btnInsert",
                       .after = WithLast(Inventory({kLongSword}), 0x0800),
                       .message = QStringLiteral("No room to insert a new item."),
                       .selectedAfter = 0};
    // Insert without a chosen item shows its own message, different from the one Add and Replace
    // show.
    QTest::newRow("Insert without a chosen item")
        << CommandCase{.before = Inventory({kLongSword}),
                       .slot = 0,
                       .item = std::nullopt,
                       .button = "btnInsert",
                       .after = Inventory({kLongSword}),
                       .message = QStringLiteral("No item selected to insert."),
                       .selectedAfter = 0,
                       .type = Type::Bronze};

    // Replace
    QTest::newRow("Replace Herb*5 by Nut keeps the quantity")
        << CommandCase{.before = Inventory({kLongSword, Herbs(5)}),
                       .slot = 1,
                       .item = kNut,
                       .button = "btnReplace",
                       .after = Inventory({kLongSword, MakeItemWord(kNut, 5)}),
                       .selectedAfter = 1};
    QTest::newRow("Replace Herb*5 by Long Sword drops the quantity")
        << CommandCase{.before = Inventory({kLongSword, Herbs(5)}),
                       .slot = 1,
                       .item = kLongSword,
                       .button = "btnReplace",
                       .after = Inventory({kLongSword, kLongSword}),
                       .selectedAfter = 1};
    QTest::newRow("Replace Herb*5 by Herb is a duplicate")
        << CommandCase{.before = Inventory({Herbs(5)}),
                       .slot = 0,
                       .item = kHerb,
                       .button = "btnReplace",
                       .after = Inventory({Herbs(5)}),
                       .message = QStringLiteral("Isaac already has some of these."),
                       .selectedAfter = 0};
    QTest::newRow("Replace by the empty row empties the slot")
        << CommandCase{.before = Inventory({kLongSword, Herbs(5)}),
                       .slot = 1,
                       .item = 0,
                       .button = "btnReplace",
                       .after = Inventory({kLongSword}),
                       .selectedAfter = 1};
    // Herbs(2) | 0x0600 becomes MakeItemWord(kNut, 2): the quantity survives while bits 9 and 10
    // are cleared.
    QTest::newRow("Replace clears the unused bits 9 and 10")
        << CommandCase{.before = Inventory({static_cast<std::uint16_t>(Herbs(2) | 0x0600)}),
                       .slot = 0,
                       .item = kNut,
                       .button = "btnReplace",
                       .after = Inventory({MakeItemWord(kNut, 2)}),
                       .selectedAfter = 0};
    // In Silver, Replace writes the bare identifier, so the Herb's quantity of 5 is dropped.
    QTest::newRow("Replace Silver gives quantity 1")
        << CommandCase{.before = Inventory({kLongSword, Herbs(5)}),
                       .slot = 1,
                       .item = kHaltGem,
                       .button = "btnReplace",
                       .after = Inventory({kLongSword, kHaltGem}),
                       .selectedAfter = 1,
                       .type = Type::Silver};
    QTest::newRow("Replace without a chosen item")
        << CommandCase{.before = Inventory({kLongSword}),
                       .slot = 0,
                       .item = std::nullopt,
                       .button = "btnReplace",
                       .after = Inventory({kLongSword}),
                       .message = QStringLiteral("No item selected."),
                       .selectedAfter = 0,
                       .type = Type::Silver};

    // Remove
    QTest::newRow("Remove row 0 of a full list shifts all up")
        << CommandCase{.before = full,
                       .slot = 0,
                       .item = std::nullopt,
                       .button = "btnRemove",
                       .after =
                           [&] {
                             // The expected words: slots 1 through 14 of the full list followed by
                             // a zero.
                             Slots s(full.begin() + 1, full.end());
                             s.push_back(0);
                             return s;
                           }(),
                       .selectedAfter = 0};
    QTest::newRow("Remove the last row empties it") << CommandCase{.before = full,
                                                                   .slot = 14,
                                                                   .item = std::nullopt,
                                                                   .button = "btnRemove",
                                                                   .after = WithLast(full, 0),
                                                                   .selectedAfter = 14};

    // Quantity without a prompt
    QTest::newRow("Quantity on Long Sword")
        << CommandCase{.before = Inventory({kLongSword}),
                       .slot = 0,
                       .item = std::nullopt,
                       .button = "btnQuantity",
                       .after = Inventory({kLongSword}),
                       .message = QStringLiteral("That item only supports a quantity of 1."),
                       .selectedAfter = 0};
    QTest::newRow("Quantity on an empty slot")
        << CommandCase{.before = Inventory({kLongSword}),
                       .slot = 3,
                       .item = std::nullopt,
                       .button = "btnQuantity",
                       .after = Inventory({kLongSword}),
                       .message = QStringLiteral("That item only supports a quantity of 1."),
                       .selectedAfter = 3};

    // Moves
    const Slots abcde = Inventory({kLongSword, kHerb, kNut, kOrbOfForce, kLiftingGem, kHaltGem});
    QTest::newRow("Up on the first slot does nothing") << CommandCase{.before = abcde,
                                                                      .slot = 0,
                                                                      .item = std::nullopt,
                                                                      .button = "btnUp",
                                                                      .after = abcde,
                                                                      .selectedAfter = 0};
    // Up swaps slots 3 and 2 and moves the selection with the item to slot 2.
    QTest::newRow("Up moves the item and the selection") << CommandCase{
        .before = abcde,
        .slot = 3,
        .item = std::nullopt,
        .button = "btnUp",
        .after = Inventory({kLongSword, kHerb, kOrbOfForce, kNut, kLiftingGem, kHaltGem}),
        .selectedAfter = 2};
    QTest::newRow("Down on the last slot does nothing") << CommandCase{.before = full,
                                                                       .slot = 14,
                                                                       .item = std::nullopt,
                                                                       .button = "btnDown",
                                                                       .after = full,
                                                                       .selectedAfter = 14};
    QTest::newRow("Down moves the item and the selection") << CommandCase{
        .before = abcde,
        .slot = 3,
        .item = std::nullopt,
        .button = "btnDown",
        .after = Inventory({kLongSword, kHerb, kNut, kLiftingGem, kOrbOfForce, kHaltGem}),
        .selectedAfter = 4};
    // Top moves slot 4 to the front and shifts slots 0 through 3 down, yet the selection stays on
    // row 4, now Orb of Force.
    QTest::newRow("Top on row 4 leaves the selection on row 4") << CommandCase{
        .before = abcde,
        .slot = 4,
        .item = std::nullopt,
        .button = "btnTop",
        .after = Inventory({kLiftingGem, kLongSword, kHerb, kNut, kOrbOfForce, kHaltGem}),
        .selectedAfter = 4};
    QTest::newRow("Top on the first slot does nothing") << CommandCase{.before = abcde,
                                                                       .slot = 0,
                                                                       .item = std::nullopt,
                                                                       .button = "btnTop",
                                                                       .after = abcde,
                                                                       .selectedAfter = 0};
    // Bottom moves slot 4 to slot 14 behind the empty slots and shifts the rest up, while the
    // selection stays on row 4, now Halt Gem.
    QTest::newRow("Bottom on row 4 moves behind the empty slots") << CommandCase{
        .before = abcde,
        .slot = 4,
        .item = std::nullopt,
        .button = "btnBottom",
        .after = WithLast(Inventory({kLongSword, kHerb, kNut, kOrbOfForce, kHaltGem}), kLiftingGem),
        .selectedAfter = 4};
    QTest::newRow("Bottom on the last slot does nothing") << CommandCase{.before = full,
                                                                         .slot = 14,
                                                                         .item = std::nullopt,
                                                                         .button = "btnBottom",
                                                                         .after = full,
                                                                         .selectedAfter = 14};
  }

  // The item is chosen before the button is pressed, and the selected item row is captured after
  // that choice, so it is the row the command must leave alone. An information box is queued only
  // when a message is expected.
  void command() {
    QFETCH(CommandCase, c);
    Open(c.before, c.slot, c.type, c.character);
    if (c.item) ChooseItem(*c.item);
    const int itemRowBefore = SelectedRow(dialog_->lbItems);
    if (!c.message.isEmpty()) platform_->expectBox(ScriptedPlatform::BoxKind::Information);
    Press(c.button);

    QCOMPARE(Words(dialog_->lbCharacter), c.after);
    // The texts of every row must match the texts derived from the words, including rows the
    // command did not touch.
    QCOMPARE(Texts(dialog_->lbCharacter), DerivedTexts(c.after));
    QCOMPARE(platform_->informationTexts(),
             c.message.isEmpty() ? QStringList() : QStringList{c.message});
    // Every recorded box must be titled "Information"; with no box the loop checks nothing.
    for (const auto& box : platform_->boxes) QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(SelectedRow(dialog_->lbCharacter), c.selectedAfter);
    // Commands move the slot selection without the item list following it.
    QCOMPARE(SelectedRow(dialog_->lbItems), itemRowBefore);
    // Nothing reaches the main window before OK.
    QCOMPARE(Words(mainList_), c.before);
  }

  // ------------------------------------------------------------ quantity prompt

  void quantity_data() {
    // An empty optional answers the prompt with Cancel, while an empty QString is an empty entry
    // and counts as invalid. A quantity of 1 gives the bare identifier and the text "Herb"; "05"
    // keeps its typed text but stores 5.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<std::uint16_t>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const std::uint16_t unchanged = Herbs(3);
    const QString invalid = QStringLiteral("Invalid quantity.  Use 1 through 30.");
    QTest::newRow("1") << std::optional<QString>(QStringLiteral("1")) << std::uint16_t(kHerb)
                       << QStringLiteral("Herb") << QString();
    QTest::newRow("30") << std::optional<QString>(QStringLiteral("30")) << Herbs(30)
                        << QStringLiteral("Herb * 30") << QString();
    QTest::newRow("05 kept as typed") << std::optional<QString>(QStringLiteral("05")) << Herbs(5)
                                      << QStringLiteral("Herb * 05") << QString();
    QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << unchanged
                       << QStringLiteral("Herb * 3") << invalid;
    QTest::newRow("31") << std::optional<QString>(QStringLiteral("31")) << unchanged
                        << QStringLiteral("Herb * 3") << invalid;
    QTest::newRow("-1") << std::optional<QString>(QStringLiteral("-1")) << unchanged
                        << QStringLiteral("Herb * 3") << invalid;
    QTest::newRow("letters") << std::optional<QString>(QStringLiteral("ten")) << unchanged
                             << QStringLiteral("Herb * 3") << invalid;
    QTest::newRow("empty") << std::optional<QString>(QString()) << unchanged
                           << QStringLiteral("Herb * 3") << invalid;
    QTest::newRow("Cancel") << std::optional<QString>() << unchanged << QStringLiteral("Herb * 3")
                            << QString();
  }

  // The prompt must be the first box recorded, titled with the item's name and offering the
  // current quantity, "3", as its starting text. The slot selection stays on 1 whatever the
  // answer.
  void quantity() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(std::uint16_t, word);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Open(Inventory({kLongSword, Herbs(3)}), 1);
    platform_->answerPrompt(answer);
    if (!message.isEmpty()) platform_->expectBox(ScriptedPlatform::BoxKind::Information);
    Press("btnQuantity");

    QCOMPARE(platform_->boxes.front().kind, ScriptedPlatform::BoxKind::Prompt);
    QCOMPARE(platform_->boxes.front().title, QStringLiteral("Quantity: Herb"));
    QCOMPARE(platform_->boxes.front().text, QStringLiteral("Enter the new quantity (1-30)"));
    QCOMPARE(platform_->promptInitials, std::vector<QString>{QStringLiteral("3")});
    QCOMPARE(RowItemWord(dialog_->lbCharacter->item(1)), word);
    QCOMPARE(dialog_->lbCharacter->item(1)->text(), text);
    QCOMPARE(platform_->informationTexts(),
             message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(SelectedRow(dialog_->lbCharacter), 1);
  }

  void doubleClickAsksForQuantityOnlyWithGold_data() {
    QTest::addColumn<Type>("type");
    QTest::addColumn<bool>("asks");
    QTest::newRow("Gold") << Type::Gold << true;
    QTest::newRow("Silver") << Type::Silver << false;
  }
  // Only Gold asks for a quantity on a double-click. In Silver no box opens at all, so no prompt
  // answer is queued.
  void doubleClickAsksForQuantityOnlyWithGold() {
    QFETCH(Type, type);
    QFETCH(bool, asks);
    Open(Inventory({Herbs(2)}), 0, type);
    if (asks) platform_->answerPrompt(QStringLiteral("7"));
    QListWidget* list = dialog_->lbCharacter;
    // A double-click arrives as press, release, double-click, release.
    const QPoint centre = list->visualItemRect(list->item(0)).center();
    // The single click comes first, so the events arrive in the order the comment above gives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(RowItemWord(list->item(0)), asks ? Herbs(7) : Herbs(2));
    QCOMPARE(platform_->boxes.size(), asks ? 1u : 0u);
  }

  // ------------------------------------------------------------ OK and Cancel

  void okCompactsAndWritesBack() {
    // Items sit in slots 0, 3 and 8, with gaps between them.
    Slots before = Inventory({});
    before[0] = kLongSword;
    before[3] = Herbs(5);
    before[8] = kLiftingGem;
    Open(before, 3);
    // The main list's current row is set before OK, so the check that no row is selected
    // afterwards proves OK clears it.
    mainList_->setCurrentRow(3);
    QSignalSpy accepted(dialog_.get(), &QDialog::accepted);
    Press("btnOK");

    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog_->isVisible());
    // OK closes the gaps in order: slots 0, 3 and 8 become 0, 1 and 2.
    QCOMPARE(Words(mainList_), Inventory({kLongSword, Herbs(5), kLiftingGem}));
    QCOMPARE(Texts(mainList_), DerivedTexts(Inventory({kLongSword, Herbs(5), kLiftingGem})));
    QCOMPARE(mainList_->selectedItems().size(), 0);
  }

  void okCarriesTypedQuantityTextAndMoves() {
    // Herb * 2 sits in slot 1. The prompt makes it "Herb * 05" with 5 stored, Bottom moves it to
    // slot 14, and OK closes the gaps, leaving Nut in slot 0 and the Herbs in slot 1 with the
    // typed text.
    Open(Inventory({0, Herbs(2), kNut}), 1);
    platform_->answerPrompt(QStringLiteral("05"));
    Press("btnQuantity");
    Press("btnBottom");
    Press("btnOK");
    QCOMPARE(Words(mainList_), Inventory({kNut, Herbs(5)}));
    QCOMPARE(Texts(mainList_).mid(0, 2),
             (QStringList{QStringLiteral("Nut"), QStringLiteral("Herb * 05")}));
  }

  void cancelWritesNothingBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("cancel");
    QTest::newRow("Esc on the dialog") << QStringLiteral("esc");
    QTest::newRow("Esc on the slot list") << QStringLiteral("esc-list");
    QTest::newRow("Esc on a button") << QStringLiteral("esc-button");
    QTest::newRow("close box") << QStringLiteral("close");
  }
  void cancelWritesNothingBack() {
    QFETCH(QString, how);
    const Slots before = Inventory({300, Herbs(4), 0, kLongSword});
    Open(before, 1);
    // The changed text is not what SlotText would give, so the comparison proves that Cancel
    // leaves the texts untouched rather than deriving them again.
    mainList_->item(1)->setText(QStringLiteral("Herb * 04"));  // a text as typed earlier
    const QStringList textsBefore = Texts(mainList_);
    // Replace, Top and Remove change the dialog's slots before it is cancelled.
    ChooseItem(kNut);
    Press("btnReplace");
    Press("btnTop");
    Press("btnRemove");
    QVERIFY(Words(dialog_->lbCharacter) != before);

    QSignalSpy rejected(dialog_.get(), &QDialog::rejected);
    if (how == QLatin1String("cancel")) Press("btnCancel");
    if (how == QLatin1String("esc")) QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    if (how == QLatin1String("esc-list")) QTest::keyClick(dialog_->lbCharacter, Qt::Key_Escape);
    if (how == QLatin1String("esc-button")) QTest::keyClick(dialog_->btnAdd, Qt::Key_Escape);
    if (how == QLatin1String("close")) dialog_->close();

    // Each way of closing must emit rejected exactly once and write nothing back.
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(Words(mainList_), before);
    QCOMPARE(Texts(mainList_), textsBefore);
  }

  void modalOpeningReturnsTheResult_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QStringLiteral("btnOK") << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QStringLiteral("btnCancel") << int(QDialog::Rejected);
  }
  void modalOpeningReturnsTheResult() {
    QFETCH(QString, button);
    QFETCH(int, result);
    FillMainList(Inventory({0, kLongSword}));
    dialog_->InventoryList = mainList_;
    dialog_->CharacterName = QStringLiteral("Ivan");
    dialog_->StartIndex = 1;
    dialog_->GoldType = true;
    // exec() runs its own event loop and blocks; the zero-delay timer presses the button once that
    // loop is running. On OK, [0, Long Sword] is written back with the gap closed.
    QTimer::singleShot(0, this, [&] { Press(qPrintable(button)); });
    QCOMPARE(dialog_->exec(), result);
    QCOMPARE(Words(mainList_),
             result == QDialog::Accepted ? Inventory({kLongSword}) : Inventory({0, kLongSword}));
  }

  // ------------------------------------------------------------ keys

  // No button is a default button: Enter on a list presses nothing, while
  // Enter, Return or Space on a focused button presses that one.
  void enterPressesOnlyAFocusedButton_data() {
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("removes");
    // Enter from the numeric keypad arrives with the keypad modifier.
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Return on the slot list") << "lbCharacter" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Enter on the slot list")
        << "lbCharacter" << int(Qt::Key_Enter) << keypad << false;
    QTest::newRow("Return on the item list") << "lbItems" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Return on Remove") << "btnRemove" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Enter on Remove") << "btnRemove" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("Space on Remove") << "btnRemove" << int(Qt::Key_Space) << 0 << true;
  }
  void enterPressesOnlyAFocusedButton() {
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, removes);
    Open(Inventory({kLongSword, kNut}));
    // Keys are delivered to the focused widget, which needs an active window.
    QVERIFY2(Activate(dialog_.get()), "keys and focus need an active window");
    // The lists take the focus by a click on a row, the button by Shift+Tab
    // from the slot list.
    ClickRow(dialog_->lbCharacter, 0);
    if (focusOn == u"lbItems") ChooseItem(kLongSword);
    auto* target = dialog_->findChild<QWidget*>(focusOn);
    QVERIFY(target != nullptr);
    QVERIFY(TabTo(target, true));

    QVERIFY(PressKey(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers)));

    // The key must press Remove only when Remove has the focus, taking the Long Sword out of slot
    // 0.
    QCOMPARE(Words(dialog_->lbCharacter),
             removes ? Inventory({kNut}) : Inventory({kLongSword, kNut}));
    // No box and a dialog that is still visible show that no default button, such as OK, was
    // pressed.
    QVERIFY(platform_->boxes.empty());
    QVERIFY(dialog_->isVisible());
  }

  // ------------------------------------------------------------ form

  void controlsFollowTheTabOrder() {
    Open(Inventory({}));
    const QWidget* expected[] = {dialog_->btnAdd,    dialog_->btnInsert,   dialog_->btnReplace,
                                 dialog_->btnRemove, dialog_->btnQuantity, dialog_->lbCharacter,
                                 dialog_->btnUp,     dialog_->btnDown,     dialog_->btnTop,
                                 dialog_->btnBottom, dialog_->lbItems,     dialog_->btnOK,
                                 dialog_->btnCancel};
    // The walk starts at btnAdd and follows the focus chain, skipping widgets that take no Tab
    // focus. The do-while always advances at least one step after each comparison.
    QWidget* widget = dialog_->btnAdd;
    for (const QWidget* want : expected) {
      QCOMPARE(widget, want);
      do widget = widget->nextInFocusChain();
      while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Inventory Editor"));
    // The labels' buddies are the two lists, so a label's mnemonic moves the focus to its list.
    QCOMPARE(dialog_->Label1->buddy(), dialog_->lbCharacter);
    QCOMPARE(dialog_->Label3->buddy(), dialog_->lbItems);
  }

  void noCaptionIsClipped() {
    Open(Inventory({}), 0, Type::Gold, QStringLiteral("Isaac"));
    // Every button and label must be at least as wide as its size hint and as tall as its minimum
    // size hint.
    for (QWidget* widget : dialog_->findChildren<QWidget*>()) {
      if (!qobject_cast<QPushButton*>(widget) && !qobject_cast<QLabel*>(widget)) continue;
      QVERIFY2(widget->width() >= widget->sizeHint().width() &&
                   widget->height() >= widget->minimumSizeHint().height(),
               qPrintable(widget->objectName()));
    }
    // Fifteen whole rows show in the slot list.
    QListWidget* list = dialog_->lbCharacter;
    // If the bottom of row 14 lies inside the viewport, all fifteen slots show without scrolling.
    QVERIFY(list->visualItemRect(list->item(14)).bottom() < list->viewport()->height());
    // Each row must be at least as tall as one line of the list's font.
    QVERIFY(list->visualItemRect(list->item(0)).height() >= list->fontMetrics().height());
  }
};

VELMARA_TEST_MAIN(InventoryDialogTest)
#include "InventoryDialogTest.moc"
