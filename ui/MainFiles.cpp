// Loading and saving through the File and Password menus: battery saves,
// password data files, password text from the clipboard or the check
// dialog, raw tile dumps and the clipboard copy, and the box of a failed
// load; a file named on the command line or dropped on the window. Every
// file dialog starts in the folder of the last file of its kind. The file work itself (bounded
// reads, writes that never leave a half-written file) lives in the sources library; what a load
// does with the bytes is the workflow's.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "core/workflow/FileKinds.h"

#include "sources/DataFile.h"
#include "sources/LoadRead.h"
#include "sources/PasswordText.h"
#include "sources/TileDump.h"
#include "ui/PasswordCheck.h"
#include "ui/Platform.h"
#include "ui/RecentFolders.h"
#include "ui/Tr.h"
#include "ui/main.h"

namespace velmara {

namespace {

// A file dialog: the table's title, and its filter name before the
// patterns, which stay the program's own.
FileDialogRequest Dialog(Text title, Text filter, const char* patterns, const char* suffix,
                         bool save, FileFolder folder) {
  return {T(title), T(filter) + QString::fromLatin1(patterns), QString::fromLatin1(suffix), save,
          LastFolder(folder)};
}

FileDialogRequest OpenSaveDialog() {
  return Dialog(Text::OpenDialogSAVTitle, Text::OpenDialogSAVFilter, "(*.sav)", "sav", false,
                FileFolder::BatterySaves);
}
FileDialogRequest OpenDataDialog() {
  return Dialog(Text::OpenDialogDATTitle, Text::OpenDialogDATFilter, "(*.dat)", "dat", false,
                FileFolder::DataFiles);
}
FileDialogRequest SaveDataDialog() {
  return Dialog(Text::SaveDialogDataTitle, Text::SaveDialogDataFilter, " (*.dat)", "dat", true,
                FileFolder::DataFiles);
}
// Both cases: Qt matches patterns case-sensitively here, and the dump is
// written with the lower-case suffix.
FileDialogRequest SaveTilesDialog() {
  return Dialog(Text::SaveDialogRawTilesTitle, Text::SaveDialogRawTilesFilter, "(*.DMP *.dmp)",
                "dmp", true, FileFolder::TileDumps);
}

// The folder kept for a file of `kind`; none for password text, which no
// dialog opens.
std::optional<FileFolder> FolderOf(FileKind kind) {
  switch (kind) {
    case FileKind::BatterySave:
      return FileFolder::BatterySaves;
    case FileKind::DataFile:
      return FileFolder::DataFiles;
    case FileKind::PasswordText:
      break;
  }
  return std::nullopt;
}

}  // namespace

void TfmMain::mFileLoadSavegameClick() {
  const QString path = platform_.getOpenFileName(this, OpenSaveDialog());
  if (path.isEmpty()) return;
  RememberFolderOf(FileFolder::BatterySaves, path);
  ShowLoadOutcome(workflow_.LoadSaveFile(ReadForLoad(path, kSaveFileHead)));
}

void TfmMain::mFileLoadDatafileClick() {
  const QString path = platform_.getOpenFileName(this, OpenDataDialog());
  if (path.isEmpty()) return;
  RememberFolderOf(FileFolder::DataFiles, path);
  ShowLoadOutcome(workflow_.LoadDataFile(ReadForLoad(path, kDataFileHead)));
}

void TfmMain::OpenFile(const QString& path) {
  const FileKind kind = FileKindOf(QFileInfo(path).fileName().toStdString());
  const FileRead file = ReadForLoad(path, FileHeadOf(kind));
  if (const std::optional<FileFolder> folder = FolderOf(kind); folder && file.Read())
    RememberFolderOf(*folder, path);
  ShowLoadOutcome(workflow_.LoadFile(file));
}

std::optional<QString> TfmMain::TakeDroppedFile(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return url.toLocalFile();
  }
  return std::nullopt;
}

bool TfmMain::TakeDrop(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  const std::optional<QString> path = TakeDroppedFile(static_cast<QDropEvent*>(event));
  if (!path) return false;
  // Opened once the drop is over: a box about the file must not hold the
  // program the file came from until it is answered.
  if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, file = *path] { OpenFile(file); });
  return true;
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeDrop(event)) QMainWindow::dragEnterEvent(event);
}

void TfmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (!TakeDrop(event)) QMainWindow::dragMoveEvent(event);
}

void TfmMain::dropEvent(QDropEvent* event) {
  if (!TakeDrop(event)) QMainWindow::dropEvent(event);
}

