/*
 * Runs the easy mode's page, which is built on first entry and then kept in the session state.
 * Entering loads fan data and cached values before the page is shown; leaving stops the fan icons
 * and stores the chosen tuning profile before the advanced mode appears. In between, a timer reads
 * the sensors in turn and moves the chart and graph on after each full round. Registration ties
 * the page to the function keys, the bar button and the saving of values.
 */
#include "gui/setup/easy_mode/easy_mode.h"

#include <optional>

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/advanced/frame_parts.h"
#include "gui/setup/boot/boot_menu_popup.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/refresh.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/easy_mode/boot_panel.h"
#include "gui/setup/easy_mode/fan_panel.h"
#include "gui/setup/easy_mode/information_panel.h"
#include "gui/setup/easy_mode/slot_panels.h"
#include "gui/setup/easy_mode/tuning_panel.h"
#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/hardware/fan_data.h"
#include "gui/setup/input/function_keys.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/confirm_actions.h"
#include "gui/setup/saving/save_review.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/runtime/timer_service.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/easy_mode.h"
#include "resources/strings/frame.h"

namespace setup {
namespace {

void LeaveEasyMode();

constexpr ItemRow kRoot[] = {
    {.widget = Widget::kSlidingPage, .box = kFullScreen, .style = style::kScreen}};

constexpr BottomButton kBottomButtons[] = {
    {str::EasyDefaultsButton, ConfirmLoadOptimizedDefaults},
    {str::EasySaveButton, OpenSaveReview},
    {str::AdvancedModeButton, LeaveEasyMode},
};

// A sensor is slow to answer, so each tick reads only one.
constexpr size_t kReadingCount = FanPanel::kFanCount + InformationPanel::kReadingCount;

// Runs as the initializer of `tree_`, so these parts get their nodes before the panels that are
// declared after it.
PageTree BuildFrame() {
  PageTree root = BuildPageTree(kRoot);
  AppendBackdrop(*root);
  AppendTopButton(AppendTopBar(*root), str::TuningWizardButton, picture::kWizard,
                  FindBarButtonHandler(BarButton::kTuningWizard));
  AppendMemoryPanel(*root);
  AppendStoragePanel(*root);
  return root;
}

class EasyPage {
 public:
  // The member initializers have already added the panels, so one call creates the widgets for
  // them and for the two bottom lines. StartGraph writes into the chart widget and must come after
  // that call.
  EasyPage() {
    AppendBottomBar(*tree_, kBottomButtons);
    AppendVersionLine(*tree_);
    CreateNodeWidgets(*tree_);
    information_.StartGraph();
    toolkit::CTimerService::GetInstance().AddCallbackTimer([this] { OnTick(); }, 1, tree_->View());
  }

  bool IsShown() const { return CurrentPage() == tree_.get(); }

  // The fan data has to be loaded before fans_.Refresh, which draws the curve from the working
  // table.
  void Enter() {
    LoadFanData();
    Reload();
    RefreshNodeTexts(*tree_);
    ShowPage(tree_.get());
    // Makes this page the one to return to: the fan page, when it closes, refreshes and shows what
    // the open form names.
    OpenForm().tree = tree_.get();
    OpenForm().focus_item = nullptr;
    fans_.Refresh();
  }

  // OnTick does nothing once the page is hidden, so no later reading would stop an icon.
  void Leave() {
    fans_.StopIcons();
    StoreTuningProfile();
  }

  // From the value cache.
  void Reload() {
    tuning_.Reload();
    boot_.Reload();
  }

  void StoreTuningProfile() { tuning_.Store(); }

 private:
  // A round takes nine ticks: 0 to 6 read the fans, 7 and 8 become readings 0 and 1 of the
  // information panel. The ninth tick also adds one sample to the graph. While another page is
  // shown the round pauses at its present place.
  void OnTick() {
    if (!IsShown()) return;
    if (next_reading_ < FanPanel::kFanCount) {
      fans_.ReadSpeed(next_reading_);
    } else {
      information_.Read(next_reading_ - FanPanel::kFanCount);
    }
    if (++next_reading_ < kReadingCount) return;
    next_reading_ = 0;
    fans_.UpdateChart();
    information_.AdvanceGraph();
  }

