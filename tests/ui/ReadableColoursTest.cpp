// Every coloured text of the window and its dialogs reads in light and dark
// palettes: its contrast against its own background, computed with WCAG 2's
// formula, reaches AA (4.5:1) in every colour group (the page control is
// disabled while the data is invalid), and it keeps the hue of its design.
// Checked in a window opened under each palette and in one whose palette
// changes while it is open.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTextBlock>

#include "tests/ui/Contrast.h"
#include "tests/ui/MainWindowHarness.h"
#include "tests/ui/TestApplication.h"
#include "ui/About.h"
#include "ui/InventoryRows.h"
#include "ui/PasswordCheck.h"
#include "ui/PasswordEntry.h"

using namespace velmara;
using namespace velmara::testing;

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// A dark palette as desktops give one: light text on dark grey, a blue
// selection; `window`, `base` and `highlight` vary between themes.
QPalette DarkPalette(QColor window, QColor base, QColor highlight, QColor link) {
  QPalette dark;
  for (QPalette::ColorGroup group : kGroups) {
    const bool disabled = group == QPalette::Disabled;
    const QColor text = disabled ? QColor(127, 127, 127) : QColor(239, 240, 241);
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window.lighter(110));
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, disabled ? window.lighter(130) : highlight);
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
    dark.setColor(group, QPalette::Link, link);
    dark.setColor(group, QPalette::PlaceholderText, QColor(120, 120, 120));
    dark.setColor(group, QPalette::ToolTipBase, window);
    dark.setColor(group, QPalette::ToolTipText, text);
  }
  return dark;
}

// One coloured text: what it is, its colour and its background.
struct ColouredText {
  QString what;
  QColor text;
  QColor background;
  QColor design;  // invalid: no hue to keep
};

QStringList Unreadable(const std::vector<ColouredText>& texts) {
  QStringList failing;
  for (const ColouredText& shown : texts) {
    const double contrast = WcagContrast(shown.text, shown.background);
    const bool hueKept = !shown.design.isValid() || SameHue(shown.text, shown.design);
    if (contrast < kAaContrast || !hueKept)
      failing << QStringLiteral("%1: %2 on %3, %4:1%5")
                     .arg(shown.what, shown.text.name(), shown.background.name())
                     .arg(contrast, 0, 'f', 2)
                     .arg(hueKept ? QString() : QStringLiteral(", hue lost"));
  }
  return failing;
}

// A label's text colour against the background it is drawn on, in every group.
void AddLabel(std::vector<ColouredText>& texts, const QLabel* label, const QColor& design) {
  for (QPalette::ColorGroup group : kGroups)
    texts.push_back({label->objectName() + QStringLiteral(" ") + QString::number(group),
                     label->palette().color(group, QPalette::WindowText),
                     label->palette().color(group, QPalette::Window), design});
}

// The colour a row's text is drawn in: of the row's pixels, the one
// farthest from its background, which bold text covers in full (the
// anti-aliased edges lie between the two).
QColor InkOfRow(QListWidget* list, int row, const QColor& background) {
  QImage image = list->viewport()->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  image = image.scaled(qRound(image.width() / ratio), qRound(image.height() / ratio));
  const QRect rect = list->visualItemRect(list->item(row));
  QColor ink;
  int farthest = -1;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int r = pixel.red() - background.red();
      const int g = pixel.green() - background.green();
      const int b = pixel.blue() - background.blue();
      if (r * r + g * g + b * b > farthest) {
        farthest = r * r + g * g + b * b;
        ink = pixel;
      }
    }
  return ink;
}

}  // namespace

class ReadableColoursTest : public MainWindowTest {
  Q_OBJECT

  QPalette original_;

