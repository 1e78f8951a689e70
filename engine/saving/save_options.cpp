#include "engine/saving/save_options.h"

#include "engine/boot/option_order.h"
#include "platform/base/first_error.h"
#include "platform/protocols/boot_signals.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/global_variables.h"

namespace engine {
namespace {

VariableId VariableOf(const BOOT_OPTION& option) {
  return {option.variable_name, kGlobalVariableGuid};
}

// A deletion that fails stays pending, so that it can be saved again or discarded.
EFI_STATUS CommitDeletions(LoadOptionList& list) {
  if (list.deleted.empty()) return EFI_SUCCESS;
  FirstError result;
  std::erase_if(list.deleted, [&result](const LoadOptionList::DeletedRecord& deleted) {
    const EFI_STATUS status = DeleteVariable(VariableOf(deleted.record));
    if (Succeeded(status) || status == EFI_NOT_FOUND) return true;
    result.Note(status);
    return false;
  });
  result.Note(PublishOptionCount(list));
  result.Note(PublishBootMenuCount());
  return result.Status();
}

// Only the attributes are replaced: the record's description may carry additions of ours.
EFI_STATUS StoreActive(BOOT_OPTION& option, bool active) {
  const uint32_t load_attributes =
      (option.attributes & ~LOAD_OPTION_ACTIVE) | (active ? LOAD_OPTION_ACTIVE : 0);
  uint32_t variable_attributes = 0;
  if (Result<Bytes> stored = ReadVariableAlloc(VariableOf(option), &variable_attributes)) {
    CopyBytes(*stored, BytesOf(load_attributes));
    RETURN_IF_FAILED(UpdateVariable(VariableOf(option), variable_attributes, *stored));
  }
  option.attributes = load_attributes;
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS SaveOptions(LoadOptionList& list) {
  // Another driver can open setup before the options have been read.
  if (!list.complete) return EFI_SUCCESS;

  FirstError result;
  result.Note(CommitDeletions(list));

  const OptionOrder image = FitOrderToOptions(list, CachedOrder(list));
  const OptionOrder order = ResolvePlaceholders(list, image);
  for (const uint16_t number : order) {
    BOOT_OPTION& option = *list.Find(number);
    if (!option.IsHidden()) result.Note(StoreActive(option, IsListed(image, number)));
  }

  if (&list == &BootOptions() && order != StoredOrder(list)) {
    SignalProtocolGuid(BOOT_ORDER_CHANGED_SIGNAL);
  }
  result.Note(StoreOrder(list, order));
  return result.Status();
}

}  // namespace engine
