/*
 * Turns one JSON scenario into files and steps, then replays the steps on a PartyWorkflow.
 * LoadScenario makes each named file into bytes through FileBytes (absent, zero-filled, a battery
 * save image or a raw record) and keeps every step as JSON. RunOnWorkflow sends each step through
 * Run to one workflow and, after each step, records the password, the record as hex, validity,
 * type and whether a failed load's box appeared. File steps read through ReadOf, which hands over
 * the full size but only a leading part of the bytes. Unknown names, steps or commands throw
 * std::runtime_error, so a bad scenario stops the run.
 */
#include "tests/scenario/Scenario.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "codec/Password.h"
#include "codec/VelmaraData.h"
#include "core/EditRules.h"
#include "core/InventoryEditor.h"
#include "core/PasswordLayout.h"
#include "core/workflow/PartyWorkflow.h"
#include "tests/common/PasswordSupport.h"
#include "tests/common/SaveImages.h"

namespace velmara::scenario {

namespace {

using nlohmann::json;

// Only the three default parties are known; any other name throws.
DefaultParty PartyNamed(const std::string& name) {
  if (name == "low") return kDefaultLow;
  if (name == "middle") return kDefaultMiddle;
  if (name == "high") return kDefaultHigh;
  throw std::runtime_error("unknown party: " + name);
}

// Starts from the named default party, then renames and edits it as described.
TPasswordData PartyOf(const json& described) {
  TPasswordData party = MakeDefaultParty(PartyNamed(described.at("party")));
  if (described.contains("names")) {
    const std::vector<std::string> names = described.at("names");
    for (std::size_t c = 0; c < names.size() && c < kCharacterCount; ++c) {
      // The name field is zeroed before copying, and a longer name is cut to the field's size;
      // names past kCharacterCount are ignored.
      std::memset(party.Characters[c].Name, 0, sizeof party.Characters[c].Name);
      std::memcpy(party.Characters[c].Name, names[c].data(),
                  std::min(names[c].size(), sizeof party.Characters[c].Name));
    }
  }
  // Each change is tested for field, then coins, then djinn; a change with none of these, or a
  // field name matching no stat, changes nothing.
  for (const json& change : described.value("set", json::array())) {
    if (change.contains("field")) {
      const std::string field = change.at("field");
      for (const StatField& stat : kStatFields)
        if (field == stat.name)
          SetStatValue(party.Characters[change.at("character").get<int>()], stat,
                       change.at("value").get<std::uint16_t>());
    } else if (change.contains("coins")) {
      party.Coins = change.at("coins");
    } else if (change.contains("djinn")) {
      const json& djinn = change.at("djinn");
      // The mask replaces the holder's whole set for that element.
      party.Characters[djinn.at("holder").get<int>()].Djinn[djinn.at("element").get<int>()] =
          djinn.at("mask");
    }
  }
  return party;
}

// Checked in order: unreadable gives nullopt, "bytes" gives that many zero bytes, "save" gives a
// save image, and anything else gives the party record's raw bytes.
std::optional<std::vector<std::uint8_t>> FileBytes(const json& described) {
  if (described.value("unreadable", false)) return std::nullopt;
  if (described.contains("bytes"))
    return std::vector<std::uint8_t>(described.at("bytes").get<std::size_t>());
  if (described.contains("save")) {
    std::vector<testing::SaveBlock> blocks;
    for (const json& block : described.at("save")) {
      // The name, slot and clear mark default to empty and 0.
      testing::SaveBlock save{.index = block.at("index"), .name = block.value("name", "")};
      save.slot = block.value("slot", 0);
      save.clearMark = block.value("clear", 0);
      save.party = PartyOf(block);
      blocks.push_back(save);
    }
    // size defaults to kSaveImageSize, so a scenario can describe a short or long image.
    return testing::SaveImageBytes(blocks, described.value("size", kSaveImageSize));
  }
  const TPasswordData party = PartyOf(described);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&party);
  return std::vector<std::uint8_t>(bytes, bytes + sizeof party);
}

TPasswordType TypeNamed(const std::string& name) {
  if (name == "gold") return ptGold;
  if (name == "silver") return ptSilver;
  if (name == "bronze") return ptBronze;
  throw std::runtime_error("unknown password type: " + name);
}

// A name missing from the scenario throws; an unreadable file gives an error text; otherwise size
// is the full length and head holds at most `head` bytes, so a 100-byte file read with head 64
// reports 100 with 64 bytes.
FileRead ReadOf(const Scenario& scenario, const std::string& name, std::size_t head) {
  FileRead file;
  file.name = name;
  const auto found = scenario.files.find(name);
  if (found == scenario.files.end()) throw std::runtime_error("no file named " + name);
  if (!found->second) {
    file.error = "No such file or directory";
    return file;
  }
  const std::vector<std::uint8_t>& bytes = *found->second;
  file.size = bytes.size();
  file.head.assign(bytes.begin(),
                   bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), head)));
  return file;
}

