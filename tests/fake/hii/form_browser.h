// The form browser that the firmware brings along. It shows nothing, but holds one buffer store
// for BrowserCallback.
#pragma once

#include "platform/base/bytes.h"
#include "platform/uefi/protocols/form_browser.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class FormBrowser : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  // The unsaved values, whichever store is named. While it is empty there is no such store.
  Bytes& store() { return store_; }
  size_t forms_sent() const { return forms_sent_; }
  const EFI_FORM_BROWSER2_PROTOCOL* protocol() { return protocol_.get(); }

 private:
  EFI_STATUS SendForm(const EFI_HII_HANDLE* handles, size_t count, const EFI_GUID* formset,
                      uint16_t form_id, const void* screen, EFI_BROWSER_ACTION_REQUEST* request);
  EFI_STATUS BrowserCallback(size_t* size, char16_t* results, bool retrieve,
                             const EFI_GUID* store_guid, const char16_t* store_name);

  Interface<EFI_FORM_BROWSER2_PROTOCOL> protocol_{this};
  Bytes store_;
  size_t forms_sent_ = 0;
};

}  // namespace fake
