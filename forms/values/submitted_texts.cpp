#include "forms/values/submitted_texts.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "platform/base/instance.h"

namespace forms {
namespace {

struct Field {
  size_t offset;
  size_t width;
  auto operator<=>(const Field&) const = default;
};

// The store is named as well as numbered: the variable list changes as formsets come and go, and
// another store's text must never stand in for an empty field.
struct Submitted {
  EFI_HII_HANDLE handle = nullptr;
  EFI_GUID guid{};
  std::u16string name;
  Bytes value;
  // By offset, the driver's own bytes of each field that showed the handed text when the store was
  // last read.
  std::map<size_t, Bytes> shown;
  // The fields written since the store was handed over.
  std::set<Field> typed;
};

struct SubmittedValues {
  std::map<uint32_t, Submitted> by_index;
};

bool IsSameStore(const Submitted& submitted, const SETUP_VARIABLE& variable) {
  return submitted.handle == variable.handle && submitted.guid == variable.guid &&
         submitted.name == variable.name;
}

Submitted* FindSubmitted(uint32_t index) {
  auto& by_index = Instance<SubmittedValues>().by_index;
  const auto found = by_index.find(index);
  const SETUP_VARIABLE* const variable = GetVariableRecord(index);
  if (found == by_index.end() || variable == nullptr || !IsSameStore(found->second, *variable)) {
    return nullptr;
  }
  return &found->second;
}

// Once each, though a question may be shown on several pages.
std::set<Field> TextFields(uint32_t index) {
  std::set<Field> fields;
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.variable_index == index && control.type == CONTROL_TYPE_STRING &&
          HasStoredValue(control)) {
        fields.insert({GetQuestionOffset(control), GetQuestionWidth(control.opcode)});
      }
    }
  }
  return fields;
}

// What a text box shows of the field: the characters before the first that ends it.
ByteSpan TextOf(ByteSpan field) {
  size_t end = 0;
  while (end + 1 < field.size() && (field[end] != 0 || field[end + 1] != 0)) end += 2;
  return field.first(end);
}

bool IsEmptyText(ByteSpan field) { return TextOf(field).empty(); }

bool IsSameText(ByteSpan one, ByteSpan other) {
  return std::ranges::equal(TextOf(one), TextOf(other));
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
  Submitted* const submitted = FindSubmitted(index);
  if (submitted == nullptr) return;
  const ByteSpan handed{submitted->value};
  for (const auto [at, width] : TextFields(index)) {
    if (at < offset || at + width > offset + read.size() || at + width > handed.size()) continue;
    const MutableByteSpan field = read.subspan(at - offset, width);
    const ByteSpan text = handed.subspan(at, width);
    if (IsEmptyText(field) && !IsEmptyText(text)) {
      submitted->shown[at] = ToVector(field);
      CopyBytes(field, text);
    } else {
      submitted->shown.erase(at);
    }
  }
}

bool DriverTookHandedText(uint32_t index, size_t offset) {
  const Submitted* const submitted = FindSubmitted(index);
  return submitted != nullptr && submitted->shown.contains(offset);
}

void NoteTextTyped(uint32_t index, size_t offset, size_t width) {
  if (Submitted* const submitted = FindSubmitted(index)) submitted->typed.insert({offset, width});
}

void WithholdShownTexts(uint32_t index, MutableByteSpan value) {
  const Submitted* const submitted = FindSubmitted(index);
  if (submitted == nullptr) return;
  const ByteSpan handed{submitted->value};
  for (const auto& [at, own] : submitted->shown) {
    const size_t end = at + own.size();
    if (submitted->typed.contains({at, own.size()}) || end > value.size() || end > handed.size()) {
      continue;
    }
    // Any other text in its place was put there since, and goes as it is.
    const MutableByteSpan field = value.subspan(at, own.size());
    if (IsSameText(field, handed.subspan(at, own.size()))) CopyBytes(field, own);
  }
}

void ForgetTextTyped(uint32_t index, size_t offset) {
  if (Submitted* const submitted = FindSubmitted(index)) {
    std::erase_if(submitted->typed, [&](const Field field) { return field.offset == offset; });
  }
}

bool ForgetRefusedText(uint32_t index, size_t offset, ByteSpan text) {
  Submitted* const submitted = FindSubmitted(index);
  if (submitted == nullptr) return false;
  const auto shown = submitted->shown.find(offset);
  if (shown == submitted->shown.end() || offset + shown->second.size() > submitted->value.size()) {
    return false;
  }
  const MutableByteSpan handed =
      MutableByteSpan{submitted->value}.subspan(offset, shown->second.size());
  if (!IsSameText(handed, text)) return false;
  std::ranges::fill(handed, 0);
  submitted->shown.erase(shown);
  return true;
}

}  // namespace forms
