/*
 * Builds check lists with one checkable, unchecked row per text and both scroll bars off, so
 * FitCheckList must then size the list to show all its rows.
 */
#include "ui/CheckList.h"

#include <QListWidget>
#include <algorithm>

namespace velmara {

QListWidget* CheckList(const QStringList& rows, QWidget* parent) {
  auto* list = new QListWidget(parent);
  for (const QString& text : rows) {
    auto* row = new QListWidgetItem(text, list);
    row->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    row->setCheckState(Qt::Unchecked);
  }
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

void FitCheckList(QListWidget* list, int minWidth) {
  const int frame = 2 * list->frameWidth();
  // The height counts every row as tall as the first; the width adds the frame on both sides plus
  // four pixels of room.
  list->setFixedSize(std::max(minWidth, list->sizeHintForColumn(0) + frame + 4),
                     list->sizeHintForRow(0) * list->count() + frame);
}

}  // namespace velmara
