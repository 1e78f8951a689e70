// A DNS server's answer to the query 0x1234 for "a.bc".

#include "tests/fake/machine.h"
#include "update/net/dns/message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fake::Machine machine;
  static_cast<void>(net::DnsParseAnswer(*net::BuildDnsQuery(0x1234, "a.bc"), {data, size}));
  return 0;
}
