#include "gui/setup/session/front_ends.h"

#include <utility>

#include "engine/front_end.h"
#include "engine/hooks/hook_table.h"
#include "forms/binding/form_changes.h"
#include "forms/front_end.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/advanced/form_pages.h"
#include "gui/setup/advanced/menu_tabs.h"
#include "gui/setup/bridge/control_rows.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/input/launch.h"
#include "gui/setup/input_panel/input_panel.h"
#include "gui/setup/saving/confirm_actions.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/graphical_setup.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/runtime/host.h"
#include "platform/base/instance.h"

namespace setup {
namespace {

class EngineFrontEnd final : public engine::FrontEnd {
 public:
  EFI_STATUS EnterGraphicalSetup() override { return setup::EnterGraphicalSetup(); }
};

// Connected only while the advanced mode exists.
class FormsFrontEnd final : public forms::FrontEnd {
 public:
  std::optional<uint16_t> CurrentFormPage() override {
    const uint16_t page_id = OpenForm().page_id;
    return page_id == forms::kRootPage ? std::nullopt : std::optional{page_id};
  }
  void OpenFormPage(uint16_t page_id) override { setup::OpenFormPage(page_id); }
  void ExitCurrentForm() override { request_ = setup::ExitCurrentForm; }
  void RefreshOpenForm() override { setup::RefreshOpenForm(); }

  void RetireFormPage(uint16_t page_id) override { setup::RetireFormPage(page_id); }
  void RebindFormNodes() override {
    UpdateMenuTabs();
    setup::RefreshOpenForm();
  }

  void ConfirmResetWithoutSaving() override { request_ = setup::ConfirmResetWithoutSaving; }
  void ConfirmSaveAndExit() override { request_ = setup::ConfirmSaveAndExit; }
  void ConfirmExitWithoutSaving() override { request_ = setup::ConfirmExitWithoutSaving; }
  void ShowSaveError(EFI_STATUS status) override { setup::ShowSaveError(status); }
  EFI_STATUS LendScreen(const std::function<EFI_STATUS()>& code) override {
    return setup::LendScreen(code);
  }

  void RunDriverRequest() {
    if (const auto request = std::exchange(request_, nullptr)) request();
  }

 private:
  // A driver asks in the middle of an edit, which must be complete before it is saved or discarded.
  void (*request_)() = nullptr;
};

class ToolkitHost final : public toolkit::Host {
 public:
  ACTION_CODE MapKeyToAction(const KEY_RECORD& key) override { return engine::MapKeyToAction(key); }
  void ReshowPage() override { RefreshAfterLanguageChange(); }

  void ApplyFormChanges() override {
    Instance<FormsFrontEnd>().RunDriverRequest();
    forms::ApplyPendingFormChanges();
    // The open form may have gone with its driver.
    if (IsAdvancedModeShown()) ReplaceLostForm();
  }

  void ShowInputPanel(toolkit::InputPanelKind kind) override { setup::ShowInputPanel(kind); }
  void HideInputPanel() override { setup::HideInputPanel(); }
  bool IsInputPanelPressed() override { return setup::IsInputPanelPressed(); }
  bool InputPanelContains(gfx::Point point) override { return RoutePanelPointer(point); }

  void ReportInvalidRange(toolkit::ControlItem* /*item*/) override { setup::ReportInvalidRange(); }
  void ReportTextTooShort(toolkit::ControlItem* /*item*/, size_t min_length) override {
    setup::ReportTextTooShort(min_length);
  }
  void ReportLineLimit() override { setup::ReportLineLimit(); }
};

void ConnectForms() {
  forms::ConnectFrontEnd(&Instance<FormsFrontEnd>());
  AtSessionEnd([] {
    forms::ConnectFrontEnd(nullptr);
    DestroyInstance<FormsFrontEnd>();
  });
}

}  // namespace

void ConnectGraphicalSetup() {
  engine::ConnectFrontEnd(&Instance<EngineFrontEnd>());
  toolkit::ConnectHost(&Instance<ToolkitHost>());
  RegisterEntryStep(EntryStage::kAdvancedModeBuilt, ConnectForms);
  RegisterPageObserver([](PageNode& page) { KeepInputPanelWithPage(&page != OpenForm().tree); });
  RegisterRowFocusHandler(OnControlRowFocus);
}

}  // namespace setup