// The inventory editor as a face runs it: a click on the slot (the item
// list follows it), a click on an item when the step names one, then the
// command.
void EditInventory(PartyWorkflow& workflow, const json& step) {
  const int character = step.at("character");
  const PartyWorkflow::InventoryHandOver handOver = workflow.InventoryToEdit(character);
  InventoryEditor editor(SharedItemNames());
  editor.Open(handOver.rows, handOver.characterName, handOver.gold);
  for (const json& command : step.at("commands")) {
    const int slot = command.at("slot");
    // Without an item, the chosen row is the one the editor shows for the slot, as the slot click
    // would select.
    const int chosen =
        command.contains("item") ? command.at("item").get<int>() : editor.ItemRowOf(slot);
    const std::string name = command.at("command");
    if (name == "add")
      editor.Add(chosen);
    else if (name == "insert")
      editor.Insert(chosen, slot);
    else if (name == "replace")
      editor.Replace(chosen, slot);
    else if (name == "remove")
      editor.Remove(slot);
    else if (name == "quantity") {
      // Answered only when the editor does not refuse the slot; a refused slot is left as it was.
      if (editor.QuantityRefusal(slot).empty())
        editor.SetQuantity(slot, command.at("answer").get<std::string>());
    } else if (name == "up")
      editor.MoveUp(slot);
    else if (name == "down")
      editor.MoveDown(slot);
    else if (name == "top")
      editor.MoveToTop(slot);
    else if (name == "bottom")
      editor.MoveToBottom(slot);
    else
      throw std::runtime_error("unknown inventory command: " + name);
  }
  // Only "ok" commits, compacting first; any other close throws the edits away.
  if (step.at("close") == "ok") {
    editor.Compact();
    workflow.SetInventory(character, editor.Slots());
  }
}

// Answers a failed load's box as the step says; true when there was one.
bool Answer(PartyWorkflow& workflow, const json& step, const LoadOutcome& outcome) {
  // The default answer "ok" keeps the load's result; only "goBack" undoes it.
  if (outcome.problem && step.value("answer", "ok") == "goBack") workflow.GoBack();
  return outcome.problem.has_value();
}

