#include "update/net/ppp/ipcp.h"

#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr size_t kRequestWithAllOptions = 22;

}  // namespace

IPCPService::IPCPService(PppOutput& output)
    : ControlProtocol{PppProtocol::kIpcp, output, kRequestWithAllOptions} {}

Bytes IPCPService::RequestOptions() {
  NetDebugPrint("NCP_IP_Send_Config_Req\n");
  ByteWriter options;
  for (const AddressOption* own : {&local_, &primary_dns_, &secondary_dns_}) {
    if (own->wanted) AppendOption(options, {own->type, own->address});
  }
  return options.Take();
}

void IPCPService::CheckPeerOptions(const std::vector<PppOption>& options, Objections& objections) {
  NetDebugPrint("NCP_Configure_Req_Check\n");
  for (const PppOption& option : options) {
    AddressOption* const own = Find(option);
    const auto address = FromBytes<Ipv4Address>(option.value);
    if (own) NetDebugPrint("PPPoE %a IP = %a\n", own->name, AddressText(address));
    if (own == &local_) continue;  // In the peer's request, that is the peer's address.

    if (own && address != kNoAddress) {
      own->address = address;
    } else {
      AppendOption(objections.rejects, option);
    }
  }
}

void IPCPService::TakeNak(const PppOption& option, Objections& objections) {
  if (AddressOption* const own = Find(option)) {
    own->address = FromBytes<Ipv4Address>(option.value);
  } else {
    AppendOption(objections.rejects, option);
  }
}

bool IPCPService::TakeReject(const PppOption& option) {
  AddressOption* const own = Find(option);
  NetDebugPrint("[NCP_IP_Configure_Reject_Check] %a\n", own ? own->name : "default");
  if (own) own->wanted = false;
  return local_.wanted;
}

IPCPService::AddressOption* IPCPService::Find(const PppOption& option) {
  for (AddressOption* own : {&local_, &primary_dns_, &secondary_dns_}) {
    if (own->type == option.type && option.value.size() == sizeof(Ipv4Address)) return own;
  }
  return nullptr;
}

}  // namespace net
