// Reads and writes the buffer and name/value stores of other drivers through configuration strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "forms/model/variable.h"
#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/base/status.h"

namespace forms {

// Asks the owning driver for part of a variable. The answer has exactly `width` bytes.
Result<Bytes> ExtractVariableBuffer(uint32_t index, size_t offset, size_t width);

// Hands the owning driver the variable's whole value.
EFI_STATUS RouteVariableBuffer(uint32_t index, ByteSpan value);

// "GUID=...&NAME=...&PATH=...", with the device path of the driver that declared the variable.
Result<std::u16string> GetConfigHeader(const SETUP_VARIABLE& variable);

// The handle of the driver that registered a package list.
Result<EFI_HANDLE> GetDriverHandle(EFI_HII_HANDLE package_list);

}  // namespace forms
