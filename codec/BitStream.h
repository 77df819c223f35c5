// MSB-first bit streams over a byte region: bit position p is bit 7 - p % 8
// of byte p / 8, so a value's most significant bit is written first.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmara {

// A word with 1 in every byte: b * kEveryByte repeats byte b eight times.
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

// The eight bytes at `bytes` as one big-endian number.
inline std::uint64_t LoadBigEndian64(const std::uint8_t* bytes) {
#if defined(__GNUC__) || defined(__clang__)
  std::uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  return value;
#else
  std::uint64_t value = 0;
  for (int k = 0; k < 8; ++k) value = value << 8 | bytes[k];
  return value;
#endif
}

// Stores `value` as eight big-endian bytes at `bytes`.
inline void StoreBigEndian64(std::uint8_t* bytes, std::uint64_t value) {
#if defined(__GNUC__) || defined(__clang__)
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  std::memcpy(bytes, &value, sizeof value);
#else
  for (int k = 7; k >= 0; --k, value >>= 8) bytes[k] = static_cast<std::uint8_t>(value);
#endif
}

// Writes an MSB-first stream eight bytes at a time: values are gathered in a
// 64-bit word that is stored whole once full, so a stream of many fields
// costs a shift and an OR a field. Bytes are stored, not OR-ed in, and the
// last store (Flush) writes a whole word: the region must hold the stream
// rounded up to the next eight bytes. Each word stored is also handed to
// `onWord`, its first byte in the top bits, for callers that digest the
// bytes as they are made.
struct IgnoreWords {
  void operator()(std::uint64_t) const {}
};

template <typename OnWord = IgnoreWords>
class WordBitWriter {
 public:
  explicit WordBitWriter(std::uint8_t* region, OnWord onWord = {})
      : out_(region), onWord_(onWord) {}

  // Requires 0 < width <= 64 and value < 2^width.
  void Put(std::uint64_t value, int width) {
    const int free = 64 - fill_;
    if (width < free) {
      word_ |= value << (free - width);
      fill_ += width;
      return;
    }
    word_ |= value >> (width - free);
    Store();
    fill_ = width - free;
    word_ = (value << 1) << (63 - fill_);  // the bits that did not fit; 0 when none are left
  }

  // Stores the last, partly filled word (with zero bits after the stream).
  void Flush() {
    if (fill_ > 0) Store();
  }

 private:
  void Store() {
    StoreBigEndian64(out_, word_);
    onWord_(word_);
    out_ += 8;
  }

  std::uint8_t* out_;
  OnWord onWord_;
  std::uint64_t word_ = 0;  // the next bits, from bit 63 down
  int fill_ = 0;            // bits of word_ in use
};

// The `width` bits at bit position `position` of `region`, read with one
// eight-byte load. Requires 0 < width <= 32 and eight readable bytes from
// byte position / 8.
inline std::uint32_t ReadBitsAt(const std::uint8_t* region, std::size_t position, int width) {
  const std::uint64_t window = LoadBigEndian64(region + position / 8);
  const int shift = 64 - static_cast<int>(position % 8) - width;
  return static_cast<std::uint32_t>((window >> shift) & ((std::uint64_t{1} << width) - 1));
}

// ReadBitsAt for up to 57 bits (any bit offset within a byte leaves 57 of
// the eight bytes loaded). Requires 0 < width <= 57.
inline std::uint64_t ReadWideBitsAt(const std::uint8_t* region, std::size_t position, int width) {
  const std::uint64_t window = LoadBigEndian64(region + position / 8) << (position % 8);
  return window >> (64 - width);
}

// Reads consecutive fields of a region with ReadBitsAt, MSB-first, from bit
// `position` on; the same requirements hold for every field.
class BitCursor {
 public:
  explicit BitCursor(const std::uint8_t* region, std::size_t position = 0)
      : region_(region), position_(position) {}

  std::uint32_t Next(int width) {
    const std::uint32_t value = ReadBitsAt(region_, position_, width);
    position_ += static_cast<std::size_t>(width);
    return value;
  }

 private:
  const std::uint8_t* region_;
  std::size_t position_;
};

}  // namespace velmara
