// The one object of a type: where a module keeps what would otherwise be globals.
//
// It is made on first use and lives until the image unloads or, on the host, until the machine is
// powered off. A constructor must not ask for its own instance.
#pragma once

namespace internal {

struct InstanceSlot {
  void* object = nullptr;
  void (*destroy)(void* object) = nullptr;
  InstanceSlot* older = nullptr;

  void Fill(void* new_object, void (*destroy_object)(void*));
  void Clear();
};

template <typename T>
inline constinit InstanceSlot slot_of;

}  // namespace internal

// Null when there is none, which includes the time during which it is destroyed. For destructors
// that only want to unregister.
template <typename T>
T* ExistingInstance() {
  return static_cast<T*>(internal::slot_of<T>.object);
}

template <typename T>
T& Instance() {
  if (!ExistingInstance<T>()) [[unlikely]] {
    internal::slot_of<T>.Fill(new T(), [](void* object) { delete static_cast<T*>(object); });
  }
  return *ExistingInstance<T>();
}

// The next use starts afresh.
template <typename T>
void DestroyInstance() {
  internal::slot_of<T>.Clear();
}

// Destroys them all, the youngest first.
void DestroyInstances();
