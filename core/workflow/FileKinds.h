// Which loader a file goes to when the user hands the program a file without
// saying what it holds (dropped on the window or the page, named on the
// command line): one rule, by the file's name alone, for every face.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmara {

enum class FileKind {
  BatterySave,   // a first-game battery save: ".sav"
  DataFile,      // a password data file the program saved: ".dat"
  PasswordText,  // anything else: password text, loaded as if pasted
};

// The kind of the file named `fileName` (a bare name or a path) by its
// suffix, in any case: "Party.DAT" is a data file, "game.sav" a battery
// save; "password.txt", "notes" and "game.sav.bak" are password text.
FileKind FileKindOf(std::string_view fileName);

// How many bytes from the start of a file of `kind` its loader looks at: a
// battery save's image, a data file's record, or text up to 64 KiB and one
// byte more. No password comes near that length, so a longer text is
// refused by its length without being read whole.
std::size_t FileHeadOf(FileKind kind);

}  // namespace velmara
