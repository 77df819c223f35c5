#include "print/SheetPainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "core/PasswordSheet.h"

namespace velmara {

namespace {

// Sizes in points.
constexpr qreal kTitleSize = 16;
constexpr qreal kTextSize = 10;
constexpr qreal kSmallSize = 8.5;
constexpr qreal kHeadingSize = 11;
constexpr qreal kPasswordSize = 17;
constexpr qreal kColumnGap = 28;
constexpr qreal kBlockGap = 10;
constexpr qreal kSectionGap = 14;
constexpr int kColumns = 2;

// The password's characters, told apart at a glance: capitals bold, digits
// blue and the signs dark red, on a monospace face whose S and 5, B and 8,
// Z and 2 differ in shape.
const QColor kDigitColour(0x1F, 0x4E, 0x9A);
const QColor kSignColour(0x9A, 0x1F, 0x1F);
const QColor kQuietColour(0x55, 0x55, 0x55);

QFont TextFont(qreal points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont PasswordFont(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(kPasswordSize);
  font.setBold(bold);
  return font;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Draws `text` word-wrapped in `width` from `top` (only measures it, when
// not `draw`); returns the height used.
qreal DrawWrapped(QPainter& painter, const QString& text, const QFont& font, qreal left, qreal top,
                  qreal width, bool draw = true) {
  QTextLayout layout(text, font, painter.device());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  if (draw) {
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(left, top));
  }
  return height;
}

// One block of the password: its page's heading and rows.
class PasswordBlock {
 public:
  explicit PasswordBlock(const QPaintDevice* device)
      : regular_(PasswordFont(false)),
        bold_(PasswordFont(true)),
        heading_(TextFont(kHeadingSize, true)),
        number_(TextFont(kSmallSize)),
        cell_(QFontMetricsF(bold_, device).horizontalAdvance(QLatin1Char('W'))),
        line_(QFontMetricsF(bold_, device).height() * 1.25),
        headingHeight_(QFontMetricsF(heading_, device).height() * 1.3),
        numberWidth_(QFontMetricsF(number_, device).horizontalAdvance(QStringLiteral("5")) * 2.5) {}

  qreal Width() const { return numberWidth_ + cell_ * (2 * 5 + 1.5); }
  qreal Height(const SheetPage& page) const {
    return headingHeight_ + line_ * static_cast<qreal>(page.rows.size());
  }

  void Draw(QPainter& painter, const SheetPage& page, QPointF at) const {
    painter.setFont(heading_);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(at.x(), at.y(), Width(), headingHeight_),
                     Qt::AlignLeft | Qt::AlignVCenter, Q(page.heading));
    qreal y = at.y() + headingHeight_;
    for (const SheetRow& row : page.rows) {
      painter.setFont(number_);
      painter.setPen(kQuietColour);
      painter.drawText(QRectF(at.x(), y, numberWidth_ * 0.6, line_),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(row.number));
      const QString head = Q(row.head);
      const QString tail = Q(row.tail);
      qreal x = at.x() + numberWidth_;
      DrawCharacters(painter, head, x, y, false);
      x += cell_ * (5 + 1.5);
      DrawCharacters(painter, tail, x, y, row.endsInCheck);
      y += line_;
    }
  }

 private:
  void DrawCharacters(QPainter& painter, const QString& text, qreal x, qreal y,
                      bool lastIsCheck) const {
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
      const char32_t c = characters[i];
      const QString character = QString::fromUcs4(&c, 1);
      const bool capital = c >= U'A' && c <= U'Z';
      const bool digit = c >= U'0' && c <= U'9';
      const bool letter = capital || (c >= U'a' && c <= U'z');
      painter.setFont(capital ? bold_ : regular_);
      painter.setPen(digit ? kDigitColour : letter ? QColor(Qt::black) : kSignColour);
      const QRectF cell(x + cell_ * static_cast<qreal>(i), y, cell_, line_);
      painter.drawText(cell, Qt::AlignCenter, character);
      if (lastIsCheck && i == characters.size() - 1) {
        // The row's check character, which the sequel tests the row by.
        QPen frame(Qt::black);
        frame.setWidthF(cell_ * 0.06);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(cell_ * 0.02, line_ * 0.08, -cell_ * 0.02, -line_ * 0.08));
      }
    }
  }

