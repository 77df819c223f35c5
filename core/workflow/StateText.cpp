/*
 * Turns the pieces of the saved state into one-word fields and back, and checks the fields
 * strictly. Base64 and FromBase64 carry bytes through the 64-letter alphabet, using a reverse
 * table built at compile time. CheckValue reduces a text to 16 hex digits. Number and Split parse
 * decimal fields and separated lists. Each reader refuses any word its writer would not produce,
 * so every value has one spelling. The decoding table is the only shared state, and it is
 * constant.
 */
#include "core/workflow/StateText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace velmara::state_text {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every byte outside the alphabet, '=' included, maps to -1, which FromBase64 takes as a refusal.
// Each letter maps to its position, so 'A' gives 0 and '/' gives 63.
constexpr std::array<std::int8_t, 256> DecodingTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr std::array<std::int8_t, 256> kDecoding = DecodingTable();

}  // namespace

std::string Base64(std::string_view bytes) {
  std::string word;
  // Each group of up to three bytes gives four characters, so four bytes reserve (4 + 2) / 3 * 4 =
  // 8.
  word.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // With `count` bytes present, count + 1 characters carry bits and the rest are '='. For
    // example, the single byte 0x4D makes group 0x4D0000, whose six-bit pieces 19 and 16 give
    // "TQ==".
    for (std::size_t k = 0; k < 4; ++k)
      word += k <= count ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
  }
  return word;
}

std::optional<std::string> FromBase64(std::string_view word) {
  if (word.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(word.size() / 4 * 3);
  for (std::size_t i = 0; i < word.size(); i += 4) {
    const bool last = i + 4 == word.size();
    std::size_t padding = 0;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = word[i + k];
      // Padding only at the end of the last group, at most two.
      if (c == '=' && last && k >= 2 && (k == 3 || word[i + 3] == '=')) {
        ++padding;
        group <<= 6;
        continue;
      }
      const std::int8_t value = kDecoding[static_cast<unsigned char>(c)];
      // A letter after padding is refused, so padding can only close a group.
      if (value < 0 || padding > 0) return std::nullopt;
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    // The bits a padded group leaves over are zero in what Base64() writes.
    if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0))
      return std::nullopt;
    // One padding character leaves two bytes and two leave one.
    for (std::size_t k = 0; k < 3 - padding; ++k)
      bytes += static_cast<char>(group >> (16 - 8 * k) & 0xff);
  }
  return bytes;
}

std::string CheckValue(std::string_view text) {
  // The constants and the steps follow FNV-1a, as the header states.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  std::string digits(16, '0');
  // Digits are filled from the right, so the low four bits of the hash give the last digit.
  for (int i = 15; i >= 0; --i, hash >>= 4) digits[i] = "0123456789abcdef"[hash & 15];
  return digits;
}

std::optional<std::int64_t> Number(std::string_view word, std::int64_t low, std::int64_t high) {
  // Longer words are refused before parsing, and from_chars reports any overflow within 19
  // characters.
  if (word.empty() || word.size() > 19) return std::nullopt;
  const std::string_view digits = word[0] == '-' ? word.substr(1) : word;
  // This refuses "-0", "007" and "-05" but accepts "0", so each number has one spelling. A lone
  // "-" is refused because nothing follows the sign.
  if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || digits != word)))
    return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars takes no '+' or leading blank, and the end check refuses trailing text such as
  // "12a".
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// "a,,b" gives "a", "", "b", and a trailing separator adds an empty last part, so a list never
// yields zero parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace velmara::state_text
