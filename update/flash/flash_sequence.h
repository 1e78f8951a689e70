// From a firmware file in memory to the reset into it. These return only when nothing was flashed,
// and the platform's own flash driver is then back in place.
#pragma once

#include <string>

#include "update/flash/flash_page.h"

namespace update {

// Checks the file, and asks before writing it. `preface` opens the question. `folder` is where the
// file came from, and empty for a download.
void OfferFirmwareFile(FlashPage& page, ByteSpan file, const std::u16string& preface,
                       const std::u16string& folder);

// Writes the capsule that the platform has handed over, without a question.
void FlashFromUpdateCapsule(FlashPage& page);

}  // namespace update
