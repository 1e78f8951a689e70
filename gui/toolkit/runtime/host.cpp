#include "gui/toolkit/runtime/host.h"

#include "platform/base/instance.h"
#include "platform/input/key_map.h"

namespace toolkit {
namespace {

struct HostConnection {
  Host defaults;
  Host* connected = nullptr;
};

}  // namespace

ACTION_CODE Host::MapKeyToAction(const KEY_RECORD& key) { return DefaultKeyToAction(key); }

void ConnectHost(Host* host) { Instance<HostConnection>().connected = host; }

Host& GetHost() {
  auto& connection = Instance<HostConnection>();
  return connection.connected ? *connection.connected : connection.defaults;
}

}  // namespace toolkit
