// The pieces of the workflow's saved state text: bytes and free text as
// base64 (so that every field is one word on its line), and the check value
// that tells a text that was damaged after it was written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmara::state_text {

// Standard base64 with padding.
std::string Base64(std::string_view bytes);
// The bytes of a base64 word; nullopt for anything that is not one exactly
// as Base64() writes it.
std::optional<std::string> FromBase64(std::string_view word);

// FNV-1a, 64 bits, as 16 lower-case hexadecimal digits.
std::string CheckValue(std::string_view text);

// A signed decimal number that is exactly `word` (no sign on zero, no
// leading zeros or blanks) and lies in [low, high]; nullopt otherwise.
std::optional<std::int64_t> Number(std::string_view word, std::int64_t low, std::int64_t high);

// `text` split at `separator`; an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace velmara::state_text