  QFont regular_, bold_, heading_, number_;
  qreal cell_, line_, headingHeight_, numberWidth_;
};

// The sheet but for its foot line, drawn (or, when not `draw`, only laid
// out) from the top of `page`; returns where it ends.
qreal PaintBody(QPainter& painter, const QRectF& page, const PasswordSheet& sheet, bool draw) {
  const QPaintDevice* device = painter.device();
  // A point in device units: the gaps are in points, as the fonts are.
  const qreal point = device->logicalDpiY() / 72.0;

  qreal y = page.top();
  y += DrawWrapped(painter, Q(sheet.title), TextFont(kTitleSize, true), page.left(), y,
                   page.width(), draw);
  y += DrawWrapped(painter, Q(sheet.type), TextFont(kHeadingSize), page.left(), y, page.width(),
                   draw);
  y += kSectionGap * point;

  // The password's pages in columns, filled top to bottom.
  const PasswordBlock block(device);
  const std::size_t perColumn = (sheet.pages.size() + kColumns - 1) / kColumns;
  qreal columnsBottom = y;
  for (std::size_t p = 0; p < sheet.pages.size(); ++p) {
    const std::size_t column = perColumn == 0 ? 0 : p / perColumn;
    qreal top = y;
    for (std::size_t q = column * perColumn; q < p; ++q)
      top += block.Height(sheet.pages[q]) + kBlockGap * point;
    const qreal left =
        page.left() + static_cast<qreal>(column) * (block.Width() + kColumnGap * point);
    if (draw) block.Draw(painter, sheet.pages[p], QPointF(left, top));
    columnsBottom = std::max(columnsBottom, top + block.Height(sheet.pages[p]));
  }
  y = columnsBottom + kBlockGap * point;
  y += DrawWrapped(painter, Q(sheet.checkNote), TextFont(kSmallSize), page.left(), y, page.width(),
                   draw);
  y += kSectionGap * point;

  y += DrawWrapped(painter, Q(sheet.partyHeading), TextFont(kHeadingSize, true), page.left(), y,
                   page.width(), draw);
  for (const std::string& line : sheet.party)
    y += DrawWrapped(painter, Q(line), TextFont(kTextSize), page.left(), y, page.width(), draw);
  return y;
}

}  // namespace

void PaintPasswordSheet(QPainter& painter, const QRectF& page, const PasswordSheet& sheet) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QPaintDevice* device = painter.device();
  const qreal point = device->logicalDpiY() / 72.0;
  const QFont small = TextFont(kSmallSize);
  const qreal footer = QFontMetricsF(small, device).height();

  // A sheet taller than the page above its foot line (a Gold party with
  // full inventories of long names, on the shorter Letter paper) is drawn
  // smaller, so that nothing runs into the foot line or off the page.
  const qreal room = page.height() - footer - kBlockGap * point;
  const qreal height = PaintBody(painter, page, sheet, false) - page.top();
  const qreal scale = height > room ? room / height : 1.0;
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  const QRectF scaled(0, 0, page.width() / scale, page.height() / scale);

  PaintBody(painter, scaled, sheet, true);
  DrawWrapped(painter, Q(sheet.made), small, scaled.left(), scaled.bottom() - footer,
              scaled.width());
  painter.restore();
}

QPageSize SheetPaperSize() {
  return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                       ? QPageSize::Letter
                       : QPageSize::A4);
}

QByteArray PasswordSheetPdf(const PasswordSheet& sheet) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(SheetPaperSize());
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setTitle(QString::fromStdString(sheet.title + " — " + sheet.type));
  writer.setCreator(QString::fromStdString(sheet.title));
  QPainter painter(&writer);
  const QRect printable = writer.pageLayout().paintRectPixels(writer.resolution());
  PaintPasswordSheet(painter, QRectF(0, 0, printable.width(), printable.height()), sheet);
  painter.end();
  return pdf;
}

}  // namespace velmara
