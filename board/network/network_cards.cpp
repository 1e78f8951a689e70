#include "board/network/network_cards.h"

#include <map>

#include "board/network/ip_over_pppoe.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_network.h"
#include "platform/variables/update_variables.h"

namespace board {
namespace {

using Snp = EFI_SIMPLE_NETWORK_PROTOCOL;

// Its users hold the card's interface already, so the operations are replaced in place.
struct Card {
  struct Substitute {
    void* callers_buffer;
    Bytes frame;
  };

  Snp original;
  std::map<void*, Substitute> in_flight;  // By the buffer that the card was given.
  std::vector<void*> answered_buffers;    // ARP requests that count as sent.
  std::vector<Bytes> arp_replies;
};

struct Cards {
  std::map<Snp*, Card> by_interface;
};

Card& CardOf(Snp* self) { return Instance<Cards>().by_interface[self]; }

const TavoPppoeData* SessionOn(const Snp& card) {
  const auto* session = LocateProtocol<TavoPppoeData>();
  const bool applies = session && session->Enabled &&
                       session->ClientAddress == FromBytes<MacAddress>(card.Mode->CurrentAddress);
  return applies ? session : nullptr;
}

template <typename T>
T TakeLast(std::vector<T>& items) {
  T last = std::move(items.back());
  items.pop_back();
  return last;
}

EFI_STATUS EFIAPI Transmit(Snp* self, size_t header_size, size_t size, void* buffer,
                           EFI_MAC_ADDRESS* source, EFI_MAC_ADDRESS* destination, uint16_t* type) {
  Card& card = CardOf(self);
  if (const TavoPppoeData* session = SessionOn(*self);
      session && buffer && (header_size == 0 || type)) {
    const MutableByteSpan frame{static_cast<uint8_t*>(buffer), size};
    if (header_size != 0) {
      ByteWriter header;
      EthernetHeader{session->ServerAddress, session->ClientAddress, EtherType{*type}}.Write(
          header);
      CopyBytes(frame, header.View());
    }
    if (auto reply = AnswerArpRequest(*session, frame)) {
      card.arp_replies.push_back(*std::move(reply));
      card.answered_buffers.push_back(buffer);
      return EFI_SUCCESS;
    }
    if (auto wrapped = WrapIpFrame(*session, frame)) {
      void* const data = wrapped->data();
      RETURN_IF_FAILED(
          card.original.Transmit(self, 0, wrapped->size(), data, nullptr, nullptr, nullptr));
      card.in_flight[data] = {buffer, *std::move(wrapped)};
      return EFI_SUCCESS;
    }
  }
  return card.original.Transmit(self, header_size, size, buffer, source, destination, type);
}

EFI_STATUS EFIAPI GetStatus(Snp* self, uint32_t* interrupts, void** sent_buffer) {
  Card& card = CardOf(self);
  RETURN_IF_FAILED(card.original.GetStatus(self, interrupts, sent_buffer));
  if (!sent_buffer) return EFI_SUCCESS;
  if (const auto sent = card.in_flight.extract(*sent_buffer)) {
    *sent_buffer = sent.mapped().callers_buffer;
  } else if (!*sent_buffer && !card.answered_buffers.empty()) {
    *sent_buffer = TakeLast(card.answered_buffers);
  }
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI Receive(Snp* self, size_t* header_size, size_t* size, void* buffer,
                          EFI_MAC_ADDRESS* source, EFI_MAC_ADDRESS* destination, uint16_t* type) {
  Card& card = CardOf(self);
  std::optional<Bytes> frame;
  if (!card.arp_replies.empty() && *size >= card.arp_replies.back().size()) {
    frame = TakeLast(card.arp_replies);
  } else {
    RETURN_IF_FAILED(
        card.original.Receive(self, header_size, size, buffer, source, destination, type));
    if (const TavoPppoeData* session = SessionOn(*self))
      frame = UnwrapIpFrame(*session, BytesAt(buffer, *size));
    if (!frame) return EFI_SUCCESS;
  }

  *size = CopyBytes({static_cast<uint8_t*>(buffer), *size}, *frame);
  ByteReader in{*frame};
  const EthernetHeader header = EthernetHeader::Read(in);
  if (header_size) *header_size = EthernetHeader::kSize;
  if (source) *source = FromBytes<EFI_MAC_ADDRESS>(header.source);
  if (destination) *destination = FromBytes<EFI_MAC_ADDRESS>(header.destination);
  if (type) *type = static_cast<uint16_t>(header.type);
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS InstallNetworkCards() {
  for (const EFI_HANDLE handle : LocateHandles<Snp>()) {
    const RaisedTpl no_traffic{TPL_CALLBACK};
    Snp* const card = HandleProtocol<Snp>(handle);
    if (card->Transmit == Transmit) continue;  // One interface can be on several handles.
    CardOf(card).original = *card;
    card->Transmit = Transmit;
    card->GetStatus = GetStatus;
    card->Receive = Receive;
  }
  if (VariableExists(kFtmActiveFlagVariable)) return EFI_SUCCESS;
  return WriteVariable(kFtmActiveFlagVariable, kStored, BytesOf(uint8_t{1}));
}

}  // namespace board
