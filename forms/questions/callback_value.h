// A question's value in the form in which a driver's callback takes it and hands it back.
#pragma once

#include <optional>

#include "forms/model/control.h"
#include "platform/base/bytes.h"
#include "platform/base/secret.h"
#include "platform/base/status.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocols/hii_config_access.h"

namespace forms {

class CallbackValue {
 public:
  CallbackValue(ValueType type, ByteSpan value);
  // `field` is the question's cached value. A typed password stands in for it.
  CallbackValue(const SETUP_CONTROL& control, ByteSpan field, const SecretText* typed_password);
  CallbackValue(const CallbackValue&) = delete;
  CallbackValue& operator=(const CallbackValue&) = delete;
  // Blanks the HII string that carried a text, which any driver could read.
  ~CallbackValue();

  // False when no string could be made for a text.
  bool IsValid() const { return !text_ || string_id_ != kNoString; }
  ValueType Type() const { return type_; }
  EFI_IFR_TYPE_VALUE* Get() { return reinterpret_cast<EFI_IFR_TYPE_VALUE*>(bytes_.data()); }

  // The question's field as the callback has left the value; `field` is what it was made from.
  Bytes ToField(const SETUP_CONTROL& control, ByteSpan field) const;

 private:
  ValueType type_;
  Bytes bytes_;  // Longer than the standard's union when an ordered list needs it.
  std::optional<SecretText> text_;
  bool is_typed_password_ = false;
  EFI_HII_HANDLE handle_ = nullptr;
  EFI_STRING_ID string_id_ = kNoString;
};

}  // namespace forms
