/*
 * Puts the results of checking and repairing a typed password into words for the user. Places are
 * given as page, row and place in the row, and characters as they look or as U+ code points.
 * Lengths, failing rows, characters outside the alphabet and repair candidates become message
 * lines, and long lists stop at kMostListed names followed by a count. RepairTypedText chooses the
 * type from the character count, runs RepairPassword and words the result through
 * TypedRepairInWords, which puts the decoder's message for the cleaned text before the outcome.
 * Positions count from 1 throughout.
 */
#include "core/RepairWording.h"

#include <algorithm>
#include <cstdio>

#include "codec/Alphabet.h"
#include "codec/Password.h"
#include "codec/TypedText.h"
#include "codec/Utf8.h"
#include "core/PasswordLayout.h"
#include "core/Texts.h"

namespace velmara::repair_wording {

namespace {

// The later lines of one candidate are indented under its number.
constexpr std::string_view kContinuation = "\n    ";
// Failing rows and characters outside the alphabet named at most; more are counted.
constexpr std::size_t kMostListed = 6;

struct TypeName {
  TPasswordType type;
  Text name;
};
// In the order of their lengths.
constexpr TypeName kTypeNames[] = {
    {ptBronze, Text::CheckBronze}, {ptSilver, Text::CheckSilver}, {ptGold, Text::CheckGold}};

std::string Number(std::size_t n) {
  return std::to_string(n);
}

std::size_t PlaceInRow(std::size_t position) {
  // Positions are 1-based: position kRowLength gives place kRowLength, and kRowLength + 1 gives
  // place 1.
  return (position - 1) % kRowLength + 1;
}

bool SameRow(std::size_t a, std::size_t b) {
  // With the same 1-based count, positions kRowLength and kRowLength + 1 fall in different rows.
  return (a - 1) / kRowLength == (b - 1) / kRowLength;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

// A list in the words' language: "a，b，c".
std::string ListOf(const std::vector<std::string>& parts) {
  return Join(parts, Tr(Text::CheckListSeparator));
}

// Characters that show nothing readable on their own: controls, blanks and
// separators of every kind, the common format characters and private use.
bool Shows(char32_t c) {
  if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) return false;
  if (c == 0xAD || c == 0x61C || c == 0x180E || c == 0x1680 || c == 0x3000 || c == 0xFEFF)
    return false;
  if ((c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F))
    return false;
  if ((c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000) return false;
  if (c >= 0xE0000 && c <= 0xE007F) return false;  // language tags
  return true;
}

std::string CodePointName(char32_t c) {
  char name[16];
  // At least four hex digits are written, so a tab becomes "U+0009".
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::string NearestLengthInWords(std::size_t characters) {
  const auto distance = [characters](const TypeName& type) {
    const std::size_t length = PasswordLength(type.type);
    return characters > length ? characters - length : length - characters;
  };
  // min_element keeps the first of equal distances, and kTypeNames runs by length, so a count
  // midway between two lengths is described against the shorter type.
  const TypeName& nearest = *std::min_element(
      std::begin(kTypeNames), std::end(kTypeNames),
      [&](const TypeName& a, const TypeName& b) { return distance(a) < distance(b); });
  const std::size_t off = distance(nearest);
  const std::string name = Tr(nearest.name);
  if (off == 0) return Tr(Text::CheckLengthExactly, {name});
  const bool fewer = characters < PasswordLength(nearest.type);
  return Tr(fewer ? Text::CheckLengthFewer : Text::CheckLengthMore, {name, Number(off)});
}

}  // namespace

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // Steps by whole UTF-8 characters, so the cut never splits one; a count past the end gives the
  // whole text.
  for (std::size_t n = 0; n < count && end < text.size(); ++n)
    end += Utf8CharLength(text.substr(end));
  return text.substr(0, end);
}

std::string RowInWords(std::size_t position) {
  return Tr(Text::CheckRow, {Number(PageOfPosition(position)), Number(RowOfPosition(position))});
}

std::string PlaceInWords(std::size_t position) {
  return Tr(Text::CheckPlace, {Number(PageOfPosition(position)), Number(RowOfPosition(position)),
                               Number(PlaceInRow(position))});
}

std::string CharactersInWords(std::string_view characters) {
  std::string words;
  while (!characters.empty()) {
    const std::size_t length = Utf8CharLength(characters);
    const std::string_view character = characters.substr(0, length);
    const char32_t c = CodePointOf(character);
    // Characters that show nothing are named by code point. A one-byte character that reads as
    // U+FFFD cannot be a real U+FFFD, which takes three bytes in UTF-8, so the replacement mark is
    // written instead of that byte.
    if (!Shows(c))
      words += CodePointName(c);
    else if (c == 0xFFFD && character.size() == 1)
      words += "\uFFFD";
    else
      words += character;
    characters.remove_prefix(length);
  }
  return words;
}

std::string ChangeInWords(const RepairChange& change) {
  const std::string from = CharactersInWords(change.from);
  const std::string to = CharactersInWords(change.to);
  const std::size_t p = change.position;
  switch (change.kind) {
    case RepairKind::Substitution:
      return Tr(Text::CheckSubstitution, {PlaceInWords(p), from, to});
    case RepairKind::Swap: {
      // Two neighbouring places in one row are named as one row with two places; a swap across a
      // row end names each place in full.
      const std::string places =
          SameRow(p, p + 1)
              ? Tr(Text::CheckPlacesInRow, {Number(PageOfPosition(p)), Number(RowOfPosition(p)),
                                            Number(PlaceInRow(p)), Number(PlaceInRow(p + 1))})
              : Tr(Text::CheckPlaces, {PlaceInWords(p), PlaceInWords(p + 1)});
      return Tr(Text::CheckSwap, {places, from, to});
    }
    case RepairKind::Insertion:
      return Tr(Text::CheckInsertion, {PlaceInWords(p), to});
    case RepairKind::Deletion:
      return Tr(Text::CheckDeletion, {PlaceInWords(p), from});
  }
  return {};
}

std::string CandidateInWords(const RepairCandidate& candidate, int number) {
  std::vector<std::string> changes;
  for (const RepairChange& change : candidate.changes) changes.push_back(ChangeInWords(change));
  // A candidate with no changes still gets a line, so every number has text after it.
  if (changes.empty()) changes.push_back(Tr(Text::CheckNoChange));
  std::string words = std::to_string(number) + ". " + Join(changes, kContinuation);
  // A candidate whose party is not plausible gets one more indented line.
  if (!candidate.plausible) words += std::string(kContinuation) + Tr(Text::CheckUnusualParty);
  return words;
}

std::string LengthInWords(std::size_t characters) {
  std::vector<std::string> lengths;
  for (const TypeName& type : kTypeNames)
    lengths.push_back(
        Tr(Text::CheckLengthOfType, {Tr(type.name), Number(PasswordLength(type.type))}));
  std::string words = Tr(Text::CheckLength, {Number(characters), ListOf(lengths)});
  // With no characters only the list of lengths is given; otherwise the nearest type follows it.
  if (characters == 0) return words;
  return words + NearestLengthInWords(characters);
}

std::string RowsInWords(const TypedPasswordCheck& check) {
  std::vector<std::string> failing;
  std::size_t passing = 0;
  // Row r begins at position r * kRowLength + 1, which is how RowInWords names it.
  for (std::size_t r = 0; r < check.rows.size(); ++r) {
    // Incomplete rows, such as a short last row, carry no check, so they count as neither passing
    // nor failing.
    if (!check.rows[r].complete) continue;
    if (check.rows[r].matches)
      ++passing;
    else
      failing.push_back(RowInWords(r * kRowLength + 1));
  }
  if (failing.empty() && passing == 0) return Tr(Text::CheckNoCompleteRow);
  if (failing.empty()) return Tr(Text::CheckAllRowsPass, {Number(passing)});
  // Only the first kMostListed failing rows are named, and the total is added when there are more.
  const std::vector<std::string> named(failing.begin(),
                                       failing.begin() + std::min(failing.size(), kMostListed));
  std::string words = Tr(Text::CheckFailingRows, {ListOf(named)});
  if (failing.size() > kMostListed)
    words += Tr(Text::CheckFailingRowCount, {Number(failing.size())});
  if (passing > 0) words += Tr(Text::CheckOtherRowsPass, {Number(passing)});
  return words;
}

std::string InvalidInWords(const TypedPasswordCheck& check, std::string_view cleaned) {
  const std::vector<std::size_t>& positions = check.invalidPositions;
  if (positions.empty()) return Tr(Text::CheckNoInvalid);
  const std::vector<std::string_view> characters = SplitTypedText(cleaned).characters;
  std::vector<std::string> listed;
  for (std::size_t k = 0; k < positions.size() && listed.size() < kMostListed; ++k) {
    // invalidPositions are 1-based, hence the minus one; listing stops at a position past the
    // split characters.
    const std::size_t i = positions[k] - 1;
    if (i >= characters.size()) break;
    listed.push_back(
        Tr(Text::CheckInvalidAt, {PlaceInWords(positions[k]), CharactersInWords(characters[i])}));
  }
  std::string words = Tr(Text::CheckInvalid, {ListOf(listed)});
  if (positions.size() > listed.size())
    words += Tr(Text::CheckInvalidCount, {Number(positions.size())});
  return words;
}

TypedRepair RepairTypedText(std::string_view cleaned) {
  TypedRepair repair;
  // Only a character count that RepairTypeForLength accepts is searched; any other count gives
  // WrongLength with no search.
  if (const std::optional<TPasswordType> type = RepairTypeForLength(PasswordCharCount(cleaned)))
    repair.result = RepairPassword(*type, cleaned);
  else
    repair.result.outcome = RepairOutcome::WrongLength;
  repair.words = TypedRepairInWords(cleaned, repair.result);
  return repair;
}

std::string TypedRepairInWords(std::string_view cleaned, const RepairResult& result) {
  // The type is worked out again from the text, and with no type only the outcome is put into
  // words.
  const std::optional<TPasswordType> type = RepairTypeForLength(PasswordCharCount(cleaned));
  if (!type) return OutcomeInWords(result);
  return SearchResultInWords(*type, cleaned, result);
}

std::string OutcomeInWords(const RepairResult& result) {
  switch (result.outcome) {
    case RepairOutcome::AlreadyValid:
      return Tr(Text::CheckAlreadyValid);
    case RepairOutcome::Repaired: {
      std::string words = Tr(Text::CheckFound, {Number(result.found)});
      // found counts every candidate found, while candidates holds those listed; the note is added
      // when fewer are listed than found.
      if (result.found > result.candidates.size())
        words += Tr(Text::CheckListedFirst, {Number(result.candidates.size())});
      return words;
    }
    case RepairOutcome::NoCandidate:
    // NoCandidate and UnknownType both fall through to the no-candidate text.
    case RepairOutcome::UnknownType:
      break;
    case RepairOutcome::WrongLength:
      return Tr(Text::CheckTooFarFromLengths);
  }
  return Tr(Text::CheckNoCandidate);
}

std::string SearchResultInWords(TPasswordType type, std::string_view cleaned,
                                const RepairResult& result) {
  TVelmaraPasswordDecoder decoder;
  TPasswordData scratch{};
  // The decode is run only for its message; the scratch record is thrown away.
  std::string message = DecodeMessage(decoder.DecodePassword(type, cleaned, scratch));
  // Each "\r\n" loses its '\r', which leaves plain line breaks.
  for (std::size_t at; (at = message.find("\r\n")) != std::string::npos;) message.erase(at, 1);
  if (!message.empty()) message += '\n';
  return message + OutcomeInWords(result);
}

std::string PageHeadingInWords(std::size_t page) {
  return Tr(Text::CheckPageHeading, {Number(page + 1)});
}

std::vector<CheckLine> CheckLines(std::size_t characters) {
  std::vector<CheckLine> lines;
  for (std::size_t first = 0; first < characters; first += kRowLength) {
    // A page heading goes before the first row of each page.
    if (first % kPageLength == 0) lines.push_back({CheckLine::PageHeading, first / kPageLength});
    // The last row holds what is left: with kRowLength + 3 characters the second row has 3.
    lines.push_back({CheckLine::Row, first / kPageLength, first / kRowLength, first,
                     std::min(kRowLength, characters - first)});
  }
  return lines;
}

}  // namespace velmara::repair_wording
