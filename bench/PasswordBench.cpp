// How fast the codec makes and reads whole passwords. The window rebuilds
// the password on every refresh and the repair search decodes thousands of
// candidates a question, so a Gold password should take well under half a
// microsecond either way. PasswordStepsBench.cpp times the steps one by one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codec/Password.h"
#include "codec/VelmaraData.h"

namespace velmara {
namespace {

void BM_MakePassword(benchmark::State& state) {
  const auto type = static_cast<TPasswordType>(state.range(0));
  const TPasswordData party = MakeDefaultParty(kDefaultHigh);
  TVelmaraPasswordEncoder encoder;
  for (auto _ : state) benchmark::DoNotOptimize(encoder.MakePassword(type, party));
  state.SetLabel(PasswordTypeName(type));
}
BENCHMARK(BM_MakePassword)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

void BM_DecodePassword(benchmark::State& state) {
  const auto type = static_cast<TPasswordType>(state.range(0));
  TVelmaraPasswordEncoder encoder;
  const std::string password = encoder.MakePassword(type, MakeDefaultParty(kDefaultHigh));
  TVelmaraPasswordDecoder decoder;
  TPasswordData data{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(decoder.DecodePassword(type, password, data));
    benchmark::ClobberMemory();
  }
  if (!decoder.DecodePassword(type, password, data).ok())
    state.SkipWithError("the default party's password was refused");
  state.SetLabel(PasswordTypeName(type));
}
BENCHMARK(BM_DecodePassword)->Arg(ptGold)->Arg(ptSilver)->Arg(ptBronze);

void BM_CheckValue(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(DataBytes(ptGold));
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  for (auto _ : state) benchmark::DoNotOptimize(CheckValue(bytes.data(), bytes.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CheckValue);

}  // namespace
}  // namespace velmara
