#include "ui/InventoryRows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/InventoryEditor.h"
#include "ui/Colours.h"
#include "ui/ItemRoles.h"
#include "ui/Tr.h"

namespace velmara {

QString SlotText(const std::vector<ItemName>& names, std::uint16_t word) {
  return QString::fromStdString(InventorySlotText(names, word));
}

std::uint16_t RowItemWord(const QListWidgetItem* row) {
  return static_cast<std::uint16_t>(row->data(kItemWordRole).toUInt());
}

void SetRow(QListWidgetItem* row, const QString& text, std::uint16_t word) {
  row->setText(text);
  row->setData(kItemWordRole, static_cast<uint>(word));
}

namespace {

// A row whose tooltip and screen-reader description are its class in the
// language shown when they are asked for, and whose empty slot has a name.
class InventoryRowItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;

  QVariant data(int role) const override {
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
      const QString words = ClassInWords(ColourClassOf(RowItemWord(this)));
      return words.isEmpty() ? QVariant() : QVariant(words);
    }
    if (role == Qt::AccessibleTextRole && text().isEmpty()) return T(Text::InventoryEmptySlot);
    return QListWidgetItem::data(role);
  }
  QListWidgetItem* clone() const override { return new InventoryRowItem(*this); }
};

// The room between a row's text and its mark, and at either end of a row.
constexpr int kMarkGap = 4;
constexpr int kRowPadding = 2;

}  // namespace

QListWidgetItem* AddRow(QListWidget* list, const QString& text, std::uint16_t word) {
  auto* row = new InventoryRowItem(list);
  SetRow(row, text, word);
  return row;
}

QColor ColourOf(ItemColourClass cls) {
  const std::optional<RgbColour> colour = ClassColour(cls);
  return colour ? QColor(colour->red, colour->green, colour->blue) : QColor();
}

QString MarkOf(ItemColourClass cls) {
  const std::string_view mark = ClassMark(cls);
  return QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size()));
}

QString ClassInWords(ItemColourClass cls) {
  switch (cls) {
    case ItemColourClass::Special:
      return T(Text::ItemClassSpecial);
    case ItemColourClass::Stackable:
      return T(Text::ItemClassStackable);
    case ItemColourClass::Story:
      return T(Text::ItemClassStory);
    case ItemColourClass::Other:
      break;
  }
  return {};
}

QColor RowColourOn(ItemColourClass cls, const QColor& background) {
  const QColor design = ColourOf(cls);
  return design.isValid() ? ReadableOn(design, background) : QColor();
}

int InventoryRowHeight(const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  // The rows were designed 13 pixels high for an 11-pixel font; a larger
  // desktop font gets taller rows rather than clipped text.
  return std::max({kInventoryRowHeight, QFontMetrics(font).height(), QFontMetrics(bold).height()});
}

int InventoryListHeight(const QListWidget* list, int rows) {
  return rows * InventoryRowHeight(list->font()) + 2 * list->frameWidth();
}

int InventoryListWidth(const QListWidget* list, const std::vector<ItemName>& names, int designWidth,
                       bool scrollBar) {
  QFont bold = list->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // Each item as a row can show it: a stackable one with the largest
  // quantity, one of a class with a mark with its mark. A text is measured
  // as the sum of its characters' advances, each measured once: shaping a
  // few hundred names cost the window's start a few milliseconds, and the
  // sum is never narrower than the shaped text for these Latin names (their
  // font's kerning only draws letters together).
  const QFontMetricsF exact(bold);
  std::unordered_map<char16_t, qreal> advances;
  const auto width = [&](const QString& text) {
    qreal sum = 0;
    for (const QChar letter : text) {
      auto [known, added] = advances.try_emplace(letter.unicode(), 0);
      if (added) known->second = exact.horizontalAdvance(letter);
      sum += known->second;
    }
    return static_cast<int>(std::ceil(sum));
  };
  int row = 0;
  for (const ItemName& item : names) {
    const ItemColourClass cls = ColourClassOf(item.id);
    const int quantity = cls == ItemColourClass::Stackable ? kMaxQuantity : 1;
    int text = width(QString::fromStdString(SlotTextWithQuantity(item.name, quantity)));
    if (const QString mark = MarkOf(cls); !mark.isEmpty())
      text += kMarkGap + metrics.horizontalAdvance(mark);
    row = std::max(row, text);
  }
  const int bar =
      scrollBar ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
  return std::max(designWidth, row + 2 * kRowPadding + 2 * list->frameWidth() + bar);
}

void InventoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
  const auto word = static_cast<std::uint16_t>(index.data(kItemWordRole).toUInt());
  const ItemColourClass cls = ColourClassOf(word);

  painter->save();
  painter->fillRect(option.rect,
                    option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));

  QFont font = option.font;
  font.setBold(cls != ItemColourClass::Other);
  painter->setFont(font);
  // The class colours stay on the selected row too, over the selection
  // colour, in a shade that reads there.
  const QColor background =
      option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
  painter->setPen(
      cls != ItemColourClass::Other
          ? RowColourOn(cls, background)
          : option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect inside = option.rect.adjusted(kRowPadding, 0, -kRowPadding, 0);
  const QString mark = MarkOf(cls);
  if (!mark.isEmpty())
    painter->drawText(inside, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, mark);
  painter->drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

QSize InventoryRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QFont bold = option.font;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const QString mark =
      MarkOf(ColourClassOf(static_cast<std::uint16_t>(index.data(kItemWordRole).toUInt())));
  int width = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * kRowPadding;
  if (!mark.isEmpty()) width += kMarkGap + metrics.horizontalAdvance(mark);
  return QSize(width, InventoryRowHeight(option.font));
}

void SetUpInventoryList(QListWidget* list) {
  list->setItemDelegate(new InventoryRowDelegate(list));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace velmara
