// Changing the values that the form browser holds for a store but has not saved yet.
#pragma once

#include "platform/base/bytes.h"
#include "platform/uefi/types.h"

// Makes `data` the browser's value of a buffer store. Works only while the browser runs a callback.
EFI_STATUS SetBrowserData(ByteSpan data, const EFI_GUID* store_guid, const char16_t* store_name);
