// The frames that reach the PPPoE client, each after a byte with its length. An empty one is a
// tick.

#include "tests/fake/machine.h"
#include "update/net/pppoe/client.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fake::Machine machine;
  net::PppoeClient client{{2, 0, 0, 0, 0, 1}, {u"user", u"pass"}, [](const Bytes& frame) {
                            if (!PppoeFrame::Parse(frame)) __builtin_trap();
                          }};
  client.StartDiscovery();
  for (ByteReader in{{data, size}}; !in.AtEnd();) {
    if (const Bytes frame = ToVector(in.Bytes(in.U8())); frame.empty()) {
      client.Tick();
    } else {
      client.Receive(frame);
    }
  }
  return 0;
}
