// A PPPoE connection on one network card. The client runs in notifications, so the link stays alive
// while the main flow downloads or waits for the user; the calls here only wait for its outcomes.
#pragma once

#include "update/net/pppoe/client.h"
#include "update/net/pppoe/frame_channel.h"

namespace net {

class PPPOEService {
 public:
  ~PPPOEService() { Stop(); }

  EFI_STATUS Init(EFI_HANDLE controller, const PppLogin& config);
  // EFI_UNSUPPORTED when no access concentrator gives us a session.
  EFI_STATUS Discovery();
  // Waits for PPP, then has the platform's network driver send IP packets through the session.
  EFI_STATUS Session(Ipv4Address& local_address, Ipv4Address& dns_server);
  void Stop();

 private:
  EFI_STATUS OpenChannels(EFI_HANDLE controller);
  EFI_STATUS StartTimer();
  void PollWhile(const std::function<bool()>& condition) const;

  std::optional<PppoeClient> client_;
  FrameChannel discovery_frames_;  // Stays open during the session, for a PADT.
  FrameChannel session_frames_;
  ServiceChild<EFI_IP4_PROTOCOL> ip_;
  Event timer_;
};

}  // namespace net
