#include "update/net/protocols.h"

#include "platform/uefi/protocols/ip4_config2.h"
#include "resources/build_settings.h"
#include "update/net/base/trace.h"
#include "update/net/dhcp.h"
#include "update/net/dns/session.h"
#include "update/net/http/session.h"
#include "update/net/http/usb_copy.h"
#include "update/net/http/zip.h"
#include "update/net/pppoe/service.h"

namespace net {
namespace {

constexpr std::u16string_view kArchiveCopyName = u"\\Download.zip";

struct Client {
  NetworkProtocols protocols{};
  std::vector<InstalledProtocol> installed;
  char16_t copy_name[kLongestCopyName + 1]{};
  std::optional<PPPOEService> pppoe;
  std::optional<DnsSession> dns;
  std::optional<HttpSession> http;
};

template <const EFI_GUID& kGuid, typename Protocol>
EFI_STATUS EFIAPI ListDevices(Protocol*, size_t* count, EFI_HANDLE** handles) {
  return TraceFailure(
      BootServices().LocateHandleBuffer(ByProtocol, &kGuid, nullptr, count, handles),
      "Locate Handle Buffer = %r\n");
}

// The cable

EFI_STATUS EFIAPI StartCable(TAVO_CABLE_PROTOCOL* self, EFI_HANDLE controller,
                             IpConfigRecord* record) {
  return self && controller && record ? AcquireDhcpAddress(controller, *record)
                                      : EFI_INVALID_PARAMETER;
}

EFI_STATUS EFIAPI StopCable(TAVO_CABLE_PROTOCOL*) { return EFI_SUCCESS; }

// PPPoE

EFI_STATUS EFIAPI PPPOEInit(TAVO_PPPOE_PROTOCOL*, EFI_HANDLE controller, PPPOEService** service,
                            const PppoeConfig* config) {
  *service = &Instance<Client>().pppoe.emplace();
  return (*service)->Init(controller, *config);
}

EFI_STATUS EFIAPI Discovery(TAVO_PPPOE_PROTOCOL*, PPPOEService* service) {
  return service->Discovery();
}

EFI_STATUS EFIAPI Session(TAVO_PPPOE_PROTOCOL*, PPPOEService* service, Ipv4Address* local_address,
                          Ipv4Address* dns_server) {
  return service->Session(*local_address, *dns_server);
}

EFI_STATUS EFIAPI StopPppoe(TAVO_PPPOE_PROTOCOL*, PPPOEService* service) {
  service->Stop();
  return EFI_SUCCESS;
}

// DNS

EFI_STATUS EFIAPI DNSInit(TAVO_DNS_PROTOCOL*, DnsSession** session,
                          const Ipv4Address* subnet_mask) {
  NetDebugPrint("DNS Init Start\n");
  const auto& shared = Instance<SharedAddresses>();
  *session = &Instance<Client>().dns.emplace(shared.net_station_address, *subnet_mask,
                                             shared.net_dns_server_address);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI DNSConnect(TAVO_DNS_PROTOCOL*, EFI_HANDLE device, const IpConfigRecord* record,
                             DnsSession* session) {
  return session->Connect(device, record);
}

EFI_STATUS Resolve(DnsSession& session, std::string_view host) {
  const Result<Ipv4Address> address = session.Resolve(host);
  if (address) Instance<SharedAddresses>().dns_resolved_address = *address;
  return address.Status();
}

EFI_STATUS EFIAPI GetIPbyName(TAVO_DNS_PROTOCOL*, DnsSession* session, const char* host) {
  return Resolve(*session, ViewOf(host));
}

EFI_STATUS EFIAPI GetIdxIPbyName(TAVO_DNS_PROTOCOL*, DnsSession* session) {
  return Resolve(*session, settings::kUpdateServerHost);
}

// HTTP

EFI_STATUS EFIAPI StrToIPv4(const char16_t* text, Ipv4Address* address) {
  *address = ParseAddress(ToAscii(ViewOf(text))).value_or(*address);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI HTTPInit(TAVO_HTTP_PROTOCOL*, HttpSession** session, const Ipv4Address* station,
                           const Ipv4Address* subnet_mask) {
  *session = &Instance<Client>().http.emplace(*station, *subnet_mask);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI HTTPConnect(TAVO_HTTP_PROTOCOL*, EFI_HANDLE device, const IpConfigRecord* record,
                              HttpSession* session) {
  return session->Connect(device, record, Instance<SharedAddresses>().dns_resolved_address);
}

EFI_STATUS EFIAPI GetIndex(TAVO_HTTP_PROTOCOL*, HttpSession* session, const char* host,
                           const char* path) {
  const Result<PoolBuffer> text = session->Get(ViewOf(host), ViewOf(path));
  if (text)
    session->latest_firmware =
        AnalyzeIdx({reinterpret_cast<const char*>(text->Data()), text->Size()});
  NetDebugPrint("GET_Idx Status = %r\n", text.Status());
  return text.Status();
}

EFI_STATUS EFIAPI HTTPDisconnect(TAVO_HTTP_PROTOCOL*, HttpSession* session) {
  return session->Disconnect();
}

// The download

EFI_STATUS EFIAPI DownloadFile(HttpSession** session, const char* host, const char* path,
                               bool unzip, bool copy_to_usb, uint8_t** image, size_t* size) {
  if (!path || !session || !*session) return EFI_INVALID_PARAMETER;
  PoolBuffer& download = (*session)->download;
  download = {};
  Result<PoolBuffer> file = (*session)->Get(ViewOf(host), path);
  RETURN_IF_FAILED(TraceFailure(file.Status(), "HTTP_RecieveFile Fail\n"));

  auto& copy_name = Instance<Client>().copy_name;
  if (unzip) {
    Result<ZipEntry> entry = UnzipRom(file->Span());
    RETURN_IF_FAILED(TraceFailure(entry.Status(), "File Unzip fail, Status = %r\n"));
    CopyText(copy_name, PlainFileName(ToUcs2(entry->name)));
    download = std::move(entry->data);
  } else {
    CopyText(copy_name, kArchiveCopyName);
    download = *std::move(file);
  }
  *image = download.Data();
  *size = download.Size();
  if (copy_to_usb) CopyFileToUSB(copy_name, download.Span());
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetProgress(TAVO_DOWNLOAD_PROTOCOL*, uint64_t* content_length,
                              uint64_t* received) {
  const auto& session = Instance<Client>().http;
  const HttpProgress progress = session ? session->Progress() : HttpProgress{};
  *content_length = progress.content_length;
  *received = progress.received_bytes;
  return EFI_SUCCESS;
}

NetworkProtocols MakeProtocols(const char16_t* copy_name) {
  const EFI_HANDLE image = DriverImage();
  return {
      .cable = {image, ListDevices<EFI_IP4_CONFIG2_PROTOCOL::kGuid>, StartCable, StopCable},
      .pppoe = {image, nullptr, ListDevices<EFI_MANAGED_NETWORK_PROTOCOL::kServiceBindingGuid>,
                PPPOEInit, Discovery, Session, StopPppoe},
      .dns = {image, nullptr, ListDevices<EFI_UDP4_PROTOCOL::kServiceBindingGuid>, DNSInit,
              DNSConnect, GetIPbyName, GetIdxIPbyName},
      .http = {image, nullptr, nullptr, ListDevices<EFI_TCP4_PROTOCOL::kServiceBindingGuid>,
               StrToIPv4, HTTPInit, HTTPConnect, GetIndex, nullptr, HTTPDisconnect, copy_name},
      .download = {nullptr, DownloadFile, GetProgress},
  };
}

}  // namespace

Result<NetworkProtocols*> InstallNetworkProtocols() {
  Client& client = Instance<Client>();
  if (!client.installed.empty()) return &client.protocols;

  CopyText(client.copy_name, kArchiveCopyName);
  client.protocols = MakeProtocols(client.copy_name);
  auto& [cable, pppoe, dns, http, download] = client.protocols;
  const std::pair<EFI_GUID, const void*> interfaces[] = {{dns.kGuid, &dns},
                                                         {http.kGuid, &http},
                                                         {pppoe.kGuid, &pppoe},
                                                         {cable.kGuid, &cable},
                                                         {download.kGuid, &download}};

  std::vector<InstalledProtocol> installed;
  EFI_HANDLE handle = nullptr;
  for (const auto& [guid, interface] : interfaces) {
    auto protocol = InstalledProtocol::Install(handle, guid, interface);
    if (!protocol) return protocol.Status();
    handle = installed.emplace_back(*std::move(protocol)).Handle();
  }
  pppoe.Handle = dns.Handle = http.Handle = handle;
  client.installed = std::move(installed);
  return &client.protocols;
}

void CloseNetworkSessions() {
  Client& client = Instance<Client>();
  client.protocols.http.CurrentSession = client.protocols.download.CurrentSession = nullptr;
  client.http.reset();
  client.dns.reset();
  client.pppoe.reset();
}

}  // namespace net
