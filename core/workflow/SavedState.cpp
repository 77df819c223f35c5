// The workflow's state as a text to keep between sessions, and back. One
// field a line, "name value", in a fixed order after the version line and
// before the check value of everything above it, so that a text from
// another version, cut short, edited or damaged in any byte is refused.
#include <cstring>

#include "core/PasswordLayout.h"
#include "core/workflow/PartyWorkflow.h"
#include "core/workflow/StateText.h"

namespace velmara {

namespace {

using namespace state_text;

// The first line must equal this exactly, or RestoreState refuses the text.
constexpr std::string_view kVersionLine = "velmara-party-state 1";
// Far above any state the faces make (a battery save is 64 KiB), far below
// what would hold a face up.
constexpr std::size_t kMaxStateText = 1 << 20;

// Copies raw memory, such as the record struct, into a string so that Base64 can carry it.
std::string Bytes(const void* data, std::size_t size) {
  return {static_cast<const char*>(data), size};
}

// A list of free texts: one base64 word each, joined by commas.
std::string TextList(const auto& texts) {
  std::string list;
  for (const auto& text : texts) {
    if (!list.empty()) list += ',';
    list += Base64(text);
  }
  return list;
}

// The number of words must equal `count` exactly. Empty words decode to empty texts, so ",,"
// yields three empty texts.
std::optional<std::vector<std::string>> TextsOf(std::string_view list, std::size_t count) {
  const std::vector<std::string_view> words = Split(list, ',');
  if (words.size() != count) return std::nullopt;
  std::vector<std::string> texts;
  for (const std::string_view word : words) {
    std::optional<std::string> text = FromBase64(word);
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

// Reads the lines of a state text in their order.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}

  // The value of the next line, which must be named `name`.
  std::optional<std::string_view> Field(std::string_view name) {
    const std::optional<std::string_view> line = Next();
    // The name must be followed by a space, so "validx 1" does not match "valid". "valid " matches
    // and gives an empty value.
    if (!line || line->size() <= name.size() || line->substr(0, name.size()) != name ||
        (*line)[name.size()] != ' ')
      return std::nullopt;
    return line->substr(name.size() + 1);
  }
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    // A last line without a newline is refused, not read.
    if (end == std::string_view::npos) return std::nullopt;  // every line ends in '\n'
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }
  // True only once every line has been read, so RestoreState can refuse extra lines.
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// A missing line comes through as nullopt too, so Flag(lines.Field(...)) reports a missing line
// and a bad word alike.
std::optional<bool> Flag(std::optional<std::string_view> word) {
  if (!word || (*word != "0" && *word != "1")) return std::nullopt;
  return *word == "1";
}

// The line is consumed even when its value is out of range.
std::optional<std::int64_t> NumberField(Lines& lines, std::string_view name, std::int64_t low,
                                        std::int64_t high) {
  const std::optional<std::string_view> word = lines.Field(name);
  if (!word) return std::nullopt;
  return Number(*word, low, high);
}

std::optional<std::string> BytesField(Lines& lines, std::string_view name) {
  const std::optional<std::string_view> word = lines.Field(name);
  if (!word) return std::nullopt;
  return FromBase64(*word);
}

}  // namespace

// RestoreState reads these lines in exactly this order with the same names, so a change here must
// be matched there.
std::string PartyWorkflow::SavedState() const {
  const State& s = state_;
  std::string text;
  auto line = [&text](std::string_view name, std::string_view value) {
    text.append(name).append(" ").append(value).append("\n");
  };
  auto number = [&line](std::string_view name, std::int64_t value) {
    line(name, std::to_string(value));
  };
  text.append(kVersionLine).append("\n");
  // The record is written as its raw kPasswordDataSize bytes.
  line("record", Base64(Bytes(&s.data, kPasswordDataSize)));
  number("valid", s.dataValid);
  number("source", s.dataSource);
  number("type", s.type);
  line("password", Base64(s.passwordText));
  number("pages", s.pageCount);
  number("selected-page", s.selectedPage);
  number("shown-page", s.shownPage);
  line("names", TextList(s.charNames));
  line("save", Base64(Bytes(s.saveImage.data(), s.saveImage.size())));
  // The count comes first so the reader knows how many entry lines follow. A block name is base64
  // so that spaces in it cannot break the reader's split on ' '.
  number("entries", static_cast<std::int64_t>(s.sourceEntries.size()));
  for (const SourceEntry& entry : s.sourceEntries) {
    if (entry.label)
      line("entry", std::string("label ") + AllTexts()[static_cast<std::size_t>(*entry.label)].key);
    else
      line("entry", "block " + std::to_string(entry.block.offset) + " " +
                        (entry.block.cleared ? "1 " : "0 ") + Base64(entry.block.name));
  }
  number("selected-source", s.selectedSource);
  number("marked", s.sourceMarked);
  // No count line is written here, because the reader walks the same fixed-size stats array.
  for (const auto& fields : s.controls.stats) line("stats", TextList(fields));
  std::string djinn;
  for (const std::uint32_t mask : s.controls.djinn)
    djinn += (djinn.empty() ? "" : ",") + std::to_string(mask);
  line("djinn", djinn);
  // Each row count is written before its rows. For example, two rows give "2,5:QQ==,7:", where an
  // empty row text leaves nothing after the colon.
  for (const std::vector<InventoryRow>& rows : s.controls.inventories) {
    std::string list = std::to_string(rows.size());
    for (const InventoryRow& row : rows)
      list += "," + std::to_string(row.word) + ":" + Base64(row.text);
    line("inventory", list);
  }
  line("coins", Base64(s.controls.coins));
  std::string quests;
  // One character per quest, with no separators.
  for (const bool done : s.controls.sideQuests) quests += done ? '1' : '0';
  line("quests", quests);
  // Hashes every line above, the version line included, before the check line itself is appended.
  line("check", CheckValue(text));
  return text;
}

bool PartyWorkflow::RestoreState(std::string_view text) {
  // Oversized texts are refused before any hashing.
  if (text.size() > kMaxStateText) return false;
  // The check value first: a damaged text is refused whatever it holds.
  const std::size_t checkLine = text.rfind("check ");
  // The last "check " must begin a line, and everything from there must be exactly "check", the
  // value of the text before it, and a newline. So nothing may follow the check line.
  if (checkLine == std::string_view::npos || (checkLine > 0 && text[checkLine - 1] != '\n') ||
      text.substr(checkLine) != "check " + CheckValue(text.substr(0, checkLine)) + "\n")
    return false;

  // The reader sees only the text above the check line.
  Lines lines(text.substr(0, checkLine));
  // An empty text gives nullopt here, which never equals the version line.
  if (lines.Next() != kVersionLine) return false;
  // The state is built apart and moved into state_ only at the end, so any refusal leaves the
  // workflow as it was.
  State s;

  const std::optional<std::string> record = BytesField(lines, "record");
  if (!record || record->size() != kPasswordDataSize) return false;
  std::memcpy(&s.data, record->data(), kPasswordDataSize);
  const std::optional<bool> valid = Flag(lines.Field("valid"));
  const auto source = NumberField(lines, "source", dsSaveFile, dsPasswordText);
  const auto type = NumberField(lines, "type", ptGold, ptBronze);
  std::optional<std::string> password = BytesField(lines, "password");
  // All four lines are read before this test, because each read consumes its line whether or not
  // its value is good.
  if (!valid || !source || !type || !password) return false;
  s.dataValid = *valid;
  s.dataSource = static_cast<TDataSource>(*source);
  s.type = static_cast<TPasswordType>(*type);
  s.passwordText = std::move(*password);

  // The pages are those of the password text, and none of them is shown
  // while the data is invalid.
  const auto maxPages = static_cast<std::int64_t>(PageCount(PasswordCharCount(s.passwordText)));
  const auto pages = NumberField(lines, "pages", 0, maxPages);
  if (!pages) return false;
  // -1 means no page. With zero pages the range is [-1, -1], so only -1 fits.
  const auto selectedPage = NumberField(lines, "selected-page", -1, *pages - 1);
  const auto shownPage = NumberField(lines, "shown-page", -1, *pages - 1);
  if (!selectedPage || !shownPage) return false;
  s.pageCount = static_cast<int>(*pages);
  s.selectedPage = static_cast<int>(*selectedPage);
  s.shownPage = static_cast<int>(*shownPage);

  const std::optional<std::string_view> names = lines.Field("names");
  if (!names) return false;
  const auto captions = TextsOf(*names, kCharacterCount);
  if (!captions) return false;
  // TextsOf has already made the count equal kCharacterCount, so the copy fills charNames exactly.
  std::copy(captions->begin(), captions->end(), s.charNames.begin());
  const std::optional<std::string> save = BytesField(lines, "save");
  // Images longer than kSaveFileHead are refused, which is the same cap LoadSaveFile keeps.
  if (!save || save->size() > kSaveFileHead) return false;
  s.saveImage.assign(save->begin(), save->end());

  // At most 1024 entries are accepted.
  const auto entries = NumberField(lines, "entries", 0, 1024);
  if (!entries) return false;
  for (std::int64_t i = 0; i < *entries; ++i) {
    const std::optional<std::string_view> entry = lines.Field("entry");
    if (!entry) return false;
    const std::vector<std::string_view> words = Split(*entry, ' ');
    SourceEntry parsed;
    if (words.size() == 2 && words[0] == "label") {
      // Label keys that TextOfKey does not know are refused.
      parsed.label = TextOfKey(words[1]);
      if (!parsed.label) return false;
    } else if (words.size() == 4 && words[0] == "block") {
      // A block lies within the save image kept.
      const auto offset = Number(words[1], 0, static_cast<std::int64_t>(s.saveImage.size()));
      const std::optional<bool> cleared = Flag(words[2]);
      std::optional<std::string> name = FromBase64(words[3]);
      // The block must fit in the image kept, so the largest accepted offset is the image size
      // minus kPasswordDataSize.
      if (!offset || !cleared || !name ||
          static_cast<std::size_t>(*offset) + kPasswordDataSize > s.saveImage.size())
        return false;
      parsed.block = {std::move(*name), *cleared, static_cast<std::int32_t>(*offset)};
    } else {
      return false;
    }
    s.sourceEntries.push_back(std::move(parsed));
  }
  // With zero entries only -1, meaning no selection, is accepted.
  const auto selectedSource = NumberField(lines, "selected-source", -1, *entries - 1);
  const std::optional<bool> marked = Flag(lines.Field("marked"));
  if (!selectedSource || !marked) return false;
  s.selectedSource = static_cast<int>(*selectedSource);
  s.sourceMarked = *marked;

  // One stats line is read for each element of the fixed stats array, and each must hold
  // kStatFieldCount texts.
  for (auto& fields : s.controls.stats) {
    const std::optional<std::string_view> list = lines.Field("stats");
    if (!list) return false;
    const auto texts = TextsOf(*list, kStatFieldCount);
    if (!texts) return false;
    std::copy(texts->begin(), texts->end(), fields.begin());
  }
  const std::optional<std::string_view> djinn = lines.Field("djinn");
  if (!djinn) return false;
  const std::vector<std::string_view> masks = Split(*djinn, ',');
  // There must be exactly kElementCount masks, each in [0, kDjinnWordMask].
  if (masks.size() != kElementCount) return false;
  for (int e = 0; e < kElementCount; ++e) {
    const auto mask = Number(masks[e], 0, kDjinnWordMask);
    if (!mask) return false;
    s.controls.djinn[e] = static_cast<std::uint32_t>(*mask);
  }
  for (std::vector<InventoryRow>& rows : s.controls.inventories) {
    const std::optional<std::string_view> list = lines.Field("inventory");
    if (!list) return false;
    const std::vector<std::string_view> words = Split(*list, ',');
    // Split always yields at least one part, so words[0] exists. A count of 2 needs exactly three
    // words.
    const auto count = Number(words[0], 0, kSlotsPerCharacter);
    if (!count || words.size() != static_cast<std::size_t>(*count) + 1) return false;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::vector<std::string_view> parts = Split(words[i], ':');
      if (parts.size() != 2) return false;
      // Each row word must fit 16 bits.
      const auto word = Number(parts[0], 0, 0xffff);
      std::optional<std::string> rowText = FromBase64(parts[1]);
      if (!word || !rowText) return false;
      rows.push_back({std::move(*rowText), static_cast<std::uint16_t>(*word)});
    }
  }
  std::optional<std::string> coins = BytesField(lines, "coins");
  const std::optional<std::string_view> quests = lines.Field("quests");
  // The quests line must be exactly kSideQuestCount characters, each '0' or '1'.
  if (!coins || !quests || quests->size() != kSideQuestCount) return false;
  s.controls.coins = std::move(*coins);
  for (int i = 0; i < kSideQuestCount; ++i) {
    const std::optional<bool> done = Flag(quests->substr(i, 1));
    if (!done) return false;
    s.controls.sideQuests[i] = *done;
  }
  // Any line between quests and the check line is refused.
  if (!lines.AtEnd()) return false;

  // The tiles of the password shown, as a refresh would have left them.
  if (s.dataValid) s.encoder.MakePassword(s.type, s.data);
  state_ = std::move(s);
  // The snapshot kept for a failed load is not part of the text, so after a restore there is
  // nothing to go back to.
  beforeFailedLoad_.reset();
  return true;
}

}  // namespace velmara
