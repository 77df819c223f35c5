/*
 * Keeps, for each kind of file, the folder of the last file used under its own settings key.
 * LastFolder gives a stored folder back only while it is non-empty and still exists on disk.
 */
#include "ui/RecentFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace velmara {

namespace {

QString KeyOf(FileFolder kind) {
  switch (kind) {
    case FileFolder::BatterySaves:
      return QStringLiteral("folders/battery-saves");
    case FileFolder::DataFiles:
      return QStringLiteral("folders/data-files");
    case FileFolder::TileDumps:
      return QStringLiteral("folders/raw-password-characters");
    case FileFolder::Sheets:
      break;
  }
  // Sheets, and any value outside the four named cases, fall through to the password-sheet key.
  return QStringLiteral("folders/password-sheets");
}

}  // namespace

QString LastFolder(FileFolder kind) {
  const QString folder = QSettings().value(KeyOf(kind)).toString();
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void RememberFolderOf(FileFolder kind, const QString& filePath) {
  QSettings().setValue(KeyOf(kind), QFileInfo(filePath).absolutePath());
}

}  // namespace velmara
