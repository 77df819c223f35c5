/*
 * Builds a CLI11 app with one subcommand per CliCommand, parses the arguments and turns the result
 * into a ParsedCommandLine holding help or version text, a usage-error line, or filled options.
 * Options are bound either straight into a CliOptions or into local strings that several commands
 * share. A first word that names no command is caught before CLI11 runs. A parse error is replaced
 * by the first argument that nobody took, when there is one. After a successful parse, the parsed
 * subcommand sets options.command, and only that command's --type, --base and -o values are copied
 * in.
 */
#include "cli/CliParse.h"

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <utility>

namespace velmara {

const char* const kUsage =
    "usage: velmara-pw encode [--type gold|silver|bronze] [--groups] [--raw] [FILE]\n"
    "       velmara-pw decode [--type auto|gold|silver|bronze] [--base FILE] [-o OUT] [TEXT]\n"
    "       velmara-pw repair [--type auto|gold|silver|bronze] [--max N] [--json] [TEXT]\n"
    "       velmara-pw show [--json] FILE\n"
    "       velmara-pw slots SAVE\n"
    "       velmara-pw extract SAVE --block N -o OUT\n"
    "       velmara-pw tiles [--type gold|silver|bronze] [--raw] [-o OUT] FILE\n"
    "       velmara-pw sheet [--type gold|silver|bronze] -o OUT.pdf FILE\n"
    "       velmara-pw --help | --version\n"
    "FILE is a 2608-byte password data file, SAVE a battery save; '-' is standard\n"
    "input or output. Run 'velmara-pw --help' or 'velmara-pw COMMAND --help' for more.\n";

// VELMARA_VERSION must expand to a string literal, because adjacent literals are joined at compile
// time.
const char* const kVersionText = "velmara-pw " VELMARA_VERSION "\n";

namespace {

// More than any search finds; the bound only keeps --max a sensible number.
constexpr std::size_t kMaxRepairCandidates = 1000;

// Lookups use at(). IsMember limits --type to these names plus "auto", and "auto" is handled
// before any lookup.
const std::map<std::string, TPasswordType> kTypeNames = {
    {"gold", ptGold}, {"silver", ptSilver}, {"bronze", ptBronze}};

// The type named by --type, nullopt for "auto" (the type follows the length).
std::optional<TPasswordType> TypeOrAuto(const std::string& name) {
  if (name == "auto") return std::nullopt;
  return kTypeNames.at(name);
}

// Examples for --help, by command. A password is quoted or read from standard
// input: its alphabet holds ! # $ % & + = ?, which the shell would interpret.
const std::pair<const char*, const char*> kExamples[] = {
    {"encode", "velmara-pw encode party.dat"},
    {"encode", "velmara-pw encode --type bronze --groups party.dat"},
    {"encode", "velmara-pw encode --raw party.dat"},
    {"decode", "velmara-pw decode 'xu5?3k977$recgvh'"},
    {"decode", "velmara-pw decode -o party.dat - < password.txt"},
    {"decode", "velmara-pw decode --base old.dat -o party.dat < password.txt"},
    {"repair", "velmara-pw repair 'xu5?3k977$recgvb'"},
    {"show", "velmara-pw show --json party.dat"},
    {"slots", "velmara-pw slots game.sav"},
    {"extract", "velmara-pw extract game.sav --block 0 -o party.dat"},
    {"tiles", "velmara-pw tiles -o party.dmp party.dat"},
    {"sheet", "velmara-pw sheet --type silver -o password.pdf party.dat"},
};

const char* const kExitStatusText =
    "Exit status: 0 success; 1 input refused or a file not read or written (nothing is\n"
    "written then); 2 usage error.";

// "Examples:" and the lines of `command`, or of every command for nullptr.
std::string ExamplesText(const char* command) {
  std::string text = "Examples:\n";
  // The app footer passes nullptr to get every example. A command's footer passes its name and
  // gets only its own lines.
  for (const auto& [name, line] : kExamples)
    if (!command || std::string_view(name) == command) text += "  " + std::string(line) + "\n";
  return text;
}

CLI::App* AddCommand(CLI::App& app, const char* name, const char* description) {
  CLI::App* command = app.add_subcommand(name, description);
  command->footer(ExamplesText(name) + "\n" + kExitStatusText);
  return command;
}

// Adds --type with the given choices; the chosen name lands in `name`.
void AddTypeOption(CLI::App& command, std::string& name, bool with_auto) {
  std::vector<std::string> choices = {"gold", "silver", "bronze"};
  // "auto" goes first so that help lists it first. Only decode and repair pass with_auto.
  if (with_auto) choices.insert(choices.begin(), "auto");
  // capture_default_str shows the variable's current value as the default in help, so `name` must
  // already hold "gold" or "auto" when this is called.
  command.add_option("--type", name, "Password type")
      ->check(CLI::IsMember(choices))
      ->capture_default_str();
}

// --raw: the record exactly as it stands, without the window's clamps and
// story items.
void AddRawFlag(CLI::App& command, bool& raw) {
  command.add_flag("--raw", raw,
                   "Encode the record exactly as it is stored, without the window's rules (levels "
                   "and statistics brought into their bounds, Djinn given to their element's "
                   "character, coins up to 999999, Mars Star and Black Orb added under Gold)");
}

constexpr const char* kEndOfOptions = "--";

// The first argument, when it is no option and names none of the app's
// commands: CLI11 would answer "frobnicate --help" with the general help.
std::optional<std::string> UnknownCommand(CLI::App& app, const std::vector<std::string>& args) {
  // An argument that starts with '-' (such as --help or --version) is left to CLI11. For
  // "frobnicate --help", this returns "frobnicate".
  if (args.empty() || args[0].starts_with('-')) return std::nullopt;
  // The predicate accepts every subcommand, so all registered commands are compared, parsed or
  // not.
  for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; }))
    if (command->get_name() == args[0]) return std::nullopt;
  return args[0];
}

