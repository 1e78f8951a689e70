#include "tests/host/boot/boot_fixture.h"

#include <algorithm>

#include "board/forms/setup_forms.h"
#include "engine/boot/enumeration.h"
#include "engine/hooks/hook_table.h"
#include "engine/run_state.h"
#include "forms/binding/binding.h"
#include "forms/model/setup_model.h"
#include "forms/questions/options.h"
#include "forms/values/defaults.h"
#include "forms/values/value_fields.h"
#include "platform/hii/strings.h"
#include "platform/variables/global_variables.h"

namespace engine {

void BootFixture::Enumerate() {
  if (!machine_.handles().Find<POST_SCREEN_SERVICES_PROTOCOL>()) {
    ASSERT_EQ(machine_.LoadDriver(), EFI_SUCCESS);
    Bind<&BootFixture::RecordBox>(machine_.services().ShowMessageBox);
  }
  ASSERT_EQ(EnumerateBootOptions(), EFI_SUCCESS);
  SetEngineState(ENGINE_STATE_POST_AND_BOOT);
}

void BootFixture::EnterSetup() {
  ASSERT_EQ(board::InstallSetupForms(), EFI_SUCCESS);
  if (GetEngineState() < ENGINE_STATE_POST_AND_BOOT) Enumerate();
  SetEngineState(ENGINE_STATE_IN_SETUP);
  ASSERT_EQ(forms::BindSetupPages(), EFI_SUCCESS);
  ASSERT_EQ(forms::PrepareDefaultCaches(), EFI_SUCCESS);
  ASSERT_EQ(forms::LoadValueCache(&forms::StdDefaultValues()), EFI_SUCCESS);
  forms::FreeValueSnapshot();
  forms::EntryValues() = forms::CurrentValues();
  RunHook(HOOK_SETUP_ENTERED);
}

void BootFixture::Store(const VariableId& order, std::u16string_view prefix, uint16_t number,
                        const LoadOption& option) {
  variables().Set({OptionVariableName(prefix, number), kGlobalVariableGuid},
                  SerializeLoadOption(option));
  OptionOrder numbers = StoredWords(order);
  numbers.push_back(number);
  StoreWords(order, numbers);
}

void BootFixture::StoreBootOption(uint16_t number, const LoadOption& option) {
  Store(kBootOrderVariable, u"Boot", number, option);
}

void BootFixture::StoreDriverOption(uint16_t number, const LoadOption& option) {
  Store(kDriverOrderVariable, u"Driver", number, option);
}

void BootFixture::StoreWords(const VariableId& id, const OptionOrder& words) {
  variables().Set(id, BytesOfElements(words));
}

OptionOrder BootFixture::StoredWords(const VariableId& id) {
  return ElementsFromBytes<uint16_t>(variables().Get(id).value_or(Bytes{}));
}

std::optional<LoadOption> BootFixture::StoredOption(std::u16string_view name) {
  return ParseLoadOption(variables().Get({name, kGlobalVariableGuid}).value_or(Bytes{}));
}

forms::SETUP_CONTROL BootFixture::ControlOf(uint32_t variable_index) {
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    for (const forms::SETUP_CONTROL& control : page.controls) {
      if (control.variable_index == variable_index && control.type == forms::CONTROL_TYPE_ONE_OF) {
        return control;
      }
    }
  }
  ADD_FAILURE() << "no control for variable " << variable_index;
  return {};
}

void BootFixture::Choose(uint32_t variable_index, size_t offset, uint16_t value) {
  EXPECT_EQ(forms::SetValueField(variable_index, offset, BytesOf(value)), EFI_SUCCESS);
}

std::vector<std::u16string> BootFixture::OptionTexts(const forms::SETUP_CONTROL& control) {
  const forms::OptionList list = forms::GetOptionList(control);
  std::vector<std::u16string> texts;
  for (const forms::Option& option : list.options) {
    texts.push_back(GetLocalizedString(list.handle, option.text));
  }
  return texts;
}

size_t BootFixture::Signals(const EFI_GUID& signal) {
  return std::ranges::count(machine_.handles().installations(), signal);
}

EFI_STATUS BootFixture::RecordBox(const char16_t* title, const char16_t* text, uint32_t,
                                  uint8_t* choice) {
  boxes_.push_back(std::u16string{title} + u": " + text);
  if (choice) *choice = answer_;
  return EFI_SUCCESS;
}

}  // namespace engine
