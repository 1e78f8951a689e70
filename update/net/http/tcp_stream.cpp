#include "update/net/http/tcp_stream.h"

#include <algorithm>

#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr uint16_t kHttpPort = 80;
constexpr uint8_t kTimeToLive = 128;
constexpr uint32_t kSilenceSeconds = 30;

constexpr EFI_TCP4_OPTION kOptions = {
    .ReceiveBufferSize = 0xFFFF,
    .SendBufferSize = 0xFFFF,
    .MaxSynBackLog = 5,
    .ConnectionTimeout = 15,
    .DataRetries = 12,
    .FinTimeout = 2,
    .TimeWaitTimeout = 1,
    .KeepAliveProbes = 6,
    .KeepAliveTime = 7200,
    .KeepAliveInterval = 30,
    .EnableNagle = true,
};

}  // namespace

EFI_STATUS TcpStream::Connect(EFI_HANDLE device, const LocalAddress& local,
                              const Ipv4Address& server) {
  RETURN_IF_FAILED(TraceFailure(tcp_.Open(device), "Open Tcp4 Protocol Fail\n"));
  if (const EFI_STATUS status = Configure(local, server); Failed(status)) {
    Abort();
    return status;
  }
  return TraceFailure(Await(&EFI_TCP4_PROTOCOL::Connect), "Connect to Server Fail\n");
}

EFI_STATUS TcpStream::Configure(const LocalAddress& local, const Ipv4Address& server) {
  options_ = kOptions;
  config_ = {.TimeToLive = kTimeToLive,
             .AccessPoint = {.StationAddress = local.station_address,
                             .SubnetMask = local.subnet_mask,
                             .RemoteAddress = server,
                             .RemotePort = kHttpPort,
                             .ActiveFlag = true},
             .ControlOption = &options_};
  RETURN_IF_FAILED(
      TraceFailure(tcp_->Configure(tcp_.Get(), &config_), "Configure Instance Fail\n"));
  return TraceFailure(AddRoutes(tcp_.Get(), local.routes), "HTTP add route table fail\n");
}

EFI_STATUS TcpStream::Send(ByteSpan data) {
  const NetworkFragment fragment = FragmentOf(data);
  EFI_TCP4_TRANSMIT_DATA packet{.Push = true,
                                .DataLength = fragment.FragmentLength,
                                .FragmentCount = 1,
                                .FragmentTable = {fragment}};
  return Await(&EFI_TCP4_PROTOCOL::Transmit, &packet);
}

Result<size_t> TcpStream::Receive(MutableByteSpan buffer) {
  const uint32_t room = std::min<size_t>(buffer.size(), kOptions.ReceiveBufferSize);
  EFI_TCP4_RECEIVE_DATA packet{
      .DataLength = room, .FragmentCount = 1, .FragmentTable = {{room, buffer.data()}}};
  RETURN_IF_FAILED(Await(&EFI_TCP4_PROTOCOL::Receive, &packet));
  if (packet.DataLength == 0) {
    Abort();
    return EFI_CONNECTION_FIN;
  }
  return size_t{std::min(packet.DataLength, room)};
}

EFI_STATUS TcpStream::Disconnect() {
  const EFI_STATUS status = Await(&EFI_TCP4_PROTOCOL::Close);
  Abort();
  return status;
}

EFI_STATUS TcpStream::Await(decltype(&EFI_TCP4_PROTOCOL::Receive) start, void* packet) {
  if (!tcp_) return EFI_NOT_STARTED;
  const EFI_STATUS status = operation_.Run(
      kSilenceSeconds,
      [&](NetworkToken* token) {
        token->Packet = packet;
        return (tcp_.Get()->*start)(tcp_.Get(), token);
      },
      [this] {
        tcp_->Poll(tcp_.Get());
        while_waiting_();
      });
  if (Failed(status)) Abort();
  return status;
}

}  // namespace net
