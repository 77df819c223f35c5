// The shared scenario on the workflow itself: every step runs, each failed
// load meets its box and only those do, and every password shown while the
// data is valid is one the decoder accepts for the type selected.
#include <gtest/gtest.h>

#include "codec/Password.h"
#include "tests/scenario/Scenario.h"

namespace velmara::scenario {
namespace {

TEST(ScenarioTest, RunsOnTheWorkflowWithABoxForEveryFailedLoadAndOnlyThen) {
  const Scenario scenario = SharedScenario();
  const std::vector<Outcome> outcomes = RunOnWorkflow(scenario);
  ASSERT_EQ(outcomes.size(), scenario.steps.size());
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(Describe(scenario.steps[i]));
    EXPECT_EQ(outcomes[i].problem, scenario.steps[i].contains("answer"));
    if (!outcomes[i].valid) continue;
    TPasswordData data{};
    TVelmaraPasswordDecoder decoder;
    const DecodeResult result = decoder.DecodePassword(static_cast<TPasswordType>(outcomes[i].type),
                                                       outcomes[i].password, data);
    EXPECT_TRUE(result.ok()) << DecodeMessage(result);
  }
}

TEST(ScenarioTest, TheSameStepsGiveTheSameOutcomes) {
  const Scenario scenario = SharedScenario();
  EXPECT_EQ(RunOnWorkflow(scenario), RunOnWorkflow(scenario));
}

}  // namespace
}  // namespace velmara::scenario
