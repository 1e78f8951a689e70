#include "tests/fake/network/children.h"

#include "platform/base/text.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

// Stands for the operations that only have to succeed.
template <typename... Arguments>
EFI_STATUS EFIAPI Succeed(Arguments...) {
  return EFI_SUCCESS;
}

EFI_EVENT MakeRecycleEvent(NetworkCard& card) {
  return card.machine().events().CreateWaitEvent([] { return false; });
}

ByteSpan ContentOf(const NetworkFragment& fragment) {
  return BytesAt(fragment.FragmentBuffer, fragment.FragmentLength);
}

}  // namespace

ManagedNetworkChild::ManagedNetworkChild(NetworkCard& card)
    : NetworkChild{card}, recycle_event_{MakeRecycleEvent(card)} {
  protocol.Bind<&ManagedNetworkChild::GetModeData>(protocol.GetModeData);
  protocol.Bind<&ManagedNetworkChild::Configure>(protocol.Configure);
  protocol.Bind<&ManagedNetworkChild::Transmit>(protocol.Transmit);
  protocol.Bind<&ManagedNetworkChild::Receive>(protocol.Receive);
  protocol.Bind<&ManagedNetworkChild::Wait>(protocol.Poll);
}

EFI_STATUS ManagedNetworkChild::GetModeData(EFI_MANAGED_NETWORK_CONFIG_DATA*,
                                            EFI_SIMPLE_NETWORK_MODE* mode) {
  CopyBytes(mode->CurrentAddress, NetworkCard::kAddress);
  return EFI_SUCCESS;
}

EFI_STATUS ManagedNetworkChild::Configure(const EFI_MANAGED_NETWORK_CONFIG_DATA* config) {
  filter_ = config ? EtherType{config->ProtocolTypeFilter} : EtherType{};
  return AbortReceive();
}

EFI_STATUS ManagedNetworkChild::Transmit(NetworkToken* token) {
  const auto& data = *static_cast<EFI_MANAGED_NETWORK_TRANSMIT_DATA*>(token->Packet);
  if (card_.on_frame) card_.on_frame(ContentOf(data.FragmentTable[0]));
  return Complete(token);
}

EFI_STATUS ManagedNetworkChild::Receive(NetworkToken* token) {
  receive_token_ = token;
  PassOnFrame();
  return EFI_SUCCESS;
}

void ManagedNetworkChild::OnFrame(ByteSpan frame) {
  if (ByteReader in{frame}; EthernetHeader::Read(in).type != filter_ || !in.Ok()) return;
  frames_.push_back(ToVector(frame));
  PassOnFrame();
}

void ManagedNetworkChild::PassOnFrame() {
  if (!receive_token_ || frames_.empty()) return;
  lent_frame_ = std::move(frames_.front());
  frames_.pop_front();
  lent_data_ = {.RecycleEvent = recycle_event_,
                .HeaderLength = EthernetHeader::kSize,
                .DataLength = static_cast<uint32_t>(lent_frame_.size() - EthernetHeader::kSize),
                .MediaHeader = lent_frame_.data(),
                .PacketData = lent_frame_.data() + EthernetHeader::kSize};
  receive_token_->Packet = &lent_data_;
  Complete(std::exchange(receive_token_, nullptr));
}

UdpChild::UdpChild(NetworkCard& card) : NetworkChild{card}, recycle_event_{MakeRecycleEvent(card)} {
  protocol.GetModeData = Succeed;
  protocol.Bind<&UdpChild::AddRoute>(protocol.Routes);
  protocol.Bind<&UdpChild::Configure>(protocol.Configure);
  protocol.Bind<&UdpChild::Transmit>(protocol.Transmit);
  protocol.Bind<&UdpChild::Receive>(protocol.Receive);
  protocol.Bind<&UdpChild::Cancel>(protocol.Cancel);
  protocol.Bind<&UdpChild::Wait>(protocol.Poll);
}

EFI_STATUS UdpChild::Configure(const EFI_UDP4_CONFIG_DATA* config) {
  if (config) server_ = config->RemoteAddress;
  return AbortReceive();
}

EFI_STATUS UdpChild::Transmit(NetworkToken* token) {
  const auto& data = *static_cast<EFI_UDP4_TRANSMIT_DATA*>(token->Packet);
  if (card_.on_datagram) answer_ = card_.on_datagram(server_, ContentOf(data.FragmentTable[0]));
  return Complete(token);
}

EFI_STATUS UdpChild::Receive(NetworkToken* token) {
  if (!answer_) {
    receive_token_ = token;
    return EFI_SUCCESS;
  }
  const uint32_t size = answer_->size();
  lent_data_ = {.RecycleSignal = recycle_event_,
                .DataLength = size,
                .FragmentCount = 1,
                .FragmentTable = {{size, answer_->data()}}};
  token->Packet = &lent_data_;
  return Complete(token);
}

TcpChild::TcpChild(NetworkCard& card) : NetworkChild{card} {
  protocol.Bind<&TcpChild::AddRoute>(protocol.Routes);
  protocol.Bind<&TcpChild::Configure>(protocol.Configure);
  protocol.Bind<&TcpChild::Connect>(protocol.Connect);
  protocol.Bind<&TcpChild::Transmit>(protocol.Transmit);
  protocol.Bind<&TcpChild::Receive>(protocol.Receive);
  protocol.Bind<&TcpChild::Close>(protocol.Close);
  protocol.Bind<&TcpChild::Poll>(protocol.Poll);
}

EFI_STATUS TcpChild::Configure(const EFI_TCP4_CONFIG_DATA* config) {
  if (config) server_ = config->AccessPoint.RemoteAddress;
  return AbortReceive();
}

EFI_STATUS TcpChild::Connect(NetworkToken* token) {
  card_.connections.push_back(server_);
  return Complete(token, card_.on_request ? EFI_SUCCESS : EFI_CONNECTION_REFUSED);
}

EFI_STATUS TcpChild::Transmit(NetworkToken* token) {
  const auto& data = *static_cast<EFI_TCP4_TRANSMIT_DATA*>(token->Packet);
  if (!response_.then_close)
    response_ = card_.on_request(AsciiFromBytes(ContentOf(data.FragmentTable[0])));
  return Complete(token);
}

EFI_STATUS TcpChild::Receive(NetworkToken* token) {
  receive_token_ = token;
  return EFI_SUCCESS;
}

// One segment for each poll.
EFI_STATUS TcpChild::Poll() {
  Wait();
  auto& [segments, then_close] = response_;
  if (!receive_token_ || (segments.empty() && !then_close)) return EFI_NOT_READY;
  NetworkToken* const token = std::exchange(receive_token_, nullptr);
  if (segments.empty()) return Complete(token, EFI_CONNECTION_FIN);

  auto& data = *static_cast<EFI_TCP4_RECEIVE_DATA*>(token->Packet);
  auto& [room, buffer] = data.FragmentTable[0];
  data.DataLength = room =
      CopyBytes({static_cast<uint8_t*>(buffer), room}, BytesOfElements(segments.front()));
  if (segments.front().erase(0, room).empty()) segments.pop_front();
  return Complete(token);
}

}  // namespace fake
