// One sequence of user steps (party-workflow.json) that the shared workflow,
// the desktop window and the browser page each run; after every step each
// of them reports the same Outcome, or one of them goes wrong. This part
// reads the sequence, makes its files and runs it on the workflow directly:
// the reference the faces are held against.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "codec/PasswordFormat.h"

namespace velmara::scenario {

struct Scenario {
  // The files the steps load, by name: their bytes, or nullopt for a file
  // that cannot be read.
  std::map<std::string, std::optional<std::vector<std::uint8_t>>> files;
  std::vector<nlohmann::json> steps;
};

// Reads a scenario; throws std::runtime_error for a file it cannot use.
Scenario LoadScenario(const std::filesystem::path& path);

// The scenario shipped with the tests (its path is built in).
Scenario SharedScenario();

// Writes the scenario's readable files into `folder`; a file that cannot be
// read is left out, so that loading it fails as a missing file does.
void WriteFiles(const Scenario& scenario, const std::filesystem::path& folder);

// The text a "paste" step pastes.
std::string PastedText(const nlohmann::json& step);

// The password type a "chooseType" step clicks.
TPasswordType StepType(const nlohmann::json& step);

// What every face must agree on after a step: the password shown (and
// copied), the record, whether the data is valid, the type selected and
// whether the step met a failed load's box.
struct Outcome {
  std::string password;
  std::string recordHex;
  bool valid = false;
  int type = 0;
  bool problem = false;
  bool operator==(const Outcome&) const = default;
};
nlohmann::json ToJson(const Outcome& outcome);
Outcome OutcomeFromJson(const nlohmann::json& json);
std::string Describe(const nlohmann::json& step);

// The hexadecimal digits of a record's bytes.
std::string HexOf(const std::uint8_t* bytes, std::size_t count);

// Runs every step on a fresh workflow; one outcome per step.
std::vector<Outcome> RunOnWorkflow(const Scenario& scenario);

}  // namespace velmara::scenario
