#include "gui/setup/session/entry_steps.h"

#include <vector>

#include "platform/base/instance.h"

namespace setup {
namespace {

struct EntrySteps {
  struct Row {
    EntryStage stage;
    EntryStep step;
  };

  std::vector<Row> rows;
  EntryStep update_tool = nullptr;
};

}  // namespace

void RegisterEntryStep(EntryStage stage, EntryStep step) {
  Instance<EntrySteps>().rows.push_back({stage, step});
}

void RunEntrySteps(EntryStage stage) {
  for (const EntrySteps::Row& row : Instance<EntrySteps>().rows) {
    if (row.stage == stage) row.step();
  }
}

void RegisterUpdateTool(EntryStep start) { Instance<EntrySteps>().update_tool = start; }

EntryStep UpdateTool() { return Instance<EntrySteps>().update_tool; }

}  // namespace setup
