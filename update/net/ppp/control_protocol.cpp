#include "update/net/ppp/control_protocol.h"

namespace net {
namespace {

using enum ControlState;

constexpr int kMostRequests = 10;

}  // namespace

void ControlProtocol::Start() {
  state_ = kReqSent;
  SendRequest();
}

void ControlProtocol::Tick() {
  if (!restart_timer_.Tick() || IsOpened() || IsStopped()) return;
  if (state_ == kAckRcvd) state_ = kReqSent;
  SendRequest();
}

void ControlProtocol::Receive(const PppPacket& packet) {
  if (state_ == kInitial || IsStopped()) return;
  switch (packet.code) {
    case kConfigureRequest: ReceiveRequest(packet); break;
    case kConfigureAck:
    case kConfigureNak:
    case kConfigureReject: ReceiveAnswer(packet); break;
    case kTerminateRequest:
      Reply(packet, kTerminateAck, packet.data);
      state_ = kStopped;
      break;
    case kTerminateAck:
      if (state_ == kAckRcvd) state_ = kReqSent;
      if (IsOpened()) Renegotiate();
      break;
    default:
      if (!ReceiveOwnCode(packet)) Reply(packet, kCodeReject, packet.Build());
  }
}

void ControlProtocol::ReceiveRequest(const PppPacket& request) {
  if (IsOpened()) Renegotiate();
  Objections objections;
  CheckPeerOptions(ParseOptions(request.data), objections);
  if (SendObjections(request, objections)) {
    if (state_ == kAckSent) state_ = kReqSent;
    return;
  }
  Reply(request, kConfigureAck, request.data);
  state_ = state_ == kAckRcvd ? kOpened : kAckSent;
}

void ControlProtocol::ReceiveAnswer(const PppPacket& answer) {
  // A late or repeated answer says nothing about the request that is out now.
  if (answer.identifier != unanswered_request_) return;
  unanswered_request_.reset();
  if (answer.code == kConfigureAck) {
    state_ = state_ == kAckSent ? kOpened : kAckRcvd;
    return;
  }

  Objections objections;
  for (const PppOption& option : ParseOptions(answer.data)) {
    if (answer.code == kConfigureNak) {
      TakeNak(option, objections);
    } else if (!TakeReject(option)) {
      GiveUp();
      return;
    }
  }
  if (!SendObjections(answer, objections)) SendRequest();
}

bool ControlProtocol::SendObjections(const PppPacket& to, const Objections& objections) const {
  if (objections.naks.Size() != 0) {
    Reply(to, kConfigureNak, objections.naks.View());
  } else if (objections.rejects.Size() != 0) {
    Reply(to, kConfigureReject, objections.rejects.View());
  } else {
    return false;
  }
  return true;
}

void ControlProtocol::SendRequest() {
  if (++requests_sent_ > kMostRequests) {
    GiveUp();
    return;
  }
  unanswered_request_ = output_.NextIdentifier();
  restart_timer_.Start();
  output_.Send(protocol_, {kConfigureRequest, *unanswered_request_, RequestOptions()},
               request_area_);
}

void ControlProtocol::Renegotiate() {
  requests_sent_ = 0;
  Start();
}

void ControlProtocol::GiveUp() {
  if (IsOpened())
    output_.Send(protocol_, {kTerminateRequest, output_.NextIdentifier(), {}}, request_area_);
  state_ = kStopped;
}

void ControlProtocol::Reply(const PppPacket& to, ControlCode code, ByteSpan data) const {
  output_.Send(protocol_, {code, to.identifier, data});
}

}  // namespace net
