// Writes more POST messages than the message area holds, the last one wider than it.

#include "platform/base/format.h"
#include "platform/input/keyboard.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  const auto* services = LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>();
  for (int line = 1; line <= 40; ++line) {
    services->ShowPostText(FormatString(u"Message %02d", line).c_str());
  }
  services->ShowPostText((std::u16string(80, u'=') + u"wrapped").c_str());
  WaitForKey();
  return EFI_SUCCESS;
}
