#include "forms/questions/control_value.h"

#include "forms/config/config_access.h"
#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/values/submitted_texts.h"
#include "forms/values/value_fields.h"

namespace forms {
namespace {

// None when storage does not reach as far as the field, or cannot be read. A UEFI variable that
// does not exist reads as zeros.
std::optional<Bytes> ReadStoredField(uint32_t index, size_t offset, size_t width) {
  const SETUP_VARIABLE& variable = VariableList()[index];
  if (!IsUefiVariable(index, variable)) {
    if (variable.size < offset + width) return std::nullopt;
    auto field = ExtractVariableBuffer(index, offset, width);
    if (!field) return std::nullopt;
    KeepSubmittedTexts(index, offset, *field);
    return std::move(*field);
  }
  const Bytes stored = ReadVariableValue(index);
  if (stored.empty()) return Bytes(width);
  if (stored.size() < offset + width) return std::nullopt;
  return ToVector(ByteSpan{stored}.subspan(offset, width));
}

// Puts the stored field into the cache, and says whether that changed it; none when there is none.
std::optional<bool> ReloadField(const SETUP_CONTROL& control) {
  const size_t offset = GetQuestionOffset(control);
  Bytes cached(GetQuestionWidth(control.opcode));
  const auto stored = ReadStoredField(control.variable_index, offset, cached.size());
  if (!stored) return std::nullopt;
  ReadCacheField(CurrentValues(), control.variable_index, offset, cached);
  if (cached == *stored) return false;
  WriteCacheField(CurrentValues(), control.variable_index, offset, *stored);
  return true;
}

}  // namespace

uint16_t GetQuestionOffset(const SETUP_CONTROL& control) {
  if (control.entry_offset) return *control.entry_offset;
  if (!HasQuestionHeader(control.opcode.Code())) return 0;
  const auto question = control.opcode.As<EFI_IFR_QUESTION>();
  const SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
  if (variable == nullptr || question.VarStoreId == 0) return kNoStorage;
  return variable->flags.name_value ? 0 : question.VarStoreInfo;
}

bool HasStoredValue(const SETUP_CONTROL& control) {
  return GetQuestionWidth(control.opcode) != 0 && GetQuestionOffset(control) != kNoStorage;
}

size_t GetControlValueWidth(const SETUP_CONTROL& control) {
  return control.type == CONTROL_TYPE_TEXT ? sizeof(EFI_STRING_ID)
                                           : GetQuestionWidth(control.opcode);
}

Result<Bytes> ReadControlValue(const SETUP_CONTROL& control) {
  if (!HasStoredValue(control)) return EFI_UNSUPPORTED;
  Bytes value(GetQuestionWidth(control.opcode));
  RETURN_IF_FAILED(GetValueField(control.variable_index, GetQuestionOffset(control), value));
  return value;
}

EFI_STATUS WriteControlValue(const SETUP_CONTROL& control, ByteSpan value) {
  if (!HasStoredValue(control)) return EFI_UNSUPPORTED;
  Bytes field(GetQuestionWidth(control.opcode));
  CopyBytes(field, value);
  return SetValueField(control.variable_index, GetQuestionOffset(control), field);
}

EFI_STATUS RefreshControlValue(const SETUP_CONTROL& control) {
  if (GetDateTimeStorage(control.opcode) != DateTimeStorage::kVariable) return EFI_SUCCESS;
  if (!HasStoredValue(control)) return EFI_UNSUPPORTED;
  const SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
  if (variable == nullptr) return EFI_SUCCESS;

  // A value without storage can only come from its driver.
  const bool is_unchanged = variable->flags.cache_only || ReloadField(control) == false;
  if (is_unchanged && control.flags.interactive) {
    InvokeControlCallback(control, BrowserAction::kRetrieve);
  }
  return EFI_SUCCESS;
}

bool PasswordNeedsEncoding(const SETUP_CONTROL& control) {
  return control.variable_index == kPasswordIndex || control.variable_index == kDriveSecurityIndex;
}

}  // namespace forms
