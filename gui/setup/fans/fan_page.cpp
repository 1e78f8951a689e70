/*
 * Runs the fan control page, on which the user picks a fan, a profile and a manual curve. Each
 * fan's editor widget holds its profile, points and fan-off flag, so the helpers ask the current
 * editor instead of keeping copies. Handlers change the editor or the fan data and then call
 * ShowControls, which derives the state of the controls anew. A profile or variant is applied at
 * once, while dragged points and the fan-off flag wait for Apply. The page is built on opening and
 * freed on closing.
 */
#include "gui/setup/fans/fan_page.h"

#include <iterator>

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/refresh.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/fans/fan_page_layout.h"
#include "gui/setup/fans/fan_plot.h"
#include "gui/setup/hardware/fan_data.h"
#include "gui/setup/input/function_keys.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/widgets/fan_curve_editor.h"
#include "gui/toolkit/widgets/image_button.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "resources/strings/fan_control.h"

namespace setup {
namespace {

using namespace fan_layout;  // NOLINT(google-build-using-namespace)
using toolkit::CFanCurveEditor;
using toolkit::ControlEvent;
using toolkit::ControlState;
using toolkit::EventCode;

struct Fan {
  Sensor sensor;
  EFI_STRING_ID name;
};

constexpr Fan kFans[] = {
    {Sensor::kCpuFan, str::CpuFan},
    {Sensor::kChassisFan1, str::ChassisFan1},
    {Sensor::kChassisFan2, str::ChassisFan2},
    {Sensor::kChassisFan3, str::ChassisFan3},
};

struct Profile {
  FanProfile profile;
  EFI_STRING_ID name;
};

constexpr Profile kProfiles[] = {
    {FanProfile::kStandard, str::FanStandard}, {FanProfile::kSilent, str::FanSilent},
    {FanProfile::kTurbo, str::FanTurbo},       {FanProfile::kFullSpeed, str::FanFullSpeed},
    {FanProfile::kManual, str::FanManual},
};

// `fan` is an index into kFans and also into the children of the fan list and of the editors.
struct FanPage {
  PageTree tree;
  size_t fan = 0;
  // The controls rest while the focus is in the list of fans.
  bool choosing_fan = false;
};

FanPage& Page() { return SessionState<FanPage>(); }
PageNode& Node(Link link) { return NodeAt(*Page().tree, link); }
// The children stand in the order in which BuildFanPage appended them, so an index into kFans or
// kProfiles fits here too.
PageNode& Child(Link link, size_t index) { return *Node(link).children[index]; }

// Each fan has its own, so that its edits last while another fan is shown.
CFanCurveEditor& EditorOf(size_t fan) { return *Child(kEditors, fan).WidgetAs<CFanCurveEditor>(); }
CFanCurveEditor& Editor() { return EditorOf(Page().fan); }

Sensor CurrentSensor() { return kFans[Page().fan].sensor; }
FanProfile CurrentProfile() { return static_cast<FanProfile>(Editor().GetProfileMode()); }
FanVariant CurrentVariant() { return static_cast<FanVariant>(Editor().GetCurveTable().variant); }
bool IsManual() { return CurrentProfile() == FanProfile::kManual; }

// ---- Showing the current fan

// Judged in degrees and percent, so that a point dragged back to its place is no edit.
bool HasUnappliedEdits() {
  // Other profiles have nothing to apply or undo, whatever points the editor holds. Both sets of
  // points pass through FromPlot, so they are rounded alike before they are compared.
  const CFanCurveEditor& editor = Editor();
  const toolkit::CurveTable& saved = editor.GetCurveTable();
  return IsManual() &&
         (editor.GetStepFlag() != saved.step ||
          FromPlot(editor.GetPoints()) != FromPlot(saved.curves[saved.kManualProfile]));
}

ControlState EnabledIf(bool enabled) {
  return enabled && !Page().choosing_fan ? ControlState::kNormal : ControlState::kDisabled;
}

ControlState ShownIf(bool shown, ControlState state = ControlState::kNormal) {
  return shown ? state : ControlState::kHidden;
}

void ShowFanOffOption() {
  const FanCurveTable* const table = WorkingFanTable(CurrentSensor());
  // Hidden if the fan has no table or the table does not offer the option; otherwise shown, but
  // enabled for the manual profile alone.
  const ControlState state = ShownIf(table && table->fan_off_offered, EnabledIf(IsManual()));
  Node(kFanOffToggle).WidgetAs<toolkit::CImageButton>()->SetAlternate(Editor().GetStepFlag());
  SetNodeState(Node(kFanOffToggle), state);
  SetNodeState(Node(kFanOffLabel), state);
}

// Can be called at any time after the editors are loaded, as it reads the state and changes none
// of the fan data. A new control that depends on the fan, the profile or the edits belongs here.
void ShowControls() {
  const bool choosing = Page().choosing_fan;
  SetNodeState(Node(kGraphOutline), ShownIf(!choosing));
  SetNodeState(Node(kFanListOutline), ShownIf(choosing));
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    MarkChosen(Child(kFanList, fan), fan == Page().fan);
    // The other editors are merely hidden and keep their unapplied points.
    SetNodeState(Child(kEditors, fan), ShownIf(fan == Page().fan));
  }
  for (size_t i = 0; i < std::size(kProfiles); ++i) {
    MarkChosen(Child(kProfileRow, i), kProfiles[i].profile == CurrentProfile());
    SetNodeState(Child(kProfileRow, i), EnabledIf(true));
  }
  Editor().SetEditingEnabled(IsManual() && !choosing);
  SetNodeValue(Node(kVariantSwitch), CurrentVariant() == kPwmFan);
  SetNodeState(Node(kVariantSwitch), EnabledIf(true));
  ShowFanOffOption();
  SetNodeState(Node(kUndo), EnabledIf(HasUnappliedEdits()));
  SetNodeState(Node(kApply), EnabledIf(HasUnappliedEdits()));
}

void ShowControlsAndFocusProfile() {
  // Cleared first, since EnabledIf would otherwise leave the profile button disabled that is about
  // to get the focus.
  Page().choosing_fan = false;
  ShowControls();
  for (size_t i = 0; i < std::size(kProfiles); ++i) {
    if (kProfiles[i].profile == CurrentProfile()) FocusNode(Child(kProfileRow, i));
  }
}

// ---- Between the editors and the fan data

void LoadCurves(size_t fan) {
  const FanCurveTable* const table = WorkingFanTable(kFans[fan].sensor);
  // Without a table the editor keeps what it has.
  if (!table) return;
  const toolkit::CurveTable plot = ToPlot(*table);
  EditorOf(fan).SetCurveTable(plot);
  // Replaces points that were not applied. The editor's profile is left alone, so a caller that
  // wants the loaded one has to set it, as LoadAllFans does.
  EditorOf(fan).SetPoints(plot.curves[plot.kManualProfile]);
}

void LoadAllFans() {
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    LoadCurves(fan);
    EditorOf(fan).SetProfileMode(EditorOf(fan).GetCurveTable().profile);
  }
  ShowControlsAndFocusProfile();
}

