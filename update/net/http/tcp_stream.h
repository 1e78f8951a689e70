// A connection to a web server over the platform's TCP. Any failure closes it.
#pragma once

#include "platform/uefi/protocols/tcp4.h"
#include "update/net/base/address.h"
#include "update/net/base/operation.h"
#include "update/net/base/service_child.h"

namespace net {

class TcpStream {
 public:
  // `while_waiting` is called often, from the main flow.
  explicit TcpStream(std::function<void()> while_waiting)
      : while_waiting_{std::move(while_waiting)} {}

  EFI_STATUS Connect(EFI_HANDLE device, const LocalAddress& local, const Ipv4Address& server);
  EFI_STATUS Send(ByteSpan data);
  // What has arrived, at least one byte. EFI_CONNECTION_FIN when the server has closed.
  Result<size_t> Receive(MutableByteSpan buffer);

  // In agreement with the server.
  EFI_STATUS Disconnect();
  void Abort() { tcp_.Close(); }

  // What the instance was configured with last.
  const EFI_TCP4_CONFIG_DATA& Configuration() const { return config_; }

 private:
  EFI_STATUS Configure(const LocalAddress& local, const Ipv4Address& server);
  EFI_STATUS Await(decltype(&EFI_TCP4_PROTOCOL::Receive) start, void* packet = nullptr);

  std::function<void()> while_waiting_;
  EFI_TCP4_OPTION options_{};
  EFI_TCP4_CONFIG_DATA config_{};
  Operation operation_;
  ServiceChild<EFI_TCP4_PROTOCOL> tcp_;
};

}  // namespace net
