// The encoder's last step, from password bytes to characters (FORMAT.md,
// section 5), a row at a time: nine data tiles are 54 bits of the byte
// stream, read with one eight-byte load, and their sum is the row's check
// tile.
#include <array>
#include <cstring>

#include "codec/Alphabet.h"
#include "codec/BitStream.h"
#include "codec/PasswordSteps.h"
#include "codec/PasswordTiles.h"

namespace velmara {

namespace {

// The data tiles of the stream in rows of nine, the last row possibly short.
struct RowLayout {
  std::size_t fullRows;
  std::size_t restTiles;
};
constexpr RowLayout RowsOfDataTiles(std::size_t dataTiles) {
  return {dataTiles / kRowDataTiles, dataTiles % kRowDataTiles};
}

// Row q of the table is the alphabet turned by q places, so that the
// character of value v at position p is kTurnedAlphabet[p % 64][v]. A row of
// the password starts at (10 r) % 64 and runs ten rows of the table on, past
// 63 for some rows: the table repeats its first ten rows after the 64th.
constexpr auto kTurnedAlphabet = [] {
  std::array<std::array<char, 64>, 64 + kRowLength> table{};
  for (std::size_t q = 0; q < table.size(); ++q)
    for (unsigned v = 0; v < 64; ++v) table[q][v] = TileToChar(AddPositionOffset(v, q));
  return table;
}();

// The eight bytes of the scrambled stream from byte `first` on, the first in
// the top bits: every byte but the last XOR-ed with the last, and zero bits
// past the end (the last tile's padding). Read straight from the password
// bytes, so that no scrambled copy is stored and loaded back.
class ScrambledStream {
 public:
  ScrambledStream(const std::uint8_t* bytes, std::size_t byteCount)
      : bytes_(bytes), byteCount_(byteCount), key_(bytes[byteCount - 1] * kEveryByte) {}

  std::uint64_t Window(std::size_t first) const {
    const std::uint64_t window = LoadBigEndian64(bytes_ + first);
    if (first + 8 < byteCount_) return window ^ key_;
    const std::size_t inStream = byteCount_ - first;  // 1..8, the last one the key
    return (window & kFirstBytes[inStream]) ^ (key_ & kFirstBytes[inStream - 1]);
  }

  // The `width` bits (at most 57) at bit `position`.
  std::uint64_t Bits(std::size_t position, int width) const {
    return Window(position / 8) << (position % 8) >> (64 - width);
  }

 private:
  // kFirstBytes[k]: the top k bytes of a word.
  static constexpr std::uint64_t kFirstBytes[9] = {
      0,
      0xFF00000000000000u,
      0xFFFF000000000000u,
      0xFFFFFF0000000000u,
      0xFFFFFFFF00000000u,
      0xFFFFFFFFFF000000u,
      0xFFFFFFFFFFFF0000u,
      0xFFFFFFFFFFFFFF00u,
      0xFFFFFFFFFFFFFFFFu,
  };

  const std::uint8_t* bytes_;
  std::size_t byteCount_;
  std::uint64_t key_;
};

template <bool kWithTiles>
std::size_t Characters(const std::uint8_t* bytes, std::size_t byteCount, char* characters,
                       std::uint8_t* tiles) {
  const ScrambledStream stream(bytes, byteCount);
  const RowLayout layout = RowsOfDataTiles(DataTilesFor(byteCount));
  std::size_t bit = 0;
  std::size_t position = 0;
  for (std::size_t r = 0; r < layout.fullRows; ++r, bit += kRowDataBits) {
    const std::uint64_t row = stream.Bits(bit, kRowDataBits);
    const auto* turned = kTurnedAlphabet.data() + position % 64;
    char* out = characters + position;
    unsigned sum = 0;
    for (std::size_t k = 0; k < kRowDataTiles; ++k) {
      const auto value = static_cast<unsigned>(row >> (kRowDataBits - kTileBits * (k + 1)) & 63);
      sum += value;
      out[k] = turned[k][value];
      if constexpr (kWithTiles) tiles[position + k] = AddPositionOffset(value, position + k);
    }
    out[kRowDataTiles] = turned[kRowDataTiles][sum & 63];
    if constexpr (kWithTiles)
      tiles[position + kRowDataTiles] = AddPositionOffset(sum, position + kRowDataTiles);
    position += kRowLength;
  }
  for (std::size_t k = 0; k < layout.restTiles; ++k, bit += kTileBits, ++position) {
    const std::uint8_t tile =
        AddPositionOffset(static_cast<unsigned>(stream.Bits(bit, kTileBits)), position);
    characters[position] = TileToChar(tile);
    if constexpr (kWithTiles) tiles[position] = tile;
  }
  return position;
}

}  // namespace

std::size_t PasswordCharacters(const std::uint8_t* bytes, std::size_t byteCount, char* characters,
                               std::uint8_t* tiles) {
  return tiles != nullptr ? Characters<true>(bytes, byteCount, characters, tiles)
                          : Characters<false>(bytes, byteCount, characters, nullptr);
}

}  // namespace velmara
