// The password sheet on paper, through the printer with a preview, and as
// a PDF file without one. The sheet is laid out by core (PasswordSheet) and
// drawn by the shared painter (print/); refusing it and making the password
// anew first are the workflow's.
#include <QDate>

#include "core/PasswordSheet.h"
#include "print/SheetPainter.h"
#include "sources/FileAccess.h"
#include "ui/Platform.h"
#include "ui/RecentFolders.h"
#include "ui/Tr.h"
#include "ui/main.h"

namespace velmara {

namespace {

// The sheet of the password shown, dated today.
PasswordSheet SheetOf(const PartyWorkflow& workflow) {
  const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  return LayOutPasswordSheet(workflow, today, VELMARA_VERSION);
}

}  // namespace

void TfmMain::mPasswordPrintClick() {
  const std::optional<Notice> refusal = workflow_.PrepareSheet();
  Draw();
  if (refusal) return ShowNotice(*refusal);
  platform_.printSheet(this, SheetOf(workflow_));
}

void TfmMain::mPasswordSavePdfClick() {
  const std::optional<Notice> refusal = workflow_.PrepareSheet();
  Draw();
  if (refusal) return ShowNotice(*refusal);
  const QString path = platform_.getSaveFileName(
      this,
      {T(Text::SaveDialogSheetTitle), T(Text::SaveDialogSheetFilter) + QStringLiteral(" (*.pdf)"),
       QStringLiteral("pdf"), true, LastFolder(FileFolder::Sheets)});
  if (path.isEmpty()) return;
  RememberFolderOf(FileFolder::Sheets, path);
  // A FIFO nobody reads would hold the window; such a save fails instead.
  if (!WriteWholeFile(path, PasswordSheetPdf(SheetOf(workflow_)), nullptr, WriteWait::NeverWait))
    ShowNotice(PartyWorkflow::SaveFailure());
}

}  // namespace velmara
