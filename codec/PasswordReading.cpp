// The decoder's pass over the characters (FORMAT.md, section 7, steps 3 to
// 6): each row is mapped, checked and joined in registers, so that nothing
// is stored between the steps but the joined bytes.
#include "codec/BitStream.h"
#include "codec/PasswordRows.h"
#include "codec/PasswordSteps.h"
#include "codec/PasswordTiles.h"

namespace velmara {

TextReading ReadPasswordText(std::string_view text, TPasswordType type, std::uint8_t* bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t count = text.size();
  const bool join = count == PasswordLength(type);
  WordBitWriter stream(bytes);
  TextReading reading;
  bool invalid = false;
  std::size_t r = 0;
  for (; kRowLength * (r + 1) <= count; ++r) {
    const RowOfTiles tiles = MapRow(in + kRowLength * r);
    invalid |= HasInvalidTile(tiles);
    const RowOfTiles values = RowValues(tiles, r);
    reading.failingRows |= static_cast<std::uint32_t>(!RowCheckHolds(values)) << r;
    if (join) stream.Put(JoinRow(values), kRowDataBits);
  }
  // A last, unchecked part row: data values only.
  for (std::size_t i = kRowLength * r; i < count; ++i) {
    const std::uint8_t tile = kCharToTileTable[in[i]];
    invalid |= tile == kInvalidTile;
    if (join) stream.Put(RemovePositionOffset(tile, i), kTileBits);
  }
  reading.inAlphabet = !invalid;
  if (join) {
    stream.Flush();
    UnscrambleJoinedBytes(bytes, DataBytes(type) + kCheckValueBytes);
  }
  return reading;
}

}  // namespace velmara