void TfmMain::mFileLoadClipboardClick() {
  if (!platform_.clipboardHasText()) {
    platform_.information(this, T(Text::InformationTitle), T(Text::NoClipboardText));
    return;
  }
  // An unpaired surrogate would reach the decoder as "?", a password character.
  const QString text = WithoutLoneSurrogates(platform_.clipboardText());
  ShowLoadOutcome(workflow_.ImportPasswordText(text.toStdString()));
}

void TfmMain::mFileGoBackClick() {
  workflow_.GoBack();
  Draw();
}

void TfmMain::mPasswordCheckClick() {
  CheckPassword(QString());
}

void TfmMain::CheckPassword(const QString& text) {
  TdlgPasswordCheck& check = CheckDialog();
  check.StartText = text;
  if (check.exec() != QDialog::Accepted) return;
  // Loaded as pasted password text is, but without the clipboard, which
  // keeps whatever the user has on it.
  ShowLoadOutcome(workflow_.ImportPasswordText(check.ChosenPassword.toStdString()));
}

void TfmMain::ShowLoadOutcome(const LoadOutcome& outcome) {
  Draw();
  if (outcome.showPasswordSheet) PageControl1->setCurrentWidget(tsMain);
  if (!outcome.problem) return;
  const LoadProblem& problem = *outcome.problem;
  enum class Answer { GoBack, Check, OK };
  std::vector<Answer> answers;
  QStringList buttons;
  if (problem.offerGoBack) {
    answers.push_back(Answer::GoBack);
    buttons << T(Text::ButtonGoBack);
  }
  if (problem.offerCheck) {
    answers.push_back(Answer::Check);
    buttons << T(Text::ButtonCheckPassword);
  }
  answers.push_back(Answer::OK);
  buttons << T(Text::ButtonOK);
  const int chosen =
      platform_.choose(this, problem.notice.kind, QString::fromStdString(problem.notice.title),
                       QString::fromStdString(problem.notice.text), buttons);
  if (chosen < 0 || chosen >= static_cast<int>(answers.size())) return;
  switch (answers[static_cast<std::size_t>(chosen)]) {
    case Answer::GoBack:
      return mFileGoBackClick();
    case Answer::Check:
      return CheckPassword(QString::fromStdString(problem.checkText));
    case Answer::OK:
      return;
  }
}

void TfmMain::ShowNotice(const Notice& notice) {
  const QString title = QString::fromStdString(notice.title);
  const QString text = QString::fromStdString(notice.text);
  switch (notice.kind) {
    case Notice::Information:
      return platform_.information(this, title, text);
    case Notice::Warning:
      return platform_.warning(this, title, text);
    case Notice::Plain:
      return platform_.message(this, text);
  }
}

void TfmMain::mFileSavePwdDataClick() {
  const std::optional<Notice> refusal = workflow_.PrepareDataFileSave();
  Draw();
  if (refusal) return ShowNotice(*refusal);
  const QString path = platform_.getSaveFileName(this, SaveDataDialog());
  if (path.isEmpty()) return;
  RememberFolderOf(FileFolder::DataFiles, path);
  // A FIFO nobody reads would hold the window; such a save fails instead.
  if (!SaveDataFile(path, workflow_.Data(), nullptr, WriteWait::NeverWait))
    ShowNotice(PartyWorkflow::SaveFailure());
}

void TfmMain::mFileSaveTilesClick() {
  const std::optional<std::string> question = workflow_.PrepareTileSave();
  Draw();
  // With Yes, the tiles of the last password built are written.
  if (question && !platform_.confirm(this, QString::fromStdString(*question))) return;
  const QString path = platform_.getSaveFileName(this, SaveTilesDialog());
  if (path.isEmpty()) return;
  RememberFolderOf(FileFolder::TileDumps, path);
  std::uint8_t tiles[kMaxTiles];
  const std::array<std::uint8_t, kMaxTiles> dump = workflow_.TileDump();
  std::copy(dump.begin(), dump.end(), tiles);
  if (!SaveTileDump(path, tiles, nullptr, WriteWait::NeverWait))
    ShowNotice(PartyWorkflow::SaveFailure());
}

void TfmMain::mPasswordClipboardClick() {
  const PartyWorkflow::Copy copy = workflow_.CopyPassword();
  Draw();
  if (copy.refusal) return ShowNotice(*copy.refusal);
  platform_.setClipboardText(QString::fromStdString(copy.text));
}

}  // namespace velmara
