// Editing, defaulting and saving the order of legacy devices, through its image in the value cache.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/boot/option_records.h"
#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace engine {

// The legacy option whose group the setup pages show; null until one is chosen.
const BOOT_OPTION* BootOverrideOption();

// Chooses the n-th legacy option that is not hidden, if there is one.
void SelectLegacyBootOverride(size_t n);

// Tells the pages how many devices the chosen group has.
void PublishLegacyMemberCount();

// The whole cached image after `value` was chosen for the entry at byte `offset` of it.
Bytes ChangeLegacyOrderEntry(uint16_t value, size_t offset);

// The platform's default groups, rearranged to stand where today's groups stand. Empty when they
// were made for another set of devices.
Bytes BuildDefaultLegacyDevOrder(ByteSpan stored_default);

void MergeDefaultLegacyDevOrder(Bytes& cached_image, ByteSpan default_image);

// Writes LegacyDevOrder and DisabledDevs, and rearranges the image to follow the stored BootOrder.
EFI_STATUS SaveLegacyDevOrder(Bytes& cached_image);

}  // namespace engine
