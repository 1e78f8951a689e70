// Has the setup show the stock firmware's VLAN form alone, as that form's own driver might.

#include "board/qemu/serial_log.h"
#include "forms/binding/hii_packages.h"
#include "forms/ifr/question.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"

namespace {

EFI_STATUS SendFormTitled(std::u16string_view title) {
  RETURN_IF_FAILED(LocateHiiProtocols());
  auto* const browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  for (const EFI_HII_HANDLE handle : forms::ListHiiHandles().ValueOr({})) {
    const auto package = forms::ExportFormPackage(handle);
    if (package &&
        GetLocalizedString(handle, forms::GetTitleToken(package->Formset())).starts_with(title)) {
      return browser->SendForm(browser, &handle, 1, nullptr, 0, nullptr, nullptr);
    }
  }
  return EFI_NOT_FOUND;
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  board::LogLine("SendForm returned %r", SendFormTitled(u"VLAN"));
  for (;;) asm volatile("hlt");
}
