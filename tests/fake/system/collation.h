// Unicode collation for English, under both of the protocol's GUIDs.
#pragma once

#include "platform/uefi/protocols/unicode_collation.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class Collation : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

 private:
  intptr_t StriColl(const char16_t* a, const char16_t* b);
  bool MetaiMatch(const char16_t* text, const char16_t* pattern);
  void StrLwr(char16_t* text);
  void StrUpr(char16_t* text);

  Interface<EFI_UNICODE_COLLATION_PROTOCOL> protocol_{this};
};

}  // namespace fake
