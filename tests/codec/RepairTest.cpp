// The repair search: each kind of mistake it knows is undone on passwords of
// seeded plausible parties of every type, every candidate it offers decodes
// and is what its changes make of the typed text, and texts with more
// mistakes than it knows get no candidate at all.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <tuple>

#include "codec/LookAlike.h"
#include "codec/Password.h"
#include "codec/PasswordRepair.h"
#include "codec/PasswordTiles.h"
#include "codec/TypedText.h"
#include "tests/codec/PasswordTestSupport.h"
#include "tests/common/PasswordSupport.h"

namespace velmara {
namespace {

using testing::PlausibleRecord;

// Passed as the candidate limit wherever the whole list is wanted, so `found` equals the number of
// candidates returned; ExpectSound compares it against a call with a limit of 2.
constexpr std::size_t kAll = 1000;  // enough to see every candidate

// SplitTypedText cuts by typed character, so a three-byte full-width letter is one element. The
// views are copied into owned strings so that Applied can replace, insert and erase elements.
std::vector<std::string> Characters(std::string_view text) {
  const std::vector<std::string_view> cut = SplitTypedText(text).characters;
  return {cut.begin(), cut.end()};
}

// Applies a candidate's changes to the typed text by the contract of the
// header, checking each change's `from` against what is there.
std::string Applied(std::string_view typed, const std::vector<RepairChange>& changes) {
  // Changes are applied in list order to the text as already changed. Each one-based position is
  // looked up after the changes before it, so an earlier insertion or deletion moves where the
  // later ones land.
  std::vector<std::string> text = Characters(typed);
  for (const RepairChange& change : changes) {
    const std::size_t at = change.position - 1;
    switch (change.kind) {
      case RepairKind::Substitution:
        EXPECT_EQ(text.at(at), change.from);
        text.at(at) = change.to;
        break;
      // `from` and `to` are both neighbour pairs, for example "AB" before the swap and "BA" after
      // it, so both are checked.
      case RepairKind::Swap:
        EXPECT_EQ(text.at(at) + text.at(at + 1), change.from);
        std::swap(text.at(at), text.at(at + 1));
        EXPECT_EQ(text.at(at) + text.at(at + 1), change.to);
        break;
      // An insertion may land one past the last character, which appends. The std::min keeps the
      // insert in range even when EXPECT_LE has already failed.
      case RepairKind::Insertion:
        EXPECT_EQ(change.from, "");
        EXPECT_LE(at, text.size());
        text.insert(text.begin() + static_cast<long>(std::min(at, text.size())), change.to);
        break;
      case RepairKind::Deletion:
        EXPECT_EQ(text.at(at), change.from);
        EXPECT_EQ(change.to, "");
        text.erase(text.begin() + static_cast<long>(at));
        break;
    }
  }
  std::string joined;
  for (const std::string& c : text) joined += c;
  return joined;
}

// Counts substitutions whose typed character is not a look-alike of the one put in its place. This
// is the second ranking key, after the number of changes.
std::size_t Unlike(const RepairCandidate& c) {
  std::size_t unlike = 0;
  for (const RepairChange& change : c.changes)
    if (change.kind == RepairKind::Substitution && !AreLookAlikes(change.from, change.to[0]))
      ++unlike;
  return unlike;
}

// What every result must satisfy, whatever the mistake: each candidate
// decodes, is what its changes make of the text, stays within the model,
// appears once, and the list is in rank order and the same when cut short.
void ExpectSound(TPasswordType type, const std::string& typed, const RepairResult& result) {
  TVelmaraPasswordDecoder decoder;
  std::set<std::string> seen;
  for (std::size_t k = 0; k < result.candidates.size(); ++k) {
    const RepairCandidate& c = result.candidates[k];
    SCOPED_TRACE("candidate " + std::to_string(k) + " " + c.password);
    TPasswordData data{};
    // An empty message means the candidate decodes without error as this type.
    EXPECT_EQ(DecodeMessage(decoder.DecodePassword(type, c.password, data)), "");
    EXPECT_EQ(Applied(typed, c.changes), c.password);
    EXPECT_TRUE(seen.insert(c.password).second) << "listed twice";
    // This is the model the search stays within: at most one swap. With a swap there may be one
    // other change; without one there may be up to three. For example, three wrong rows give three
    // substitutions, and a swap plus a wrong character gives two changes.
    std::size_t swaps = 0, others = 0;
    for (const RepairChange& change : c.changes)
      (change.kind == RepairKind::Swap ? swaps : others)++;
    EXPECT_LE(swaps, 1u);
    EXPECT_LE(others, swaps ? 1u : 3u);
    for (std::size_t j = 1; j < c.changes.size(); ++j)
      EXPECT_LE(c.changes[j - 1].position, c.changes[j].position);
    if (k == 0) continue;
    const RepairCandidate& before = result.candidates[k - 1];
    // Fewer changes rank first, then fewer unlike substitutions, then plausible before
    // implausible, because false sorts before true. A one-change candidate therefore always
    // precedes any two-change candidate.
    const auto rank = [](const RepairCandidate& x) {
      return std::make_tuple(x.changes.size(), Unlike(x), !x.plausible);
    };
    EXPECT_LE(rank(before), rank(c)) << "out of order after " << before.password;
  }
  // Cutting the list at two must not change the count of candidates found or the order of those
  // returned, which must be the first two of the full list.
  const RepairResult again = RepairPassword(type, typed, 2);
  ASSERT_EQ(again.found, result.found);
  for (std::size_t k = 0; k < again.candidates.size(); ++k)
    EXPECT_EQ(again.candidates[k].password, result.candidates.at(k).password);
}

// ---------------------------------------------------------------------------
// The mistakes, made at random places of a password.

struct Text {
  TPasswordType type;
  std::string password;
  // This is a reference to the test's seeded generator, so every Pick advances one reproducible
  // sequence. A Text must not outlive that generator.
  std::mt19937& rng;

