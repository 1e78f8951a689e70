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
  record = {info.StationAddress,
            info.SubnetMask,
            {info.RouteTable, info.RouteTable + info.RouteTableSize}};
  NetDebugPrint("DHCP(%s) -%r\n", Ucs2FromBytes(BytesOf(info.Name)), EFI_SUCCESS);
  return EFI_SUCCESS;
}

EFI_STATUS AwaitLease(EFI_IP4_CONFIG2_PROTOCOL& config, IpConfigRecord& record) {
  const auto deadline = Event::Create();
  RETURN_IF_FAILED(TraceFailure(deadline.Status(), "Cable_Init CreateEvent fail -%r\n"));
  RETURN_IF_FAILED(deadline->SignalAfterMs(settings::kDhcpWaitSeconds * kMillisecondsPerSecond));
  while (!deadline->WasSignaled()) {
    if (const EFI_STATUS status = ReadLease(config, record); status != EFI_NOT_READY) {
      NetDebugPrint("ipconfig2 GetData Status=%r\n", status);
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
