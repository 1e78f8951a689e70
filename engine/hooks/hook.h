// A hook is a point in the engine at which the board's own functions run.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace engine {

// The functions listed for one point, in the order in which they run.
template <typename Signature>
class Hook {
 public:
  consteval Hook(std::initializer_list<Signature*> functions) {
    for (Signature* function : functions) functions_[count_++] = function;
  }

  Signature* const* begin() const { return functions_; }
  Signature* const* end() const { return functions_ + count_; }

 private:
  // A longer list does not compile.
  static constexpr size_t kCapacity = 8;

  Signature* functions_[kCapacity] = {};
  size_t count_ = 0;
};

template <typename... Parameters, typename... Arguments>
void RunHook(const Hook<void(Parameters...)>& hook, Arguments&&... arguments) {
  for (auto* function : hook) function(arguments...);
}

// The last function decides; an empty list gives a value-initialised result.
template <typename Value, typename... Parameters, typename... Arguments>
Value AskHook(const Hook<Value(Parameters...)>& hook, Arguments&&... arguments) {
  Value value{};
  for (auto* function : hook) value = function(arguments...);
  return value;
}

}  // namespace engine
