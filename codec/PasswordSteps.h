// The steps of the encoder and decoder one by one, below the classes of
// Password.h. The encoder packs a record into bytes, appends the check value
// and turns the bytes into characters; the decoder reads the text (maps the
// characters to tiles, checks the rows and joins the data back into bytes,
// a row at a time; PasswordRows.h has the three), tests the check value
// (CheckValue.h) and unpacks the bytes. Internal to the codec; exposed so
// that the benchmarks can time each step on its own.
//
// Every buffer of password bytes here holds kPasswordBytesCapacity bytes:
// the steps read and write eight bytes at a time, past the last byte too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codec/PasswordData.h"
#include "codec/PasswordFormat.h"

namespace velmara {

// --- Encoder

// Packs the fields that `type` carries into the DataBytes(type) bytes at
// `bytes`, values above their bounds lowered on the way (`data` is only
// read); returns DataBytes(type). Bits the format leaves unused are zero.
// Requires a known type.
std::size_t PackPasswordData(TPasswordType type, const TPasswordData& data, std::uint8_t* bytes);

// PackPasswordData that also returns the check value of the packed bytes,
// advanced as the bytes are written so that the two overlap: the encoder's
// first two steps in one. CheckValue(bytes, DataBytes(type)) gives the same.
std::uint16_t PackPasswordDataWithCheckValue(TPasswordType type, const TPasswordData& data,
                                             std::uint8_t* bytes);

// The characters of `byteCount` password bytes (data and check value): the
// bytes are scrambled with the last one, cut into 6-bit tiles, a row check
// tile follows every nine, each tile gets its position added, and the
// alphabet gives the characters. Writes the characters to `characters` and,
// when `tiles` is not null, the tiles (position added) to `tiles`; returns
// their number. `bytes` is not changed.
std::size_t PasswordCharacters(const std::uint8_t* bytes, std::size_t byteCount, char* characters,
                               std::uint8_t* tiles);

// --- Decoder

// What the decoder's pass over a text found.
struct TextReading {
  bool inAlphabet = false;        // every byte is an alphabet character
  std::uint32_t failingRows = 0;  // bit r set: row r's check fails (when inAlphabet)
};

// The decoder's pass over a text of at most kMaxTiles bytes, one byte to a
// character: maps, checks and, when the text has the length of `type`'s
// passwords, joins each row (PasswordRows.h) into DataBytes(type) + 2
// unscrambled bytes at `bytes`, the last two the stored check value. The
// bytes mean something only when the text is in the alphabet and every row
// checks.
TextReading ReadPasswordText(std::string_view text, TPasswordType type, std::uint8_t* bytes);

// Writes the fields that `type` carries from the unscrambled data bytes into
// `data`, leaving every other byte of it as it was (the rules are in
// FORMAT.md, section 7).
void UnpackPasswordData(TPasswordType type, const std::uint8_t* bytes, TPasswordData& data);

}  // namespace velmara
