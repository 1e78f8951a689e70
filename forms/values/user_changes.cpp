#include "forms/values/user_changes.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "platform/base/instance.h"

namespace forms {
namespace {

// A question is named by its formset and id, and by where its store keeps it: the variable list is
// numbered anew as formsets come and go, and a handle may be given to another formset later.
struct QuestionKey {
  auto operator<=>(const QuestionKey&) const = default;

  EFI_HII_HANDLE handle = nullptr;
  uint16_t question_id = 0;
  EFI_GUID store_guid{};
  std::u16string store_name;
  uint16_t offset = 0;
};

struct UserChanges {
  std::map<QuestionKey, Bytes> before;
};

std::optional<QuestionKey> KeyOf(const SETUP_CONTROL& control) {
  const SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
  if (variable == nullptr || !HasStoredValue(control)) return std::nullopt;
  return QuestionKey{control.handle, control.question_id, variable->guid, variable->name,
                     GetQuestionOffset(control)};
}

// Zeros where the cache has no bytes for it.
Bytes CachedField(const SETUP_CONTROL& control) {
  Bytes field(GetQuestionWidth(control.opcode));
  ReadCacheField(CurrentValues(), control.variable_index, GetQuestionOffset(control), field);
  return field;
}

}  // namespace

void NoteUserChange(const SETUP_CONTROL& control) {
  if (const auto key = KeyOf(control)) {
    Instance<UserChanges>().before.try_emplace(*key, CachedField(control));
  }
}

void NoteUserChangeOfField(uint32_t index, size_t offset, size_t width) {
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.variable_index != index || !HasStoredValue(control)) continue;
      const size_t at = GetQuestionOffset(control);
      if (at < offset + width && offset < at + GetQuestionWidth(control.opcode)) {
        NoteUserChange(control);
      }
    }
  }
}

void NoteUserChangeOfAll() {
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) NoteUserChange(control);
  }
}

std::optional<Bytes> FieldBeforeUserChange(const SETUP_CONTROL& control) {
  const auto key = KeyOf(control);
  if (!key) return std::nullopt;
  const auto& before = Instance<UserChanges>().before;
  const auto found = before.find(*key);
  if (found == before.end()) return std::nullopt;
  return found->second;
}

void ForgetUserChanges() { Instance<UserChanges>().before.clear(); }

void ForgetUndoneUserChanges() {
  std::map<QuestionKey, Bytes> still_changed;
  auto& before = Instance<UserChanges>().before;
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      const auto key = KeyOf(control);
      if (!key) continue;
      const auto found = before.find(*key);
      if (found != before.end() && found->second != CachedField(control)) {
        still_changed.insert(*found);
      }
    }
  }
  before = std::move(still_changed);
}

}  // namespace forms
