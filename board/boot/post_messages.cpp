/*
 * Writes a line for each bootable disk and then the key hint through the driver's service, and
 * does nothing where that is absent.
 */
#include "board/boot/post_messages.h"

#include "board/boot/bootable_disks.h"
#include "board/forms/formset.h"
#include "board/forms/setup_forms.h"
#include "platform/base/format.h"
#include "platform/hii/text_metrics.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/protocol.h"

namespace board {

void ShowPostMessages() {
  const auto* services = LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>();
  if (services == nullptr) return;
  // The console has glyphs for fewer languages than setup has.
  const auto text = [](EFI_STRING_ID id) { return GetConsoleString(SetupFormsHandle(), id); };
  services->ShowPostText(u"");
  // This text is itself the format, so a translation has to keep the place for the disk's
  // description.
  const std::u16string found = text(formset::kDiskFoundString);
  for (const BootableDisk& disk : FindBootableDisks()) {
    services->ShowPostText(FormatString(found, disk.description).c_str());
  }
  services->ShowPostText((u"\n" + text(formset::kPostKeyHintString)).c_str());
}

}  // namespace board
