#include "engine/boot/option_deletion.h"

#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/option_order.h"
#include "engine/boot/option_records.h"
#include "engine/post/post_screen_services.h"
#include "forms/model/variable.h"
#include "forms/values/value_fields.h"
#include "platform/hii/strings.h"
#include "resources/strings/boot.h"

namespace engine {
namespace {

EFI_STATUS SetCount(uint32_t variable_index, uint16_t count) {
  return forms::SetValueField(variable_index, 0, BytesOf(count));
}

EFI_STATUS DeleteOption(LoadOptionList& list, uint16_t number) {
  const BOOT_OPTION* option = list.Find(number);
  if (!option) return EFI_NOT_FOUND;
  if (option->IsLegacy()) return EFI_UNSUPPORTED;
  if (list.order_index >= forms::CurrentValues().size()) return EFI_NOT_READY;

  list.Delete(number);
  const OptionOrder image = FitOrderToOptions(list, CachedOrder(list));
  forms::CurrentValues()[list.order_index] = ToVector(BytesOfElements(image));
  return SetCount(list.count_index, list.records.size());
}

EFI_STATUS ShowSuccess(EFI_STRING_ID text) {
  uint8_t choice = 0;
  return PostScreenServices().ShowMessageBox(GetLocalizedString(str::DeletionSuccess).c_str(),
                                             GetLocalizedString(text).c_str(), kBoxOk, &choice);
}

}  // namespace

EFI_STATUS DeleteBootOption(uint16_t number) {
  RETURN_IF_FAILED(DeleteOption(BootOptions(), number));
  RETURN_IF_FAILED(SetCount(forms::kBootMenuCountIndex, CountBootMenuEntries()));
  return ShowSuccess(str::BootOptionDeleted);
}

EFI_STATUS DeleteDriverOption(uint16_t number) {
  RETURN_IF_FAILED(DeleteOption(DriverOptions(), number));
  return ShowSuccess(str::DriverOptionDeleted);
}

}  // namespace engine
