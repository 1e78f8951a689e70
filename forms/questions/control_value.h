// Where a control's value lies in its variable, and access to it there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forms/model/control.h"
#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/base/status.h"

namespace forms {

// 0 for a control that is no question, and for one that has a variable to itself; kNoStorage for
// one that keeps its value nowhere.
uint16_t GetQuestionOffset(const SETUP_CONTROL& control);

// Whether the question has bytes of its own in a variable.
bool HasStoredValue(const SETUP_CONTROL& control);

// The bytes of the value that the control shows: for a TEXT, a string id.
size_t GetControlValueWidth(const SETUP_CONTROL& control);

// The question's field in the value cache. A written value is cut or zero-extended to fit.
Result<Bytes> ReadControlValue(const SETUP_CONTROL& control);
EFI_STATUS WriteControlValue(const SETUP_CONTROL& control, ByteSpan value);

// Takes the stored value into the cache. When it is unchanged, an interactive question's driver is
// asked for its value instead. EFI_UNSUPPORTED for a control without a value.
EFI_STATUS RefreshControlValue(const SETUP_CONTROL& control);

// The setup and drive passwords are never stored as typed.
bool PasswordNeedsEncoding(const SETUP_CONTROL& control);

}  // namespace forms
