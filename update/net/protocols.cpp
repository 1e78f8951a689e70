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
  std::optional<DnsResolver> dns;
  std::optional<HttpSession> http;
};

// Callers hand back what an Init gave them; anything else is no session of ours.
PPPOEService* PppoeOf(const PPPOEService* service) {
  auto& pppoe = Instance<Client>().pppoe;
  return service && pppoe && &*pppoe == service ? &*pppoe : nullptr;
}

DnsResolver* ResolverOf(const DnsSession* record) {
  auto& dns = Instance<Client>().dns;
  return record && dns && &dns->Record() == record ? &*dns : nullptr;
}

// The texts may lack their terminators.
std::string_view TextOf(const char (&field)[PppoeConfig::kTextSize]) {
  const std::string_view whole{field, PppLogin::kLongestText};
  return whole.substr(0, whole.find('\0'));
}

// What PPPOEInit adds to the caller's texts. The service name is a constant of ours, so the
// record never points at memory that a later call frees.
void CompletePppoeConfig(PppoeConfig& config, const PppLogin& login) {
  constexpr uint16_t kLcpRequestLength = 14;
  config.ServiceName = reinterpret_cast<const uint8_t*>(kPppoeServiceName.data());
  config.ServiceNameLength = kPppoeServiceName.size();
  config.ACName = config.ACCookie = nullptr;
  config.ACNameLength = config.ACCookieLength = config.SendCount = 0;
  config.LcpRequestLength = kLcpRequestLength;
  config.Mru = PppOutput::kMru;
  config.WantAccm = 0;
  config.WantMru = 1;
  config.NameLength = login.login_name.size();
  config.PasswordLength = login.login_password.size();
}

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
                            PppoeConfig* config) {
  if (!service || !config) return EFI_INVALID_PARAMETER;
  const PppLogin login =
      PppLogin::FromAscii(TextOf(config->Login_Name), TextOf(config->Login_Password));
  CompletePppoeConfig(*config, login);
  *service = &Instance<Client>().pppoe.emplace();
  return (*service)->Init(controller, login);
}

EFI_STATUS EFIAPI Discovery(TAVO_PPPOE_PROTOCOL*, PPPOEService* service) {
  service = PppoeOf(service);
  return service ? service->Discovery() : EFI_INVALID_PARAMETER;
}

EFI_STATUS EFIAPI Session(TAVO_PPPOE_PROTOCOL*, PPPOEService* service, Ipv4Address* local_address,
                          Ipv4Address* dns_server) {
  service = PppoeOf(service);
  if (!service || !local_address || !dns_server) return EFI_INVALID_PARAMETER;
  return service->Session(*local_address, *dns_server);
}

EFI_STATUS EFIAPI StopPppoe(TAVO_PPPOE_PROTOCOL*, PPPOEService* service) {
  service = PppoeOf(service);
  if (!service) return EFI_INVALID_PARAMETER;
  service->Stop();
  return EFI_SUCCESS;
}

// DNS