  // The application's palette, as a desktop's theme sets it; it reaches the
  // widgets through the event loop.
  void usePalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QTRY_COMPARE(ui.window->palette().color(QPalette::Base), palette.color(QPalette::Base));
    QCoreApplication::processEvents();
  }

  // Every coloured text of the window as it stands, and of the check box's
  // entry with a failing and a checking row typed into it.
  std::vector<ColouredText> colouredTexts() {
    std::vector<ColouredText> texts;
    AddLabel(texts, ui.find<QLabel>(QStringLiteral("lblStatus")), QColor(128, 0, 0));
    AddLabel(texts, ui.find<QLabel>(QStringLiteral("lblStatsNote")), QColor(0, 0, 128));
    AddLabel(texts, ui.find<QLabel>(QStringLiteral("lblLegendMarkSpecial")), QColor(0, 0, 255));
    AddLabel(texts, ui.find<QLabel>(QStringLiteral("lblLegendMarkStory")), QColor(255, 0, 0));

    // The inventory rows of each class, plain and selected, drawn.
    QListWidget* items = ui.list(QStringLiteral("lbIsaacItems"));
    MainWindowHarness::showTabOf(items);
    const std::pair<std::uint16_t, QColor> classes[] = {
        {200, QColor(0, 0, 255)}, {180, QColor(0, 191, 0)}, {222, QColor(255, 0, 0)}};
    SetRow(items->item(0), QStringLiteral("Orb of Force"), 200);
    SetRow(items->item(1), QStringLiteral("Herb * 3"), 3 * 2048 + 180);
    SetRow(items->item(2), QStringLiteral("Mars Star"), 222);
    const QPalette list = items->palette();
    for (int row = 0; row < 3; ++row) {
      for (bool selected : {false, true}) {
        items->setCurrentRow(selected ? row : 3);
        const QColor background =
            list.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base);
        texts.push_back({QStringLiteral("item row %1%2").arg(row).arg(selected ? " selected" : ""),
                         InkOfRow(items, row, background), background, classes[row].second});
      }
    }

    // The source list's marker, after a text that is no password.
    ui.paste(QStringLiteral("ABC"), ScriptedPlatform::kOkButton);
    QListWidget* sources = ui.list(QStringLiteral("lbSaveSlots"));
    for (QPalette::ColorGroup group : kGroups)
      texts.push_back({QStringLiteral("source marker %1").arg(group),
                       sources->palette().color(group, QPalette::Text),
                       sources->palette().color(group, QPalette::Base), QColor(255, 0, 0)});
    // The status line again, now the longer text on a disabled page control.
    AddLabel(texts, ui.find<QLabel>(QStringLiteral("lblStatus")), QColor(128, 0, 0));
    ui.loadDefault(kDefaultLow);

    // The check box's rows: the text on its tint, the marks on the margin.
    TdlgPasswordCheck& check = ui.window->CheckDialog();
    QString typed = DefaultPassword(kDefaultLow).left(25);
    typed[12] = typed[12] == u'A' ? u'B' : u'A';
    check.ePassword->Clear();
    check.ePassword->InsertText(typed);
    const QPalette entry = check.ePassword->palette();
    int tints = 0;
    for (const QTextEdit::ExtraSelection& mark : check.ePassword->extraSelections()) {
      if (!mark.format.property(QTextFormat::FullWidthSelection).toBool()) continue;
      ++tints;
      texts.push_back({QStringLiteral("tinted row %1").arg(mark.cursor.blockNumber()),
                       entry.color(QPalette::Text), mark.format.background().color(), QColor()});
    }
    if (tints != 2) qWarning("expected a checking and a failing row, found %d tints", tints);
    using RowMark = TPasswordEntry::RowMark;
    const std::pair<RowMark, QColor> marks[] = {{RowMark::Checks, QColor(0, 128, 0)},
                                                {RowMark::Fails, QColor(204, 0, 0)},
                                                {RowMark::Incomplete, QColor()}};
    for (const auto& [mark, design] : marks)
      texts.push_back({QStringLiteral("row mark %1").arg(int(mark)),
                       check.ePassword->MarkColour(mark), entry.color(QPalette::Window), design});

    // The about box's link.
    TdlgAbout& about = ui.window->AboutBox();
    for (QPalette::ColorGroup group : kGroups)
      texts.push_back({QStringLiteral("about link %1").arg(group),
                       about.Label1->palette().color(group, QPalette::WindowText),
                       about.palette().color(group, QPalette::Window), QColor()});
    return texts;
  }

 private slots:
  void initTestCase() { original_ = QApplication::palette(); }
  void cleanup() {
    QApplication::setPalette(original_);
    verifyAndClose();
  }

  void palettes_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light, the style's own") << QApplication::style()->standardPalette();
    QTest::newRow("dark grey") << DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42),
                                              QColor(42, 130, 218), QColor(42, 130, 218));
    QTest::newRow("dark slate, a brighter selection") << DarkPalette(
        QColor(49, 54, 59), QColor(35, 38, 41), QColor(61, 174, 233), QColor(29, 153, 243));
  }

  void everyColouredTextReadsInAWindowOpenedUnderIt_data() { palettes_data(); }
  void everyColouredTextReadsInAWindowOpenedUnderIt() {
    QFETCH(QPalette, palette);
    usePalette(palette);
    ui.open();
    const QStringList failing = Unreadable(colouredTexts());
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(u'\n')));
  }

  void everyColouredTextFollowsAPaletteChange_data() { palettes_data(); }
  void everyColouredTextFollowsAPaletteChange() {
    QFETCH(QPalette, palette);
    ui.paste(QStringLiteral("ABC"), ScriptedPlatform::kOkButton);  // the marker is shown
    ui.window->CheckDialog();
    ui.window->AboutBox();
    usePalette(palette);
    ui.loadDefault(kDefaultLow);
    const QStringList failing = Unreadable(colouredTexts());
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(u'\n')));
  }

  // Back to its own colours once the marker goes: nothing fixed is left.
  void theSourceListTakesThePalettesColoursAgain() {
    usePalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42), QColor(42, 130, 218),
                           QColor(42, 130, 218)));
    ui.paste(QStringLiteral("ABC"), ScriptedPlatform::kOkButton);
    ui.loadDefault(kDefaultLow);
    QListWidget* sources = ui.list(QStringLiteral("lbSaveSlots"));
    for (QPalette::ColorGroup group : kGroups)
      QCOMPARE(sources->palette().color(group, QPalette::Text),
               QApplication::palette().color(group, QPalette::Text));
  }
};

VELMARA_TEST_MAIN(ReadableColoursTest)
#include "ReadableColoursTest.moc"
