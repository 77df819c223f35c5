/*
 * Reads the program's arguments without Qt: ParseCommandLine walks them once, skipping Qt's own
 * options and their values, and yields a CommandLine that AnswerWithoutWindow either answers on
 * the given streams with an exit status or hands back for the window to run. Only the first
 * problem found is kept as the error, and a help or version request outweighs both that error and
 * the FILE.
 */
#include "ui/CommandLine.h"

#include <algorithm>
#include <array>

#include "ui/ProjectInfo.h"

namespace velmara {

namespace {

// The statuses the help text promises: 0 for help and version, 2 for any usage error.
constexpr int kExitSuccess = 0;
constexpr int kExitUsage = 2;

// The options of QApplication and QGuiApplication (and of its X11 plugin)
// that take a value as the next argument, and those that take none. Qt takes
// each with one dash or two; "-style" and "-stylesheet" also as "-style=NAME".
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      "nograb", "dograb"};
// Matched as prefixes, so these cover the option with its value joined by '=' in the same
// argument.
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {
    "style=", "stylesheet=", "qmljsdebugger="};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// For example, '-style=fusion' arrives here as 'style=fusion', which starts with 'style=' and so
// takes nothing from the next argument.
bool HasJoinedValue(std::string_view name) {
  return std::any_of(kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
                     [name](std::string_view option) { return name.starts_with(option); });
}

// A result that carries only the error; its file stays empty.
CommandLine Usage(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::Usage;
  line.error = std::move(error);
  return line;
}

std::string Quoted(std::string_view argument) {
  return "'" + std::string(argument) + "'";
}

std::string UsageText() {
  return std::string("usage: ") + kProgramName + " [Qt options] [FILE]\n       " + kProgramName +
         " --help | --version\n";
}

std::string HelpText() {
  return UsageText() +
         "\n"
         "Makes and reads the transfer passwords that carry a party from the first\n"
         "Velmara game into the sequel, in a window.\n"
         "\n"
         "FILE is opened as the File menu opens it, by its name: a .sav file as a\n"
         "battery save of the first game, a .dat file as a password data file the\n"
         "program saved, anything else as password text.\n"
         "\n"
         "Options:\n"
         "  -h, --help     print this help and exit\n"
         "  --version      print the version and exit\n"
         "  --             end of options: the next argument is FILE\n"
         "\n"
         "Qt's own options work as in every Qt program, for example '-platform NAME'\n"
         "and '-style NAME'; see 'man " +
         kProgramName +
         "'.\n"
         "\n"
         "Exit status: 0 once the window is closed; 2 for a usage error.\n";
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  std::optional<CommandLine::Action> answer;
  std::optional<std::string> error;
  bool optionsEnded = false;
  // An index loop, because an option that takes a value consumes the following argument as well.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone '-' is too short to be an option, and after '--' nothing is one, so both are taken as
    // FILE operands.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption) {
      // The first operand becomes the file; a later one records an error only when none has been
      // recorded yet.
      if (line.file.empty())
        line.file = argument;
      else if (!error)
        error = "only one FILE can be opened, and " + Quoted(argument) + " is a second";
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Help is set even over an earlier --version, so help wins whichever comes first.
    if (argument == "--help" || argument == "-h") {
      answer = CommandLine::Action::Help;
      continue;
    }
    if (argument == "--version") {
      // Version never replaces a help request already seen.
      if (!answer) answer = CommandLine::Action::Version;
      continue;
    }
    // Qt reads "--style" as "-style".
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    if (Contains(kQtFlags, name) || HasJoinedValue(name)) continue;
    if (Contains(kQtOptionsWithValue, name)) {
      // A valued option as the last argument has nothing to take; otherwise its value is skipped,
      // so '-platform offscreen' does not make 'offscreen' the FILE.
      if (i + 1 == arguments.size()) {
        if (!error) error = "option " + Quoted(argument) + " needs a value";
      } else {
        ++i;
      }
      continue;
    }
    // Parsing goes on after an unknown option, so a later --help still counts.
    if (!error) error = "unknown option " + Quoted(argument);
  }
  // An answer drops the file and any error: '--help --bogus' prints the help and exits 0.
  if (answer) {
    CommandLine answered;
    answered.action = *answer;
    return answered;
  }
  if (error) return Usage(*error);
  return line;
}

// Only Run gives nullopt; the other actions write and flush their text before returning a status.
std::optional<int> AnswerWithoutWindow(const CommandLine& line, std::ostream& out,
                                       std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      out << HelpText() << std::flush;
      return kExitSuccess;
    case CommandLine::Action::Version:
      out << kProgramName << ' ' << VELMARA_VERSION << '\n' << std::flush;
      return kExitSuccess;
    case CommandLine::Action::Usage:
      err << kProgramName << ": " << line.error << '\n' << UsageText() << std::flush;
      return kExitUsage;
    case CommandLine::Action::Run:
      break;
  }
  return std::nullopt;
}

}  // namespace velmara
