// The decoder's work on one row of ten characters, in registers: mapping
// the characters to tiles, removing the position offsets and checking the
// row, joining the nine data values into 54 bits. The decoder runs the three
// on each row in one pass (ReadPasswordText); the benchmarks time each on its
// own. Internal to the codec.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codec/Alphabet.h"
#include "codec/BitStream.h"
#include "codec/PasswordFormat.h"
#include "codec/PasswordTiles.h"

namespace velmara {

// Keeps GCC from turning a run of table look-ups into vector code: with no
// vector look-up instruction it assembles every vector a byte at a time, at
// three times the cost of the plain loop. Other compilers need no hint.
template <typename T>
inline void KeepScalar(T& value) {
#if defined(__GNUC__) && !defined(__clang__)
  asm("" : "+r"(value));
#else
  (void)value;
#endif
}

// Ten tiles or values of a row: the first eight in the bytes of `head`
// (byte k, bits 8k..8k+7, is the row's character k), the last two in `tail`.
struct RowOfTiles {
  std::uint64_t head;
  std::uint16_t tail;
};

// Step 1: the tiles of the ten characters at `text`, kInvalidTile for any
// byte outside the alphabet.
inline RowOfTiles MapRow(const unsigned char* text) {
  std::uint64_t head = 0;
  for (int k = 7; k >= 0; --k) {
    head = head << 8 | kCharToTileTable[text[k]];
    KeepScalar(head);
  }
  return {head,
          static_cast<std::uint16_t>(kCharToTileTable[text[8]] | kCharToTileTable[text[9]] << 8)};
}

// Whether any tile of the row is kInvalidTile.
inline bool HasInvalidTile(RowOfTiles tiles) {
  return ((tiles.head | tiles.tail) & kInvalidTileBit * kEveryByte) != 0;
}

namespace rows_detail {
// Per row r, the amounts that remove the position offsets of its tiles when
// added mod 64: 64 - position mod 64 for each tile.
constexpr auto kOffsetComplements = [] {
  std::array<RowOfTiles, kMaxTiles / kRowLength> rows{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t k = 0; k < kRowLength; ++k) {
      const std::uint64_t complement = 64 - (kRowLength * r + k) % 64;
      if (k < 8)
        rows[r].head |= complement << (8 * k);
      else
        rows[r].tail = static_cast<std::uint16_t>(rows[r].tail | complement << (8 * (k - 8)));
    }
  }
  return rows;
}();
}  // namespace rows_detail

// Step 2: the values of row r's tiles (which must all be alphabet tiles),
// (tile - position) mod 64 worked out as (tile + 64 - position mod 64) mod 64
// for eight bytes at once: no byte reaches 128, so none carries into the next.
inline RowOfTiles RowValues(RowOfTiles tiles, std::size_t r) {
  const RowOfTiles& complement = rows_detail::kOffsetComplements[r];
  return {(tiles.head + complement.head) & 63 * kEveryByte,
          static_cast<std::uint16_t>((tiles.tail + complement.tail) & 0x3F3F)};
}

// Step 2: whether the row's check value is the sum of its nine data values.
// The first eight are added as pairs in 16-bit lanes and the four lanes in
// one multiplication, into the top lane.
inline bool RowCheckHolds(RowOfTiles values) {
  constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FFu;
  const std::uint64_t pairs = (values.head & kLowBytes) + (values.head >> 8 & kLowBytes);
  const auto sum = static_cast<unsigned>(pairs * 0x0001000100010001u >> 48) + (values.tail & 0xFF);
  return (sum & 63) == static_cast<unsigned>(values.tail >> 8);
}

// Step 3: the nine data values joined into 54 bits, the first in the top
// bits: pairs into 12 bits, fours into 24, the two halves into 48, then the
// ninth.
inline std::uint64_t JoinRow(RowOfTiles values) {
  const std::uint64_t word = values.head;
  const std::uint64_t twelve =
      (word & 0x003F003F003F003Fu) << 6 | (word >> 8 & 0x003F003F003F003Fu);
  const std::uint64_t twentyFour =
      (twelve & 0x00000FFF00000FFFu) << 12 | (twelve >> 16 & 0x00000FFF00000FFFu);
  const std::uint64_t fortyEight = (twentyFour & 0xFFFFFFu) << 24 | (twentyFour >> 32 & 0xFFFFFFu);
  return fortyEight << kTileBits | (values.tail & 0xFF);
}

// Undoes the scrambling of `byteCount` joined bytes, eight at a time as the
// join stored them (the buffer must hold the count rounded up to eight): every
// byte but the last is XOR-ed with the last.
inline void UnscrambleJoinedBytes(std::uint8_t* bytes, std::size_t byteCount) {
  const std::uint8_t key = bytes[byteCount - 1];
  for (std::size_t i = 0; i < byteCount; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    word ^= key * kEveryByte;
    std::memcpy(bytes + i, &word, sizeof word);
  }
  bytes[byteCount - 1] = key;
}

}  // namespace velmara