EFI_STATUS EFIAPI DNSInit(TAVO_DNS_PROTOCOL* self, DnsSession** session,
                          const Ipv4Address* subnet_mask) {
  NetDebugPrint("DNS Init Start\n");
  if (!self || !session || !subnet_mask) return EFI_INVALID_PARAMETER;
  const auto& shared = Instance<SharedAddresses>();
  *session = &Instance<Client>()
                  .dns
                  .emplace(shared.net_station_address, *subnet_mask, shared.net_dns_server_address,
                           self->ImageHandle, self->Handle)
                  .Record();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI DNSConnect(TAVO_DNS_PROTOCOL*, EFI_HANDLE device, const IpConfigRecord* record,
                             DnsSession* session) {
  DnsResolver* resolver = ResolverOf(session);
  return resolver ? resolver->Connect(device, record) : EFI_INVALID_PARAMETER;
}

EFI_STATUS Resolve(DnsSession* session, std::string_view host) {
  DnsResolver* resolver = ResolverOf(session);
  if (!resolver) return EFI_INVALID_PARAMETER;
  const Result<Ipv4Address> address = resolver->Resolve(host);
  if (address) Instance<SharedAddresses>().dns_resolved_address = *address;
  return address.Status();
}

EFI_STATUS EFIAPI GetIPbyName(TAVO_DNS_PROTOCOL*, DnsSession* session, const char* host) {
  return Resolve(session, ViewOf(host));
}

EFI_STATUS EFIAPI GetIdxIPbyName(TAVO_DNS_PROTOCOL*, DnsSession* session) {
  return Resolve(session, settings::kUpdateServerHost);
}

// HTTP

EFI_STATUS EFIAPI StrToIPv4(const char16_t* text, Ipv4Address* address) {
  *address = ParseAddress(ToAscii(ViewOf(text))).value_or(*address);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI HTTPInit(TAVO_HTTP_PROTOCOL* self, HTTPptr** session, const Ipv4Address* station,
                           const Ipv4Address* subnet_mask) {
  if (!self || !session || !station || !subnet_mask) return EFI_INVALID_PARAMETER;
  *session = &Instance<Client>()
                  .http.emplace(*station, *subnet_mask, self->ImageHandle, self->Handle)
                  .Record();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI HTTPConnect(TAVO_HTTP_PROTOCOL*, EFI_HANDLE device, const IpConfigRecord* record,
                              HTTPptr* session) {
  HttpSession* http = HttpSessionOf(session);
  if (!http) return EFI_INVALID_PARAMETER;
  return http->Connect(device, record, Instance<SharedAddresses>().dns_resolved_address);
}

EFI_STATUS EFIAPI GetIndex(TAVO_HTTP_PROTOCOL*, HTTPptr* session, const char* host,
                           const char* path) {
  HttpSession* http = HttpSessionOf(session);
  if (!http) return EFI_INVALID_PARAMETER;
  const Result<PoolBuffer> text = http->Get(ViewOf(host), ViewOf(path));
  EFI_STATUS status = text.Status();
  if (text) {
    const std::string_view index{reinterpret_cast<const char*>(text->Data()), text->Size()};
    status = http->PublishIndex(ParseIndexEntries(index), AnalyzeIdx(index));
  }
  NetDebugPrint("GET_Idx Status = %r\n", status);
  return status;
}

EFI_STATUS EFIAPI HTTPDisconnect(TAVO_HTTP_PROTOCOL*, HTTPptr* session) {
  HttpSession* http = HttpSessionOf(session);
  return http ? http->Disconnect() : EFI_INVALID_PARAMETER;
}

// The download

EFI_STATUS EFIAPI DownloadFile(HTTPptr** session, const char* host, const char* path, bool unzip,
                               bool copy_to_usb, uint8_t** image, size_t* size) {
  HttpSession* http = session ? HttpSessionOf(*session) : nullptr;
  if (!path || !http || !image || !size) return EFI_INVALID_PARAMETER;
  http->PublishDownload({}, {}, u"");
  Result<PoolBuffer> file = http->Get(ViewOf(host), path);
  RETURN_IF_FAILED(TraceFailure(file.Status(), "HTTP_RecieveFile Fail\n"));

  auto& copy_name = Instance<Client>().copy_name;
  if (unzip) {
    Result<ZipEntry> entry = UnzipRom(file->Span());
    RETURN_IF_FAILED(TraceFailure(entry.Status(), "File Unzip fail, Status = %r\n"));
    const std::u16string name = ToUcs2(entry->name);
    CopyText(copy_name, PlainFileName(name));
    http->PublishDownload(*std::move(file), std::move(entry->data), name);
  } else {
    CopyText(copy_name, kArchiveCopyName);
    http->PublishDownload(*std::move(file), {}, u"");
  }
  const HTTPptr& record = http->Record();
  // Without unpacking, the caller gets the archive itself.
  *image = unzip ? record.Rom : record.ZipData;
  *size = unzip ? record.RomSize : record.zipRomSize;
  if (copy_to_usb) CopyFileToUSB(copy_name, {*image, *size});
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetProgress(TAVO_DOWNLOAD_PROTOCOL*, uint64_t* content_length,
                              uint64_t* received) {
  if (!content_length || !received) return EFI_INVALID_PARAMETER;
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

HttpSession* HttpSessionOf(const HTTPptr* record) {
  auto& http = Instance<Client>().http;
  return record && http && &http->Record() == record ? &*http : nullptr;
}

void CloseNetworkSessions() {
  Client& client = Instance<Client>();
  client.protocols.http.CurrentSession = client.protocols.download.CurrentSession = nullptr;
  client.http.reset();
  client.dns.reset();
  client.pppoe.reset();
}

}  // namespace net
