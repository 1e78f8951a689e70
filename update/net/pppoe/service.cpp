#include "update/net/pppoe/service.h"

#include "platform/protocols/pppoe_data.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

constexpr uint64_t kTickMs = 500;

// Installed by the first session, and reused by those that follow.
struct PublishedFraming {
  TavoPppoeData data{};
  InstalledProtocol installed;
};

EFI_STATUS PublishFraming(const PppoeAddressRecord& addresses) {
  auto* data = LocateProtocol<TavoPppoeData>();
  if (!data) {
    auto& published = Instance<PublishedFraming>();
    auto installed = InstalledProtocol::Install(DriverImage(), &published.data);
    NetDebugPrint("TavoPppoeData InstallProtocolInterface Status=%r\n", installed.Status());
    if (!installed) return installed.Status();
    published.installed = *std::move(installed);
    data = &published.data;
  }

  const RaisedTpl unseen{TPL_CALLBACK};
  *data = {.Enabled = true,
           .ClientAddress = addresses.own,
           .ServerAddress = addresses.concentrator,
           .Type = EtherType::kPppoeSession,
           .VersionAndType = PppoeFrame::kVersionAndType,
           .Code = PppoeCode::kSessionData,
           .SessionId = __builtin_bswap16(addresses.session_id),
           .Protocol = PppProtocol::kIpv4};
  NetDebugPrint("IpConfigPtr->ClientAddress = %a\n", HexDump(data->ClientAddress));
  NetDebugPrint("IpConfigPtr->ServerAddress = %a\n", HexDump(data->ServerAddress));
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS PPPOEService::Init(EFI_HANDLE controller, const PppLogin& config) {
  NetDebugPrint("PPPOE Start\n");
  if (!controller) return EFI_ABORTED;

  const RaisedTpl no_frames_yet{TPL_CALLBACK};
  RETURN_IF_FAILED(TraceFailure(OpenChannels(controller), "PPPOE Environment Init Fail = %r\n"));
  const Result<MacAddress> own = discovery_frames_.OwnAddress();
  if (!own) return own.Status();
  NetDebugPrint("ConfigPtr->Login_Name = %a\n", config.login_name);
  // A channel's type filters only what it receives, so one of them can send everything.
  client_.emplace(*own, config, [this](Bytes frame) { discovery_frames_.Send(std::move(frame)); });
  RETURN_IF_FAILED(TraceFailure(StartTimer(), "Init create Callback event = %r\n"));
  NetDebugPrint("PPPOE Environment Success\n");
  return EFI_SUCCESS;
}

EFI_STATUS PPPOEService::OpenChannels(EFI_HANDLE controller) {
  const auto receive = [this](ByteSpan frame) {
    if (client_) client_->Receive(frame);
  };
  RETURN_IF_FAILED(discovery_frames_.Open(controller, EtherType::kPppoeDiscovery, receive));
  RETURN_IF_FAILED(session_frames_.Open(controller, EtherType::kPppoeSession, receive));
  // A card without IPv4 is of no use to us, however well PPPoE works on it.
  return TraceFailure(ip_.Open(controller), "Open Ip Protocol Fail= %r\n");
}

EFI_STATUS PPPOEService::StartTimer() {
  auto timer = Event::Create(TPL_CALLBACK, [this] { client_->Tick(); });
  if (!timer) return timer.Status();
  timer_ = *std::move(timer);
  return timer_.SignalEveryMs(kTickMs);
}

EFI_STATUS PPPOEService::Discovery() {
  NetDebugPrint("PPPOE Discovery Phase\n");
  if (!timer_) return EFI_NOT_STARTED;
  {
    const RaisedTpl alone{TPL_CALLBACK};
    if (client_->Addresses().session_id != 0) return EFI_ALREADY_STARTED;
    client_->StartDiscovery();
  }
  PollWhile([this] {
    return client_->State() == PPPOEState::kPadiSent || client_->State() == PPPOEState::kPadrSent;
  });
  return client_->State() == PPPOEState::kIdle ? TraceFailure(EFI_UNSUPPORTED, "Discovery fail\n")
                                               : EFI_SUCCESS;
}

EFI_STATUS PPPOEService::Session(Ipv4Address& local_address, Ipv4Address& dns_server) {
  using Phase = PPPService::Phase;
  NetDebugPrint("PPPOE Session Phase start\n");
  if (!client_ || client_->State() == PPPOEState::kIdle) return EFI_NOT_READY;

  const PPPService& ppp = client_->Ppp();
  const auto in_session = [this] { return client_->State() == PPPOEState::kSession; };
  PollWhile([&] {
    return in_session() && ppp.GetPhase() != Phase::kUp && ppp.GetPhase() != Phase::kFailed;
  });
  RETURN_IF_FAILED(ppp.Failure());
  if (!in_session()) return EFI_UNSUPPORTED;

  local_address = ppp.Ipcp().LocalAddress();
  dns_server = ppp.Ipcp().PrimaryDnsAddress();
  NetDebugPrint("!!PPP Connect IpConfig!!\n");
  return TraceFailure(PublishFraming(client_->Addresses()), "Init_MnpConfig = %r\n");
}

void PPPOEService::Stop() {
  const RaisedTpl alone{TPL_CALLBACK};
  timer_.Close();
  if (client_) {
    NetDebugPrint("PPPOE Stop\n");
    if (auto* data = LocateProtocol<TavoPppoeData>()) data->Enabled = false;
    client_->Terminate();
    client_.reset();
  }
  ip_.Close();
  session_frames_.Close();
  discovery_frames_.Close();
}

void PPPOEService::PollWhile(const std::function<bool()>& condition) const {
  while (condition()) discovery_frames_.Poll();
}

}  // namespace net
