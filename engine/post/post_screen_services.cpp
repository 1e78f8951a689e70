#include "engine/post/post_screen_services.h"

#include "engine/post/graphics_screen.h"
#include "engine/post/post_and_boot.h"
#include "engine/post/post_logo.h"
#include "engine/post/post_screen.h"
#include "engine/post/post_ui_provider.h"
#include "engine/post/progress_bar.h"
#include "engine/run_state.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/uefi/tables.h"
#include "textui/dialogs/entry_box.h"
#include "textui/dialogs/message_dialogs.h"
#include "textui/dialogs/post_menu.h"
#include "textui/message_area.h"

namespace engine {
namespace {

using textui::PostMessageArea;
using Provider = POST_UI_PROVIDER_PROTOCOL;

PostMessageArea& MessageArea() { return PostMessageArea::GetInstance(); }

bool HasConsole() { return SystemTable().ConOut != nullptr; }

EFI_STATUS WritePostText(const char16_t* text, PostMessageArea::Mode mode) {
  if (!PostTextEnabled()) return EFI_UNSUPPORTED;
  if (!HasConsole()) return EFI_NOT_READY;
  MessageArea().WritePostMessage(ViewOf(text), mode);
  return EFI_SUCCESS;
}

// Text dialogs know nothing of the banner, so the whole picture is put back after them.
EFI_STATUS ShowMessageBoxOverBanner(const char16_t* title, const char16_t* message,
                                    uint32_t box_type, uint8_t* choice) {
  const auto screen = GetEngineState() == ENGINE_STATE_POST_TEXT ? CaptureScreen() : std::nullopt;
  const EFI_STATUS status = textui::ShowTextMessageBox(title, message, box_type, choice);
  if (screen) DrawOnScreen(*screen, {});
  return status;
}

// The operations as other drivers call them.
namespace service {

// A dialog is the provider's when there is one, and else a text dialog.
template <auto kProviderDialog, auto kTextDialog, typename... Arguments>
EFI_STATUS EFIAPI Dialog(Arguments... arguments) {
  if (!HasConsole()) return EFI_NOT_READY;
  if (Provider* provider = ConnectPostUiProvider()) {
    return (provider->*kProviderDialog)(arguments...);
  }
  return kTextDialog(arguments...);
}

EFI_STATUS EFIAPI RunPostAndBoot() { return engine::RunPostAndBoot(); }

EFI_STATUS EFIAPI ShowPostText(const char16_t* text) {
  return WritePostText(text, PostMessageArea::Mode::kMessageLine);
}

EFI_STATUS EFIAPI ShowPostTextEx(const char16_t* text, uint32_t kind) {
  if (kind != kPostTextAtCursor) return EFI_UNSUPPORTED;
  return WritePostText(text, PostMessageArea::Mode::kAtCursor);
}

EFI_STATUS EFIAPI DrawTextImage(const char16_t* text, uint64_t x, uint64_t y, ImagePlacement anchor,
                                EFI_GRAPHICS_OUTPUT_BLT_PIXEL foreground,
                                EFI_GRAPHICS_OUTPUT_BLT_PIXEL background) {
  const Placement placement{anchor, static_cast<int64_t>(x), static_cast<int64_t>(y)};
  return engine::DrawTextImage(ViewOf(text), placement, foreground, background);
}

EFI_STATUS EFIAPI ShowTextPostScreen() {
  PickGraphicsOutput();
  if (!PostTextEnabled() || !GraphicsLogoFlag() || !GraphicsOutput()) return EFI_UNSUPPORTED;
  DropPostLogo();
  ResetPostScreen();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI SetPostCursor(uint64_t column, uint64_t row) {
  return MessageArea().SetCursor({column, row}) ? EFI_SUCCESS : EFI_UNSUPPORTED;
}

EFI_STATUS EFIAPI GetPostCursor(uint64_t* column, uint64_t* row) {
  if (column == nullptr || row == nullptr) return EFI_INVALID_PARAMETER;
  *column = MessageArea().Cursor().column;
  *row = MessageArea().Cursor().row;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI BeginProgressBar(uint64_t x, uint64_t y, uint64_t width, uint64_t height,
                                   uint64_t steps) {
  if (Provider* provider = ConnectPostUiProvider()) {
    return provider->ProviderBeginProgress(x, y, width, height, steps);
  }
  return engine::BeginProgressBar(x, y, width, height, steps);
}

EFI_STATUS EFIAPI AdvanceProgressBar() {
  if (Provider* provider = ConnectPostUiProvider()) return provider->ProviderAdvanceProgress();
  return engine::AdvanceProgressBar();
}

uint32_t EFIAPI QueryEngineState(uint64_t, uint64_t, uint64_t, uint64_t) {
  return GetEngineState();
}

EFI_STATUS EFIAPI SetPostAttribute(uint8_t attribute) {
  MessageArea().SetPostAttribute(attribute);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetPostAttribute(uint8_t* attribute) {
  if (attribute == nullptr) return EFI_INVALID_PARAMETER;
  *attribute = MessageArea().PostAttribute();
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI ShowPostMenu(EFI_HII_HANDLE texts, uint16_t title, uint16_t help,
                               POST_MENU_ITEM* items, uint16_t count, uint16_t* selection) {
  if (GetEngineState() < ENGINE_STATE_POST_AND_BOOT) return EFI_NOT_READY;
  return Dialog<&Provider::ProviderMenu, textui::ShowTextPostMenu>(texts, title, help, items, count,
                                                                   selection);
}

constexpr POST_SCREEN_SERVICES_PROTOCOL kOperations{
    .RunPostAndBoot = RunPostAndBoot,
    .ShowPostText = ShowPostText,
    .ShowPostTextEx = ShowPostTextEx,
    .DrawTextImage = DrawTextImage,
    .ShowMessageBox = Dialog<&Provider::ProviderMessageBox, ShowMessageBoxOverBanner>,
    .ShowTextPostScreen = ShowTextPostScreen,
    .SetPostCursor = SetPostCursor,
    .GetPostCursor = GetPostCursor,
    .BeginProgressBar = BeginProgressBar,
    .AdvanceProgressBar = AdvanceProgressBar,
    .QueryEngineState = QueryEngineState,
    .ShowInfoBox = Dialog<&Provider::ProviderInfoBox, textui::ShowTextInfoBox>,
    .SetPostAttribute = SetPostAttribute,
    .ShowPostMenu = ShowPostMenu,
    .ShowMessageBoxEx = Dialog<&Provider::ProviderMessageBoxEx, textui::ShowTextMessageBoxEx>,
    .ShowProgressPopup = Dialog<&Provider::ProviderProgressPopup, textui::ShowTextProgressBox>,
    .GetPostAttribute = GetPostAttribute,
    .ShowTextBox = Dialog<&Provider::ProviderTextBox, textui::ShowTextEntryBox>,
};

}  // namespace service

struct InstalledServices {
  POST_SCREEN_SERVICES_PROTOCOL operations = service::kOperations;
};

}  // namespace

POST_SCREEN_SERVICES_PROTOCOL& PostScreenServices() {
  return Instance<InstalledServices>().operations;
}

}  // namespace engine
