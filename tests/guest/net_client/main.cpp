// The network client without its screens. Each key makes one attempt at downloading the latest
// firmware: d by DHCP, f with a fixed address, p by PPPoE, w by PPPoE with a wrong password.

#include "board/qemu/serial_log.h"
#include "platform/input/keyboard.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/event.h"
#include "update/net/update_connection.h"

namespace {

net::ConnectionType ConnectionFor(char16_t key) {
  switch (key) {
    case u'f':
      return net::FixedAddress{
          {198, 51, 100, 7}, {255, 255, 255, 0}, {198, 51, 100, 1}, {192, 0, 2, 53}};
    case u'p': return net::PppLogin{u"tavo", u"zqzqzqzq-a-password-of-forty-characters-"};
    case u'w': return net::PppLogin{u"tavo", u"wrong"};
    default: return net::Dhcp{};
  }
}

std::string Attempt(net::UpdateConnection& connection, char16_t key) {
  if (const EFI_STATUS status = connection.ConnectNetwork(ConnectionFor(key)); Failed(status)) {
    return FormatAscii("no connection (%r)", status);
  }
  const auto firmware = connection.FetchLatestFirmware();
  if (!firmware) return "no index";
  constexpr size_t kLongerThanTheServerWaitsMs = 3000;
  StallMs(kLongerThanTheServerWaitsMs);
  const auto image = connection.Download(*firmware, [](uint32_t) {});
  return image ? FormatAscii("%a has %d bytes", firmware->name, image->size()) : "no file";
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE image) {
  SetDriverImage(image);
  net::UpdateConnection connection;
  board::LogLine("client ready");
  for (int number = 1;; ++number) {
    const char16_t key = WaitForKey().character;
    board::LogLine("attempt %d: %a", number, Attempt(connection, key));
  }
}
