/*
 * Turns a save image's blocks into display entries, each with its text as a QString and its
 * offset, and reads a save image from a path.
 */
#include "sources/SaveFile.h"

#include "sources/FileAccess.h"

namespace velmara {

std::vector<SaveSlotEntry> ListSaveSlots(std::span<const std::uint8_t> image) {
  std::vector<SaveSlotEntry> entries;
  for (const SaveBlockEntry& block : ListSaveBlocks(image))
    entries.push_back({QString::fromStdString(SaveBlockEntryText(block)), block.offset});
  return entries;
}

// Reads at most kSaveImageSize bytes, so a longer file gives only its head.
std::optional<QByteArray> ReadSaveImage(const QString& path, QString* reason) {
  return ReadFileHead(path, static_cast<qint64>(kSaveImageSize), reason);
}

}  // namespace velmara