  // Returns a value from 0 to n - 1. n must not be zero.
  std::size_t Pick(std::size_t n) { return rng() % n; }
  // These are the rows covered by row checks. With ten-character rows, Silver's 61 characters give
  // six rows and a tail that starts at 60, while Gold's 260 leave no tail.
  std::size_t Rows() const { return CompleteRows(password.size()); }
  std::size_t TailStart() const { return Rows() * kRowLength; }

  // One position in each of `count` distinct rows.
  std::vector<std::size_t> InRows(std::size_t count) {
    // Shuffling the row indices and taking the first `count` gives distinct rows, so `count` must
    // not exceed Rows(). The offset is any of the row's first ten characters.
    std::vector<std::size_t> rows(Rows());
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = r;
    std::shuffle(rows.begin(), rows.end(), rng);
    std::vector<std::size_t> positions;
    for (std::size_t k = 0; k < count; ++k) positions.push_back(rows[k] * kRowLength + Pick(10));
    return positions;
  }
  // Each chosen row ends up with exactly one changed character.
  std::string WrongRows(std::string text, std::size_t count) {
    for (std::size_t at : InRows(count)) text = Changed(text, at);
    return text;
  }
  // The shift runs from 1 to 63 and is never 0.
  std::string Changed(std::string text, std::size_t at) {
    return testing::ShiftedCharacter(std::move(text), at, static_cast<int>(1 + Pick(63)));
  }
  // Swapping two equal neighbours would leave the text unchanged and trip the ASSERT_NE in the
  // test, so the loop retries until the pair differs.
  std::size_t SwapPosition(const std::string& text) {
    for (;;) {
      const std::size_t s = Pick(text.size() - 1);
      if (text[s] != text[s + 1]) return s;
    }
  }
  std::string Swapped(std::string text, std::size_t s) {
    std::swap(text[s], text[s + 1]);
    return text;
  }
};

// `appliesTo` filters out password types the mistake cannot be made on, and `make` builds the
// typed text from the correct password.
struct MistakeKind {
  const char* name;
  bool originalFirst;  // the original must rank first, not only be found
  std::function<bool(TPasswordType)> appliesTo;
  std::function<std::string(Text&)> make;
};

bool Any(TPasswordType) {
  return true;
}
// Gold's 260 characters fill its rows exactly, so it has no uncovered characters.
bool HasTail(TPasswordType type) {
  return type != ptGold;
}

// Only one and two wrong rows require the original to rank first; the other kinds require only
// that it is among the candidates. Bronze is left out of the multi-row kinds because InRows needs
// as many rows as it picks.
const MistakeKind kMistakes[] = {
    {"one wrong row", true, Any, [](Text& t) { return t.WrongRows(t.password, 1); }},
    {"two wrong rows", true, [](TPasswordType type) { return type != ptBronze; },
     [](Text& t) { return t.WrongRows(t.password, 2); }},
    {"three wrong rows", false, [](TPasswordType type) { return type != ptBronze; },
     [](Text& t) { return t.WrongRows(t.password, 3); }},
    {"characters outside the alphabet", false, Any,
     [](Text& t) {
       // One to three of them, each in its own row; a full-width letter is one character.
       static const char* const kOutside[] = {"O", "0", "l", "1", "I", "o", "\xEF\xBC\xB1"};
       // One to min(3, Rows()) rows each get one replacement. A replacement may be several bytes
       // long, yet the character count stays the same.
       const auto positions = t.InRows(1 + t.Pick(std::min<std::size_t>(3, t.Rows())));
       std::string text;
       for (std::size_t i = 0; i < t.password.size(); ++i)
         text += std::find(positions.begin(), positions.end(), i) != positions.end()
                     ? std::string(kOutside[t.Pick(std::size(kOutside))])
                     : std::string(1, t.password[i]);
       return text;
     }},
    {"neighbours swapped", false, Any,
     [](Text& t) { return t.Swapped(t.password, t.SwapPosition(t.password)); }},
    {"swap and a wrong character", false, Any,
     [](Text& t) {
       // The wrong character is kept off the swapped pair, so it cannot be undone by the swap
       // alone.
       const std::size_t s = t.SwapPosition(t.password);
       std::size_t at;
       do at = t.Pick(t.password.size());
       while (at == s || at == s + 1);
       return t.Changed(t.Swapped(t.password, s), at);
     }},
    {"character missing", false, Any,
     [](Text& t) {
       std::string text = t.password;
       text.erase(text.begin() + static_cast<long>(t.Pick(text.size())));
       return text;
     }},
    {"character too many", false, Any,
     [](Text& t) {
       // There are size + 1 insertion points, including after the last character. The inserted
       // character comes from the alphabet via TileToChar of 0 to 63.
       std::string text = t.password;
       text.insert(text.begin() + static_cast<long>(t.Pick(text.size() + 1)),
                   TileToChar(static_cast<std::uint8_t>(t.Pick(64))));
       return text;
     }},
    {"wrong uncovered character", false, HasTail,
     [](Text& t) {
       // This picks a position in the tail after the last complete row. For Silver that is start
       // 60 plus Pick(1), which is the last character.
       return t.Changed(t.password, t.TailStart() + t.Pick(t.password.size() - t.TailStart()));
     }},
    {"wrong rows and a wrong uncovered character", false, HasTail,
     [](Text& t) {
       // One or two wrong rows, or only one when there are fewer than two rows, plus one tail
       // character, for at most three changes.
       const std::string rows = t.WrongRows(t.password, t.Pick(t.Rows() < 2 ? 1 : 2) + 1);
       return t.Changed(rows, t.TailStart() + t.Pick(t.password.size() - t.TailStart()));
     }},
};

class RepairKinds : public ::testing::TestWithParam<TPasswordType> {};

TEST_P(RepairKinds, EveryKindOfMistakeIsUndone) {
  const TPasswordType type = GetParam();
  TVelmaraPasswordEncoder encoder;
  for (const MistakeKind& kind : kMistakes) {
    if (!kind.appliesTo(type)) continue;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
      TPasswordData party = PlausibleRecord(seed);
      // The seed is mixed with the type, so each type gets its own positions while every run
      // repeats them.
      std::mt19937 rng(seed * 7919 + static_cast<std::uint32_t>(type));
      Text t{type, encoder.MakePassword(type, party), rng};
      const std::string typed = kind.make(t);
      ASSERT_NE(typed, t.password);

      const RepairResult result = RepairPassword(type, typed, kAll);
      EXPECT_EQ(result.outcome, RepairOutcome::Repaired) << typed;
      ASSERT_FALSE(result.candidates.empty()) << typed;
      // With kAll as the limit, everything found is returned.
      EXPECT_EQ(result.found, result.candidates.size());
      const auto original =
          std::find_if(result.candidates.begin(), result.candidates.end(),
                       [&](const RepairCandidate& c) { return c.password == t.password; });
      ASSERT_NE(original, result.candidates.end()) << typed;
      // PlausibleRecord parties must stay plausible, which the ranking relies on.
      EXPECT_TRUE(original->plausible);
      if (kind.originalFirst) {
        EXPECT_EQ(original, result.candidates.begin());
      }
      ExpectSound(type, typed, result);
    }
  }
}

// A correct password is its own only candidate.
TEST_P(RepairKinds, APasswordThatDecodesComesBackUnchanged) {
  TPasswordData party = PlausibleRecord(3);
  TVelmaraPasswordEncoder encoder;
  const std::string password = encoder.MakePassword(GetParam(), party);
  // This uses the default limit.
  const RepairResult result = RepairPassword(GetParam(), password);
  EXPECT_EQ(result.outcome, RepairOutcome::AlreadyValid);
  ASSERT_EQ(result.candidates.size(), 1u);
  EXPECT_EQ(result.candidates[0].password, password);
  EXPECT_TRUE(result.candidates[0].changes.empty());
  EXPECT_TRUE(result.candidates[0].plausible);
}

INSTANTIATE_TEST_SUITE_P(Types, RepairKinds, ::testing::Values(ptGold, ptSilver, ptBronze),
                         [](const auto& info) {
                           return std::string(PasswordTypeName(info.param));
                         });

// ---------------------------------------------------------------------------
// Beyond the model: no candidate, never a guess.

TEST(Repair, MoreMistakesThanTheModelGiveNoCandidate) {
  TPasswordData party = PlausibleRecord(4);
  TVelmaraPasswordEncoder encoder;
  const std::string gold = encoder.MakePassword(ptGold, party);
  const std::string silver = encoder.MakePassword(ptSilver, party);
  // Positions 3, 25, 140 and 255 fall in four different rows, which is one more wrong row than the
  // three substitutions the model allows.
  auto changed = [](std::string text, std::initializer_list<std::size_t> positions) {
    for (std::size_t at : positions) text = testing::ShiftedCharacter(std::move(text), at, 5);
    return text;
  };
  auto swapped = [](std::string text, std::size_t at) {
    std::swap(text[at], text[at + 1]);
    return text;
  };
  // Puts a possibly multi-byte string in place of one character.
  auto with = [](std::string text, std::size_t at, const char* what) {
    return text.replace(at, 1, what);
  };
  const struct {
    const char* name;
    TPasswordType type;
    std::string text;
    RepairOutcome outcome;
  } cases[] = {
      {"four wrong rows", ptGold, changed(gold, {3, 25, 140, 255}), RepairOutcome::NoCandidate},
      // The check value refuses the hundred or so combinations that the
      // rows allow here.
      {"a swap and two wrong rows apart from it", ptGold, changed(swapped(gold, 100), {3, 250}),
       RepairOutcome::NoCandidate},
      {"two characters outside the alphabet in one row", ptGold, with(with(gold, 41, "O"), 44, "0"),
       RepairOutcome::NoCandidate},
      {"a character missing and one outside the alphabet", ptGold,
       with(gold, 200, "l").erase(10, 1), RepairOutcome::NoCandidate},
      {"a character too many and two outside the alphabet", ptSilver,
       with(with(silver, 5, "O"), 30, "1") + "A", RepairOutcome::NoCandidate},
      {"two characters missing", ptGold, gold.substr(0, 258), RepairOutcome::WrongLength},
      {"two characters too many", ptSilver, silver + "AB", RepairOutcome::WrongLength},
      {"empty", ptBronze, "", RepairOutcome::WrongLength},
  };
  // Lengths more than one character away from a type's length, such as 258 for Gold or 63 for
  // Silver, are refused before any search, as WrongLength.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RepairResult result = RepairPassword(c.type, c.text, kAll);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.found, 0u);
    EXPECT_TRUE(result.candidates.empty());
  }
  // A type value outside the three instantiated ones.
  EXPECT_EQ(RepairPassword(static_cast<TPasswordType>(3), gold).outcome,
            RepairOutcome::UnknownType);
}

