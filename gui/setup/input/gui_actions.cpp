#include "gui/setup/input/gui_actions.h"

#include <map>

#include "platform/base/instance.h"

namespace setup {
namespace {

struct GuiActionTable {
  std::map<GuiAction, GuiActionHandler> handlers;
};

}  // namespace

void RegisterGuiAction(GuiAction action, GuiActionHandler handler) {
  Instance<GuiActionTable>().handlers[action] = handler;
}

void RunGuiAction(GuiAction action) {
  const auto& handlers = Instance<GuiActionTable>().handlers;
  if (const auto row = handlers.find(action); row != handlers.end()) row->second();
}

}  // namespace setup
