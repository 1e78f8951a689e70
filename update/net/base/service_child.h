// An instance of one of the platform's network protocols, which is destroyed with this object.
#pragma once

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/network_types.h"

namespace net {

// Closing it aborts the operations in progress, so declare it after their tokens and buffers.
template <typename Protocol>
class ServiceChild {
 public:
  ServiceChild() = default;
  ServiceChild(const ServiceChild&) = delete;
  ServiceChild& operator=(const ServiceChild&) = delete;
  ~ServiceChild() { Close(); }

  EFI_STATUS Open(EFI_HANDLE device) {
    Close();
    binding_ = HandleProtocol<EFI_SERVICE_BINDING_PROTOCOL>(device, Protocol::kServiceBindingGuid);
    if (!binding_) return EFI_UNSUPPORTED;
    RETURN_IF_FAILED(binding_->CreateChild(binding_, &child_));
    void* interface = nullptr;
    RETURN_IF_FAILED(BootServices().OpenProtocol(
        child_, &Protocol::kGuid, &interface, DriverImage(), child_, EFI_OPEN_PROTOCOL_BY_DRIVER));
    interface_ = static_cast<Protocol*>(interface);
    return EFI_SUCCESS;
  }

  void Close() {
    if (Protocol* const interface = std::exchange(interface_, nullptr)) {
      if constexpr (requires { interface->Configure; }) interface->Configure(interface, nullptr);
      BootServices().CloseProtocol(child_, &Protocol::kGuid, DriverImage(), child_);
    }
    if (child_) binding_->DestroyChild(binding_, std::exchange(child_, nullptr));
  }

  explicit operator bool() const { return interface_ != nullptr; }
  Protocol* Get() const { return interface_; }
  Protocol* operator->() const { return interface_; }

 private:
  EFI_SERVICE_BINDING_PROTOCOL* binding_ = nullptr;
  EFI_HANDLE child_ = nullptr;
  Protocol* interface_ = nullptr;
};

}  // namespace net
