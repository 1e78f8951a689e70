#include "update/net/base/address.h"

#include "platform/base/format.h"
#include "update/net/base/decimal.h"

namespace net {

std::optional<Ipv4Address> ParseAddress(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  while (text.find_first_of(kWhiteSpace) == 0) text.remove_prefix(1);

  Ipv4Address address;
  for (size_t i = 0; i < address.size(); ++i) {
    if (i != 0 && !TakeSeparator(text, '.')) return std::nullopt;
    const auto number = TakeDecimal(text);
    if (!number || *number > UINT8_MAX) return std::nullopt;
    address[i] = *number;
  }
  if (!text.empty() && text.find_first_of(kWhiteSpace) != 0) return std::nullopt;
  return address;
}

std::string AddressText(const Ipv4Address& address) {
  return FormatAscii("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

}  // namespace net
