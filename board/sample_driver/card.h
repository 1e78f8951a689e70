// The sample card itself: what it stores, and what it is doing.
#pragma once

#include <cstdint>

#include "board/sample_driver/untested_forms.h"
#include "platform/uefi/types.h"

namespace board::sample {

#pragma pack(push, 1)
// A real card has an EEPROM for this; ours borrows a variable.
struct Eeprom {
  CacheStore cache;
  uint8_t light;
  uint8_t label[24];  // UCS-2.
  uint8_t index_is_intact;
};
#pragma pack(pop)

Eeprom ReadEeprom();
EFI_STATUS WriteEeprom(const Eeprom& contents);

struct Card {
  EFI_HANDLE controller = nullptr;
  EFI_HII_HANDLE forms = nullptr;
  bool has_been_tested = false;
  StatusStore status{.unwritten = 48};
};
Card& GetCard();

}  // namespace board::sample
