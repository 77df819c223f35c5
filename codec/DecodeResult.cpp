/*
 * Turns a DecodeResult into the message the user reads, with one fixed text per failure kind. The
 * requested type, the refused character or the list of failing rows is filled in where the kind
 * needs it, and success gives an empty string.
 */
#include "codec/DecodeResult.h"

namespace velmara {

namespace {

constexpr char kUnknownType[] = "Unknown password type specified.";
constexpr char kInvalidCharacterPrefix[] = "Cannot import password:  Invalid password character \"";
constexpr char kInvalidCharacterSuffix[] = "\" found.";
constexpr char kRowMistakeHeading[] =
    "Cannot import password -- There is at least one mistake in each of the following:\r\n\r\n";
constexpr char kBadCheckValue[] = "Cannot import password:  Password is invalid.";

// Joins the rows in the order given, e.g. {page 1, row 2} then {page 2, row 1} gives "row 2 on
// page 1, row 1 on page 2"; no rows gives an empty list.
std::string RowList(const std::vector<PasswordRow>& rows) {
  std::string list;
  for (const PasswordRow& r : rows) {
    if (!list.empty()) list += ", ";
    list += "row " + std::to_string(r.row) + " on page " + std::to_string(r.page);
  }
  return list;
}

}  // namespace

std::string DecodeMessage(const DecodeResult& result) {
  switch (result.failure) {
    case DecodeFailure::None:
      return {};
    case DecodeFailure::UnknownType:
      return kUnknownType + std::to_string(result.type);
    case DecodeFailure::InvalidCharacter:
      return kInvalidCharacterPrefix + result.character + kInvalidCharacterSuffix;
    case DecodeFailure::RowMistakes:
      return kRowMistakeHeading + RowList(result.rows);
    case DecodeFailure::WrongLength:
      return kWrongLengthMessage;
    case DecodeFailure::BadCheckValue:
      return kBadCheckValue;
  }
  // Reached only for a failure value outside the enumerators, which a cast can produce.
  return {};
}

}  // namespace velmara
