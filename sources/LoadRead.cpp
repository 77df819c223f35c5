#include "sources/LoadRead.h"

#include <QFileInfo>
#include <algorithm>

#include "sources/FileAccess.h"

namespace velmara {

FileRead ReadForLoad(const QString& path, std::size_t head) {
  FileRead file;
  const QFileInfo info(path);
  file.name = info.fileName().toStdString();
  QString reason;
  const std::optional<QByteArray> bytes = ReadFileHead(path, static_cast<qint64>(head), &reason);
  if (!bytes) {
    file.error = reason.toStdString();
    return file;
  }
  file.head.assign(bytes->begin(), bytes->end());
  // The size of the file that was read; a file shorter than `head` is all read.
  file.size = static_cast<std::size_t>(bytes->size()) < head
                  ? static_cast<std::uint64_t>(bytes->size())
                  : static_cast<std::uint64_t>(std::max<qint64>(info.size(), bytes->size()));
  return file;
}

}  // namespace velmara
