// Each step of the encoder and decoder on its own, for the three types, so
// that a change in the time of a whole password shows where it comes from.
// The encoder: packing, the check value, the characters (tiles, row checks,
// position offsets, alphabet); it runs the first two together
// (PackPasswordDataWithCheckValue), which BM_StepPackWithCheckValue times.
// The decoder: mapping the characters, the row checks, joining the rows into
// bytes, the three together as the decoder runs them, the check value test,
// unpacking.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "codec/BitStream.h"
#include "codec/CheckValue.h"
#include "codec/Password.h"
#include "codec/PasswordRows.h"
#include "codec/PasswordSteps.h"
#include "codec/VelmaraData.h"

namespace velmara {
namespace {

TPasswordType TypeOf(const benchmark::State& state) {
  return static_cast<TPasswordType>(state.range(0));
}

// The steps' inputs for the high default party: its packed bytes with the
// check value, its password, and the password's rows as tiles and as values.
struct StepInputs {
  explicit StepInputs(TPasswordType type) : type(type) {
    party = MakeDefaultParty(kDefaultHigh);
    dataBytes = PackPasswordData(type, party, bytes);
    const std::uint16_t check = CheckValue(bytes, dataBytes);
    bytes[dataBytes] = static_cast<std::uint8_t>(check >> 8);
    bytes[dataBytes + 1] = static_cast<std::uint8_t>(check);
    TVelmaraPasswordEncoder encoder;
    password = encoder.MakePassword(type, party);
    rows = password.size() / kRowLength;
    for (std::size_t r = 0; r < rows; ++r) {
      tiles[r] = MapRow(Text() + kRowLength * r);
      values[r] = RowValues(tiles[r], r);
    }
  }
  const unsigned char* Text() const {
    return reinterpret_cast<const unsigned char*>(password.data());
  }

  TPasswordType type;
  TPasswordData party;
  std::uint8_t bytes[kPasswordBytesCapacity] = {};
  std::size_t dataBytes = 0;
  std::string password;
  std::size_t rows = 0;
  RowOfTiles tiles[kMaxTiles / kRowLength] = {};
  RowOfTiles values[kMaxTiles / kRowLength] = {};
};

void Label(benchmark::State& state) {
  state.SetLabel(PasswordTypeName(TypeOf(state)));
}

// --- Encoder

void BM_StepPack(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  std::uint8_t bytes[kPasswordBytesCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackPasswordData(in.type, in.party, bytes));
    benchmark::ClobberMemory();
  }
  Label(state);
}
BENCHMARK(BM_StepPack)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// Packing with the check value advanced as the bytes are written, as the
// encoder runs the two: less than their sum when the packing hides in the
// check value's wait on its table.
void BM_StepPackWithCheckValue(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  std::uint8_t bytes[kPasswordBytesCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(PackPasswordDataWithCheckValue(in.type, in.party, bytes));
    benchmark::ClobberMemory();
  }
  Label(state);
}
BENCHMARK(BM_StepPackWithCheckValue)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// The check value over the data bytes, as the encoder computes it.
void BM_StepCheckValue(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(CheckValue(in.bytes, in.dataBytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.dataBytes));
  Label(state);
}
BENCHMARK(BM_StepCheckValue)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

void BM_StepCharacters(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  char characters[kMaxTiles];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        PasswordCharacters(in.bytes, in.dataBytes + kCheckValueBytes, characters, nullptr));
    benchmark::ClobberMemory();
  }
  if (std::string(characters, in.password.size()) != in.password)
    state.SkipWithError("the characters differ from the encoder's");
  Label(state);
}
BENCHMARK(BM_StepCharacters)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// --- Decoder: the work on each row (PasswordRows.h), here a step at a time
// over all rows, then the pass that does all three on each row in turn.

void BM_StepMapCharacters(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  for (auto _ : state) {
    for (std::size_t r = 0; r < in.rows; ++r)
      benchmark::DoNotOptimize(MapRow(in.Text() + kRowLength * r));
  }
  Label(state);
}
BENCHMARK(BM_StepMapCharacters)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// Position offsets removed and every row checked.
void BM_StepRowChecks(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  for (auto _ : state) {
    std::uint32_t failing = 0;
    for (std::size_t r = 0; r < in.rows; ++r)
      failing |= static_cast<std::uint32_t>(!RowCheckHolds(RowValues(in.tiles[r], r))) << r;
    benchmark::DoNotOptimize(failing);
  }
  Label(state);
}
BENCHMARK(BM_StepRowChecks)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// The complete rows joined into bytes and unscrambled.
void BM_StepJoinRows(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  std::uint8_t bytes[kPasswordBytesCapacity];
  for (auto _ : state) {
    WordBitWriter stream(bytes);
    for (std::size_t r = 0; r < in.rows; ++r) stream.Put(JoinRow(in.values[r]), kRowDataBits);
    stream.Flush();
    UnscrambleJoinedBytes(bytes, in.dataBytes + kCheckValueBytes);
    benchmark::ClobberMemory();
  }
  Label(state);
}
BENCHMARK(BM_StepJoinRows)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// The three on each row in one pass, as the decoder runs them.
void BM_StepReadText(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  std::uint8_t bytes[kPasswordBytesCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadPasswordText(in.password, in.type, bytes));
    benchmark::ClobberMemory();
  }
  if (std::memcmp(bytes, in.bytes, in.dataBytes + kCheckValueBytes) != 0)
    state.SkipWithError("the joined bytes differ from the packed ones");
  Label(state);
}
BENCHMARK(BM_StepReadText)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

// The decoder's test of the stored check value.
void BM_StepCheckValueMatches(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  const auto stored =
      static_cast<std::uint16_t>(in.bytes[in.dataBytes] << 8 | in.bytes[in.dataBytes + 1]);
  for (auto _ : state) benchmark::DoNotOptimize(CheckValueMatches(in.bytes, in.dataBytes, stored));
  if (!CheckValueMatches(in.bytes, in.dataBytes, stored)) state.SkipWithError("no match");
  Label(state);
}
BENCHMARK(BM_StepCheckValueMatches)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

void BM_StepUnpack(benchmark::State& state) {
  const StepInputs in(TypeOf(state));
  TPasswordData data{};
  for (auto _ : state) {
    UnpackPasswordData(in.type, in.bytes, data);
    benchmark::ClobberMemory();
  }
  Label(state);
}
BENCHMARK(BM_StepUnpack)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

}  // namespace
}  // namespace velmara