// Runs one step; true when it met a failed load's box.
bool Run(PartyWorkflow& workflow, const Scenario& scenario, const json& step) {
  const std::string what = step.at("do");
  if (what == "start") {
    workflow.Show();
  } else if (what == "default") {
    workflow.LoadDefault(step.at("which").get<int>());
  } else if (what == "loadSave") {
    return Answer(workflow, step,
                  workflow.LoadSaveFile(ReadOf(scenario, step.at("file"), kSaveFileHead)));
  } else if (what == "loadData") {
    return Answer(workflow, step,
                  workflow.LoadDataFile(ReadOf(scenario, step.at("file"), kDataFileHead)));
  } else if (what == "paste") {
    return Answer(workflow, step, workflow.ImportPasswordText(PastedText(step)));
  } else if (what == "goBack") {
    workflow.GoBack();
  } else if (what == "chooseSource") {
    workflow.ChooseSource(step.at("entry"));
  } else if (what == "setStat") {
    workflow.SetStatText(step.at("character"), step.at("field"), step.at("text"));
  } else if (what == "toggleDjinn") {
    const int element = step.at("element");
    const int djinn = step.at("djinn");
    // The current bit comes from the controls, so the step flips what is shown: a mask of 5 and
    // djinn 2 reads bit 1 and sets it off.
    workflow.SetDjinn(element, djinn, !(workflow.Controls().djinn[element] >> djinn & 1));
  } else if (what == "selectAllDjinn") {
    workflow.SelectAllDjinn();
  } else if (what == "setCoins") {
    workflow.SetCoinsText(step.at("text"));
  } else if (what == "toggleSideQuest") {
    const int quest = step.at("quest");
    workflow.SetSideQuest(quest, !workflow.Controls().sideQuests[quest]);
  } else if (what == "editInventory") {
    EditInventory(workflow, step);
  } else if (what == "chooseType") {
    workflow.ChooseType(StepType(step));
  } else if (what == "refresh") {
    workflow.Refresh();
  } else if (what == "choosePage") {
    workflow.ChoosePage(step.at("page"));
  } else {
    throw std::runtime_error("unknown step: " + what);
  }
  // Steps other than loads never meet a box.
  return false;
}

}  // namespace

Scenario LoadScenario(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // json::parse throws on malformed text, and at() throws when "files" or "steps" is missing.
  const json document = json::parse(in);
  Scenario scenario;
  for (const auto& [name, described] : document.at("files").items())
    scenario.files[name] = FileBytes(described);
  for (const json& step : document.at("steps")) scenario.steps.push_back(step);
  return scenario;
}

Scenario SharedScenario() {
  // The path comes from the VELMARA_SCENARIO_FILE macro.
  return LoadScenario(VELMARA_SCENARIO_FILE);
}

void WriteFiles(const Scenario& scenario, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : scenario.files) {
    // Unreadable files are not written, so loading one fails as a missing file does.
    if (!bytes) continue;
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
    // The stream is checked after the write, so a failed open or write throws.
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
  }
}

std::string PastedText(const json& step) {
  // A literal text wins; otherwise a password is made from a type and a default party.
  if (step.contains("text")) return step.at("text");
  const json& pasted = step.at("password");
  std::string password = testing::PasswordOf(TypeNamed(pasted.at("type")),
                                             MakeDefaultParty(PartyNamed(pasted.at("party"))));
  if (pasted.contains("changeAt"))
    password = testing::ShiftedCharacter(password, pasted.at("changeAt").get<std::size_t>(), 1);
  // A grouped paste uses the clipboard layout, as copying from the window would.
  return pasted.value("grouped", false) ? FormatPasswordForClipboard(password) : password;
}

TPasswordType StepType(const json& step) {
  return TypeNamed(step.at("type"));
}

std::string HexOf(const std::uint8_t* bytes, std::size_t count) {
  // Lower case digits, two per byte with the high half first: 0x3c gives "3c".
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

nlohmann::json ToJson(const Outcome& outcome) {
  return {{"password", outcome.password},
          {"record", outcome.recordHex},
          {"valid", outcome.valid},
          {"type", outcome.type},
          {"problem", outcome.problem}};
}

Outcome OutcomeFromJson(const nlohmann::json& json) {
  // Read in the struct's field order, from the same keys ToJson writes.
  return {json.at("password"), json.at("record"), json.at("valid"), json.at("type"),
          json.at("problem")};
}

std::string Describe(const nlohmann::json& step) {
  return step.dump();
}

// One workflow across all steps, not shown until a "start" step calls Show.
std::vector<Outcome> RunOnWorkflow(const Scenario& scenario) {
  PartyWorkflow workflow;
  std::vector<Outcome> outcomes;
  for (const json& step : scenario.steps) {
    const bool problem = Run(workflow, scenario, step);
    // The record is read as raw memory, kPasswordDataSize bytes of it.
    const auto* record = reinterpret_cast<const std::uint8_t*>(&workflow.Data());
    outcomes.push_back({workflow.PasswordText(), HexOf(record, kPasswordDataSize),
                        workflow.DataValid(), static_cast<int>(workflow.Type()), problem});
  }
  return outcomes;
}

}  // namespace velmara::scenario
