#include "gui/setup/input/control_input.h"

#include <cstdint>
#include <string>

#include "forms/questions/callbacks.h"
#include "forms/questions/form_links.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/password_dialog.h"
#include "gui/setup/input/launch.h"
#include "gui/setup/input/special_actions.h"
#include "platform/hii/language.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;

EFI_STATUS CallDriver(const SETUP_CONTROL& control) {
  if (!control.flags.interactive) return EFI_SUCCESS;
  forms::SnapshotControlValue(nullptr);
  return forms::InvokeControlCallback(control, forms::BrowserAction::kChanging);
}

// True when another form was opened.
bool FollowLink(SETUP_CONTROL& link) {
  if (ActivateEngineControl(link) || link.destination_page == forms::kNoPage) return false;
  const EFI_STATUS status = CallDriver(link);
  if (Failed(status) && status != EFI_INVALID_PARAMETER) return false;
  forms::NoteFormOpenedBy(link);
  return OpenFormPage(link.destination_page);
}

// A value that is refused needs no message of ours: the row goes back to the cached one. A driver
// that tells of the value itself, with a popup of its own, has the user read it and answer it
// before anything else happens, even when it takes the value.
bool ChangeValue(const SETUP_CONTROL& control, const toolkit::Value& value) {
  const uint64_t drawn_over = ScreenDrawnOverCount();
  const EFI_STATUS status = ChangeControlValue(control, value);
  return !forms::IsRefusal(status) && ScreenDrawnOverCount() == drawn_over;
}

}  // namespace

bool ActivateControl(SETUP_CONTROL control, const toolkit::Value& value) {
  const std::string language = GetPlatformLanguage();
  bool stands = true;
  if (control.IsSubmenu()) {
    if (FollowLink(control)) return true;
  } else if (control.type == forms::CONTROL_TYPE_PASSWORD) {
    RunPasswordDialog(control);
  } else if (control.type == forms::CONTROL_TYPE_ACTION) {
    forms::RunActionConfig(control);
    CallDriver(control);
  } else {
    stands = ChangeValue(control, value);
  }

  if (GetPlatformLanguage() != language) {
    RefreshAfterLanguageChange();
  } else {
    RefreshOpenForm();
  }
  return stands;
}

}  // namespace setup
