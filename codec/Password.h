// The transfer password encoder and decoder.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "codec/CheckValue.h"
#include "codec/DecodeResult.h"
#include "codec/PasswordData.h"
#include "codec/PasswordFormat.h"

namespace velmara {

// Raised by the encoder for a type outside 0..2, which a cast can produce.
// The message is shown to the user unchanged.
class EPasswordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the encoder and decoder share: the password bytes of the last text
// made or read. The record is never copied: the encoder reads it where it is
// and the decoder writes the carried fields into it once a text has passed.
class TPasswordWorkspace {
 public:
  // Zeroes the password bytes; type and count to 0.
  void Reset();

 protected:
  TPasswordWorkspace() = default;

  std::uint8_t PasswordBytes[kPasswordBytesCapacity] = {};
  std::int32_t PasswordType = 0;
  std::int32_t ByteCount = 0;  // of PasswordBytes in use; 0 before the first text
};

class TVelmaraPasswordEncoder : public TPasswordWorkspace {
 public:
  TVelmaraPasswordEncoder() { Reset(); }

  // Makes the password of `type` for `data` (260, 61 or 16 characters).
  // Throws EPasswordError for a type outside 0..2; then the tiles of the
  // previous password are kept. Values above their bounds are packed lowered;
  // `data` is never written.
  std::string MakePassword(TPasswordType type, const TPasswordData& data);

  // Copies the 260-byte tile buffer: the last password's tiles followed by
  // zero bytes, or all zero before the first password. `destination` must
  // hold at least 260 bytes. (The tiles are made again from the last
  // password's bytes, so that making a password need not keep them.)
  void GetTiles(std::uint8_t* destination) const;
};

class TVelmaraPasswordDecoder : public TPasswordWorkspace {
 public:
  TVelmaraPasswordDecoder() { Reset(); }

  // Checks `text` (UTF-8, exactly the password characters) as a password of
  // `type` and, when it is accepted, writes the fields that type carries into
  // `data`; every other byte of `data` keeps its value. Returns why the text
  // was refused (DecodeMessage words it for the user), or a result whose
  // ok() holds; on failure `data` is left exactly as it was. Never throws for
  // bad input.
  DecodeResult DecodePassword(TPasswordType type, std::string_view text, TPasswordData& data);

 private:
  // Why a text that is not all one-byte alphabet characters, or is longer
  // than 260 bytes, is refused: more than 260 characters, or the first
  // character outside the alphabet (a text of at most 260 characters that
  // reaches here always holds one).
  static DecodeResult RefusedCharacters(std::string_view text);
};

}  // namespace velmara
