// An engine control's texts, value, limits and state in the form that widgets take, and the way
// back for a value that the user has entered.
#pragma once

#include <string>

#include "forms/model/control.h"
#include "gui/toolkit/values/value.h"
#include "gui/toolkit/values/value_descriptor.h"
#include "gui/toolkit/widgets/control.h"
#include "platform/base/status.h"

namespace setup {

// Without colour escapes.
std::u16string GetControlPrompt(const forms::SETUP_CONTROL& control);
std::u16string GetControlHelp(const forms::SETUP_CONTROL& control);

toolkit::ValueType GetControlValueType(const forms::SETUP_CONTROL& control);
toolkit::ValueDescriptor DescribeControlValue(const forms::SETUP_CONTROL& control);

// For a one-of, the position among its present options. A cached value that is none of them is
// first replaced by the default, or else by the smallest.
toolkit::Value GetControlDisplayValue(const forms::SETUP_CONTROL& control);

// From the control's conditions; a read-only control is greyed.
toolkit::ControlState GetControlState(const forms::SETUP_CONTROL& control);

// Puts a widget's value into the value cache and lets the control's driver agree to it. On failure
// the cache keeps the old value.
EFI_STATUS ChangeControlValue(const forms::SETUP_CONTROL& control, const toolkit::Value& value);

}  // namespace setup