// A row passes its check by chance one time in 64, also when it holds a
// missing or extra character's place; the search must not take the first
// failing row for the one with the mistake.
TEST(Repair, AMistakeInARowThatStillChecksIsFound) {
  TPasswordData party = PlausibleRecord(12);
  TVelmaraPasswordEncoder encoder;
  const std::string gold = encoder.MakePassword(ptGold, party);
  // Recomputes row r's check tile from its data tiles and compares it with the tile typed in the
  // check position.
  auto rowChecks = [](const std::string& text, std::size_t r) {
    const std::vector<std::uint8_t> values = testing::TileValues(text);
    const std::uint8_t* row = values.data() + r * kRowLength;
    return row[kRowDataTiles] == RowCheckValue(row);
  };
  std::size_t tried = 0;
  // p stops while a full row still follows. That gives 250 positions and 500 texts, of which about
  // one in 64, roughly eight, keep the mistake's row checking.
  for (std::size_t p = 0; p + kRowLength < gold.size(); ++p) {
    std::string missing = gold, extra = gold;
    missing.erase(missing.begin() + static_cast<long>(p));
    // The inserted character varies with p, so the extra characters differ across cases.
    extra.insert(extra.begin() + static_cast<long>(p), gold[(p * 7) % gold.size()]);
    for (const std::string& typed : {missing, extra}) {
      const std::size_t r = p / kRowLength;
      if (!rowChecks(typed, r)) continue;  // the usual case: the mistake's row fails
      ++tried;
      SCOPED_TRACE("position " + std::to_string(p + 1) + ", length " +
                   std::to_string(typed.size()));
      const RepairResult result = RepairPassword(ptGold, typed, kAll);
      ASSERT_FALSE(result.candidates.empty());
      EXPECT_EQ(result.candidates[0].password, gold);
    }
  }
  // Guards against the loop passing without testing the case it exists for.
  EXPECT_GT(tried, 0u) << "no mistake whose row still checks";
}

