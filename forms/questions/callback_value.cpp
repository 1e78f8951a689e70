#include "forms/questions/callback_value.h"

#include <algorithm>

#include "forms/host.h"
#include "forms/questions/control_value.h"
#include "platform/base/scope_exit.h"
#include "platform/base/text.h"

namespace forms {
namespace {

ValueType TypeOf(Opcode question) {
  switch (question.Code()) {
    case Op::kOneOf:
    case Op::kNumeric:
      return static_cast<ValueType>(question.As<EFI_IFR_FLAGGED_QUESTION>().Flags &
                                    EFI_IFR_NUMERIC_SIZE);
    case Op::kCheckbox: return ValueType::kBoolean;
    case Op::kPassword:
    case Op::kString: return ValueType::kString;
    case Op::kDate: return ValueType::kDate;
    case Op::kTime: return ValueType::kTime;
    case Op::kOrderedList: return ValueType::kBuffer;
    case Op::kRef: return ValueType::kRef;
    default: return ValueType::kOther;
  }
}

}  // namespace

CallbackValue::CallbackValue(ValueType type, ByteSpan value)
    : type_{type}, bytes_(std::max(value.size(), sizeof(EFI_IFR_TYPE_VALUE))) {
  CopyBytes(bytes_, value);
}

CallbackValue::CallbackValue(const SETUP_CONTROL& control, ByteSpan field,
                             const SecretText* typed_password)
    : CallbackValue{TypeOf(control.opcode),
                    TypeOf(control.opcode) == ValueType::kString ? ByteSpan{} : field} {
  if (control.opcode.Code() == Op::kAction) {
    Get()->string = control.opcode.As<EFI_IFR_ACTION>().QuestionConfig;
  }
  if (type_ != ValueType::kString) return;

  is_typed_password_ = typed_password != nullptr && control.opcode.Code() == Op::kPassword;
  std::u16string text =
      is_typed_password_ ? std::u16string{typed_password->View()} : Ucs2FromBytes(field);
  text_.emplace(text);
  handle_ = control.handle;
  string_id_ = NewStringAllLanguages(handle_, text);
  Get()->string = string_id_;
  Wipe(text);
}

CallbackValue::~CallbackValue() {
  if (string_id_ != kNoString) ClearStringAllLanguages(handle_, string_id_);
}

Bytes CallbackValue::ToField(const SETUP_CONTROL& control, ByteSpan field) const {
  Bytes result(field.size());
  if (!text_) {
    CopyBytes(result, bytes_);
    return result;
  }
  std::u16string text = FindLocalizedString(handle_, FromBytes<EFI_STRING_ID>(bytes_))
                            .ValueOr(std::u16string{text_->View()});
  const ScopeExit wipe{[&] { Wipe(text); }};
  // A stored password is encoded already; encoding it again would lock its owner out.
  if (!is_typed_password_ && text == text_->View()) return ToVector(field);

  CopyBytes(result, BytesOfElements(text));
  if (control.opcode.Code() == Op::kPassword && PasswordNeedsEncoding(control) && !text.empty()) {
    GetHost().EncodePassword(result);
  }
  return result;
}

}  // namespace forms
