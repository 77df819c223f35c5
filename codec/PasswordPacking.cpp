// Packing a record into password bytes and unpacking them again (FORMAT.md,
// sections 3 and 7). The fields after the header form one MSB-first stream,
// written and read a 64-bit word at a time: each character's statistics are
// one 60-bit value, seven item identifiers one 64-bit group, and eleven or
// twelve quantity fields one value, so the whole Gold stream is a few dozen
// word operations.
#include <algorithm>
#include <array>

#include "codec/BitStream.h"
#include "codec/CheckValue.h"
#include "codec/PasswordSteps.h"

namespace velmara {

static_assert(kDjinnBitsPerElement == kDjinnPerElement, "a Djinn word holds one element's Djinn");

namespace {

constexpr int kItemCount = kCharacterCount * kSlotsPerCharacter;

// Item identifier -> its position among the stackable items, or
// kStackableItemCount for any other item, so that a slot's quantity can be
// stored without a branch into a spare last field.
constexpr auto kStackableField = [] {
  std::array<std::uint8_t, kItemIdMask + 1> table{};
  table.fill(kStackableItemCount);
  for (std::size_t t = 0; t < kStackableItems.size(); ++t)
    table[kStackableItems[t]] = static_cast<std::uint8_t>(t);
  return table;
}();
// Item identifier -> its bit in the special-item mask, or 0.
constexpr auto kSpecialItemBit = [] {
  std::array<std::uint8_t, kItemIdMask + 1> table{};
  for (std::size_t m = 0; m < kSpecialItems.size(); ++m)
    table[kSpecialItems[m]] = static_cast<std::uint8_t>(1u << m);
  return table;
}();
static_assert(kStackableField[241] == kStackableItemCount - 1 &&
              kStackableField[190] == kStackableItemCount);

// A character's statistics as one 60-bit value, HP in the top bits.
constexpr int kLuckShift = 0;
constexpr int kAgilityShift = kLuckShift + kLuckBits;
constexpr int kDefenseShift = kAgilityShift + kAgilityBits;
constexpr int kAttackShift = kDefenseShift + kDefenseBits;
constexpr int kPpShift = kAttackShift + kAttackBits;
constexpr int kHpShift = kPpShift + kPpBits;
static_assert(kHpShift + kHpBits == kStatsBitsPerCharacter);

std::size_t StatsByte(TPasswordType type) {
  return type == ptGold ? kGoldStatsByte : kSilverStatsByte;
}

// The statistics lowered to the bounds the sequel accepts.
std::uint64_t PackedStats(const TCharacterRecord& c) {
  return std::uint64_t{std::min(c.HP, kMaxHpPp)} << kHpShift |
         std::uint64_t{std::min(c.PP, kMaxHpPp)} << kPpShift |
         std::uint64_t{std::min(c.Attack, kMaxAttackDefenseAgility)} << kAttackShift |
         std::uint64_t{std::min(c.Defense, kMaxAttackDefenseAgility)} << kDefenseShift |
         std::uint64_t{std::min(c.Agility, kMaxAttackDefenseAgility)} << kAgilityShift |
         std::uint64_t{std::min(c.Luck, kMaxLuck)} << kLuckShift;
}

void UnpackStats(std::uint64_t packed, TCharacterRecord& c) {
  auto field = [packed](int shift, int bits) { return packed >> shift & ((1u << bits) - 1); };
  c.HP = static_cast<std::uint16_t>(field(kHpShift, kHpBits));
  c.PP = static_cast<std::uint16_t>(field(kPpShift, kPpBits));
  c.Attack = static_cast<std::uint16_t>(field(kAttackShift, kAttackBits));
  c.Defense = static_cast<std::uint16_t>(field(kDefenseShift, kDefenseBits));
  c.Agility = static_cast<std::uint16_t>(field(kAgilityShift, kAgilityBits));
  c.Luck = static_cast<std::uint8_t>(field(kLuckShift, kLuckBits));
}

// The level as packed: above 99 lowered to 99, 0 raised to 1.
std::uint32_t PackedLevel(std::uint8_t level) {
  return level == 0 ? kMinLevel : std::min(level, kMaxLevel);
}

// A run of N quantity fields as one value, the first field in the top bits.
template <std::size_t N>
std::uint64_t JoinQuantityFields(const std::uint8_t* fields) {
  std::uint64_t value = 0;
  for (std::size_t t = 0; t < N; ++t) value = value << kQuantityBits | fields[t];
  return value;
}

// Packs and hands every data byte, in order, to `check`.
template <typename Check>
void Pack(TPasswordType type, const TPasswordData& data, std::uint8_t* bytes, Check& check) {
  std::uint32_t levels = 0, djinn = 0;
  for (int i = 0; i < kCharacterCount; ++i) {
    const TCharacterRecord& c = data.Characters[i];
    levels |= PackedLevel(c.Level) << (kLevelBits * i);
    // OR, not add: a Djinn held twice, or a stray bit 7, must not carry into
    // the next Djinn.
    for (int e = 0; e < kElementCount; ++e)
      djinn |= (c.Djinn[e] & kDjinnWordMask) << (kDjinnBitsPerElement * e);
  }
  std::uint8_t flags = 0;
  for (int n = 0; n < kSideQuestCount; ++n)
    flags |= static_cast<std::uint8_t>(GetEventFlag(data, kSideQuestFlags[n]) << n);

  bytes[kLevelsByte] = static_cast<std::uint8_t>(levels);
  bytes[kLevelsByte + 1] = static_cast<std::uint8_t>(levels >> 8);
  bytes[kLevelsByte + 2] = static_cast<std::uint8_t>(levels >> 16);
  bytes[kDjinnByte] = static_cast<std::uint8_t>(((levels >> 24) & 0x0F) << 4 | (djinn & 0x0F));
  bytes[kDjinnByte + 1] = static_cast<std::uint8_t>(djinn >> 4);
  bytes[kDjinnByte + 2] = static_cast<std::uint8_t>(djinn >> 12);
  bytes[kDjinnByte + 3] = static_cast<std::uint8_t>(djinn >> 20);
  bytes[kSideQuestByte] = flags;

  if (type != ptGold) {
    std::uint8_t mask = 0;
    for (const TCharacterRecord& c : data.Characters)
      for (std::uint16_t word : c.Items) mask |= kSpecialItemBit[ItemId(word)];
    bytes[kSpecialItemByte] = mask;
  }
  check.Bytes(bytes, StatsByte(type));
  if (type == ptBronze) return;

  // The rest is one stream; the bytes of each word go to the check value
  // as the word is stored, up to the last data byte.
  std::size_t dataLeft = DataBytes(type) - StatsByte(type);
  auto digest = [&check, &dataLeft](std::uint64_t word) {
    const std::size_t count = dataLeft < 8 ? dataLeft : 8;
    check.Word(word, count);
    dataLeft -= count;
  };
  WordBitWriter stream(bytes + StatsByte(type), digest);
  for (const TCharacterRecord& c : data.Characters)
    stream.Put(PackedStats(c), kStatsBitsPerCharacter);
  if (type == ptSilver) {
    stream.Flush();
    return;
  }

  stream.Put(0, 8);  // byte 38
  std::uint16_t ids[kItemCount + kItemsPerGroup - kItemCount % kItemsPerGroup] = {};
  for (int i = 0; i < kCharacterCount; ++i)
    for (int slot = 0; slot < kSlotsPerCharacter; ++slot)
      ids[i * kSlotsPerCharacter + slot] = ItemId(data.Characters[i].Items[slot]);
  // Seven identifiers to a 64-bit group, its last bit 0; the last group holds four.
  for (int first = 0; first < kItemCount; first += kItemsPerGroup) {
    std::uint64_t group = 0;
    for (int k = 0; k < kItemsPerGroup; ++k) group = group << kItemIdBits | ids[first + k];
    const int count = std::min(kItemsPerGroup, kItemCount - first);
    if (count == kItemsPerGroup)
      stream.Put(group << 1, kItemGroupBits);
    else
      stream.Put(group >> (kItemIdBits * (kItemsPerGroup - count)), kItemIdBits * count);
  }

  for (const TCharacterRecord& c : data.Characters) {
    // The last slot holding an item counts; other items go to the spare field.
    std::uint8_t fields[kStackableItemCount + 1] = {};
    for (std::uint16_t word : c.Items)
      fields[kStackableField[ItemId(word)]] = static_cast<std::uint8_t>(ItemQuantityField(word));
    stream.Put(JoinQuantityFields<12>(fields), 12 * kQuantityBits);
    stream.Put(JoinQuantityFields<11>(fields + 12), 11 * kQuantityBits);
  }
  static_assert(12 + 11 == kStackableItemCount);

  stream.Put(data.Coins & 0xFFFFFF, 8 * kGoldCoinsBytes);
  stream.Put(0, 8 * static_cast<int>(DataBytes(ptGold) - kGoldUnusedTailByte));  // bytes 168..172
  stream.Flush();
}

// The check value of the bytes in the order they are packed. Advancing it
// as each word is stored, rather than over the whole buffer afterwards, lets
// the processor do the packing while it waits on the check value's chain of
// table look-ups.
class RunningCheckValue {
 public:
  void Bytes(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Step(bytes[i]);
  }
  // The first `count` bytes of a word, its first byte in the top bits.
  void Word(std::uint64_t word, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) Step(static_cast<std::uint8_t>(word >> (56 - 8 * k)));
  }
  std::uint16_t Value() const { return CheckValueOfState(static_cast<std::uint16_t>(state_)); }

