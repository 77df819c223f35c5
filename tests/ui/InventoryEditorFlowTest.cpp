// The inventory editor opened from the main window: what the user changes in
// it reaches the password at the next refresh, and Cancel changes nothing.
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

// The Herb item id and Garet's index in the characters array, which matches the order of the Items
// tab lists.
constexpr std::uint16_t kHerb = 180;
constexpr int kGaret = 1;

// Returns the first slot whose item id equals `id`, or -1 when none does; passing 0 finds the
// first empty slot.
int SlotHolding(const TCharacterRecord& character, std::uint16_t id) {
  for (int slot = 0; slot < kSlotsPerCharacter; ++slot)
    if (ItemId(character.Items[slot]) == id) return slot;
  return -1;
}

}  // namespace

class InventoryEditorFlowTest : public MainWindowTest {
  Q_OBJECT

  TdlgInventory& editor() const { return ui.window->InventoryEditor(); }
  void press(const char* button) const {
    QTest::mouseClick(editor().findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
  }
  // Runs `steps` inside the editor once its modal showing has begun.
  void whileEditorIsOpen(std::function<void()> steps) {
    // The timer is queued before the editor button is clicked, because that click does not return
    // until the editor closes. The zero timeout then fires inside the editor's modal loop, with
    // the window as the context object.
    QTimer::singleShot(0, ui.window.get(), [this, steps] {
      QVERIFY(editor().isVisible());
      steps();
    });
  }

 private slots:
  void herbsAddedForGaretReachTheGoldPassword() {
    // Both preconditions are checked before any editing, so a failure points at the start-up data
    // rather than at the editor.
    const int freeSlot = SlotHolding(ui.data().Characters[kGaret], 0);
    QVERIFY2(freeSlot >= 0 && SlotHolding(ui.data().Characters[kGaret], kHerb) < 0,
             "the start-up party must leave Garet room and no Herb");
    // The answer "5" waits for the quantity prompt that btnQuantity raises, which turns the added
    // Herb into "Herb * 5".
    ui.platform.answerPrompt(QStringLiteral("5"));
    whileEditorIsOpen([&] {
      MainWindowHarness::clickRow(editor().lbItems, kHerb);
      press("btnAdd");
      MainWindowHarness::clickRow(editor().lbCharacter, freeSlot);
      press("btnQuantity");
      press("btnOK");
    });
    // The steps queued above run during this click, and OK ends the modal showing before the click
    // returns.
    ui.click(QStringLiteral("btnGaretItem"));
    QVERIFY(!editor().isVisible());
    // The list shows the editor's rows; the record takes them at the next refresh.
    QCOMPARE(ui.list(QStringLiteral("lbGaretItems"))->item(freeSlot)->text(),
             QStringLiteral("Herb * 5"));
    // The record itself still has no Herb until refresh copies the list rows into it.
    QCOMPARE(SlotHolding(ui.data().Characters[kGaret], kHerb), -1);

    ui.refresh();
    const TPasswordData decoded = Decoded(ptGold, ui.shownPassword().toStdString());
    const int slot = SlotHolding(decoded.Characters[kGaret], kHerb);
    QVERIFY(slot >= 0);
    QCOMPARE(ItemQuantity(decoded.Characters[kGaret].Items[slot]), 5);
  }

  void cancelledEditLeavesThePasswordAlone() {
    ui.refresh();
    const QString before = ui.shownPassword();
    whileEditorIsOpen([&] {
      // Removes Isaac's first row and then closes with Escape, so the removal is discarded and the
      // later password must equal the earlier one.
      MainWindowHarness::clickRow(editor().lbCharacter, 0);
      press("btnRemove");
      QTest::keyClick(&editor(), Qt::Key_Escape);
    });
    ui.click(QStringLiteral("btnIsaacItem"));
    ui.refresh();
    QCOMPARE(ui.shownPassword(), before);
  }
};

VELMARA_TEST_MAIN(InventoryEditorFlowTest)
#include "InventoryEditorFlowTest.moc"
