// The steps the encoder and decoder are built from, against each other: the
// packing that advances the check value as it writes gives the bytes and the
// value of packing first and computing the check value after, and the
// decoder's pass over the text gives back exactly the bytes the encoder cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codec/CheckValue.h"
#include "codec/Password.h"
#include "codec/PasswordSteps.h"
#include "tests/codec/PasswordTestSupport.h"
#include "tests/common/PasswordSupport.h"

namespace velmara {
namespace {

using testing::RandomRecord;

class PasswordSteps : public ::testing::TestWithParam<TPasswordType> {};

TEST_P(PasswordSteps, PackingWithTheCheckValueAgreesWithPackingThenTheCheckValue) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    const TPasswordData data = RandomRecord(seed, /*anyBytes=*/seed % 2 == 0);
    std::uint8_t packed[kPasswordBytesCapacity] = {}, checked[kPasswordBytesCapacity] = {};
    const std::size_t count = PackPasswordData(GetParam(), data, packed);
    ASSERT_EQ(count, DataBytes(GetParam()));
    EXPECT_EQ(PackPasswordDataWithCheckValue(GetParam(), data, checked), CheckValue(packed, count));
    EXPECT_EQ(std::memcmp(packed, checked, count), 0);
  }
}

TEST_P(PasswordSteps, ReadingTheTextJoinsTheBytesTheEncoderCut) {
  const TPasswordType type = GetParam();
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    const TPasswordData data = RandomRecord(seed, true);
    std::uint8_t packed[kPasswordBytesCapacity] = {};
    const std::size_t count = PackPasswordData(type, data, packed);
    const std::uint16_t check = CheckValue(packed, count);
    packed[count] = static_cast<std::uint8_t>(check >> 8);
    packed[count + 1] = static_cast<std::uint8_t>(check);
    std::string password(PasswordLength(type), '\0');
    ASSERT_EQ(PasswordCharacters(packed, count + kCheckValueBytes, password.data(), nullptr),
              password.size());

    std::uint8_t joined[kPasswordBytesCapacity] = {};
    const TextReading reading = ReadPasswordText(password, type, joined);
    EXPECT_TRUE(reading.inAlphabet);
    EXPECT_EQ(reading.failingRows, 0u);
    EXPECT_EQ(std::memcmp(joined, packed, count + kCheckValueBytes), 0);
  }
}

TEST_P(PasswordSteps, ReadingMarksEveryFailingRowAndAnyCharacterOutsideTheAlphabet) {
  const TPasswordType type = GetParam();
  TVelmaraPasswordEncoder encoder;
  const std::string password = encoder.MakePassword(type, RandomRecord(3));
  std::uint8_t bytes[kPasswordBytesCapacity];
  const std::size_t rows = password.size() / kRowLength;
  for (std::size_t r = 0; r < rows; ++r) {
    SCOPED_TRACE(r);
    // A changed check character, then a changed data character one row on.
    std::string text = testing::ShiftedCharacter(password, kRowLength * r + kRowDataTiles, 1);
    if (r + 1 < rows) text = testing::ShiftedCharacter(text, kRowLength * (r + 1) + r % 9, 5);
    const std::uint32_t expected = (1u << r) | (r + 1 < rows ? 1u << (r + 1) : 0u);
    EXPECT_EQ(ReadPasswordText(text, type, bytes).failingRows, expected);
  }
  for (std::size_t i : {std::size_t{0}, password.size() - 1}) {
    std::string text = password;
    text[i] = 'O';
    EXPECT_FALSE(ReadPasswordText(text, type, bytes).inAlphabet) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, PasswordSteps, ::testing::Values(ptGold, ptSilver, ptBronze),
                         [](const auto& info) {
                           return std::string(PasswordTypeName(info.param));
                         });

}  // namespace
}  // namespace velmara
