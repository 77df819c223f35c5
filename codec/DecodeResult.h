// Why the decoder refused a text, as data: the kind of failure and the
// details each kind names. The words the user reads are made from it by
// DecodeMessage alone, so no caller needs to read a message to learn what
// went wrong.
#pragma once

#include <string>
#include <vector>

namespace velmara {

// Why the decoder refused a text, in the order it checks.
enum class DecodeFailure {
  None,
  UnknownType,
  InvalidCharacter,
  RowMistakes,
  WrongLength,
  BadCheckValue
};

// A row of the password as the user sees it, both numbered from 1.
struct PasswordRow {
  int page;
  int row;
  bool operator==(const PasswordRow&) const = default;
};

struct DecodeResult {
  DecodeFailure failure = DecodeFailure::None;
  int type = 0;                   // UnknownType: the type that was asked for
  std::string character;          // InvalidCharacter: the first character outside the
                                  // alphabet, as it stands in the text (UTF-8)
  std::vector<PasswordRow> rows;  // RowMistakes: every row whose check character fails,
                                  // in row order
  bool ok() const { return failure == DecodeFailure::None; }
};

// The decoder's message for a text of the wrong length; callers that pick
// the type by length report a length that fits no type with it too.
inline constexpr char kWrongLengthMessage[] =
    "Cannot import password:  Password has the wrong number of characters.";

// The user's message for a result, built here and nowhere else; empty for
// success. The texts are those the window has always shown, byte for byte.
std::string DecodeMessage(const DecodeResult& result);

}  // namespace velmara
