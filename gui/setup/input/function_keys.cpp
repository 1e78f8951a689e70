#include "gui/setup/input/function_keys.h"

#include <vector>

#include "platform/base/instance.h"

namespace setup {
namespace {

struct FunctionKeyTable {
  struct Row {
    HOT_KEY key;
    FunctionKeyHandler handler;
  };
  std::vector<Row> rows;
};

}  // namespace

void RegisterFunctionKey(uint16_t scan_code, FunctionKeyHandler handler) {
  auto& rows = Instance<FunctionKeyTable>().rows;
  for (const auto& row : rows) {
    if (row.key.scan_code == scan_code && row.handler == handler) return;
  }
  rows.push_back({{.scan_code = scan_code}, handler});
}

bool DispatchFunctionKey(const KEY_RECORD& key) {
  // The handlers are picked first: one that waits in a dialog reads further keys into `key`.
  std::vector<FunctionKeyHandler> handlers;
  for (const auto& row : Instance<FunctionKeyTable>().rows) {
    if (row.key.Matches(key)) handlers.push_back(row.handler);
  }
  for (const FunctionKeyHandler handler : handlers) handler();
  return !handlers.empty();
}

}  // namespace setup
