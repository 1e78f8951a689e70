#include "forms/values/submitted_texts.h"

#include <map>
#include <string>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "platform/base/instance.h"

namespace forms {
namespace {

// The store is named as well as numbered: the variable list changes as formsets come and go, and
// another store's text must never stand in for an empty field.
struct Submitted {
  EFI_HII_HANDLE handle = nullptr;
  EFI_GUID guid{};
  std::u16string name;
  Bytes value;
};

struct SubmittedValues {
  std::map<uint32_t, Submitted> by_index;
};

bool IsSameStore(const Submitted& submitted, const SETUP_VARIABLE& variable) {
  return submitted.handle == variable.handle && submitted.guid == variable.guid &&
         submitted.name == variable.name;
}

// What a text box shows of the field: nothing when its first character ends it.
bool IsEmptyText(ByteSpan field) {
  return field.size() < sizeof(char16_t) || (field[0] == 0 && field[1] == 0);
}

}  // namespace

void NoteValueSubmitted(uint32_t index, ByteSpan value) {
  const SETUP_VARIABLE* const variable = GetVariableRecord(index);
  if (variable == nullptr) return;
  Instance<SubmittedValues>().by_index[index] = {variable->handle, variable->guid, variable->name,
                                                 ToVector(value)};
}

void ForgetSubmittedValues() { Instance<SubmittedValues>().by_index.clear(); }

void KeepSubmittedTexts(uint32_t index, size_t offset, MutableByteSpan read) {
  const auto& by_index = Instance<SubmittedValues>().by_index;
  const auto found = by_index.find(index);
  const SETUP_VARIABLE* const variable = GetVariableRecord(index);
  if (found == by_index.end() || variable == nullptr || !IsSameStore(found->second, *variable)) {
    return;
  }
  const ByteSpan handed{found->second.value};
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.variable_index != index || control.type != CONTROL_TYPE_STRING ||
          !HasStoredValue(control)) {
        continue;
      }
      const size_t at = GetQuestionOffset(control);
      const size_t width = GetQuestionWidth(control.opcode);
      if (at < offset || at + width > offset + read.size() || at + width > handed.size()) continue;
      const MutableByteSpan field = read.subspan(at - offset, width);
      const ByteSpan text = handed.subspan(at, width);
      if (IsEmptyText(field) && !IsEmptyText(text)) CopyBytes(field, text);
    }
  }
}

}  // namespace forms
