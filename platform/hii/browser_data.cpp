#include "platform/hii/browser_data.h"

#include <string>

#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"

namespace {

// The routing protocol wants a header; the browser ignores what it says.
constexpr std::u16string_view kAnonymousHeader =
    u"GUID=00000000000000000000000000000000&NAME=0000&PATH=00";

// Turns results into the request for the same offsets and widths.
std::u16string StripValueFields(std::u16string_view results) {
  std::u16string request;
  for (const std::u16string_view field : Split(results, u"&")) {
    if (field.empty() || field.starts_with(u"VALUE=")) continue;
    request += u'&';
    request += field;
  }
  return request;
}

}  // namespace

EFI_STATUS SetBrowserData(ByteSpan data, const EFI_GUID* store_guid, const char16_t* store_name) {
  auto* browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  EFI_HII_CONFIG_ROUTING_PROTOCOL* routing = HiiConfigRouting();
  if (!browser || !routing) return EFI_NOT_FOUND;

  size_t size = 0;
  std::u16string current;
  const auto retrieve = [&] {
    return browser->BrowserCallback(browser, &size, current.data(), true, store_guid, store_name);
  };
  if (const EFI_STATUS probe = retrieve(); probe != EFI_BUFFER_TOO_SMALL) return probe;
  current.resize(size / sizeof(char16_t) + 1);
  RETURN_IF_FAILED(retrieve());

  const std::u16string request =
      std::u16string{kAnonymousHeader} + StripValueFields(current.c_str());
  const char16_t* progress = nullptr;
  char16_t* results = nullptr;
  RETURN_IF_FAILED(routing->BlockToConfig(routing, request.c_str(), data.data(), data.size(),
                                          &results, &progress));
  const PoolPtr<char16_t> owner{results};
  size = (ViewOf(results).size() + 1) * sizeof(char16_t);
  return browser->BrowserCallback(browser, &size, results, false, store_guid, store_name);
}
