// Connects the function pointers of UEFI tables to member functions. The signature is taken from
// the pointer, so the compiler checks each member function against the declaration that callers
// use.
#pragma once

#include "platform/uefi/types.h"

namespace fake {

// A protocol whose operations are member functions of an owner, without the `self` argument.
template <typename Protocol>
class Interface : public Protocol {
 public:
  template <typename Owner>
  explicit Interface(Owner* owner) : Protocol{}, owner_{owner} {}
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;

  Protocol* get() { return this; }

  template <auto kMethod, typename Result, typename Self, typename... Arguments>
  static void Bind(Result(EFIAPI*& operation)(Self*, Arguments...)) {
    operation = &Forward<kMethod, Result, Self, Arguments...>;
  }

 private:
  template <typename Owner, typename Method>
  Owner& OwnerOf(Method Owner::*) const {
    return *static_cast<Owner*>(owner_);
  }

  template <auto kMethod, typename Result, typename Self, typename... Arguments>
  static Result EFIAPI Forward(Self* self, Arguments... arguments) {
    return (static_cast<const Interface*>(self)->OwnerOf(kMethod).*kMethod)(arguments...);
  }

  void* owner_;
};

// Base of a class whose operations are called without a `self` argument, as the boot and runtime
// services are. Only one object of such a class exists at a time.
template <typename Derived>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() { current_ = this; }
  ~Service() { current_ = nullptr; }

  static Derived& Current() { return *static_cast<Derived*>(current_); }

  template <auto kMethod, typename Result, typename... Arguments>
  static void Bind(Result(EFIAPI*& operation)(Arguments...)) {
    operation = &Forward<kMethod, Result, Arguments...>;
  }

 private:
  template <auto kMethod, typename Result, typename... Arguments>
  static Result EFIAPI Forward(Arguments... arguments) {
    return (Current().*kMethod)(arguments...);
  }

  static inline Service* current_ = nullptr;
};

}  // namespace fake