// Positions are those of the text as typed, in characters: a full-width
// letter is three bytes but one character. Page and row follow the window.
TEST(Repair, PositionsCountTypedCharacters) {
  TPasswordData party = PlausibleRecord(6);
  TVelmaraPasswordEncoder encoder;
  const std::string gold = encoder.MakePassword(ptGold, party);
  const std::string fullWidthQ = "\xEF\xBC\xB1";
  // Indices 2 and 122 become a full-width Q. The text keeps 260 characters but grows by four
  // bytes, so the positions 3 and 123 show character counting, not byte counting.
  const std::string typed =
      gold.substr(0, 2) + fullWidthQ + gold.substr(3, 119) + fullWidthQ + gold.substr(123);
  const RepairResult result = RepairPassword(ptGold, typed, kAll);
  ASSERT_EQ(result.candidates.size(), 1u);
  EXPECT_EQ(result.candidates[0].password, gold);
  const auto& changes = result.candidates[0].changes;
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].position, 3u);
  EXPECT_EQ(changes[1].position, 123u);
  EXPECT_EQ(changes[1].from, fullWidthQ);
  EXPECT_EQ(changes[1].to, std::string(1, gold[122]));

  const struct {
    std::size_t position, page, row;
  } places[] = {{1, 1, 1},  {10, 1, 1},  {11, 1, 2},  {50, 1, 5},
                {51, 2, 1}, {123, 3, 3}, {260, 6, 1}, {261, 6, 2}};
  for (const auto& p : places) {
    EXPECT_EQ(PageOfPosition(p.position), p.page) << p.position;
    EXPECT_EQ(RowOfPosition(p.position), p.row) << p.position;
  }
}