void ApplyCurrentFan() {
  CFanCurveEditor& editor = Editor();
  // Points are committed for the manual profile alone. Under another profile they are still handed
  // to ApplyFanSetting, together with that profile.
  if (IsManual()) editor.CommitPoints();
  ApplyFanSetting(CurrentSensor(), CurrentProfile(), FromPlot(editor.GetPoints()), CurrentVariant(),
                  editor.GetStepFlag());
  ShowControlsAndFocusProfile();
}

// Goes back to the manual points that were last loaded or applied for that variant.
void LoadVariant(FanVariant variant, bool fan_off) {
  // The variant is selected first because LoadCurves reads the working table. The flag is set
  // last, so that it replaces the one that came with the curves.
  SelectFanVariant(CurrentSensor(), variant);
  LoadCurves(Page().fan);
  Editor().SetStepFlag(fan_off);
}

// ---- Handlers

void OnFanButton(size_t fan, const ControlEvent& event) {
  // Moving the focus through the list just rests or wakes the controls. Another fan is shown only
  // when its button is activated.
  if (event.code == EventCode::kActivated) {
    Page().fan = fan;
    ShowControlsAndFocusProfile();
  } else if (event.code == EventCode::kFocusGained || event.code == EventCode::kFocusLost) {
    Page().choosing_fan = event.code == EventCode::kFocusGained;
    ShowControls();
  }
}

