#include "forms/browser/page_tree.h"

#include <algorithm>
#include <map>
#include <vector>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "forms/values/value_cache.h"

namespace forms {
namespace {

struct Field {
  size_t offset;
  size_t width;
};

using FieldsByVariable = std::map<uint32_t, std::vector<Field>>;

// The cached form of these is not the stored one, and no single field of them can stand alone.
bool IsConverted(uint32_t index) {
  return index == kLanguageIndex || index == kBootOrderIndex || index == kLegacyDevOrderIndex ||
         index == kDriverOrderIndex;
}

Result<FieldsByVariable> CollectFields(uint16_t top_page) {
  if (top_page >= PageList().size()) return EFI_INVALID_PARAMETER;
  if (!PageList()[top_page].IsBound()) return EFI_NOT_FOUND;

  FieldsByVariable fields;
  std::vector<bool> visited_pages(PageList().size());
  std::vector<uint16_t> waiting{top_page};
  while (!waiting.empty()) {
    const SETUP_PAGE* const page = GetPageByIndex(waiting.back());
    waiting.pop_back();
    if (page == nullptr || !page->IsBound() || visited_pages[page->page_id]) continue;
    visited_pages[page->page_id] = true;
    for (const SETUP_CONTROL& control : page->controls) {
      if (control.IsSubmenu()) {
        waiting.push_back(control.destination_page);
      } else if (HasStoredValue(control) && !IsConverted(control.variable_index)) {
        fields[control.variable_index].push_back(
            {GetQuestionOffset(control), GetQuestionWidth(control.opcode)});
      }
    }
  }
  return fields;
}

// Copies as much of each field as lies inside both values.
void CopyFields(const std::vector<Field>& fields, ByteSpan from, MutableByteSpan to) {
  const size_t common_size = std::min(from.size(), to.size());
  for (const auto [offset, width] : fields) {
    if (offset >= common_size) continue;
    CopyBytes(to.subspan(offset), from.subspan(offset, std::min(width, common_size - offset)));
  }
}

}  // namespace

EFI_STATUS SavePageTreeVariables(uint16_t page_id) {
  const auto tree = CollectFields(page_id);
  if (!tree) return tree.Status();
  EFI_STATUS first_error = EFI_SUCCESS;
  for (const auto& [index, fields] : *tree) {
    const Bytes stored = ReadVariableValue(index);
    if (stored.empty()) {
      // The edits of a store that its driver does not answer for cannot be handed to it.
      if (IsEditedSinceRead(index) && Succeeded(first_error)) first_error = EFI_NOT_READY;
      continue;
    }
    Bytes value = stored;
    CopyFields(fields, CopyCachedValue(index), value);
    const EFI_STATUS status = StoreVariableValue(index, value);
    if (Succeeded(status)) NoteValueAsRead(index, value);
    if (Failed(status) && value != stored && Succeeded(first_error)) first_error = status;
  }
  FreeValueSnapshot();
  return first_error;
}

EFI_STATUS LoadPageTreeVariables(uint16_t page_id) {
  const auto tree = CollectFields(page_id);
  if (!tree) return tree.Status();
  for (const auto& [index, fields] : *tree) {
    const Bytes stored = ReadVariableValue(index);
    if (index < CurrentValues().size()) CopyFields(fields, stored, CurrentValues()[index]);
  }
  return EFI_SUCCESS;
}

}  // namespace forms
