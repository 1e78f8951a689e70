#include "gui/setup/input/function_keys.h"

#include <algorithm>
#include <vector>

#include "gui/toolkit/widgets/text_edit.h"
#include "platform/base/instance.h"

namespace setup {
namespace {

struct FunctionKeyTable {
  struct Row {
    HOT_KEY key;
    FunctionKeyHandler handler;
    FunctionKeyUse use;

    bool IsOnPage() const { return !use.on_page || use.on_page(); }
  };
  std::vector<Row> rows;
};

}  // namespace

void RegisterFunctionKey(uint16_t scan_code, FunctionKeyHandler handler, FunctionKeyUse use) {
  auto& rows = Instance<FunctionKeyTable>().rows;
  for (const auto& row : rows) {
    if (row.key.scan_code == scan_code && row.handler == handler &&
        row.use.on_page == use.on_page) {
      return;
    }
  }
  rows.push_back({{.scan_code = scan_code}, handler, use});
}

bool DispatchFunctionKey(const KEY_RECORD& key) {
  // The rows are picked first: a handler that waits in a dialog reads further keys into `key`.
  std::vector<FunctionKeyTable::Row> rows;
  for (const auto& row : Instance<FunctionKeyTable>().rows) {
    if (row.key.Matches(key)) rows.push_back(row);
  }
  const bool leaves_page = std::ranges::any_of(
      rows, [](const FunctionKeyTable::Row& row) { return row.IsOnPage() && !row.use.keeps_page; });
  if (leaves_page && !toolkit::SubmitOpenEdit()) return true;
  for (const FunctionKeyTable::Row& row : rows) {
    if (row.IsOnPage()) row.handler();
  }
  return !rows.empty();
}

}  // namespace setup
