#include "update/net/update_connection.h"

#include <algorithm>

#include "platform/base/scope_exit.h"
#include "platform/base/text.h"
#include "platform/variables/update_variables.h"
#include "resources/build_settings.h"
#include "update/net/base/trace.h"
#include "update/net/dns/session.h"
#include "update/net/http/session.h"

namespace net {
namespace {

constexpr size_t kMostInterfaces = 2;
constexpr int kLookUpAttempts = 3;
constexpr uint64_t kProgressIntervalMs = 100;
constexpr Ipv4Address kPointToPointMask = {255, 255, 255, 255};

template <typename Protocol>
std::vector<EFI_HANDLE> DevicesOf(Protocol& protocol, DeviceLister<Protocol> list) {
  size_t count = 0;
  EFI_HANDLE* handles = nullptr;
  if (Failed(list(&protocol, &count, &handles))) return {};
  const PoolPtr<EFI_HANDLE> owner{handles};
  return std::vector<EFI_HANDLE>(handles, handles + count);
}

Ipv4Address PublicResolver() {
  return ParseAddress(settings::kPublicDnsResolver).value_or(kNoAddress);
}

}  // namespace

EFI_STATUS UpdateConnection::ConnectNetwork(const ConnectionType& type) {
  TearDown();
  const Result<NetworkProtocols*> protocols = InstallNetworkProtocols();
  if (!protocols) return protocols.Status();
  protocols_ = *protocols;

  const bool usual_server = ReadVariable<uint8_t>(kFtmActiveFlagVariable).ValueOr(1) == 1;
  update_server_host_ = usual_server ? settings::kUpdateServerHost : settings::kDownloadServerHost;
  index_path_ = FormatAscii("/pub/TAVO/mb/idx%a%a.idx", usual_server ? "/AM4/private/" : "/Z2/",
                            settings::kModelName);

  RETURN_IF_FAILED(
      TearDownOnFailure(std::visit([this](const auto& how) { return Connect(how); }, type)));
  network_connected_ = true;
  return EFI_SUCCESS;
}

EFI_STATUS UpdateConnection::Connect(const Dhcp&) {
  auto& cable = protocols_->cable;
  ForgetAddress();
  RETURN_IF_FAILED(OnEitherInterface(DevicesOf(cable, cable.DeviceHandle), [&](EFI_HANDLE device) {
    return cable.Start(&cable, device, &ip_config_);
  }));
  return ReachServer(PublicResolver());
}

EFI_STATUS UpdateConnection::Connect(const PppLogin& login) {
  auto& pppoe = protocols_->pppoe;
  RETURN_IF_FAILED(SetAddress(kNoAddress, kPointToPointMask, {}));
  PppoeConfig config{};
  const ScopeExit wipe{[&config] { Wipe(MutableBytesOf(config.Login_Password)); }};
  Ipv4Address dns_server{};
  RETURN_IF_FAILED(OnEitherInterface(DevicesOf(pppoe, pppoe.DeviceHandle), [&](EFI_HANDLE device) {
    // Each attempt starts from the caller's part of the record, as a new one would.
    config = {};
    CopyText(config.Login_Name, login.login_name);
    CopyText(config.Login_Password, login.login_password);
    RETURN_IF_FAILED(pppoe.PPPOEInit(&pppoe, device, &pppoe_, &config));
    RETURN_IF_FAILED(pppoe.Discovery(&pppoe, pppoe_));
    return pppoe.Session(&pppoe, pppoe_, &ip_config_.StationAddress, &dns_server);
  }));
  return ReachServer(dns_server == kNoAddress ? PublicResolver() : dns_server);
}

EFI_STATUS UpdateConnection::Connect(const FixedAddress& fixed) {
  auto& cable = protocols_->cable;
  const EFI_IP4_ROUTE_TABLE default_route{kNoAddress, kNoAddress, fixed.gateway};
  RETURN_IF_FAILED(SetAddress(fixed.address, fixed.subnet_mask, {&default_route, 1}));
  return OnEitherInterface(DevicesOf(cable, cable.DeviceHandle),
                           [&](EFI_HANDLE) { return ReachServer(fixed.dns_server); });
}

EFI_STATUS UpdateConnection::OnEitherInterface(
    const std::vector<EFI_HANDLE>& devices, const std::function<EFI_STATUS(EFI_HANDLE)>& attempt) {
  EFI_STATUS status = EFI_NOT_FOUND;
  for (size_t i = 0; Failed(status) && i < std::min(devices.size(), kMostInterfaces); ++i) {
    interface_index_ = i;
    status = attempt(devices[i]);
  }
  return status;
}

EFI_HANDLE UpdateConnection::ChosenDevice(const std::vector<EFI_HANDLE>& devices) const {
  return interface_index_ < devices.size() ? devices[interface_index_] : nullptr;
}

EFI_STATUS UpdateConnection::ReachServer(const Ipv4Address& dns_server) {
  RETURN_IF_FAILED(LookUpServer(dns_server));

  auto& http = protocols_->http;
  HTTPptr* session = nullptr;
  RETURN_IF_FAILED(
      http.HTTPInit(&http, &session, &ip_config_.StationAddress, &ip_config_.SubnetMask));
  RETURN_IF_FAILED(http.HTTPConnect(&http, ChosenDevice(DevicesOf(http, http.DeviceHandle)),
                                    &ip_config_, session));
  http.CurrentSession = protocols_->download.CurrentSession = session;
  return EFI_SUCCESS;
}

EFI_STATUS UpdateConnection::LookUpServer(const Ipv4Address& dns_server) {
  auto& dns = protocols_->dns;
  const EFI_HANDLE device = ChosenDevice(DevicesOf(dns, dns.DNSDeviceHandle));
  auto& shared = Instance<SharedAddresses>();
  shared = {.net_station_address = ip_config_.StationAddress, .net_dns_server_address = dns_server};

  EFI_STATUS status = EFI_TIMEOUT;
  for (int attempt = 0; attempt < kLookUpAttempts && status == EFI_TIMEOUT; ++attempt) {
    DnsSession* session = nullptr;
    RETURN_IF_FAILED(dns.DNSInit(&dns, &session, &ip_config_.SubnetMask));
    RETURN_IF_FAILED(dns.DNSConnect(&dns, device, &ip_config_, session));
    status = dns.GetIPbyName(&dns, session, update_server_host_.c_str());
    shared.net_dns_server_address = PublicResolver();
  }
  return status == kDnsAnswerRejected ? EFI_NOT_FOUND : status;
}

Result<IndexEntry> UpdateConnection::FetchLatestFirmware() {
  if (!network_connected_) return EFI_NOT_STARTED;
  auto& http = protocols_->http;
  RETURN_IF_FAILED(TearDownOnFailure(
      http.GET_Idx(&http, http.CurrentSession, update_server_host_.c_str(), index_path_.c_str())));
  // Read as any other caller of the protocol reads it.
  if (!http.CurrentSession->IdexDataptr) return EFI_NOT_FOUND;
  return FromIndexRecord(http.CurrentSession->IdexDataptr[0]);
}

Result<ByteSpan> UpdateConnection::Download(const IndexEntry& firmware,
                                            const ProgressListener& listener) {
  if (!network_connected_) return EFI_NOT_STARTED;
  auto& download = protocols_->download;

  // The tick must not draw: it may have interrupted the network driver, or the drawing itself.
  std::atomic<bool> report_due = false;
  const auto ticks = Event::Create(TPL_CALLBACK, [&report_due] { report_due = true; });
  if (ticks) ticks->SignalEveryMs(kProgressIntervalMs);
  HttpSession* session = HttpSessionOf(download.CurrentSession);
  if (!session) return EFI_NOT_STARTED;
  session->SetObserver([&] {
    if (!report_due) return;
    uint64_t length = 0;
    uint64_t received = 0;
    download.GetProgress(&download, &length, &received);
    listener(length != 0 ? received * 100 / length : 0);
    report_due = false;
  });

  uint8_t* image = nullptr;
  size_t size = 0;
  const EFI_STATUS status = download.Download_File(
      &download.CurrentSession, update_server_host_.c_str(), DownloadPath(firmware).c_str(),
      /*unzip=*/true, /*copy_to_usb=*/true, &image, &size);
  session->SetObserver(nullptr);
  RETURN_IF_FAILED(TearDownOnFailure(status));
  return ByteSpan{image, size};
}

EFI_STATUS UpdateConnection::TearDownOnFailure(EFI_STATUS status) {
  if (Failed(status)) TearDown();
  return status;
}

EFI_STATUS UpdateConnection::SetAddress(const Ipv4Address& station, const Ipv4Address& mask,
                                        std::span<const EFI_IP4_ROUTE_TABLE> routes) {
  ForgetAddress();
  auto table = PoolBuffer::Copy(BytesOfElements(routes));
  if (!table) return table.Status();
  ip_config_ = {station, mask, static_cast<uint32_t>(routes.size()),
                reinterpret_cast<EFI_IP4_ROUTE_TABLE*>(table->Release())};
  return EFI_SUCCESS;
}

void UpdateConnection::ForgetAddress() {
  const PoolPtr<EFI_IP4_ROUTE_TABLE> table{std::exchange(ip_config_, {}).RouteTable};
}

void UpdateConnection::TearDown() {
  if (!protocols_) return;
  if (pppoe_) {
    protocols_->pppoe.Stop(&protocols_->pppoe, std::exchange(pppoe_, nullptr));
  } else {
    protocols_->cable.Stop(&protocols_->cable);
  }
  CloseNetworkSessions();
  network_connected_ = false;
}

}  // namespace net