TEST(Repair, TypeForLengthAcceptsOneCharacterEitherWay) {
  const struct {
    std::size_t characters;
    std::optional<TPasswordType> type;
  } cases[] = {{14, std::nullopt},  {15, ptBronze},      {16, ptBronze}, {17, ptBronze},
               {18, std::nullopt},  {59, std::nullopt},  {60, ptSilver}, {62, ptSilver},
               {63, std::nullopt},  {258, std::nullopt}, {259, ptGold},  {261, ptGold},
               {262, std::nullopt}, {0, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(RepairTypeForLength(c.characters), c.type) << c.characters;
}

TEST(LookAlikes, PairsAndMisreadings) {
  const struct {
    const char* typed;
    char intended;
    bool alike;
  } cases[] = {
      {"5", 'S', true},
      {"S", '5', true},
      {"s", 'S', true},
      {"9", 'g', true},
      {"q", '9', true},
      {"0", 'D', true},
      {"O", 'Q', true},
      {"1", 'J', true},
      {"l", 'i', true},
      {"I", 'j', true},
      {"\xEF\xBC\xB1", 'Q', true},  // full-width Q
      {"\xEF\xBC\xAF", 'D', true},  // full-width O
      {"S", 'S', false},
      {"S", 'T', false},
      {"0", 'J', false},
      {"\xC3\xA9", 'e', false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AreLookAlikes(c.typed, c.intended), c.alike) << c.typed << " / " << c.intended;
}

}  // namespace
}  // namespace velmara
