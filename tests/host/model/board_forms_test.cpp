// The virtual board's own formset, and what the board does behind it.

#include <map>
#include <set>

#include "board/forms/formset.h"
#include "board/forms/setup_forms.h"
#include "forms/binding/binding.h"
#include "forms/browser/form_browser.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/questions/options.h"
#include "forms/questions/special_items.h"
#include "forms/values/defaults.h"
#include "forms/values/order_images.h"
#include "forms/values/value_fields.h"
#include "platform/base/instance.h"
#include "platform/hii/strings.h"
#include "platform/protocols/hwm_sensor.h"
#include "platform/protocols/setup_service.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/pool.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/setup_variable.h"
#include "tests/host/model/model_test.h"

namespace forms {
namespace {

using namespace board::formset;

#define SAME_PLACE(field) \
  static_assert(offsetof(SetupStore, field) == offsetof(SetupVariable, field))
SAME_PLACE(sata_mode);
SAME_PLACE(csm_choice);
SAME_PLACE(csm_state);
SAME_PLACE(network_boot_policy);
SAME_PLACE(start_in_easy_mode);
SAME_PLACE(performance_mode);
SAME_PLACE(page_animation_disabled);
SAME_PLACE(tuning_scenario);
SAME_PLACE(tuning_cooler);
SAME_PLACE(boot_menu_disabled);
SAME_PLACE(show_setup_prompt);
SAME_PLACE(brand_logo_hidden);
static_assert(sizeof(SetupStore) == sizeof(SetupVariable));

class BoardFormsTest : public ModelTest {
 protected:
  void EnterSetup() {
    ASSERT_EQ(board::CreateSetupVariables(), EFI_SUCCESS);
    ASSERT_EQ(board::InstallSetupForms(), EFI_SUCCESS);
    ASSERT_EQ(BindSetupPages(), EFI_SUCCESS);
    ASSERT_EQ(PrepareDefaultCaches(), EFI_SUCCESS);
    ASSERT_EQ(LoadValueCache(&StdDefaultValues()), EFI_SUCCESS);
  }

  static std::vector<const SETUP_CONTROL*> Controls() {
    std::vector<const SETUP_CONTROL*> controls;
    for (const SETUP_PAGE& page : PageList()) {
      for (const SETUP_CONTROL& control : page.controls) {
        if (page.IsBound()) controls.push_back(&control);
      }
    }
    return controls;
  }

  static const SETUP_CONTROL& Question(uint16_t id) {
    for (const SETUP_CONTROL* control : Controls()) {
      if (control->question_id == id) return *control;
    }
    ADD_FAILURE() << "no question " << id;
    return *Controls().front();
  }

  static std::vector<std::u16string> OptionTexts(uint16_t question) {
    const OptionList list = GetOptionList(Question(question));
    std::vector<std::u16string> texts;
    for (const auto& option : list.options) {
      texts.push_back(GetLocalizedString(list.handle, option.text));
    }
    return texts;
  }

