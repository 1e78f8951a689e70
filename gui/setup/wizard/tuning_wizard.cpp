#include "gui/setup/wizard/tuning_wizard.h"

#include <cstddef>

#include "forms/model/variable.h"
#include "forms/questions/conditions.h"
#include "forms/values/value_fields.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/hardware/summary_texts.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/session_state.h"
#include "gui/setup/wizard/wizard_page.h"
#include "gui/toolkit/widgets/spinner.h"
#include "platform/base/format.h"
#include "platform/protocols/tuning_estimate.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/wizards.h"

namespace setup {
namespace {

using toolkit::ControlState;

enum Step : size_t { kSystemStep, kScenarioStep, kCoolerStep, kResultStep };
constexpr EFI_STRING_ID kStepNames[] = {str::TuningSystemStep, str::TuningScenarioStep,
                                        str::TuningCoolerStep, str::TuningResultStep};

enum Icon : uint16_t {
  kBoxCoolerIcon = 2305,
  kTowerCoolerIcon = 2308,
  kWaterCoolerIcon = 2311,
  kUnknownCoolerIcon = 2314,
  kDailyComputingIcon = 2317,
  kGamingIcon = 2320,
  kSpinnerImage = 2323,
};

enum Link : LinkId { kCpu = 100, kDram, kSpinner };

constexpr uint64_t kSpinnerSteps = 30;
constexpr int kCpuColumnWidth = 200;
constexpr int kColumnWidth = kWizardBodyWidth / 2;

// As the two lie in `Setup`.
struct TuningChoices {
  TuningScenario scenario = TuningScenario::kNone;
  TuningCooler cooler = TuningCooler::kBox;
};
constexpr size_t kChoicesOffset = offsetof(SetupVariable, tuning_scenario);
static_assert(offsetof(SetupVariable, tuning_cooler) ==
              kChoicesOffset + offsetof(TuningChoices, cooler));

struct TuningWizard {
  TuningChoices choices;
  bool has_shown_system = false;
};

TuningWizard& Wizard() { return SessionState<TuningWizard>(); }

// Gives what the edited settings held before.
TuningChoices PutIntoSettings(const TuningChoices& choices) {
  TuningChoices before;
  forms::ValueCache& cache = forms::CurrentValues();
  forms::ReadCacheField(cache, forms::kSetupIndex, kChoicesOffset, MutableBytesOf(before));
  forms::WriteCacheField(cache, forms::kSetupIndex, kChoicesOffset, BytesOf(choices));
  return before;
}

std::u16string EstimateGain(TunedPart part) {
  auto* const tuning = LocateProtocol<TUNING_ESTIMATE_PROTOCOL>();
  const TuningChoices before = PutIntoSettings(Wizard().choices);
  const uint8_t percent = tuning != nullptr ? tuning->Estimate(part) : 0;
  PutIntoSettings(before);
  return FormatString(GetLocalizedString(str::TuningGain), percent);
}

void ApplyTuning() {
  if (!AskYesNo(str::TuningNotice, str::TuningNoticeText)) return CloseWizard();
  auto* const tuning = LocateProtocol<TUNING_ESTIMATE_PROTOCOL>();
  if (tuning == nullptr || forms::CheckNoSubmit()) return;
  PutIntoSettings(Wizard().choices);
  tuning->Apply();
  SaveAndReset();
}

void ShowScenarioStep();
void ShowCoolerStep();

void AppendGain(PageNode& body, int x, EFI_STRING_ID caption, TunedPart part) {
  AppendItem(body, {.text = caption, .box = {x, 0, kColumnWidth, 28}, .style = style::kBodyText});
  AppendItem(body, {.box = {x, 30, kColumnWidth, 110},
                    .style = style::kText<36, theme::kAccent>,
                    .layout = style::kParagraph})
      .item.value = EstimateGain(part);
}

void ShowResultStep() {
  ShowWizardStep({.step_names = kStepNames,
                  .position = kResultStep,
                  .heading = str::TuningResultHeading,
                  .note = str::TuningResultText,
                  .fill_body =
                      [](PageNode& body) {
                        AppendGain(body, 0, str::TuningCpuGain, TunedPart::kCpu);
                        AppendGain(body, kColumnWidth, str::TuningDramGain, TunedPart::kDram);
                      },
                  .back = ShowCoolerStep,
                  .next = {str::WizardNext, ApplyTuning}});
}

void ShowCoolerStep() {
  TuningCooler& cooler = Wizard().choices.cooler;
  ShowWizardStep(
      {.step_names = kStepNames,
       .position = kCoolerStep,
       .heading = str::TuningCoolerHeading,
       .text = str::TuningCoolerText,
       .choices = {ChoiceOf(cooler, TuningCooler::kBox, str::BoxCooler, kBoxCoolerIcon),
                   ChoiceOf(cooler, TuningCooler::kTower, str::TowerCooler, kTowerCoolerIcon),
                   ChoiceOf(cooler, TuningCooler::kWater, str::WaterCooler, kWaterCoolerIcon),
                   ChoiceOf(cooler, TuningCooler::kUnknown, str::UnknownCooler,
                            kUnknownCoolerIcon)},
       .back = ShowScenarioStep,
       .next = {str::WizardNext, ShowResultStep}});
}

void ShowScenarioStep() {
  TuningScenario& scenario = Wizard().choices.scenario;
  ShowWizardStep(
      {.step_names = kStepNames,
       .position = kScenarioStep,
       .heading = str::TuningScenarioStep,
       .text = str::TuningScenarioText,
       .choices = {ChoiceOf(scenario, TuningScenario::kDailyComputing, str::DailyComputing,
                            kDailyComputingIcon),
                   ChoiceOf(scenario, TuningScenario::kGaming, str::GamingAndEditing, kGamingIcon)},
       .next = {str::WizardNext, ShowCoolerStep}});
}

std::u16string Reading(Summary summary) { return GetSummaryText(summary).value_or(u""); }

void FillTuningSystemInfo(PageNode& body) {
  const auto append_column = [&](LinkId link, int x, int width, std::u16string text) {
    AppendItem(body, {.link = link,
                      .box = {x, 0, width, kWizardBodyHeight},
                      .style = style::kText<16, theme::kText>,
                      .layout = style::kParagraph})
        .item.value = std::move(text);
  };
  append_column(kCpu, 0, kCpuColumnWidth,
                FormatString(GetLocalizedString(str::TuningCpuSummary), Reading(Summary::kCpuClock),
                             Reading(Summary::kCpuRatio), Reading(Summary::kBaseClock),
                             Reading(Summary::kCpuTemperature)));
  append_column(kDram, kCpuColumnWidth, kWizardBodyWidth - kCpuColumnWidth,
                FormatString(GetLocalizedString(str::TuningDramSummary),
                             Reading(Summary::kMemorySizeAndClock)));
  if (!Wizard().has_shown_system) {
    AppendItem(body, {.link = kSpinner, .widget = Widget::kSpinner, .box = {96, 30, 64, 64}});
  }
}

// The readings appear once the spinner has turned for a moment.
void StartTuningSpinner(PageNode& page) {
  const auto show_readings = [&page](bool show) {
    for (const LinkId link : {kCpu, kDram}) {
      SetNodeState(NodeAt(page, link), show ? ControlState::kNormal : ControlState::kHidden);
    }
    SetNodeState(NodeAt(page, kSpinner), show ? ControlState::kHidden : ControlState::kNormal);
  };
  auto* const spinner = NodeAt(page, kSpinner).WidgetAs<toolkit::CSpinner>();
  show_readings(false);
  spinner->SetTurningImage(kSpinnerImage);
  spinner->SetStepCallback([spinner, show_readings](uint64_t steps) {
    if (steps < kSpinnerSteps) return;
    spinner->SetRunning(false);
    show_readings(true);
  });
  spinner->SetRunning(true);
}

}  // namespace

void ShowTuningWizard() {
  ShowWizardStep({.step_names = kStepNames,
                  .position = kSystemStep,
                  .heading = str::TuningSystemStep,
                  .fill_body = FillTuningSystemInfo,
                  .next = {str::WizardNext, ShowScenarioStep}});
  if (!std::exchange(Wizard().has_shown_system, true)) StartTuningSpinner(*CurrentPage());
}

}  // namespace setup
