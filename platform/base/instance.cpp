#include "platform/base/instance.h"

#include <utility>

namespace {

constinit internal::InstanceSlot* youngest = nullptr;

}  // namespace

void internal::InstanceSlot::Fill(void* new_object, void (*destroy_object)(void*)) {
  object = new_object;
  destroy = destroy_object;
  older = std::exchange(youngest, this);
}

void internal::InstanceSlot::Clear() {
  if (!object) return;
  InstanceSlot** link = &youngest;
  while (*link != this) link = &(*link)->older;
  *link = older;
  destroy(std::exchange(object, nullptr));
}

void DestroyInstances() {
  while (youngest) youngest->Clear();
}
