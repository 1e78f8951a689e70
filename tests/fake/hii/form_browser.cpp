#include "tests/fake/hii/form_browser.h"

#include "platform/base/format.h"
#include "tests/fake/core/copy_out.h"
#include "tests/fake/hii/config_text.h"
#include "tests/fake/machine.h"

namespace fake {

void FormBrowser::PowerOn() {
  store_.clear();
  forms_sent_ = 0;
  protocol_.Bind<&FormBrowser::SendForm>(protocol_.SendForm);
  protocol_.Bind<&FormBrowser::BrowserCallback>(protocol_.BrowserCallback);
  machine().handles().Install(protocol_.get());
}

EFI_STATUS FormBrowser::SendForm(const EFI_HII_HANDLE* handles, size_t count, const EFI_GUID*,
                                 uint16_t, const void*, EFI_BROWSER_ACTION_REQUEST* request) {
  if (!handles || count == 0) return EFI_INVALID_PARAMETER;
  ++forms_sent_;
  if (request) *request = EFI_BROWSER_ACTION_REQUEST_NONE;
  return EFI_SUCCESS;
}

EFI_STATUS FormBrowser::BrowserCallback(size_t* size, char16_t* results, bool retrieve,
                                        const EFI_GUID*, const char16_t*) {
  if (store_.empty()) return EFI_NOT_FOUND;
  const std::u16string header = ConfigHeader({}, u"", {}) + u'&';
  if (!retrieve) {
    const std::u16string text = results;
    size_t needed = 0;
    return ConfigTextToBlock(text.starts_with(u"GUID=") ? text : header + text, store_, needed);
  }
  std::u16string text;
  RETURN_IF_FAILED(BlockToConfigText(
      header + FormatString(u"OFFSET=0000&WIDTH=%04x", store_.size()), store_, text));
  return CopyTextOut(text.substr(header.size()), size, results);
}

}  // namespace fake
