#include "textui/host.h"

#include "platform/base/instance.h"

namespace textui {
namespace {

struct Connection {
  Host* host = nullptr;
};

}  // namespace

void ConnectHost(Host& host) { Instance<Connection>().host = &host; }

Host& GetHost() { return *Instance<Connection>().host; }

}  // namespace textui