// The usage error for the arguments no command or option took, in command
// line order: an option name, a command name when none was recognised, or a
// surplus operand (anything after "--" is one). Empty when there are none.
std::string UnexpectedArgument(const std::vector<std::string>& left, bool command_given) {
  bool operands_only = false;
  for (const std::string& arg : left) {
    // Only the first "--" switches to operands. For ["--", "-x"], "-x" is reported as an
    // unexpected argument rather than an unknown option.
    if (arg == kEndOfOptions && !operands_only) {
      operands_only = true;
      continue;
    }
    // The size check keeps a lone "-" (standard input) from counting as an option name.
    if (!operands_only && arg.size() > 1 && arg[0] == '-') return "unknown option '" + arg + "'";
    if (!command_given) return "unknown command '" + arg + "'";
    return "unexpected argument '" + arg + "'";
  }
  return {};
}

// Builds the help, version and usage-error results. Their options keep the CliOptions defaults.
ParsedCommandLine Outcome(ParsedCommandLine::Outcome outcome, std::string text) {
  ParsedCommandLine parsed;
  parsed.outcome = outcome;
  parsed.text = std::move(text);
  return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CLI::App app{"velmara-pw: makes, checks and reads Velmara transfer passwords.", "velmara-pw"};
  // Exactly one command is required, so at most one entry of `commands` can report parsed().
  app.require_subcommand(1);
  app.set_version_flag("--version", kVersionText, "Print the version and exit");
  app.footer(ExamplesText(nullptr) +
             "\nQuote a password given on the command line, or pass it on standard input:\n"
             "the shell interprets some of its characters (! # $ % & + = ?).\n\n" +
             kExitStatusText);

  CliOptions options;
  // encode, tiles and sheet share type_name, with "gold" as the default. decode and repair have
  // their own strings because their default is "auto".
  std::string type_name = "gold";
  std::string decode_type_name = "auto";
  std::string repair_type_name = "auto";
  // These are shared by every command with --base or -o. Each command's Option pointer and its
  // count() decide whether the value is copied.
  std::string base, output;

  auto* encode = AddCommand(app, "encode",
                            "Print the password the window shows for a password data file once "
                            "it is loaded and the password refreshed");
  AddTypeOption(*encode, type_name, false);
  AddRawFlag(*encode, options.raw);
  encode->add_flag("--groups", options.groups,
                   "Print the password as it is copied to the clipboard: groups of five, "
                   "CR LF line ends, an empty line after each page");
  encode->add_option("FILE", options.input, "Password data file, '-' for standard input")
      ->capture_default_str();

  auto* decode = AddCommand(app, "decode", "Check password text and read the party from it");
  AddTypeOption(*decode, decode_type_name, true);
  // The Option pointers are kept so that, after parsing, count() can tell an option that was given
  // from one left empty.
  auto* base_option =
      decode->add_option("--base", base, "Decode into a copy of this password data file");
  auto* decode_output = decode->add_option(
      "-o,--output", output, "Write the 2608-byte record here ('-' for standard output)");
  decode->add_option("TEXT", options.input, "Password text, '-' for standard input")
      ->capture_default_str();

  auto* repair = AddCommand(
      app, "repair",
      "Find the passwords that mistyped text was meant to be: up to three rows with one wrong "
      "character each, two neighbours swapped, a swap and one wrong character, or one character "
      "missing or too many. Prints one password a line, best first");
  AddTypeOption(*repair, repair_type_name, true);
  repair->add_option("--max", options.max, "Print at most N candidates")
      ->check(CLI::Range(std::size_t{1}, kMaxRepairCandidates))
      ->capture_default_str();
  repair->add_flag("--json", options.json,
                   "Print a JSON array of {password, plausible, changes: [{position, page, row, "
                   "from, to, kind}]}");
  repair->add_option("TEXT", options.input, "Password text, '-' for standard input")
      ->capture_default_str();

  auto* show = AddCommand(app, "show", "Summarise the party of a password data file");
  show->add_flag("--json", options.json, "Print one JSON object");
  // required() makes the user name the file, even though options.input already holds "-". Standard
  // input must be given as an explicit "-".
  show->add_option("FILE", options.input, "Password data file, '-' for standard input")->required();

  auto* slots = AddCommand(app, "slots", "List the usable blocks of a battery save");
  slots->add_option("SAVE", options.input, "Battery save file")->required();

  auto* extract = AddCommand(app, "extract", "Write the party record of one save block");
  extract->add_option("SAVE", options.input, "Battery save file")->required();
  extract->add_option("--block", options.block, "Block index, as 'slots' lists it")
      ->required()
      ->check(CLI::Range(0, 15));
  auto* extract_output =
      extract->add_option("-o,--output", output, "Output file ('-' for standard output)")
          ->required();

  auto* tiles =
      AddCommand(app, "tiles", "Write the 260-byte tile dump of the password that encode prints");
  AddTypeOption(*tiles, type_name, false);
  AddRawFlag(*tiles, options.raw);
  auto* tiles_output = tiles->add_option(
      "-o,--output", output,
      "Output file ('-' for standard output, the default unless that is a terminal)");
  tiles->add_option("FILE", options.input, "Password data file, '-' for standard input")
      ->required();

  auto* sheet = AddCommand(app, "sheet",
                           "Write the password sheet (the password in the sequel's pages and rows, "
                           "with what it carries of the party) as a one-page PDF");
  AddTypeOption(*sheet, type_name, false);
  auto* sheet_output =
      sheet->add_option("-o,--output", output, "PDF file ('-' for standard output)")->required();
  sheet->add_option("FILE", options.input, "Password data file, '-' for standard input")
      ->required();

  // Maps each subcommand back to its CliCommand. This is read only after a successful parse.
  const std::pair<const CLI::App*, CliCommand> commands[] = {
      {encode, CliCommand::Encode}, {decode, CliCommand::Decode}, {repair, CliCommand::Repair},
      {show, CliCommand::Show},     {slots, CliCommand::Slots},   {extract, CliCommand::Extract},
      {tiles, CliCommand::Tiles},   {sheet, CliCommand::Sheet},
  };

  // This runs before CLI11 parses, so "frobnicate --help" becomes "unknown command 'frobnicate'"
  // instead of the general help.
  if (const std::optional<std::string> unknown = UnknownCommand(app, args))
    return Outcome(ParsedCommandLine::Outcome::UsageError, "unknown command '" + *unknown + "'");
  try {
    // Without the reversal, CLI11 would take the last argument as the first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 pops from the back
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help and version requests both end as Outcome::Help, carrying the text to print.
    return Outcome(ParsedCommandLine::Outcome::Help, app.help());
  } catch (const CLI::CallForVersion&) {
    return Outcome(ParsedCommandLine::Outcome::Help, kVersionText);
  } catch (const CLI::ParseError& error) {
    // An argument nobody took explains the failure better than what it
    // caused (a missing command or operand), so it is named first.
    const std::string unexpected =
        UnexpectedArgument(app.remaining(true), !app.get_subcommands().empty());
    // With remaining(true), leftover arguments of the chosen subcommand are included too. The
    // second argument tells UnexpectedArgument whether a command word was recognised.
    if (!unexpected.empty()) return Outcome(ParsedCommandLine::Outcome::UsageError, unexpected);
    if (app.get_subcommands().empty())
      return Outcome(ParsedCommandLine::Outcome::UsageError, "a command is required");
    // Otherwise CLI11's own message is used, for example when a required option such as --block is
    // missing.
    return Outcome(ParsedCommandLine::Outcome::UsageError, error.what());
  }

  for (const auto& [command, id] : commands)
    if (command->parsed()) options.command = id;
  // Every command first gets the shared --type value. decode and repair then replace it with their
  // own, where "auto" becomes nullopt.
  options.type = kTypeNames.at(type_name);
  switch (options.command) {
    case CliCommand::Decode:
      options.type = TypeOrAuto(decode_type_name);
      // options.base stays nullopt unless --base was given, and a nullopt base never compares
      // equal to "-".
      if (base_option->count() > 0) options.base = base;
      // TEXT defaults to "-", so "decode --base -" with no TEXT would read standard input twice
      // and is refused.
      if (options.base == kStdStream && options.input == kStdStream)
        return Outcome(ParsedCommandLine::Outcome::UsageError,
                       "the password text and --base cannot both come from standard input");
      // Without -o, options.output stays nullopt, which is the same rule as for extract, tiles and
      // sheet below.
      if (decode_output->count() > 0) options.output = output;
      break;
    case CliCommand::Repair:
      options.type = TypeOrAuto(repair_type_name);
      break;
    case CliCommand::Extract:
      if (extract_output->count() > 0) options.output = output;
      break;
    case CliCommand::Tiles:
      if (tiles_output->count() > 0) options.output = output;
      break;
    case CliCommand::Sheet:
      if (sheet_output->count() > 0) options.output = output;
      break;
    case CliCommand::Encode:
    case CliCommand::Show:
    case CliCommand::Slots:
      break;
  }
  // Only this path returns filled options. Every other result is built by Outcome().
  ParsedCommandLine parsed;
  parsed.options = std::move(options);
  return parsed;
}

}  // namespace velmara