  static uint16_t FormOf(uint16_t page_id) { return PageList()[page_id].form_id; }
};

TEST_F(BoardFormsTest, CompiledControlsAreWhatTheParserMakes) {
  const auto describe = [] {
    std::map<std::pair<uint16_t, uint16_t>, std::string> lines;
    for (const SETUP_CONTROL* c : Controls()) {
      const auto place = [&](Opcode op) { return op ? op.Address() - c->package->data() : 0; };
      const bool stored = c->opcode && c->value_width != 0 && !IsAllZero(c->std_default);
      const bool leads_on = c->destination_page != kNoPage && c->destination_page != c->page_id;
      lines[{FormOf(c->page_id), c->key_number}] = testing::PrintToString(std::tuple(
          c->type, c->question_id, c->prompt, c->help, place(c->opcode), place(c->condition),
          c->flags.reset_required, c->flags.read_only, c->flags.interactive,
          c->flags.refresh_period, leads_on ? FormOf(c->destination_page) : 0,
          GetSpecialItemValue(*c), stored ? c->variable_index : 0,
          stored ? c->std_default : Bytes{}, stored ? c->mfg_default : Bytes{}));
    }
    return lines;
  };
  EnterSetup();
  const auto compiled = describe();
  ASSERT_GT(compiled.size(), 200u);

  SetupData stale = CompiledSetupData();
  ++stale.formset_lengths.at(1);
  IndexSetupData(stale);
  ASSERT_EQ(BindSetupPages(), EFI_SUCCESS);
  auto parsed = describe();
  EXPECT_EQ(parsed.size(), compiled.size());
  for (const auto& [key, line] : compiled) {
    EXPECT_EQ(parsed[key], line) << "form " << key.first << ", control " << key.second;
  }
}

TEST_F(BoardFormsTest, HasWhatTheGraphicalSetupLooksFor) {
  EnterSetup();
  std::set<std::pair<int, int>> prompts;
  std::set<int> kinds, actions;
  for (const SETUP_CONTROL* control : Controls()) {
    prompts.emplace(control->prompt, FormOf(control->page_id));
    const auto special = FindSpecialItemCondition(*control);
    if (!special) continue;
    kinds.insert(static_cast<int>(special->item->kind));
    if (special->item->kind == SpecialKind::kAction) actions.insert(special->value);
    if (special->value != kListTemplate) {
      EXPECT_EQ(EvaluateControlCondition(*control), ConditionResult::kShown);
    }
  }
  const std::pair<int, int> kFavourites[] = {
      {1988, 10009}, {2030, 10009}, {1852, 10009}, {1856, 10009}, {1855, 10009}, {1859, 10009},
      {1862, 10009}, {1951, 10009}, {196, 10038},  {500, 10010},  {2897, 10010}, {39, 10015},
      {2319, 10015}, {37, 10082},   {1787, 10082}, {1189, 10015}};
  EXPECT_THAT(prompts, testing::IsSupersetOf(kFavourites));
  EXPECT_THAT(kinds, testing::ElementsAre(0, 1, 2, 3, 5, 7, 8, 14, 16, 17, 18));
  EXPECT_THAT(actions, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 0x27, 0x28));
  EXPECT_TRUE(FindChangeMarkerVariable());
}

TEST_F(BoardFormsTest, FreshMachineIsAtItsDefaultsAndKeepsLaterChanges) {
  EnterSetup();
  EXPECT_FALSE(CheckNoSubmit());
  for (const SETUP_CONTROL* control : Controls()) {
    if (control->value_width == 0 || control->flags.expression_default ||
        control->variable_index == kLanguageIndex || IsOrderVariable(control->variable_index)) {
      continue;
    }
    EXPECT_EQ(ReadControlValue(*control).ValueOr({}), control->std_default)
        << Utf8(GetLocalizedString(control->handle, control->prompt));
  }

  SetValueNumber(kSetupIndex, offsetof(SetupStore, memory_frequency), 2, 3600);
  SetValueNumber(kSetupIndex, offsetof(SetupStore, dram_voltage), 2, 1200);
  EXPECT_TRUE(CheckNoSubmit());

  Store(kPasswordIndex, Bytes(81, 1));
  PowerCycle();
  EnterSetup();
  EXPECT_EQ(Stored(kPasswordIndex), Bytes(81, 1));
}

TEST_F(BoardFormsTest, MonitorShowsTheSensors) {
  HWM_SENSOR_PROTOCOL monitor{
      [](HwmSensor) EFIAPI { return 456; },
      [](HwmSensor sensor) EFIAPI { return sensor == HwmSensor::kRail12V ? 12'050 : 0; },
      [](HwmSensor sensor) EFIAPI { return sensor == HwmSensor::kCpuFan ? 1200 : 0; }};
  machine_.handles().Install(&monitor);
  EnterSetup();
  CallbackAllControls(BrowserAction::kFormOpen);
  EXPECT_EQ(OptionTexts(kCpuTemperatureQuestion).front(), u"45°C");
  EXPECT_EQ(OptionTexts(kRail12VQuestion).front(), u"12.050 V");
  EXPECT_EQ(OptionTexts(kCpuFanQuestion).front(), u"1200 RPM");
  EXPECT_EQ(OptionTexts(kWaterPumpQuestion).front(), u"N/A");
}

TEST_F(BoardFormsTest, DeletionListOffersVisibleOptionsUntilTheyAreChosen) {
  const auto add = [&](uint16_t number, const LoadOption& option) {
    machine_.variables().Set({OptionVariableName(u"Boot", number), kGlobalVariableGuid},
                             SerializeLoadOption(option));
  };
  add(1, {.description = u"Disk"});
  add(2, {.attributes = LOAD_OPTION_HIDDEN, .description = u"Hidden"});
  add(3, {.description = u"Legacy", .path = DevicePath{}.Append(NodeKind::kBbs, Bytes(5))});
  add(4, {.description = u"Stick"});
  Store(kBootOrderIndex, {1, 0, 2, 0, 3, 0, 4, 0});
  EnterSetup();
  using Groups = LegacyGroupCountStore;
  EXPECT_EQ(*GetValueNumber(*FindVariable(Groups::kName, Groups::kGuid), 0, 2), 1u);
  EXPECT_THAT(OptionTexts(kDeleteBootOptionQuestion),
              testing::ElementsAre(u"Select One to Delete", u"Disk", u"Stick"));

  RemoveOtherFormBrowsers();
  machine_.handles().Install(&FormBrowserInterface());
  SetValueNumber(kDeleteBootOptionIndex, 0, 2, 1);
  InvokeControlCallback(Question(kDeleteBootOptionQuestion), BrowserAction::kChanging);
  EXPECT_THAT(OptionTexts(kDeleteBootOptionQuestion),
              testing::ElementsAre(u"Select One to Delete", u"Stick"));
}

// Stands in for the setup service: it hands out the cache and keeps the provider.
struct ProfileTool {
  static EFI_STATUS EFIAPI Find(const char16_t* name, const EFI_GUID* guid, void** data,
                                size_t* size) {
    Bytes& value = CurrentValues().at(FindVariable(name, *guid).value());
    *data = value.data();
    *size = value.size();
    return EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI Launch(PROFILE_PROVIDER provider) {
    Instance<ProfileTool>().provider = provider;
    return EFI_SUCCESS;
  }
  EFI_STATUS Import(Bytes profile) const {
    void* data = profile.data();
    size_t size = profile.size();
    return provider(ProfileTransfer::kImport, &data, &size);
  }

  SETUP_SERVICE_PROTOCOL service{.FindSetupDataEntry = Find, .LaunchTuneset = Launch};
  PROFILE_PROVIDER provider = nullptr;
};

TEST_F(BoardFormsTest, ProfileBringsSettingsBackUnlessItIsDamaged) {
  ProfileTool& tool = Instance<ProfileTool>();
  machine_.handles().Install(&tool.service);
  EnterSetup();
  const SETUP_CONTROL& item = Question(kTunesetQuestion);
  InvokeChangedCallback(item.handle, item.question_id, GetSpecialItemValue(item));
  ASSERT_NE(tool.provider, nullptr);

  void* data = nullptr;
  size_t size = 0;
  ASSERT_EQ(tool.provider(ProfileTransfer::kExport, &data, &size), EFI_SUCCESS);
  const Bytes profile = ToVector(PoolBuffer{data, size}.Span());
  const ValueCache exported = CurrentValues();
  SetValueNumber(kSetupIndex, offsetof(SetupStore, sata_mode), 1, 1);
  SetValueNumber(kTimeoutIndex, 0, 2, 3);
  const ValueCache edited = CurrentValues();

  Bytes damaged = profile;
  damaged[100] ^= 1;
  EXPECT_EQ(tool.Import(damaged), EFI_CRC_ERROR);
  EXPECT_EQ(tool.Import(Bytes(profile.begin(), profile.end() - 1)), EFI_UNSUPPORTED);
  EXPECT_EQ(CurrentValues(), edited);
  EXPECT_EQ(tool.Import(profile), EFI_SUCCESS);
  EXPECT_EQ(CurrentValues(), exported);
}

}  // namespace
}  // namespace forms
