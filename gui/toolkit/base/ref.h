// Shared ownership of an object that keeps its own count, such as a view.

#pragma once

#include <utility>

namespace toolkit {

// Keeps its object alive. T has Retain() and Release().
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* object) : object_{object} {
    if (object_) object_->Retain();
  }
  Ref(const Ref& other) : Ref{other.object_} {}
  Ref(Ref&& other) noexcept : object_{std::exchange(other.object_, nullptr)} {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ref() {
    if (object_) object_->Release();
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace toolkit
