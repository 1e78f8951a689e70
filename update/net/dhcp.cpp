#include "update/net/dhcp.h"

#include "platform/base/scope_exit.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/ip4_config2.h"
#include "resources/build_settings.h"
#include "update/net/base/operation.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr size_t kPollIntervalMs = 20;

// EFI_NOT_READY while the interface has no address.
EFI_STATUS ReadLease(EFI_IP4_CONFIG2_PROTOCOL& config, IpConfigRecord& record) {
  // The route table grows when the lease arrives, which must not happen between the two reads.
  const RaisedTpl unchanging{TPL_CALLBACK};
  size_t size = 0;
  const EFI_STATUS sizing =
      config.GetData(&config, Ip4Config2DataTypeInterfaceInfo, &size, nullptr);
  if (sizing != EFI_BUFFER_TOO_SMALL) RETURN_IF_FAILED(sizing);
  const auto buffer = PoolBuffer::Allocate(size);
  if (!buffer) return buffer.Status();
  RETURN_IF_FAILED(config.GetData(&config, Ip4Config2DataTypeInterfaceInfo, &size, buffer->Data()));

  const auto info = FromBytes<EFI_IP4_CONFIG2_INTERFACE_INFO>(buffer->Span());
  if (info.StationAddress == kNoAddress) return EFI_NOT_READY;
  // The record's reader may be another driver, so its table is plain pool memory.
  const size_t routes = info.RouteTable ? info.RouteTableSize : 0;
  auto table = PoolBuffer::Allocate(routes * sizeof(EFI_IP4_ROUTE_TABLE));
  if (!table) return table.Status();
  CopyBytes(table->Span(), BytesAt(info.RouteTable, table->Size()));
  record = {info.StationAddress, info.SubnetMask, static_cast<uint32_t>(routes),
            reinterpret_cast<EFI_IP4_ROUTE_TABLE*>(table->Release())};
  NetDebugPrint("DHCP(%s) -%r\n", Ucs2FromBytes(BytesOf(info.Name)), EFI_SUCCESS);
  return EFI_SUCCESS;
}

// Counts the seconds that the real-time clock shows pass, so the wait lasts between one second less
// than the setting and the setting. A clock that does not tick still ends it, a second later.
class ClockSeconds {
 public:
  ClockSeconds() : noted_{Now()} {}
  uint32_t Count() {
    const EFI_TIME now = Now();
    if (now.Second != noted_.Second) {
      noted_ = now;
      ++count_;
    }
    return count_;
  }

 private:
  static EFI_TIME Now() {
    EFI_TIME time{};
    RuntimeServices().GetTime(&time, nullptr);
    return time;
  }
  EFI_TIME noted_;
  uint32_t count_ = 0;
};

EFI_STATUS AwaitLease(EFI_IP4_CONFIG2_PROTOCOL& config, IpConfigRecord& record) {
  const auto backstop = Event::Create();
  RETURN_IF_FAILED(TraceFailure(backstop.Status(), "Cable_Init CreateEvent fail -%r\n"));
  RETURN_IF_FAILED(
      backstop->SignalAfterMs((settings::kDhcpWaitSeconds + 1) * kMillisecondsPerSecond));
  ClockSeconds seconds;
  while (seconds.Count() < settings::kDhcpWaitSeconds && !backstop->WasSignaled()) {
    if (const EFI_STATUS status = ReadLease(config, record); status != EFI_NOT_READY) {
      NetDebugPrint("ipconfig2 GetData Status=%r\n", status);
      NetDebugPrint("DHCP answered after %d of %d seconds\n", seconds.Count(),
                    settings::kDhcpWaitSeconds);
      return status;
    }
    StallMs(kPollIntervalMs);
  }
  NetDebugPrint("DHCP time out in %ds\n", settings::kDhcpWaitSeconds);
  return EFI_TIMEOUT;
}

}  // namespace

EFI_STATUS AcquireDhcpAddress(EFI_HANDLE controller, IpConfigRecord& record) {
  const EFI_GUID* const guid = &EFI_IP4_CONFIG2_PROTOCOL::kGuid;
  void* interface = nullptr;
  RETURN_IF_FAILED(TraceFailure(
      BootServices().OpenProtocol(controller, guid, &interface, DriverImage(), controller,
                                  EFI_OPEN_PROTOCOL_BY_DRIVER | EFI_OPEN_PROTOCOL_EXCLUSIVE),
      "Locate Ip4 Config2 Protocol Fail -%r\n"));
  const ScopeExit close{
      [&] { BootServices().CloseProtocol(controller, guid, DriverImage(), controller); }};

  // Only a change of the policy drops the old address and starts DHCP again.
  auto& config = *static_cast<EFI_IP4_CONFIG2_PROTOCOL*>(interface);
  for (const EFI_IP4_CONFIG2_POLICY policy : {Ip4Config2PolicyStatic, Ip4Config2PolicyDhcp}) {
    NetDebugPrint("SetData Status=%r\n",
                  config.SetData(&config, Ip4Config2DataTypePolicy, sizeof policy, &policy));
  }
  return AwaitLease(config, record);
}

}  // namespace net
