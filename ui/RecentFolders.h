// The folder of the last file opened or saved, per kind of file, kept in the
// program's settings (QSettings, under the application's organisation and
// name) so that the next file dialog of that kind starts there, also in a
// later run.
#pragma once

#include <QString>

namespace velmara {

enum class FileFolder {
  BatterySaves,  // loaded battery saves
  DataFiles,     // password data files, loaded and saved
  TileDumps,     // raw password characters saved
  Sheets,        // password sheets saved as PDF
};

// The folder the last file of `kind` was opened from or saved in, while it
// still exists; empty when there is none (a dialog then starts in the
// working folder).
QString LastFolder(FileFolder kind);

// Keeps the folder of `filePath` (made absolute) as the one of `kind`.
void RememberFolderOf(FileFolder kind, const QString& filePath);

}  // namespace velmara
