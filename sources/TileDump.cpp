/*
 * Writes the encoder's kMaxTiles tile bytes as one file through WriteWholeFile, passing on its
 * reason and wait mode.
 */
#include "sources/TileDump.h"

#include "sources/FileAccess.h"

namespace velmara {

bool SaveTileDump(const QString& path, std::span<const std::uint8_t, kMaxTiles> tiles,
                  QString* reason, WriteWait wait) {
  return WriteWholeFile(
      path, QByteArrayView(reinterpret_cast<const char*>(tiles.data()), kMaxTiles), reason, wait);
}

}  // namespace velmara
