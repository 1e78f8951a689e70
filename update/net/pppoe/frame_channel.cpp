#include "update/net/pppoe/frame_channel.h"

#include "platform/base/secret.h"
#include "update/net/base/operation.h"
#include "update/net/base/trace.h"

namespace net {

// The frame may be a PAP request.
FrameChannel::Transmission::~Transmission() { Wipe(frame); }

EFI_STATUS FrameChannel::Open(EFI_HANDLE controller, EtherType type, Receiver receiver) {
  RETURN_IF_FAILED(TraceFailure(mnp_.Open(controller), "Open Mnp Protocol Fail= %r\n"));
  const EFI_MANAGED_NETWORK_CONFIG_DATA config{.ProtocolTypeFilter = static_cast<uint16_t>(type),
                                               .EnableUnicastReceive = true,
                                               .EnableBroadcastReceive = true,
                                               .FlushQueuesOnReset = true};
  RETURN_IF_FAILED(TraceFailure(mnp_->Configure(mnp_.Get(), &config),
                                "Include Mnp Configuration Table Fail = %r\n"));

  auto received = Event::Create(TPL_CALLBACK, [this] { OnReceived(); });
  if (!received) return received.Status();
  received_ = *std::move(received);
  receiver_ = std::move(receiver);
  return PostReceive();
}

void FrameChannel::Close() {
  mnp_.Close();
  received_.Close();
  transmissions_.clear();
}

Result<MacAddress> FrameChannel::OwnAddress() const {
  EFI_SIMPLE_NETWORK_MODE card{};
  RETURN_IF_FAILED(TraceFailure(mnp_->GetModeData(mnp_.Get(), nullptr, &card),
                                "Get Underlayer Mode(SnpMode) Fail = %r\n"));
  return FromBytes<MacAddress>(card.CurrentAddress);
}

void FrameChannel::Send(Bytes frame) {
  auto transmission = std::make_unique<Transmission>();
  Transmission* const own = transmission.get();
  own->frame = std::move(frame);
  auto completion = Event::Create(TPL_CALLBACK, [this, own] {
    std::erase_if(transmissions_, [own](const auto& other) { return other.get() == own; });
  });
  if (!mnp_ || Failed(TraceFailure(completion.Status(), "Create Event Fail\n"))) return;

  own->completion = *std::move(completion);
  own->data = {.DataLength = static_cast<uint32_t>(own->frame.size() - EthernetHeader::kSize),
               .HeaderLength = EthernetHeader::kSize,
               .FragmentCount = 1,
               .FragmentTable = {FragmentOf(own->frame)}};
  own->token = {.Event = own->completion.Get(), .Status = EFI_NOT_READY, .Packet = &own->data};
  if (Succeeded(TraceFailure(mnp_->Transmit(mnp_.Get(), &own->token), "Mnp Transmit Fail\n"))) {
    transmissions_.push_back(std::move(transmission));
  }
}

EFI_STATUS FrameChannel::PostReceive() {
  receive_token_ = {.Event = received_.Get(), .Status = EFI_NOT_READY};
  return TraceFailure(mnp_->Receive(mnp_.Get(), &receive_token_), "Mnp error, Status=%r.\n");
}

void FrameChannel::OnReceived() {
  if (!mnp_ || Failed(TraceFailure(receive_token_.Status, "Mnp error, Status=%r.\n"))) return;
  const auto& data = *static_cast<EFI_MANAGED_NETWORK_RECEIVE_DATA*>(receive_token_.Packet);
  ByteWriter frame;
  frame.Append(BytesAt(data.MediaHeader, data.HeaderLength))
      .Append(BytesAt(data.PacketData, data.DataLength));
  BootServices().SignalEvent(data.RecycleEvent);
  receiver_(frame.View());
  PostReceive();
}

}  // namespace net
