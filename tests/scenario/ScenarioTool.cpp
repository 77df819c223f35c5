// velmara-scenario FOLDER: writes the shared scenario's files into FOLDER
// and prints, as JSON, its steps (each "paste" with the text it pastes) and
// the outcome of every step on the shared workflow. The browser tests run
// the same steps in the page and hold it against this.
#include <iostream>

#include "tests/scenario/Scenario.h"

int main(int argc, char* argv[]) {
  using namespace velmara::scenario;
  if (argc != 2) {
    std::cerr << "usage: velmara-scenario FOLDER\n";
    return 2;
  }
  try {
    const Scenario scenario = SharedScenario();
    WriteFiles(scenario, argv[1]);
    nlohmann::json steps = nlohmann::json::array();
    for (nlohmann::json step : scenario.steps) {
      if (step.at("do") == "paste") step["pasteText"] = PastedText(step);
      steps.push_back(step);
    }
    nlohmann::json outcomes = nlohmann::json::array();
    for (const Outcome& outcome : RunOnWorkflow(scenario)) outcomes.push_back(ToJson(outcome));
    std::cout << nlohmann::json{{"steps", steps}, {"outcomes", outcomes}}.dump() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "velmara-scenario: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
