// First-game battery save images built in code: sixteen 4,096-byte blocks,
// each with its signature, slot number and party record. Standard library
// only, so that every layer's tests can build them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codec/PasswordData.h"
#include "codec/VelmaraData.h"
#include "core/SaveImage.h"

namespace velmara::testing {

// A party with its four character names set, as a save block carries it.
inline TPasswordData NamedParty(DefaultParty which, std::array<const char*, 4> names) {
  TPasswordData party = MakeDefaultParty(which);
  for (int c = 0; c < 4; ++c)
    std::memcpy(party.Characters[c].Name, names[c],
                std::min(std::strlen(names[c]), sizeof party.Characters[c].Name));
  return party;
}

// One save block: signature, slot number, the party record with its save
// name and clear mark.
struct SaveBlock {
  int index;
  std::string name;  // up to five bytes, zero-padded
  std::uint8_t slot = 0;
  std::uint8_t clearMark = 0;
  TPasswordData party = MakeDefaultParty(kDefaultLow);
  std::string signature = "CAMELOT";
};

// A save image of `size` bytes (65,536 unless a test wants another) holding
// `blocks`; every other byte is zero.
inline std::vector<std::uint8_t> SaveImageBytes(const std::vector<SaveBlock>& blocks,
                                                std::size_t size = kSaveImageSize) {
  std::vector<std::uint8_t> image(size, 0);
  for (const SaveBlock& block : blocks) {
    TPasswordData party = block.party;
    std::memset(party.SaveName, 0, sizeof party.SaveName);
    std::memcpy(party.SaveName, block.name.data(),
                std::min(block.name.size(), sizeof party.SaveName));
    party.ClearMark = block.clearMark;
    std::vector<std::uint8_t> bytes(kSaveBlockSize, 0);
    std::copy(block.signature.begin(), block.signature.end(), bytes.begin());
    bytes[kSaveBlockSlotOffset] = block.slot;
    std::memcpy(bytes.data() + kSaveBlockPartyOffset, &party, sizeof party);
    const std::size_t at = static_cast<std::size_t>(block.index) * kSaveBlockSize;
    if (at + kSaveBlockSize <= size) std::copy(bytes.begin(), bytes.end(), image.begin() + at);
  }
  return image;
}

}  // namespace velmara::testing
