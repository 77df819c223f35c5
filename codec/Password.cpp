#include "codec/Password.h"

#include <cstring>

#include "codec/Alphabet.h"
#include "codec/PasswordSteps.h"
#include "codec/PasswordTiles.h"
#include "codec/Utf8.h"

namespace velmara {

namespace {

constexpr char kUnknownType[] = "Unknown password type specified.";

DecodeResult Failure(DecodeFailure failure) {
  DecodeResult result;
  result.failure = failure;
  return result;
}

}  // namespace

void TPasswordWorkspace::Reset() {
  std::memset(PasswordBytes, 0, sizeof PasswordBytes);
  PasswordType = 0;
  ByteCount = 0;
}

// ---------------------------------------------------------------------------
// Encoder

std::string TVelmaraPasswordEncoder::MakePassword(TPasswordType type, const TPasswordData& data) {
  if (!IsKnownPasswordType(type)) throw EPasswordError(kUnknownType + std::to_string(type));
  PasswordType = type;

  const std::size_t dataBytes = DataBytes(type);
  const std::uint16_t check = PackPasswordDataWithCheckValue(type, data, PasswordBytes);
  PasswordBytes[dataBytes] = static_cast<std::uint8_t>(check >> 8);
  PasswordBytes[dataBytes + 1] = static_cast<std::uint8_t>(check & 0xFF);
  ByteCount = static_cast<std::int32_t>(dataBytes + kCheckValueBytes);

  std::string result(PasswordLength(type), '\0');
  PasswordCharacters(PasswordBytes, static_cast<std::size_t>(ByteCount), result.data(), nullptr);
  return result;
}

void TVelmaraPasswordEncoder::GetTiles(std::uint8_t* destination) const {
  std::memset(destination, 0, kMaxTiles);
  if (ByteCount == 0) return;
  char characters[kMaxTiles];
  PasswordCharacters(PasswordBytes, static_cast<std::size_t>(ByteCount), characters, destination);
}

// ---------------------------------------------------------------------------
// Decoder

DecodeResult TVelmaraPasswordDecoder::DecodePassword(TPasswordType type, std::string_view text,
                                                     TPasswordData& data) {
  if (!IsKnownPasswordType(type)) {
    DecodeResult result = Failure(DecodeFailure::UnknownType);
    result.type = type;
    return result;
  }
  PasswordType = type;

  // Characters are counted and named as the user sees them, not as bytes.
  // Most texts are short and all alphabet characters, one byte each: those
  // are read in one pass; anything else holds a character outside the
  // alphabet, or too many, and is walked a character at a time.
  TextReading reading;
  if (text.size() <= kMaxTiles) reading = ReadPasswordText(text, type, PasswordBytes);
  if (!reading.inAlphabet) return RefusedCharacters(text);
  const std::size_t count = text.size();

  // Only complete rows carry a check tile; the rows are listed in row order.
  if (reading.failingRows != 0) {
    DecodeResult result = Failure(DecodeFailure::RowMistakes);
    for (std::size_t r = 0; r < CompleteRows(count); ++r)
      if (reading.failingRows >> r & 1)
        result.rows.push_back(
            {static_cast<int>(r / kRowsPerPage + 1), static_cast<int>(r % kRowsPerPage + 1)});
    return result;
  }

  // The length must be the one of the type asked for: a Gold password read
  // as Silver would pass its check value and unpack into nonsense.
  if (count != PasswordLength(type)) return Failure(DecodeFailure::WrongLength);

  const std::size_t dataBytes = DataBytes(type);
  ByteCount = static_cast<std::int32_t>(dataBytes);
  const auto stored =
      static_cast<std::uint16_t>(PasswordBytes[dataBytes] << 8 | PasswordBytes[dataBytes + 1]);
  if (!CheckValueMatches(PasswordBytes, dataBytes, stored))
    return Failure(DecodeFailure::BadCheckValue);

  UnpackPasswordData(type, PasswordBytes, data);
  return {};
}

DecodeResult TVelmaraPasswordDecoder::RefusedCharacters(std::string_view text) {
  if (Utf8CharCount(text) > kMaxTiles) return Failure(DecodeFailure::WrongLength);
  DecodeResult result = Failure(DecodeFailure::InvalidCharacter);
  while (!text.empty()) {
    const std::size_t length = Utf8CharLength(text);
    if (length != 1 || kCharToTileTable[static_cast<unsigned char>(text[0])] == kInvalidTile) {
      result.character = std::string(text.substr(0, length));
      break;
    }
    text.remove_prefix(length);
  }
  return result;
}

}  // namespace velmara
