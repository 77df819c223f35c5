// What the decoder rejects, with which message, in which order, and that a
// rejected text never touches the caller's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "codec/Password.h"
#include "tests/codec/PasswordTestSupport.h"

namespace velmara {
namespace {

using testing::RandomRecord;
using testing::SameBytes;
using testing::ZeroRecord;

// The exact text DecodeMessage gives for DecodeFailure::WrongLength; the last line of
// ResultNamesTheFailureAndDecodeMessageWordsIt checks that it matches the library's
// kWrongLengthMessage.
constexpr char kWrongLength[] =
    "Cannot import password:  Password has the wrong number of characters.";
// Wording for DecodeFailure::BadCheckValue: the characters and rows all passed, but the check
// value over the data did not.
constexpr char kInvalid[] = "Cannot import password:  Password is invalid.";
// Prefix of every row-mistake message. The rows follow it as "row R on page P", joined by ", ", in
// stream order.
constexpr char kRowHeading[] =
    "Cannot import password -- There is at least one mistake in each of the following:\r\n\r\n";

// One encoder and one decoder, shared by all the calls within a test.
class Decoder : public ::testing::Test {
 protected:
  // The same default seed gives the same record, so Gold, Silver and Bronze passwords made in one
  // test describe one party.
  std::string Password(TPasswordType type, std::uint32_t seed = 11) {
    TPasswordData data = RandomRecord(seed);
    return encoder.MakePassword(type, data);
  }

  // Decodes into a record of random bytes and checks that a failure leaves it alone.
  std::string Decode(TPasswordType type, std::string_view text) {
    // A random record makes a byte the decoder wrongly writes on failure likely to differ from its
    // value in before.
    TPasswordData data = RandomRecord(99, true);
    const TPasswordData before = data;
    std::string message = DecodeMessage(decoder.DecodePassword(type, text, data));
    // Only failures are compared, since a successful decode is meant to write into the record.
    if (!message.empty()) {
      EXPECT_TRUE(SameBytes(data, before)) << "record changed on failure";
    }
    return message;
  }

  // Replaces character i by another alphabet character.
  static std::string Changed(std::string text, std::size_t i, int delta = 1) {
    // Works on tile values mod 64, so the result is always an alphabet character and only a row
    // check or the check value can catch it. A delta of 32 flips the top bit: tile 40 becomes (40
    // + 32) % 64 = 8.
    text[i] = TileToChar(static_cast<std::uint8_t>((CharToTile(text[i]) + delta) % 64));
    return text;
  }

