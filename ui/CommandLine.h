// The desktop program's command line, read before any GUI object exists, so
// that --help, --version and a mistyped option are answered without a
// display. Qt's own options (-platform, -style, -display, ...) are let
// through to the application object, which takes them; everything else is
// the program's: --help, --version and one FILE to open.
//
// The answers are English only, like velmara-pw's and the manual pages: they
// are written before the settings and catalogs are read, which needs the
// application object that these answers must not make.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace velmara {

struct CommandLine {
  enum class Action {
    Run,      // open the window, and `file` when one is given
    Help,     // print the help and exit 0
    Version,  // print the version and exit 0
    Usage,    // print `error` and the usage and exit 2
  };
  Action action = Action::Run;
  std::string file;   // the FILE operand, as given; empty for none
  std::string error;  // what was not understood ("unknown option '--jsn'")
};

// `arguments` without the program's own name. "--" ends the options; an
// argument after it, or one that does not start with '-' (or is "-"), is
// the FILE. At most one FILE; --help and --version win over anything else.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// Answers what needs no window: the help or the version on `out`, a usage
// error on `err`; the exit status. nullopt when the window is to run.
std::optional<int> AnswerWithoutWindow(const CommandLine& line, std::ostream& out,
                                       std::ostream& err);

}  // namespace velmara