  // The panels add their nodes in this order, which is also that of the focus.
  PageTree tree_ = BuildFrame();
  InformationPanel information_{*tree_};
  FanPanel fans_{*tree_};
  TuningPanel tuning_{*tree_};
  // Takes a node of `tuning_`, which must therefore be declared first.
  BootPanel boot_{*tree_, tuning_.Node()};
  size_t next_reading_ = 0;
};

// Empty until the easy mode is first entered.
std::optional<EasyPage>& Page() { return SessionState<std::optional<EasyPage>>(); }

void LeaveEasyMode() {
  Page()->Leave();
  ShowAdvancedMode();
}

// Does nothing when neither mode is on the screen, for example on the fan page.
void ToggleEasyAdvancedMode() {
  if (IsEasyModeShown()) {
    LeaveEasyMode();
  } else if (IsAdvancedModeShown()) {
    EnterEasyMode();
  }
}

void StoreTuningProfile() {
  if (Page()) Page()->StoreTuningProfile();
}

// The performance settings are remembered even if the easy mode was never entered. An existing
// page is reloaded even while hidden, which also drops a profile that was chosen but not stored.
void OnValuesReplaced() {
  RememberPerformanceSettings();
  if (!Page()) return;
  Page()->Reload();
  // The boot list has new rows.
  if (!IsEasyModeShown()) return;
  const toolkit::Weak<PageNode> focused = FocusedNode();
  // The focus order is rebuilt before the page is shown again, since it was made from the rows
  // that Reload replaced.
  RebuildFocusOrder(*CurrentPage());
  ShowPage(CurrentPage(), focused);
}

}  // namespace

bool IsEasyModeShown() { return Page() && Page()->IsShown(); }

// Later entries reuse the page, so the boot list keeps the size it was left in.
void EnterEasyMode() {
  if (!Page()) Page().emplace();
  Page()->Enter();
}

void EnterEasyModeIfPreferred() {
  const auto* settings = FindEditedValue<SetupVariable>(kSetupVariable);
  if (settings && settings->start_in_easy_mode && IsAdvancedModeShown()) EnterEasyMode();
}

void RegisterEasyMode() {
  RegisterEntryStep(EntryStage::kScreens, RememberPerformanceSettings);
  RegisterEntryStep(EntryStage::kRequests, EnterEasyModeIfPreferred);
  RegisterBarButton(BarButton::kEasyMode, EnterEasyMode);
  constexpr FunctionKeyUse kOnEasyPage{.on_page = IsEasyModeShown};
  RegisterFunctionKey(SCAN_F5, ConfirmLoadOptimizedDefaults,
                      {.on_page = IsEasyModeShown, .keeps_page = true});
  RegisterFunctionKey(SCAN_F6, RunBarButton<BarButton::kFanControl>, kOnEasyPage);
  // Needs no page condition, because the handler itself checks which mode is shown.
  RegisterFunctionKey(SCAN_F7, ToggleEasyAdvancedMode);
  RegisterFunctionKey(SCAN_F8, OpenBootMenuPopup, kOnEasyPage);
  RegisterFunctionKey(SCAN_F10, OpenSaveReview, kOnEasyPage);
  RegisterFunctionKey(SCAN_F11, RunBarButton<BarButton::kTuningWizard>, kOnEasyPage);
  // The chosen profile lives in the panel until it is stored, so a save has to flush it into the
  // value cache first.
  RegisterSaveParticipant({.flush_edits = StoreTuningProfile,
                           .on_discarded = OnValuesReplaced,
                           .on_defaults_loaded = OnValuesReplaced});
}

}  // namespace setup
