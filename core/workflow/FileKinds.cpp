/*
 * Maps a file name to the loader it goes to, by a suffix matched without regard to case, and gives
 * how many leading bytes that loader reads; any name that is neither ".sav" nor ".dat" counts as
 * password text.
 */
#include "core/workflow/FileKinds.h"

#include <algorithm>
#include <cctype>

#include "core/workflow/PartyWorkflow.h"

namespace velmara {

namespace {

constexpr std::size_t kPasswordTextFileHead = 64 * 1024 + 1;

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  // Compares only the last suffix.size() characters, so "x.sav.bak" fails here.
  return std::equal(suffix.begin(), suffix.end(),
                    text.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

FileKind FileKindOf(std::string_view fileName) {
  if (EndsWithIgnoringCase(fileName, ".sav")) return FileKind::BatterySave;
  if (EndsWithIgnoringCase(fileName, ".dat")) return FileKind::DataFile;
  return FileKind::PasswordText;
}

std::size_t FileHeadOf(FileKind kind) {
  switch (kind) {
    case FileKind::BatterySave:
      return kSaveFileHead;
    case FileKind::DataFile:
      return kDataFileHead;
    case FileKind::PasswordText:
      // Returning after the switch also gives out-of-range enum values the password-text head.
      break;
  }
  return kPasswordTextFileHead;
}

}  // namespace velmara
