// The first game's battery save (.sav) as bytes in memory: sixteen 4096-byte
// blocks, each usable one signed "CAMELOT" and carrying a party record at
// byte 16. Reading the file is the caller's business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/PasswordData.h"

namespace velmara {

constexpr std::size_t kSaveImageSize = 65536;  // only this much of a file is looked at
constexpr std::size_t kSaveBlockSize = 4096;
constexpr std::size_t kSaveBlockCount = 16;
constexpr std::size_t kSaveBlockPartyOffset = 16;  // the party record inside a block
constexpr std::size_t kSaveBlockSlotOffset = 7;
constexpr std::uint8_t kMaxSaveSlot = 2;
// Every block that holds a saved game starts with these bytes, no terminator.
constexpr std::string_view kSaveSignature = "CAMELOT";
// The record's SaveName and ClearMark, as offsets inside a block.
constexpr std::size_t kSaveNameOffset = kSaveBlockPartyOffset + offsetof(TPasswordData, SaveName);
constexpr std::size_t kSaveNameLength = sizeof(TPasswordData::SaveName);
constexpr std::size_t kClearMarkOffset = kSaveBlockPartyOffset + offsetof(TPasswordData, ClearMark);
static_assert(kSaveNameOffset == 16 && kSaveNameLength == 5 && kClearMarkOffset == 49);
// One usable block: the save name up to its first zero byte, whether its
// ClearMark is 1 (the slot was cleared), and its byte offset in the file.
struct SaveBlockEntry {
  std::string name;
  bool cleared = false;
  std::int32_t offset = 0;
};

// The entry the source list shows for a block: its name, followed by
// "（清空）" (cleared) for a cleared slot.
std::string SaveBlockEntryText(const SaveBlockEntry& entry);

// The block test: signature, slot number 0..2, five acceptable name bytes.
// A span too short to hold a block's party record is never usable.
bool IsUsableSaveBlock(std::span<const std::uint8_t> block);

// The entry of a block that passes the block test.
SaveBlockEntry SaveBlockEntryOf(std::span<const std::uint8_t> block, std::int32_t offset);

// The usable blocks of a save image in block order; none if the image is
// shorter than 65,536 bytes. Bytes past the first 65,536 are ignored.
std::vector<SaveBlockEntry> ListSaveBlocks(std::span<const std::uint8_t> image);

// Copies the party record of the block at `offset` out of the image.
// Returns false (and leaves `data` alone) if the block lies outside the image.
bool ReadSaveBlock(std::span<const std::uint8_t> image, std::size_t offset, TPasswordData& data);

}  // namespace velmara
