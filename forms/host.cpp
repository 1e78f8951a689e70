#include "forms/host.h"

#include "platform/base/instance.h"

namespace forms {
namespace {

struct HostConnection {
  Host* host = nullptr;
};

}  // namespace

void ConnectHost(Host& host) { Instance<HostConnection>().host = &host; }

Host& GetHost() { return *Instance<HostConnection>().host; }

}  // namespace forms
