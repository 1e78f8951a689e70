// Times the HTTP client against a bare TCP4 receive loop, both fetching /large from the provider.
// Each round times the two one after the other, so that both meet the same load on the host; the
// order changes from round to round. The host takes the median of the rounds' ratios.

#include <utility>

#include "benchmarks/guest_report.h"
#include "platform/base/format.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"
#include "update/net/http/message.h"
#include "update/net/http/session.h"

namespace {

constexpr size_t kFileSize = size_t{16} << 20;
constexpr int kRounds = 9;
constexpr net::Ipv4Address kStation = {198, 51, 100, 7};
constexpr net::Ipv4Address kMask = {255, 255, 255, 0};
constexpr net::Ipv4Address kServer = {198, 51, 100, 1};

// Both give 0 when the file does not arrive.
uint64_t TimeBareLoop(EFI_HANDLE device) {
  net::ServiceChild<EFI_TCP4_PROTOCOL> tcp;
  volatile bool over = false;
  const auto event = Event::Create(TPL_CALLBACK, [&over] { over = true; });
  const auto run = [&](auto start, void* packet) {
    NetworkToken token{.Event = event->Get(), .Packet = packet};
    over = false;
    if (Failed(start(tcp.Get(), &token))) return false;
    while (!over) tcp->Poll(tcp.Get());
    return Succeeded(token.Status);
  };

  EFI_TCP4_OPTION options{
      .ReceiveBufferSize = 0xFFFF, .SendBufferSize = 0xFFFF, .EnableNagle = true};
  const EFI_TCP4_CONFIG_DATA config{
      0, 128, {false, kStation, kMask, 0, kServer, 80, true}, &options};
  if (Failed(tcp.Open(device)) || Failed(tcp->Configure(tcp.Get(), &config)) ||
      !run(tcp->Connect, nullptr))
    return 0;

  const std::string request = *net::BuildGetRequest("server", "/large");
  const NetworkFragment text = net::FragmentOf(BytesOfElements(request));
  EFI_TCP4_TRANSMIT_DATA transmit{true, false, text.FragmentLength, 1, {text}};
  Bytes buffer(options.ReceiveBufferSize);
  const uint64_t start = hardware::ReadTimeStamp();
  if (!run(tcp->Transmit, &transmit)) return 0;
  for (size_t received = 0; received < kFileSize;) {
    EFI_TCP4_RECEIVE_DATA receive{false, options.ReceiveBufferSize, 1, {net::FragmentOf(buffer)}};
    if (!run(tcp->Receive, &receive)) return 0;
    received += receive.DataLength;
  }
  return hardware::ReadTimeStamp() - start;
}

uint64_t TimeClient(EFI_HANDLE device) {
  net::HttpSession session{kStation, kMask};
  if (Failed(session.Connect(device, nullptr, kServer))) return 0;
  const uint64_t start = hardware::ReadTimeStamp();
  const auto file = session.Get("server", "/large");
  return file && file->Size() == kFileSize ? hardware::ReadTimeStamp() - start : 0;
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE image) {
  SetDriverImage(image);
  const EFI_HANDLE device = LocateHandles(EFI_TCP4_PROTOCOL::kServiceBindingGuid).front();
  for (int round = 0; round < kRounds; ++round) {
    std::pair<uint64_t, uint64_t> times;
    if (round % 2 == 0) {
      times.first = TimeBareLoop(device);
      times.second = TimeClient(device);
    } else {
      times.second = TimeClient(device);
      times.first = TimeBareLoop(device);
    }
    ReportMeasurement(FormatAscii("bare%d", round), times.first);
    ReportMeasurement(FormatAscii("client%d", round), times.second);
  }
  FinishMeasurements();
}
