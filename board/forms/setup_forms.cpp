/*
 * Registers the board's forms with the HII database and answers the browser's callbacks for them.
 * One shared object holds the device path, the configuration access protocol and the package list
 * handle, and it must outlive the installation because the published interfaces point into it.
 * Callbacks pass the work on: sensor texts, the profile tool and the deletion lists each have
 * their own module.
 */
#include "board/forms/setup_forms.h"

#include <string>

#include "board/forms/computed_stores.h"
#include "board/forms/formset.h"
#include "board/forms/live_texts.h"
#include "board/forms/option_lists.h"
#include "board/forms/profiles.h"
#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/hii_config_access.h"

namespace board {
namespace {

// Sensor texts are refreshed as a side effect of opening, retrieving and changing, before the
// browser gets its answer.
EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL*, EFI_BROWSER_ACTION action,
                           uint16_t question, uint8_t, EFI_IFR_TYPE_VALUE* value,
                           EFI_BROWSER_ACTION_REQUEST* request) {
  if (!value || !request) return EFI_INVALID_PARAMETER;
  switch (action) {
    case EFI_BROWSER_ACTION_FORM_OPEN:
    case EFI_BROWSER_ACTION_RETRIEVE:
      ShowReading(question);
      return EFI_UNSUPPORTED;  // The value itself is the browser's business.

    case EFI_BROWSER_ACTION_CHANGING:
      ShowReading(question);
      if (question == formset::kStartPageQuestion) {
        *request = EFI_BROWSER_ACTION_REQUEST_FORM_DISCARD_EXIT;
      }
      return EFI_SUCCESS;

    case EFI_BROWSER_ACTION_CHANGED:
      if (question == formset::kTunesetQuestion) return LaunchProfileTool();
      // All other changed questions arrive here too. The number is used only if the question is
      // one of the deletion lists.
      return ForgetDeletedOption(question, value->u16);

    default: return EFI_UNSUPPORTED;
  }
}

struct SetupForms {
  // The formset's GUID in a vendor node gives this driver a path of its own.
  SetupForms() { path.Append(NodeKind::kHardwareVendor, BytesOf(formset::kFormsetGuid)); }

  // Configuration strings name their driver by its device path.
  DevicePath path;
  EFI_HII_CONFIG_ACCESS_PROTOCOL config_access{ExtractComputedStore, RouteComputedStore, Callback};
  EFI_HII_HANDLE handle = nullptr;
};

}  // namespace

EFI_STATUS InstallSetupForms() {
  RETURN_IF_FAILED(LocateHiiProtocols());
  SetupForms& forms = Instance<SetupForms>();
  EFI_HANDLE driver = nullptr;
  // The null handle makes this call create a new one, and the configuration access protocol then
  // joins it there.
  RETURN_IF_FAILED(BootServices().InstallProtocolInterface(
      &driver, &EFI_DEVICE_PATH_PROTOCOL::kGuid, EFI_NATIVE_INTERFACE,
      const_cast<EFI_DEVICE_PATH_PROTOCOL*>(forms.path.Get())));
  RETURN_IF_FAILED(Publish(forms.config_access, driver));

  const auto* list =
      reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(formset::PackageList().data());
  // The driver handle links the forms to the protocols installed on it, so those have to be in
  // place by now.
  RETURN_IF_FAILED(HiiDatabase()->NewPackageList(HiiDatabase(), list, driver, &forms.handle));
  // Needs the package list handle that the line above has just filled in.
  ShowSystemInformation();
  return EFI_SUCCESS;
}

// Null until InstallSetupForms has added the package list.
EFI_HII_HANDLE SetupFormsHandle() { return Instance<SetupForms>().handle; }

void SetFormText(EFI_STRING_ID id, std::u16string_view text) {
  // Setting a string copies the language's whole package, so it pays to look first.
  if (GetLocalizedString(SetupFormsHandle(), id, kDefaultLanguage) == text) return;
  SetLanguageString(SetupFormsHandle(), id, kDefaultLanguage, text);
}

}  // namespace board
