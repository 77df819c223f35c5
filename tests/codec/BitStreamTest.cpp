// The word-at-a-time bit writer and the wide reader against a plain list of
// bits: every width from 1 to 64 (57 for reading), at every offset within
// a word, so that the cases where a value fills a word exactly or runs into
// the next one are all met.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "codec/BitStream.h"

namespace velmara {
namespace {

struct Field {
  std::uint64_t value;
  int width;
};

std::vector<Field> RandomFields(std::uint32_t seed, std::size_t count) {
  std::mt19937_64 rng(seed);
  std::vector<Field> fields;
  for (std::size_t i = 0; i < count; ++i) {
    const int width = static_cast<int>(rng() % 64) + 1;
    const std::uint64_t value = width == 64 ? rng() : rng() & ((std::uint64_t{1} << width) - 1);
    fields.push_back({value, width});
  }
  return fields;
}

// The fields' bits in stream order, most significant bit of each first.
std::vector<int> Bits(const std::vector<Field>& fields) {
  std::vector<int> bits;
  for (const Field& f : fields)
    for (int b = f.width - 1; b >= 0; --b) bits.push_back(static_cast<int>(f.value >> b & 1));
  return bits;
}

TEST(WordBitWriter, WritesTheStreamMsbFirstAndHandsOverEachWord) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<Field> fields = RandomFields(seed, 40);
    const std::vector<int> bits = Bits(fields);
    std::vector<std::uint8_t> region((bits.size() + 63) / 64 * 8, 0xAA);
    std::vector<std::uint64_t> words;
    WordBitWriter writer(region.data(), [&words](std::uint64_t word) { words.push_back(word); });
    for (const Field& f : fields) writer.Put(f.value, f.width);
    writer.Flush();

    ASSERT_EQ(words.size(), region.size() / 8);
    for (std::size_t p = 0; p < region.size() * 8; ++p) {
      const int expected = p < bits.size() ? bits[p] : 0;  // zero after the stream
      ASSERT_EQ(region[p / 8] >> (7 - p % 8) & 1, expected) << "bit " << p;
    }
    for (std::size_t w = 0; w < words.size(); ++w)
      EXPECT_EQ(words[w], LoadBigEndian64(region.data() + 8 * w)) << "word " << w;
  }
}

TEST(WordBitWriter, FlushWritesNothingAfterAWholeWord) {
  std::uint8_t region[16];
  std::fill(std::begin(region), std::end(region), 0xAA);
  WordBitWriter writer(region);
  writer.Put(0x0123456789ABCDEFu, 64);
  writer.Flush();
  EXPECT_EQ(LoadBigEndian64(region), 0x0123456789ABCDEFu);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(region[i], 0xAA) << i;
}

TEST(ReadWideBitsAt, ReadsAnyWidthUpTo57AtAnyPosition) {
  std::mt19937_64 rng(7);
  std::uint8_t region[32];
  for (std::uint8_t& byte : region) byte = static_cast<std::uint8_t>(rng());
  for (std::size_t position = 0; position < 8 * 24; ++position) {
    for (int width = 1; width <= 57; ++width) {
      std::uint64_t expected = 0;
      for (int b = 0; b < width; ++b) {
        const std::size_t p = position + static_cast<std::size_t>(b);
        expected = expected << 1 | (region[p / 8] >> (7 - p % 8) & 1);
      }
      ASSERT_EQ(ReadWideBitsAt(region, position, width), expected)
          << "position " << position << ", width " << width;
    }
  }
}

}  // namespace
}  // namespace velmara
