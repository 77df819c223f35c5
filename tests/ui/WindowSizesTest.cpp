// Sizes: the check box keeps its size while the user types and searches and
// keeps its buttons apart; a larger desktop font clips no item name; and, run
// once more with QT_SCALE_FACTOR=2 on a 1280 x 1024 screen (CMakeLists.txt),
// the window and every dialog fit the screen, their controls scrolling where
// the design cannot shrink.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "ui/About.h"
#include "ui/Inventory.h"
#include "ui/InventoryRows.h"
#include "ui/PasswordCheck.h"
#include "ui/PasswordEntry.h"
#include "ui/Platform.h"
#include "ui/Tr.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

// Whether a window, frame included, lies on its screen's free area.
bool OnScreen(const QWidget* window) {
  return window->screen()->availableGeometry().contains(window->frameGeometry());
}

bool Scaled() {
  return qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2");
}

// Labels the box cuts short: fewer lines than their text needs.
QStringList ShortLabels(const QWidget* dialog) {
  QStringList cut;
  for (const QLabel* label : dialog->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty() && label->wordWrap() &&
        label->height() < label->heightForWidth(label->width()))
      cut << label->objectName();
  return cut;
}

// The items a slot can show, as the lists show them: a stackable item with
// the largest quantity.
std::vector<std::pair<QString, std::uint16_t>> EverySlot() {
  std::vector<std::pair<QString, std::uint16_t>> rows;
  for (const ItemName& item : SharedItemNames()) {
    if (item.id == 0) continue;
    const bool stackable = ColourClassOf(item.id) == ItemColourClass::Stackable;
    const auto word = static_cast<std::uint16_t>(stackable ? MakeItemWord(item.id, 30) : item.id);
    rows.emplace_back(SlotText(SharedItemNames(), word), word);
  }
  return rows;
}

// The slots of `list` whose text, in the bold it is drawn in, and mark do
// not fit the room inside it.
QStringList ClippedSlots(const QListWidget* list) {
  QFont bold = list->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int room = list->viewport()->width() - 4;  // two pixels in at either end
  QStringList clipped;
  for (const auto& [text, word] : EverySlot()) {
    int width = metrics.horizontalAdvance(text);
    const QString mark = MarkOf(ColourClassOf(word));
    if (!mark.isEmpty()) width += metrics.horizontalAdvance(QStringLiteral(" ") + mark);
    if (width > room)
      clipped
          << QStringLiteral("%1: %2 (%3 > %4)").arg(list->objectName(), text).arg(width).arg(room);
  }
  return clipped;
}

}  // namespace

class WindowSizesTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // --- The check box: 766 pixels wide, then 866 after a search, it was.

  void theCheckBoxKeepsItsSizeWhileSearching() {
    QString mistyped = DefaultPassword(kDefaultMiddle);
    mistyped[64] = u'0';
    const QStringList texts = {
        mistyped,
        QStringLiteral("abc"),
        DefaultPassword(kDefaultHigh),
        DefaultPassword(kDefaultLow).left(200) + QString(60, u'O'),
        DefaultPassword(kDefaultLow).left(259),
    };
    QSize size;
    WhenModal([&](QWidget* dialog) {
      auto* check = static_cast<TdlgPasswordCheck*>(dialog);
      size = dialog->size();
      for (const QString& text : texts) {
        check->ePassword->setFocus();
        QTest::keyClick(check->ePassword, Qt::Key_A, Qt::ControlModifier);
        ui.platform.setClipboardText(text);
        QTest::keyClick(check->ePassword, Qt::Key_V, Qt::ControlModifier);
        // A long list of wrong rows may make the box taller, never narrower.
        QVERIFY(dialog->height() >= size.height());
        QCOMPARE(dialog->width(), size.width());
        size = dialog->size();
        QTest::mouseClick(check->btnSearch, Qt::LeftButton);
        QTRY_VERIFY(!check->lblResult->text().isEmpty());
        QCOMPARE(dialog->size(), size);
        if (!Scaled())
          QVERIFY2(ShortLabels(dialog).isEmpty(), qPrintable(ShortLabels(dialog).join(u',')));
      }
      QTest::mouseClick(check->btnCancel, Qt::LeftButton);
    });
    ui.trigger(QStringLiteral("mPasswordCheck"));
    QVERIFY(size.isValid());
  }

  // Use and Cancel stand apart by the space the style puts between buttons.
  void theCheckBoxsButtonsStandApart() {
    int gap = -1;
    int spacing = 0;
    WhenModal([&](QWidget* dialog) {
      auto* check = static_cast<TdlgPasswordCheck*>(dialog);
      spacing = dialog->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                               Qt::Horizontal);
      if (spacing < 0) spacing = dialog->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
      gap = check->btnCancel->geometry().left() - check->btnUse->geometry().right() - 1;
      dialog->close();
    });
    ui.trigger(QStringLiteral("mPasswordCheck"));
    QVERIFY(spacing > 0);
    QVERIFY2(gap >= spacing, qPrintable(QStringLiteral("%1 < %2").arg(gap).arg(spacing)));
  }

  // --- Fonts.

  // An 11-point desktop font, as many desktops set: every item's name reads
  // whole in the window's lists and in the editor's.
  void anElevenPointFontClipsNoItemName() {
    const QFont before = QApplication::font();
    QFont eleven = before;
    eleven.setPointSize(11);
    QApplication::setFont(eleven);
    ui.open();
    QStringList clipped;
    for (const char* name : {"lbIsaacItems", "lbMiaItems"}) {
      QListWidget* list = ui.list(QString::fromLatin1(name));
      MainWindowHarness::showTabOf(list);
      QTRY_VERIFY(list->isVisible());
      clipped << ClippedSlots(list);
    }
    TdlgInventory& editor = ui.window->InventoryEditor();
    WhenModal([&](QWidget*) {
      clipped << ClippedSlots(editor.lbCharacter) << ClippedSlots(editor.lbItems);
      editor.reject();
    });
    ui.click(QStringLiteral("btnIsaacItem"));
    QApplication::setFont(before);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
  }

  // --- A screen too small for the design.

  void theWindowAndEveryDialogFitTheScreen() {
    if (!Scaled())
      QSKIP("run with QT_SCALE_FACTOR=2 on a 1280 x 1024 screen (window_sizes_test_scale_2)");
    QCOMPARE(ui.window->screen()->size() * 2, QSize(1280, 1024));
    QVERIFY2(OnScreen(ui.window.get()), qPrintable(QStringLiteral("%1x%2")
                                                       .arg(ui.window->frameGeometry().width())
                                                       .arg(ui.window->frameGeometry().height())));
    // What no longer fits scrolls: every tab's controls can be reached.
    auto* client = ui.find<QScrollArea>(QStringLiteral("clientScroller"));
    QVERIFY(client->widget()->width() > client->viewport()->width() ||
            client->widget()->height() > client->viewport()->height());
    QVERIFY(client->horizontalScrollBar()->isVisible() || client->verticalScrollBar()->isVisible());

    QStringList off;
    const auto check = [&](QWidget* dialog) {
      if (!OnScreen(dialog)) off << dialog->objectName() + dialog->windowTitle();
      dialog->close();
    };
    WhenModal(check);
    ui.click(QStringLiteral("btnIsaacItem"));
    WhenModal(check);
    ui.trigger(QStringLiteral("mAbout"));
    WhenModal(check);
    ui.trigger(QStringLiteral("mPasswordCheck"));
    // Qt's own boxes and file dialogs, as the program shows them.
    QtPlatform qt;
    WhenModal(check);
    qt.getOpenFileName(ui.window.get(), {QStringLiteral("open"), QStringLiteral("(*.dat)"),
                                         QStringLiteral("dat"), false, QString()});
    WhenModal(check);
    qt.choose(ui.window.get(), Notice::Information, QString(), T(Text::StatusInvalid),
              {T(Text::ButtonGoBack), T(Text::ButtonCheckPassword), T(Text::ButtonOK)});
    QVERIFY2(off.isEmpty(), qPrintable(off.join(u'\n')));
  }
};

VELMARA_TEST_MAIN(WindowSizesTest)
#include "WindowSizesTest.moc"