 private:
  void Step(std::uint8_t byte) { state_ = table_[state_ ^ static_cast<std::uint32_t>(byte) << 8]; }

  const std::uint16_t* table_ = CheckValueStepTable();
  std::uint32_t state_ = kCheckValueStart;
};

struct NoCheckValue {
  void Bytes(const std::uint8_t*, std::size_t) {}
  void Word(std::uint64_t, std::size_t) {}
};

}  // namespace

std::size_t PackPasswordData(TPasswordType type, const TPasswordData& data, std::uint8_t* bytes) {
  NoCheckValue none;
  Pack(type, data, bytes, none);
  return DataBytes(type);
}

std::uint16_t PackPasswordDataWithCheckValue(TPasswordType type, const TPasswordData& data,
                                             std::uint8_t* bytes) {
  RunningCheckValue check;
  Pack(type, data, bytes, check);
  return check.Value();
}

void UnpackPasswordData(TPasswordType type, const std::uint8_t* b, TPasswordData& data) {
  const std::uint32_t levels = PackedLevels(b);
  for (int i = 0; i < kCharacterCount; ++i)
    data.Characters[i].Level =
        static_cast<std::uint8_t>((levels >> (kLevelBits * i)) & kLevelFieldMask);

  const std::uint32_t djinn = (b[kDjinnByte] & 0x0F) | b[kDjinnByte + 1] << 4 |
                              b[kDjinnByte + 2] << 12 |
                              static_cast<std::uint32_t>(b[kDjinnByte + 3]) << 20;
  for (int e = 0; e < kElementCount; ++e)
    data.Characters[e].Djinn[e] = (djinn >> (kDjinnBitsPerElement * e)) & kDjinnWordMask;

  // A set bit sets its flag; a clear bit leaves the flag alone.
  for (int n = 0; n < kSideQuestCount; ++n)
    if (b[kSideQuestByte] >> n & 1) SetEventFlag(data, kSideQuestFlags[n], true);

  if (type != ptGold) {
    int slot = 0;
    for (int m = 0; m < kSpecialItemCount; ++m)
      if (b[kSpecialItemByte] >> m & 1) data.Characters[0].Items[slot++] = kSpecialItems[m];
  }
  if (type == ptBronze) return;

  // A character's 60 bits start at bit 0 or 4 of a byte, so one eight-byte
  // load holds them all.
  const std::uint8_t* stats = b + StatsByte(type);
  for (int i = 0; i < kCharacterCount; ++i) {
    const std::size_t position = static_cast<std::size_t>(kStatsBitsPerCharacter * i);
    const std::uint64_t window = LoadBigEndian64(stats + position / 8) << (position % 8);
    UnpackStats(window >> (64 - kStatsBitsPerCharacter), data.Characters[i]);
  }
  static_assert(kStatsBitsPerCharacter % 8 == 4);
  if (type == ptSilver) return;

  // Seven identifiers to each group of eight bytes, read as one number.
  std::uint16_t ids[kItemCount];
  for (int first = 0; first < kItemCount; first += kItemsPerGroup) {
    const std::uint64_t group =
        LoadBigEndian64(b + kGoldItemsByte + GoldItemBitPosition(first) / 8);
    for (int k = 0; k < kItemsPerGroup && first + k < kItemCount; ++k)
      ids[first + k] = static_cast<std::uint16_t>(
          group >> (kItemGroupBits - kItemIdBits * (k + 1)) & kItemIdMask);
  }

  const std::uint8_t* quantities = b + kGoldQuantitiesByte;
  std::size_t position = kGoldQuantitiesFirstBit;
  for (int i = 0; i < kCharacterCount; ++i) {
    // Read eleven fields (55 bits, within what ReadWideBitsAt reads) at a time.
    std::uint8_t fields[kStackableItemCount + 1] = {};  // the last one spare, always 0
    for (int first = 0; first < kStackableItemCount; first += 11) {
      const int count = std::min(11, kStackableItemCount - first);
      const std::uint64_t run = ReadWideBitsAt(quantities, position, kQuantityBits * count);
      for (int k = 0; k < count; ++k)
        fields[first + k] = static_cast<std::uint8_t>(run >> (kQuantityBits * (count - 1 - k)) &
                                                      ((1u << kQuantityBits) - 1));
      position += static_cast<std::size_t>(kQuantityBits * count);
    }
    // Every slot gets its bare identifier, and a quantity goes to the last
    // slot holding its item (dropped when no slot does): walking the slots
    // from the last, the first one met with an item takes its quantity.
    std::uint32_t placed = 0;
    TCharacterRecord& c = data.Characters[i];
    for (int slot = kSlotsPerCharacter - 1; slot >= 0; --slot) {
      const std::uint16_t id = ids[i * kSlotsPerCharacter + slot];
      const std::uint8_t t = kStackableField[id];
      const std::uint32_t bit = 1u << t;
      const unsigned quantity = (placed & bit) ? 0u : fields[t];
      c.Items[slot] = static_cast<std::uint16_t>(id | quantity << kQuantityShift);
      placed |= bit;
    }
  }

  // The low three bytes of the coins; the top byte keeps its value.
  data.Coins = (data.Coins & 0xFF000000u) | static_cast<std::uint32_t>(b[kGoldCoinsByte]) << 16 |
               static_cast<std::uint32_t>(b[kGoldCoinsByte + 1]) << 8 | b[kGoldCoinsByte + 2];
}

}  // namespace velmara
