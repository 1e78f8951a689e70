/*
 * Installs a small HII form whose questions try out the setup's dialogs, if a variable asks for
 * it. InstallDialogDemo() publishes the config access protocol and registers the forms on its
 * handle; the browser then reports a changed question to Callback(), which runs the matching
 * demonstration. The form handle and the entered name live in the Demo instance that these
 * functions share, so installation has to come before the form is opened.
 */
#include "board/dialog_demo/dialog_demo.h"

#include <iterator>

#include "board/dialog_demo/formset.h"
#include "board/variables.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/input/keyboard.h"
#include "platform/protocols/confirm_message.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/protocols/setup_service.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"

namespace board {
namespace {

using namespace dialog_demo;

constexpr char16_t kTitle[] = u"Dialog Demo";
constexpr size_t kMaxNameLength = 16;
constexpr size_t kProgressStepMs = 100;
// Has to divide 50, since ShowProgress() pauses only when the percentage is exactly 50; a step of
// 20 would go from 40 to 60.
constexpr uint64_t kProgressStep = 10;

struct Demo {
  EFI_HII_HANDLE forms = nullptr;
  InstalledProtocol access;
  // The extra element is for the terminating null.
  char16_t name[kMaxNameLength + 1] = {};
};

DialogDemoMode RequestedMode() {
  return ReadVariable<DialogDemoMode>(kDialogDemoVariable).ValueOr(DialogDemoMode::kOff);
}

EFI_STATUS Tell(const POST_SCREEN_SERVICES_PROTOCOL& post, const std::u16string& text) {
  return post.ShowMessageBox(kTitle, text.c_str(), kBoxOk, nullptr);
}

EFI_STATUS AskQuestion(const SETUP_SERVICE_PROTOCOL& setup,
                       const POST_SCREEN_SERVICES_PROTOCOL& post) {
  // The texts are string identifiers, so the form handle goes along to say which package they
  // belong to.
  const CONFIRM_MESSAGE question{.title = kTitleString,
                                 .package = reinterpret_cast<uintptr_t>(Instance<Demo>().forms),
                                 .text = kQuestionString};
  return Tell(post, FormatString(u"The answer is %d.", setup.MessageBox(&question, kBoxYesNo)));
}

EFI_STATUS AskForName(const SETUP_SERVICE_PROTOCOL& setup,
                      const POST_SCREEN_SERVICES_PROTOCOL& post) {
  // The buffer belongs to the Demo instance, so the name is still there when the question is used
  // again.
  char16_t* name = Instance<Demo>().name;
  setup.EditBox(nullptr, 0, 0, name, kMaxNameLength);
  return Tell(post, FormatString(u"The name is [%s].", name));
}

EFI_STATUS OfferMenu(const POST_SCREEN_SERVICES_PROTOCOL& post) {
  POST_MENU_ITEM items[] = {{.text = kTeaString},
                            {.text = kCoffeeString, .kind = PostMenuItemKind::kHidden},
                            {.text = kWaterString}};
  uint16_t choice = 0;
  const EFI_STATUS status = post.ShowPostMenu(Instance<Demo>().forms, kTitleString, kMenuHelpString,
                                              items, std::size(items), &choice);
  // A failed menu is an outcome to report too, so the returned status is that of the message box.
  return Tell(
      post, Failed(status) ? u"Nothing was chosen." : FormatString(u"Item %d was chosen.", choice));
}

EFI_STATUS ShowProgress(const POST_SCREEN_SERVICES_PROTOCOL& post) {
  void* popup = nullptr;
  // The calls share popup by reference: kCreate gets it as null, and the updates and the close
  // pass the same variable on.
  const auto step = [&](ProgressAction action, const char16_t* text, uint64_t percent) {
    return post.ShowProgressPopup(action, kTitle, text, nullptr, percent, &popup, nullptr);
  };
  RETURN_IF_FAILED(step(ProgressAction::kCreate, u"Working...", 0));
  for (uint64_t percent = kProgressStep; percent <= 100; percent += kProgressStep) {
    const bool pauses = percent == 50;
    // Only the update at 50 changes the text; the one at 60 puts it back.
    step(ProgressAction::kUpdate, pauses ? u"Press a key to go on." : u"Working...", percent);
    if (pauses) WaitForKey();
    StallMs(kProgressStepMs);
  }
  // Update failures don't end the loop, so a created popup still reaches this close.
  return step(ProgressAction::kClose, nullptr, 0);
}

EFI_STATUS SendOwnForm() {
  auto* browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  if (!browser) return EFI_NOT_FOUND;
  return browser->SendForm(browser, &Instance<Demo>().forms, 1, nullptr, 0, nullptr, nullptr);
}

EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, EFI_BROWSER_ACTION action,
                           uint16_t question, uint8_t /*type*/, EFI_IFR_TYPE_VALUE* /*value*/,
                           EFI_BROWSER_ACTION_REQUEST* /*request*/) {
  const auto* setup = LocateProtocol<SETUP_SERVICE_PROTOCOL>();
  const auto* post = LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>();
  if (action != EFI_BROWSER_ACTION_CHANGED || !setup || !post) return EFI_UNSUPPORTED;
  switch (question) {
    case kMessageQuestion: return AskQuestion(*setup, *post);
    case kProgressQuestion: return ShowProgress(*post);
    case kEditQuestion: return AskForName(*setup, *post);
    case kMenuQuestion: return OfferMenu(*post);
    case kSendQuestion: return SendOwnForm();
    default: return EFI_UNSUPPORTED;
  }
}

// The demo has no settings.
EFI_STATUS EFIAPI ExtractConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, const char16_t* request,
                                const char16_t** progress, char16_t** /*results*/) {
  *progress = request;
  // Pointing progress at the start of the request says that none of it was processed.
  return EFI_NOT_FOUND;
}

EFI_STATUS EFIAPI RouteConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                              const char16_t* configuration, const char16_t** progress) {
  *progress = configuration;
  return EFI_NOT_FOUND;
}

constexpr EFI_HII_CONFIG_ACCESS_PROTOCOL kConfigAccess{ExtractConfig, RouteConfig, Callback};

}  // namespace

EFI_STATUS InstallDialogDemo() {
  if (RequestedMode() == DialogDemoMode::kOff) return EFI_SUCCESS;
  RETURN_IF_FAILED(LocateHiiProtocols());
  auto access = InstalledProtocol::Install(nullptr, &kConfigAccess);
  if (!access) return access.Status();
  Demo& demo = Instance<Demo>();
  // The local object ends with this function, so ownership moves to the Demo instance, which also
  // supplies the handle below.
  demo.access = std::move(*access);
  // Registering on the access protocol's handle ties the form to Callback().
  return HiiDatabase()->NewPackageList(
      HiiDatabase(), reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(PackageList().data()),
      demo.access.Handle(), &demo.forms);
}

void OpenDialogDemoIfAsked() {
  if (RequestedMode() == DialogDemoMode::kAtPowerOn) SendOwnForm();
}

}  // namespace board
