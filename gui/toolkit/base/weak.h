// Pointers that become null when their object dies. Whatever remembers a view, a handler or an
// animation without owning it holds one of these, so nothing has to be unregistered by hand.

#pragma once

namespace toolkit {

class WeakLink;

// The base of everything that a Weak<T> can point at.
class WeakTarget {
 public:
  WeakTarget() = default;
  // Weak pointers stay with the object that they were given.
  WeakTarget(const WeakTarget&) {}
  WeakTarget& operator=(const WeakTarget&) { return *this; }

 protected:
  ~WeakTarget() { ClearWeakPointers(); }

  // For objects whose destructor runs code that must no longer find them.
  void ClearWeakPointers();

 private:
  friend class WeakLink;

  WeakLink* first_link_ = nullptr;
};

// One entry in a target's list of the pointers to it.
class WeakLink {
 public:
  WeakLink() = default;
  WeakLink(const WeakLink& other) { PointAt(other.target_); }
  WeakLink& operator=(const WeakLink& other) {
    PointAt(other.target_);
    return *this;
  }
  ~WeakLink() { PointAt(nullptr); }

  WeakTarget* Target() const { return target_; }
  void PointAt(WeakTarget* target);

 private:
  WeakTarget* target_ = nullptr;
  WeakLink* previous_ = nullptr;
  WeakLink* next_ = nullptr;
};

// Used like a T*.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) { link_.PointAt(object); }  // NOLINT(google-explicit-constructor)

  T* Get() const { return static_cast<T*>(link_.Target()); }
  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return Get(); }

 private:
  WeakLink link_;
};

}  // namespace toolkit
