// The main window's coloured texts: the maroon status line, the navy note of
// the Characters sheet, the legend's marks and the red marker of the source
// list, each in its design colour or, on a palette where that would not
// read, in the nearest shade of its hue that does (ui/Colours.h). Set at
// construction and again on every change of palette.
#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "ui/Colours.h"
#include "ui/InventoryRows.h"
#include "ui/SourceList.h"
#include "ui/main.h"

namespace velmara {

namespace {

const QColor kStatusColour(128, 0, 0);
const QColor kNoteColour(0, 0, 128);
const QColor kMarkerColour(255, 0, 0);

}  // namespace

void TfmMain::ApplyColours() {
  // The window's own palette: the children hear of a change after it does.
  const QPalette& shown = palette();
  SetReadableColour(lblStatus, QPalette::WindowText, kStatusColour, shown, QPalette::Window);
  SetReadableColour(lblStatsNote, QPalette::WindowText, kNoteColour, shown, QPalette::Window);
  const ItemColourClass marked[] = {ItemColourClass::Special, ItemColourClass::Story};
  for (int i = 0; i < 2; ++i)
    SetReadableColour(legendMarks_[i], QPalette::WindowText, ColourOf(marked[i]), shown,
                      QPalette::Window);
  // The source list's marker, when it shows, on the list's new background.
  const int sourceMarked = sourceListMarked_;
  sourceListMarked_ = -1;
  if (sourceMarked >= 0) MarkSourceList(sourceMarked != 0);
}

// Red and bold while what was loaded is no usable password; the list's own
// font and colours otherwise.
void TfmMain::MarkSourceList(bool marked) {
  if (sourceListMarked_ == static_cast<int>(marked)) return;
  sourceListMarked_ = marked;
  if (!marked) {
    // Back to what the list inherits, whatever the palette is by then.
    lbSaveSlots->setFont(QFont());
    lbSaveSlots->setPalette(QPalette());
    return;
  }
  QFont bold = lbSaveSlots->font();
  bold.setBold(true);
  lbSaveSlots->setFont(bold);
  // Red in every state: the page control is disabled while the marker shows.
  SetReadableColour(lbSaveSlots, QPalette::Text, kMarkerColour, palette(), QPalette::Base);
}

}  // namespace velmara
