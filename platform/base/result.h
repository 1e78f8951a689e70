// A value, or the status that says why there is none.
#pragma once

#include <optional>
#include <utility>

#include "platform/base/status.h"

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(const T& value) : value_{value} {}
  Result(T&& value) : value_{std::move(value)} {}
  Result(EFI_STATUS error) : status_{error} {}

  explicit operator bool() const { return value_.has_value(); }
  EFI_STATUS Status() const { return status_; }

  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T operator*() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  T ValueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
  T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

 private:
  std::optional<T> value_;
  EFI_STATUS status_ = EFI_SUCCESS;
};
