// The engine's instance of SETUP_SERVICE_PROTOCOL.
#pragma once

#include <cstdint>
#include <span>

#include "platform/protocols/setup_service.h"

namespace engine {

// The operations that only the graphical setup can carry out. The driver connects them.
class ServiceFrontEnd {
 public:
  // `buffer` holds the text to start with, and has room for the terminator.
  virtual EFI_STATUS ShowEditBox(EFI_HII_HANDLE texts, EFI_STRING_ID title, EFI_STRING_ID text,
                                 std::span<char16_t> buffer) = 0;
  virtual EFI_STATUS LaunchTuneset(PROFILE_PROVIDER provider) = 0;
  // Which of the plus and minus keys caused the change that is being reported.
  virtual uint64_t TextEditStepFlags() = 0;

 protected:
  ~ServiceFrontEnd() = default;
};

void ConnectServiceFrontEnd(ServiceFrontEnd* front_end);

// Publishes the protocol, unless it is there already, and announces it.
void InstallSetupService();

}  // namespace engine
