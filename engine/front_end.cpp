#include "engine/front_end.h"

#include "platform/base/instance.h"

namespace engine {
namespace {

struct Connection {
  FrontEnd* front_end = nullptr;
};

}  // namespace

void ConnectFrontEnd(FrontEnd* front_end) { Instance<Connection>().front_end = front_end; }

FrontEnd* GetFrontEnd() { return Instance<Connection>().front_end; }

}  // namespace engine
