#include "update/net/dns/session.h"

#include "platform/base/byte_writer.h"
#include "update/net/base/random.h"
#include "update/net/base/trace.h"
#include "update/net/dns/message.h"

namespace net {
namespace {

constexpr uint16_t kDnsPort = 53;
constexpr uint8_t kTimeToLive = 64;
constexpr uint32_t kTimeoutSeconds = 10;

}  // namespace

DnsResolver::DnsResolver(const Ipv4Address& station, const Ipv4Address& mask,
                         const Ipv4Address& server, EFI_HANDLE image, EFI_HANDLE protocol_handle)
    : config_{.AcceptBroadcast = true,
              .AllowDuplicatePort = true,
              .TimeToLive = kTimeToLive,
              .StationAddress = station,
              .SubnetMask = mask,
              .RemoteAddress = server,
              .RemotePort = kDnsPort},
      record_{.Udp4pack = &udp_,
              .ImageHandle = image,
              .ProtocolHandle = protocol_handle,
              .Udp4CfgData = &config_} {}

EFI_STATUS DnsResolver::Connect(EFI_HANDLE device, const IpConfigRecord* record) {
  if (!device) return EFI_ABORTED;
  record_.AddressRecord = record;
  RETURN_IF_FAILED(TraceFailure(udp_.Open(device), "Open Udp4 Protocol Fail\n"));
  NetDebugPrint("SubnetMask = %a \n", AddressText(config_.SubnetMask));
  RETURN_IF_FAILED(
      TraceFailure(udp_->Configure(udp_.Get(), &config_), "Configure UDP4 Instance Fail\n"));
  if (record)
    RETURN_IF_FAILED(
        TraceFailure(AddRoutes(udp_.Get(), RoutesOf(*record)), "DNS add route table fail\n"));

  udp_->GetModeData(udp_.Get(), &config_, nullptr, nullptr, nullptr);
  NetDebugPrint("DNSptr->Udp4CfgData->StationPort=%d\n", config_.StationPort);
  endpoints_ = {config_.StationAddress, config_.StationPort, config_.RemoteAddress, kDnsPort};
  return EFI_SUCCESS;
}

Result<Ipv4Address> DnsResolver::Resolve(std::string_view host) {
  if (!udp_) return EFI_NOT_STARTED;
  const uint16_t id = NetRandom32();
  record_.TransactionId = id;
  NetDebugPrint("DNS_GetIPbyName TransactionID = %X\n", id);
  auto query = BuildDnsQuery(id, host);
  if (!query) return EFI_INVALID_PARAMETER;
  query_ = *std::move(query);

  RETURN_IF_FAILED(TraceFailure(Transmit(), "DNSTransmit Fail\n"));
  const Result<Bytes> answer = Receive();
  RETURN_IF_FAILED(TraceFailure(answer.Status(), "DNS Receive Fail: %r\n"));
  NetDebugPrint("RxData size = %d\n%a\n", answer->size(), HexDump(*answer));

  const auto address = DnsParseAnswer(query_, *answer);
  if (!address) return kDnsAnswerRejected;
  NetDebugPrint("RemoteIP = %a\n", AddressText(*address));
  return *address;
}

EFI_STATUS DnsResolver::Transmit() {
  NetDebugPrint("DNS TransferData = %a\n", HexDump(query_));
  transmit_data_ = {.UdpSessionData = &endpoints_,
                    .DataLength = static_cast<uint32_t>(query_.size()),
                    .FragmentCount = 1,
                    .FragmentTable = {FragmentOf(query_)}};
  return Await(udp_->Transmit, &transmit_data_);
}

Result<Bytes> DnsResolver::Receive() {
  NetDebugPrint("UDPReceive()\n");
  RETURN_IF_FAILED(Await(udp_->Receive, nullptr));

  const auto& data = *static_cast<EFI_UDP4_RECEIVE_DATA*>(operation_.Token().Packet);
  ByteWriter datagram;
  for (const NetworkFragment& fragment : std::span{data.FragmentTable, data.FragmentCount}) {
    datagram.Append(BytesAt(fragment.FragmentBuffer, fragment.FragmentLength));
  }
  BootServices().SignalEvent(data.RecycleSignal);
  return datagram.Take();
}

EFI_STATUS DnsResolver::Await(decltype(EFI_UDP4_PROTOCOL::Receive) start, void* packet) {
  const EFI_STATUS status = operation_.Run(
      kTimeoutSeconds,
      [&](NetworkToken* token) {
        token->Packet = packet;
        return start(udp_.Get(), token);
      },
      [this] { udp_->Poll(udp_.Get()); });
  if (status == EFI_TIMEOUT) {
    udp_->Cancel(udp_.Get(), nullptr);
    udp_.Close();
  }
  return status;
}

}  // namespace net
