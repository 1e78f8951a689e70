#include "board/boot/post_messages.h"

#include "board/boot/bootable_disks.h"
#include "platform/base/format.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/protocol.h"

namespace board {

void ShowPostMessages() {
  const auto* services = LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>();
  if (services == nullptr) return;
  services->ShowPostText(u"");
  for (const BootableDisk& disk : FindBootableDisks()) {
    services->ShowPostText(FormatString(u"Found %s", disk.description).c_str());
  }
  services->ShowPostText(u"\nDEL or F2: setup    F8: boot menu");
}

}  // namespace board
