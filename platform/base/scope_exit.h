// Undoing something on every way out of a scope.
#pragma once

#include <utility>

template <typename Action>
class [[nodiscard]] ScopeExit {
 public:
  ScopeExit(Action action) : action_{std::move(action)} {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) action_();
  }

  void Cancel() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

// Gives a variable a value until the end of the scope.
template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  template <typename Value>
  ScopedValue(T& variable, Value&& value)
      : variable_{variable}, previous_{std::exchange(variable, std::forward<Value>(value))} {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(previous_); }

 private:
  T& variable_;
  T previous_;
};
