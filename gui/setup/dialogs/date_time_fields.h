// The six numbers of a date and time, and what becomes of one that is out of range.
#pragma once

#include <cstdint>

#include "platform/uefi/types.h"

namespace setup {

enum class TimeField : uint8_t { kYear, kMonth, kDay, kHour, kMinute, kSecond };

uint16_t GetTimeField(const EFI_TIME& time, TimeField field);

// A part of the date stops at its limit; a part of the time starts again from 0. A new month
// shortens the day to fit, a new year does not.
void SetTimeField(EFI_TIME& time, TimeField field, uint64_t value);

bool IsExistingDate(const EFI_TIME& time);

}  // namespace setup
