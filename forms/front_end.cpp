#include "forms/front_end.h"

#include "platform/base/instance.h"

namespace forms {
namespace {

struct FrontEndConnection {
  FrontEnd* connected = nullptr;
  FrontEnd absent;
};

}  // namespace

void ConnectFrontEnd(FrontEnd* front_end) { Instance<FrontEndConnection>().connected = front_end; }

FrontEnd& GetFrontEnd() {
  auto& connection = Instance<FrontEndConnection>();
  return connection.connected != nullptr ? *connection.connected : connection.absent;
}

}  // namespace forms