void OnProfile(FanProfile profile) {
  // Choosing the manual profile drops unapplied points and restores the saved fan-off flag before
  // the result is applied. The arguments are read from the editor before the load changes it.
  if (profile == FanProfile::kManual) LoadVariant(CurrentVariant(), Editor().GetCurveTable().step);
  Editor().SetProfileMode(static_cast<int>(profile));
  ApplyCurrentFan();
}

// The new variant's curves bring their own fan-off choice: the loaded one for DC, none for PWM.
void OnVariantSwitch() {
  // The switch's value already holds the new state here. The curves of that variant are loaded
  // before they are applied; in the other order the old variant's points would be stored for the
  // new one.
  SelectFanVariant(CurrentSensor(),
                   Node(kVariantSwitch).item.value.Number() != 0 ? kPwmFan : kDcFan);
  LoadCurves(Page().fan);
  ApplyCurrentFan();
}

void OnFanOffToggle() {
  // Changes the editor's flag alone. It then differs from the saved one, so ShowControls enables
  // Undo and Apply.
  Editor().SetStepFlag(!Editor().GetStepFlag());
  ShowControls();
}

void OnUndo() {
  Editor().RevertPoints();
  ShowControlsAndFocusProfile();
}

// The platform calibrates the fans while the protocol is being installed.
void OnOptimizeAll() {
  SignalProtocolGuid(kFanOptimizeGuid);
  // The data is read again after the calibration, and the reload replaces unapplied edits of the
  // other fans too, not just those of the current one.
  LoadFanData();
  LoadAllFans();
}

void CloseFanPage() {
  // The fan page never puts itself into the open form, so the form still names the page
  // underneath. Its texts are refreshed because the fan settings may have changed.
  if (PageNode* previous = OpenForm().tree) RefreshNodeTexts(*previous);
  ShowOpenForm();
  RefreshOpenForm();
  // The tree goes last, once another page has taken its place on the screen.
  Page().tree.reset();
}

void BuildFanPage() {
  // Also sets the fan back to the first one and ends the choosing of a fan.
  Page() = {.tree = BuildFrame()};
  for (size_t fan = 0; fan < std::size(kFans); ++fan) {
    AppendFanButton(Node(kFanList), kFans[fan].name).item.on_event =
        [fan](const ControlEvent& event) { OnFanButton(fan, event); };
    // Lets the editor report a change, so that Undo and Apply follow the points.
    AppendEditor(Node(kEditors)).item.on_activate = ShowControls;
  }
  for (const Profile& each : kProfiles) {
    // The reference stays valid after the loop, as it refers to an element of the constant table.
    AppendProfileButton(Node(kProfileRow), each.name).item.on_activate = [&each] {
      OnProfile(each.profile);
    };
  }
  Node(kOptimizeAll).item.on_activate = OnOptimizeAll;
  Node(kVariantSwitch).item.on_activate = OnVariantSwitch;
  Node(kFanOffToggle).item.on_activate = OnFanOffToggle;
  Node(kUndo).item.on_activate = OnUndo;
  Node(kApply).item.on_activate = ApplyCurrentFan;
  Node(kExit).item.on_activate = CloseFanPage;
  Page().tree->item.on_event = [](ControlEvent& event) {
    if (event.code != EventCode::kDismissed) return;
    event.handled = true;
    CloseFanPage();
  };
}

void OpenFanPage() {
  // Without fan data no page is built, and the present one stays.
  if (!LoadFanData()) return;
  BuildFanPage();
  ShowPage(Page().tree.get());
  // Comes after ShowPage, because the curves go into the editors' widgets and the focus goes to a
  // profile button.
  LoadAllFans();
}

void OpenFromAdvancedMode() {
  if (IsAdvancedModeShown()) OpenFanPage();
}

}  // namespace

void RegisterFanControl() {
  // This use of F6 covers the advanced mode. The easy mode registers the key for its own page and
  // reaches OpenFanPage through the bar button.
  RegisterFunctionKey(SCAN_F6, OpenFromAdvancedMode);
  RegisterBarButton(BarButton::kFanControl, OpenFanPage);
}

}  // namespace setup
