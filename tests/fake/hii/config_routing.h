// Configuration routing. A string goes, as it is, to the configuration access protocol of the
// handle that its header's path names.
#pragma once

#include <string_view>

#include "platform/uefi/protocols/hii_config_access.h"
#include "platform/uefi/protocols/hii_config_routing.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class ConfigRouting : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

 private:
  EFI_STATUS ExtractConfig(const char16_t* request, const char16_t** progress, char16_t** results);
  EFI_STATUS ExportConfig(char16_t** results);
  EFI_STATUS RouteConfig(const char16_t* configuration, const char16_t** progress);
  EFI_STATUS BlockToConfig(const char16_t* request, const uint8_t* block, size_t block_size,
                           char16_t** configuration, const char16_t** progress);
  EFI_STATUS ConfigToBlock(const char16_t* configuration, uint8_t* block, size_t* block_size,
                           const char16_t** progress);

  EFI_STATUS FindOwner(std::u16string_view text, EFI_HII_CONFIG_ACCESS_PROTOCOL*& owner);
  // Appends the owner's answer to `answers`.
  EFI_STATUS Extract(EFI_HII_CONFIG_ACCESS_PROTOCOL& owner, const char16_t* request,
                     std::u16string& answers);
  EFI_STATUS Deliver(std::u16string_view text, char16_t** results);

  Interface<EFI_HII_CONFIG_ROUTING_PROTOCOL> protocol_{this};
};

}  // namespace fake
