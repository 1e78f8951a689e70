#include "gui/setup/wizard/raid_wizard.h"

#include <cstddef>

#include "forms/model/variable.h"
#include "forms/questions/conditions.h"
#include "forms/values/value_fields.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/session/session_state.h"
#include "gui/setup/wizard/raid_driver.h"
#include "gui/setup/wizard/raid_pages.h"
#include "gui/setup/wizard/wizard_page.h"
#include "platform/base/format.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "resources/strings/common.h"
#include "resources/strings/wizards.h"

namespace setup {
namespace {

enum Step : size_t { kEnableStep, kPortStep, kDisksStep, kFunctionStep, kTypeStep };
constexpr EFI_STRING_ID kStepNames[] = {str::RaidEnableStep, str::RaidPortStep, str::RaidDisksStep,
                                        str::RaidFunctionStep, str::RaidTypeStep};

enum Icon : uint16_t {
  kEasyBackupIcon = 2330,
  kSuperSpeedIcon = 2333,
  kRaid0Icon = 2336,
  kRaid1Icon = 2339,
  kRaid5Icon = 2342,
  kRaid10Icon = 2345,
  kPcieIcon = 2586,
  kSataIcon = 2589,
};

enum class RaidFunction : uint8_t { kEasyBackup, kSuperSpeed };

struct RaidType {
  RaidLevel level;
  EFI_STRING_ID text;
  uint16_t icon;
};

// By RaidFunction. The first type of each needs only two disks.
constexpr struct {
  RaidType types[2];
  EFI_STRING_ID note;
} kFunctions[] = {
    {{{RaidLevel::kRaid1, str::Raid1, kRaid1Icon}, {RaidLevel::kRaid10, str::Raid10, kRaid10Icon}},
     str::RaidBackupNote},
    {{{RaidLevel::kRaid0, str::Raid0, kRaid0Icon}, {RaidLevel::kRaid5, str::Raid5, kRaid5Icon}},
     str::RaidSpeedNote},
};

struct RaidChoices {
  RaidPortMode port_mode = RaidPortMode::kPcie;
  RaidFunction function = RaidFunction::kEasyBackup;
  RaidLevel level = RaidLevel::kRaid0;
};

RaidChoices& Choices() { return SessionState<RaidChoices>(); }

void ShowRaidStep(Step position, WizardStep step) {
  step.tab = WizardTab::kRaid;
  step.step_names = kStepNames;
  step.position = position;
  ShowWizardStep(step);
}

void ShowPortStep();
void ShowDisksStep();
void ShowFunctionStep();

void CreateVolume() {
  const RaidLevel level = Choices().level;
  const std::vector<RaidDisk> disks = PickRaidDisks(level, ListRaidDisks(Choices().port_mode));
  if (!ConfirmRaidCreation(disks)) return;
  const Result<size_t> volume = CreateRaidVolume(level, disks);
  if (!volume) {
    return ShowError(FormatString(GetLocalizedString(str::RaidNotCreated), volume.Status()));
  }
  ShowRaidResult(DescribeRaidVolume(*volume));
  RestartFromWizard();
}

void ShowTypeStep() {
  const auto& [types, note] = kFunctions[static_cast<size_t>(Choices().function)];
  const auto& [plain, larger] = types;
  const bool has_enough_disks =
      ListRaidDisks(Choices().port_mode).size() >= FewestDisksFor(larger.level);
  RaidLevel& level = Choices().level;
  if (level != larger.level || !has_enough_disks) level = plain.level;
  ShowRaidStep(
      kTypeStep,
      {.heading = str::RaidTypeHeading,
       .text = str::RaidTypeText,
       .note = note,
       .choices = {ChoiceOf(level, plain.level, plain.text, plain.icon),
                   ChoiceOf(level, larger.level, larger.text, larger.icon, has_enough_disks)},
       .back = ShowFunctionStep,
       .next = {str::WizardNext, CreateVolume}});
}

void ShowFunctionStep() {
  RaidFunction& function = Choices().function;
  ShowRaidStep(
      kFunctionStep,
      {.heading = str::RaidFunctionHeading,
       .text = str::RaidFunctionText,
       .choices = {ChoiceOf(function, RaidFunction::kEasyBackup, str::EasyBackup, kEasyBackupIcon),
                   ChoiceOf(function, RaidFunction::kSuperSpeed, str::SuperSpeed, kSuperSpeedIcon)},
       .back = ShowDisksStep,
       .next = {str::WizardNext, ShowTypeStep}});
}

void ShowDisksStep() {
  const std::vector<RaidDisk> disks = ListRaidDisks(Choices().port_mode);
  const bool has_volumes = !ListRaidVolumes().empty();
  ShowRaidStep(kDisksStep,
               {.heading = str::RaidDisksHeading,
                .text = !disks.empty() ? str::RaidDisksFound
                        : has_volumes  ? str::RaidNoFreeDisks
                                       : str::RaidNoDisks,
                .fill_body = [&](PageNode& body) { AppendDiskRows(body, disks); },
                .extra = {str::RaidVolumeInfo, has_volumes ? ShowRaidVolumeInfo : nullptr},
                .back = ShowPortStep,
                .next = {str::WizardNext, ShowFunctionStep, disks.size() > 1}});
}

void ShowPortStep() {
  RaidPortMode& mode = Choices().port_mode;
  ShowRaidStep(kPortStep,
               {.heading = str::RaidPortHeading,
                .text = str::RaidPortText,
                .note = str::RaidPortNote,
                .choices = {ChoiceOf(mode, RaidPortMode::kPcie, str::RaidPciePorts, kPcieIcon),
                            ChoiceOf(mode, RaidPortMode::kSata, str::RaidSataPorts, kSataIcon)},
                .next = {str::WizardNext, ShowDisksStep}});
}

void ConfirmEnableRaid() {
  if (!AskYesNo(str::Raid, str::RaidEnableQuestion) || forms::CheckNoSubmit()) return;
  constexpr size_t kOffset = offsetof(SetupVariable, sata_mode);
  const uint64_t former_mode = forms::GetValueNumber(forms::kSetupIndex, kOffset, 1).ValueOr(0);
  forms::SetValueNumber(forms::kSetupIndex, kOffset, 1, kSataModeRaid);
  if (!SaveSetup()) {
    forms::SetValueNumber(forms::kSetupIndex, kOffset, 1, former_mode);
    return;
  }
  WriteVariable(kWizardRaidFlagVariable, kStored, BytesOf(uint8_t{1}));
  RestartFromWizard();
}

// clang-format off
constexpr ItemRow kEnableNote[] = {
    {.text = str::RaidNote, .box = {0, 0, kWizardBodyWidth, 24},
     .style = style::kText<14, theme::kNotice>},
    {.text = str::RaidEnableNote, .box = {0, 26, kWizardBodyWidth, 100},
     .style = style::kText<14, theme::kTextSecondary>, .layout = style::kParagraph},
};
// clang-format on

void ShowEnableStep() {
  ShowRaidStep(kEnableStep, {.heading = str::RaidEnableHeading,
                             .text = str::RaidEnableText,
                             .fill_body =
                                 [](PageNode& body) {
                                   for (const ItemRow& row : kEnableNote) AppendItem(body, row);
                                 },
                             .next = {str::Yes, ConfirmEnableRaid}});
}

}  // namespace

void ShowRaidWizard() {
  // The driver runs in the mode that is stored, whatever is being edited.
  if (ReadSetupVariable().ValueOr({}).sata_mode == kSataModeRaid) {
    ShowPortStep();
  } else {
    ShowEnableStep();
  }
}

}  // namespace setup