  TVelmaraPasswordEncoder encoder;
  TVelmaraPasswordDecoder decoder;
};

// Round trip for every type, each with its own password made from the same record.
TEST_F(Decoder, AcceptsWhatTheEncoderMakes) {
  for (TPasswordType type : {ptGold, ptSilver, ptBronze}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(Decode(type, Password(type)), "");
  }
}

// Any type outside the three is refused before the text is looked at, and the number is printed
// with its sign.
TEST_F(Decoder, RejectsMisuseWithItsMessage) {
  const std::string gold = Password(ptGold);
  EXPECT_EQ(Decode(static_cast<TPasswordType>(3), gold), "Unknown password type specified.3");
  EXPECT_EQ(Decode(static_cast<TPasswordType>(-1), gold), "Unknown password type specified.-1");
}

// Each kind of refusal: the typed result names it with its details, and only
// the details of its kind, and DecodeMessage words it exactly.
TEST_F(Decoder, ResultNamesTheFailureAndDecodeMessageWordsIt) {
  const std::string gold = Password(ptGold), bronze = Password(ptBronze);
  std::string swapped = gold;
  // Characters 20 and 21 are data tiles of the second row. The row check adds (tile − position)
  // mod 64 over the row, so swapping two of its tiles keeps the sum, and only the check value can
  // see the swap.
  std::swap(swapped[20], swapped[21]);
  std::string twoInvalid = gold;
  // 'O' at index 3 comes before '0' at index 100, so only the earlier one may be named.
  twoInvalid[3] = 'O';
  twoInvalid[100] = '0';
  // A three-byte UTF-8 character. It stands in for the one-byte character at index 4 of the Bronze
  // text, so the character count stays 16 while the byte count grows.
  const std::string fullWidthA = "\xEF\xBC\xA1";
  const std::string rowHeading = kRowHeading;

  // Each builder sets only the detail field of its kind, so the field-by-field comparison below
  // also checks that other kinds' details keep their defaults.
  auto failure = [](DecodeFailure kind) {
    DecodeResult result;
    result.failure = kind;
    return result;
  };
  auto unknownType = [&](int type) {
    DecodeResult result = failure(DecodeFailure::UnknownType);
    result.type = type;
    return result;
  };
  auto invalidCharacter = [&](const std::string& character) {
    DecodeResult result = failure(DecodeFailure::InvalidCharacter);
    result.character = character;
    return result;
  };
  auto rowMistakes = [&](std::vector<PasswordRow> rows) {
    DecodeResult result = failure(DecodeFailure::RowMistakes);
    result.rows = std::move(rows);
    return result;
  };
  const std::string invalidPrefix = "Cannot import password:  Invalid password character \"";

  // The type is a plain integer so out-of-range values can be listed. The expected row numbers
  // follow ten characters per row and five rows per page: index 259 is in row 26, which is page 6,
  // row 1. Index 104 is in row 11, which is page 3, row 1. The empty text with type −2 shows that
  // the type is checked before the length.
  struct Case {
    const char* name;
    std::int32_t type;
    std::string text;
    DecodeResult expected;
    std::string message;
  } cases[] = {
      {"accepted", ptGold, gold, DecodeResult{}, ""},
      {"type above", 7, gold, unknownType(7), "Unknown password type specified.7"},
      {"type below", -2, "", unknownType(-2), "Unknown password type specified.-2"},
      {"the first of two invalid characters", ptGold, twoInvalid, invalidCharacter("O"),
       invalidPrefix + "O\" found."},
      {"an invalid character of three bytes", ptBronze,
       bronze.substr(0, 4) + fullWidthA + bronze.substr(5), invalidCharacter(fullWidthA),
       invalidPrefix + fullWidthA + "\" found."},
      {"rows on the first page and the last", ptGold, Changed(Changed(Changed(gold, 9), 14), 259),
       rowMistakes({{1, 1}, {1, 2}, {6, 1}}),
       rowHeading + "row 1 on page 1, row 2 on page 1, row 1 on page 6"},
      {"rows on two pages", ptGold, Changed(Changed(gold, 14), 104), rowMistakes({{1, 2}, {3, 1}}),
       rowHeading + "row 2 on page 1, row 1 on page 3"},
      {"another type's length", ptSilver, bronze, failure(DecodeFailure::WrongLength),
       kWrongLength},
      {"more than 260 characters", ptGold, std::string(300, 'A'),
       failure(DecodeFailure::WrongLength), kWrongLength},
      {"a swap", ptGold, swapped, failure(DecodeFailure::BadCheckValue), kInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPasswordData data = RandomRecord(99, true);
    // Each case decodes into a fresh random record.
    const DecodeResult result =
        decoder.DecodePassword(static_cast<TPasswordType>(c.type), c.text, data);
    EXPECT_EQ(result.failure, c.expected.failure);
    EXPECT_EQ(result.ok(), c.expected.ok());
    EXPECT_EQ(result.type, c.expected.type);
    EXPECT_EQ(result.character, c.expected.character);
    EXPECT_EQ(result.rows, c.expected.rows);
    EXPECT_EQ(DecodeMessage(result), c.message);
  }
  // Ties this test's literal to the constant the library exports.
  EXPECT_STREQ(kWrongLengthMessage, kWrongLength);
}

// Every text is a valid password cut short or lengthened, so any complete row still checks and the
// length is the only thing left to report. Silver needs exactly 61 characters, and a full Gold
// password is refused like any other length.
TEST_F(Decoder, WrongNumberOfCharactersWhenEveryCompleteRowChecks) {
  const std::string gold = Password(ptGold), bronze = Password(ptBronze);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"15", bronze.substr(0, 15)},
      {"17", bronze + "A"},
      {"259", gold.substr(0, 259)},
      {"261", gold + "A"},
      {"far too long", std::string(5000, 'A')},
      {"a Gold password's length", gold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Decode also confirms that none of these refusals changes the record.
    EXPECT_EQ(Decode(ptSilver, c.text), kWrongLength);
  }
}

// Characters outside the alphabet include look-alikes such as I, O, l, o, 0 and 1, and multi-byte
// UTF-8 characters, which must be named in full, never as a single byte.
TEST_F(Decoder, NamesTheFirstInvalidCharacterWhole) {
  const std::string gold = Password(ptGold);
  struct Case {
    std::string replacement;
    std::string named;
  } cases[] = {
      {"I", "I"},
      {"O", "O"},
      {"l", "l"},
      {"o", "o"},
      {"0", "0"},
      {"1", "1"},
      {" ", " "},
      {"\xC3\xA9", "\xC3\xA9"},          // é: one character, two bytes
      {"\xE3\x80\x80", "\xE3\x80\x80"},  // full-width blank
      {"\xC2\xA0", "\xC2\xA0"},          // non-breaking blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // Replacing the last character keeps 260 characters whatever its byte length,
    // and the invalid character is reported before any row is checked.
    std::string text = Changed(gold, 3).substr(0, 259) + c.replacement;
    // Changed at index 3 also puts a mistake in the first row, so a row report would appear here
    // if rows were checked before characters.
    EXPECT_EQ(Decode(ptGold, text),
              "Cannot import password:  Invalid password character \"" + c.named + "\" found.");
    // The same in a text short enough in bytes to be read a byte at a time first.
    const std::string bronze = Password(ptBronze);
    // Replaces the fifth of Bronze's 16 characters; the remaining characters are unchanged.
    EXPECT_EQ(Decode(ptBronze, bronze.substr(0, 4) + c.replacement + bronze.substr(5)),
              "Cannot import password:  Invalid password character \"" + c.named + "\" found.");
  }
}

TEST_F(Decoder, MoreThan260CharactersIsAWrongLengthBeforeAnyCharacterTest) {
  // 261 characters, the last of them invalid: the length wins.
  EXPECT_EQ(Decode(ptGold, Password(ptGold) + "0"), kWrongLength);
}

// Each refused row is listed, not just the first one.
TEST_F(Decoder, ListsEveryRowWhoseCheckFails) {
  const std::string gold = Password(ptGold);
  // Index 253 is in the 26th row, so it is reported as row 1 on page 6.
  EXPECT_EQ(Decode(ptGold, Changed(gold, 253)), std::string(kRowHeading) + "row 1 on page 6");
  EXPECT_EQ(Decode(ptGold, Changed(Changed(gold, 14), 104)),
            std::string(kRowHeading) + "row 2 on page 1, row 1 on page 3");
  // Index 9 is the first row's own check tile, not a data tile.
  EXPECT_EQ(Decode(ptGold, Changed(gold, 9)), std::string(kRowHeading) + "row 1 on page 1")
      << "a wrong check character is a mistake in its row";
}

TEST_F(Decoder, RowMistakesAreReportedBeforeAWrongLength) {
  const std::string gold = Password(ptGold);
  std::string missing = gold;
  // The text has 259 characters, yet the shifted rows fail their checks first. rfind(x, 0) == 0
  // tests that the message starts with x.
  missing.erase(12, 1);  // every row from the second on shifts
  const std::string message = Decode(ptGold, missing);
  EXPECT_EQ(message.rfind(kRowHeading, 0), 0u) << message;
}

// These mistakes pass every row check and are caught only by the check value.
TEST_F(Decoder, OnlyTheCheckValueCatchesSomeMistakes) {
  const std::string gold = Password(ptGold), silver = Password(ptSilver),
                    bronze = Password(ptBronze);
  std::string swapped = gold;
  std::swap(swapped[20], swapped[21]);
  ASSERT_NE(swapped, gold);
  EXPECT_EQ(Decode(ptGold, swapped), kInvalid) << "swap within a row keeps its check tile";
  // Adding 32 flips a tile's top bit, which always holds data.
  EXPECT_EQ(Decode(ptSilver, Changed(silver, 60, 32)), kInvalid) << "Silver's last character";
  // Bronze indices 10 to 15 come after its single complete ten-character row, like Silver's index
  // 60.
  for (std::size_t i = 10; i < 16; ++i)
    EXPECT_EQ(Decode(ptBronze, Changed(bronze, i, 32)), kInvalid) << "Bronze character " << i;
}

// Bronze carries special items as a mask, without saying who held them, so decoding puts them into
// Isaac's first slots in identifier order. Here 200 comes before 205, although the source held 205
// on another character.
TEST_F(Decoder, FieldsThePasswordDoesNotCarryKeepTheCallersValues) {
  TPasswordData source = RandomRecord(5);
  for (TCharacterRecord& c : source.Characters)
    std::fill(std::begin(c.Items), std::end(c.Items), 0);
  source.Characters[2].Items[4] = 205;  // Cloak Ball
  source.Characters[3].Items[7] = 200;  // Orb of Force
  const std::string bronze = encoder.MakePassword(ptBronze, source);

  TPasswordData base = RandomRecord(6);
  TPasswordData data = base;
  ASSERT_EQ(DecodeMessage(decoder.DecodePassword(ptBronze, bronze, data)), "");
  EXPECT_EQ(data.Characters[0].Items[0], 200) << "special items go to Isaac in identifier order";
  EXPECT_EQ(data.Characters[0].Items[1], 205);
  // Slots after the placed items keep the caller's words.
  for (int slot = 2; slot < kSlotsPerCharacter; ++slot)
    EXPECT_EQ(data.Characters[0].Items[slot], base.Characters[0].Items[slot]) << slot;
  EXPECT_EQ(data.Characters[1].HP, base.Characters[1].HP) << "Bronze carries no statistics";
  EXPECT_EQ(data.Coins, base.Coins);
  // Character e's djinn are written only to Djinn[e], so character 0's Djinn[1] keeps its old
  // value.
  EXPECT_EQ(data.Characters[0].Djinn[1], base.Characters[0].Djinn[1])
      << "only a character's own element word is written";
  EXPECT_EQ(std::memcmp(data.SaveName, base.SaveName, sizeof base.SaveName), 0);
}

TEST_F(Decoder, SetsExactlyTheCarriedSideQuestFlags) {
  TPasswordData source = ZeroRecord();
  SetEventFlag(source, 2369, true);
  SetEventFlag(source, 2385, true);
  const std::string bronze = encoder.MakePassword(ptBronze, source);

  TPasswordData data = ZeroRecord();
  ASSERT_EQ(DecodeMessage(decoder.DecodePassword(ptBronze, bronze, data)), "");
  // 528 bytes of flags, 8 per byte; every flag is checked, not only the two that were set.
  for (int flag = 0; flag < 528 * 8; ++flag)
    EXPECT_EQ(GetEventFlag(data, static_cast<std::uint16_t>(flag)), flag == 2369 || flag == 2385)
        << flag;

  // A flag the password does not carry is left set, not cleared.
  TPasswordData full = ZeroRecord();
  // With every flag set, decoding a password that carries none must clear nothing.
  std::memset(full.EventFlags, 0xFF, sizeof full.EventFlags);
  TPasswordData none = ZeroRecord();
  ASSERT_EQ(
      DecodeMessage(decoder.DecodePassword(ptBronze, encoder.MakePassword(ptBronze, none), full)),
      "");
  for (std::uint8_t byte : full.EventFlags) EXPECT_EQ(byte, 0xFF);
}

// The password carries 24 bits of coins, so 0xAB is lost and the decoder keeps the caller's top
// byte: 0x77000000 with 0x123456 gives 0x77123456.
TEST_F(Decoder, CoinsWriteOnlyTheLowThreeBytes) {
  TPasswordData source = ZeroRecord();
  source.Coins = 0xAB123456;
  TPasswordData data = ZeroRecord();
  data.Coins = 0x77000000;
  ASSERT_EQ(
      DecodeMessage(decoder.DecodePassword(ptGold, encoder.MakePassword(ptGold, source), data)),
      "");
  EXPECT_EQ(data.Coins, 0x77123456u);
}

}  // namespace
}  // namespace velmara
