#include "update/internet/network_stack.h"

#include "gui/setup/dialogs/message_box.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/update_variables.h"
#include "resources/strings/internet_update.h"
#include "update/internet/notices.h"

namespace update {
namespace {

// One byte of a stored variable, and what it has to be.
class Requirement {
 public:
  Requirement(const VariableId& id, size_t offset, uint8_t wanted)
      : id_{id},
        offset_{offset},
        wanted_{wanted},
        content_{ReadVariableAlloc(id, &attributes_).ValueOr({})} {}

  bool WasRead() const { return offset_ < content_.size(); }
  bool IsMet() const { return WasRead() && content_[offset_] == wanted_; }

  EFI_STATUS Meet() {
    content_[offset_] = wanted_;
    return WriteVariable(id_, attributes_, content_);
  }

 private:
  VariableId id_;
  size_t offset_;
  uint8_t wanted_;
  uint32_t attributes_ = 0;
  Bytes content_;
};

constexpr uint8_t kEnabled = 1;
constexpr uint8_t kUefiDriverFirst = 6;

EFI_STATUS SwitchOn(Requirement& stack, Requirement& policy) {
  if (!stack.WasRead() || !policy.WasRead()) return EFI_NOT_FOUND;
  RETURN_IF_FAILED(stack.Meet());
  RETURN_IF_FAILED(policy.Meet());
  return WriteVariable(kEnterLumoUpdateVariable, kStored, BytesOf(kEnabled));
}

}  // namespace

bool EnsureNetworkStack() {
  Requirement stack{kNetworkStackVariable, 0, kEnabled};
  Requirement policy{kSetupVariable, offsetof(SetupVariable, network_boot_policy),
                     kUefiDriverFirst};
  if (stack.IsMet() && policy.IsMet()) return true;
  if (!setup::AskYesNo(str::UpdateMethodTitle, str::ConfirmNetworkStack)) return false;

  if (Succeeded(SwitchOn(stack, policy))) {
    RuntimeServices().ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
  } else {
    ShowNetworkResult(NetworkResult::kConnectionFailed);
  }
  return false;
}

}  // namespace update
