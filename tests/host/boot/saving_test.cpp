#include "engine/boot/option_deletion.h"
#include "engine/boot/option_order.h"
#include "engine/option_lists/generated_options.h"
#include "engine/saving/restore_values.h"
#include "engine/saving/save_changes.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_fields.h"
#include "platform/hii/language.h"
#include "platform/protocols/boot_signals.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/platform_variables.h"
#include "tests/host/boot/boot_fixture.h"

namespace engine {
namespace {

constexpr VariableId kTimeout{u"Timeout", kSetupGuid};
constexpr uint32_t kOrder = forms::kBootOrderIndex;

class SavingTest : public BootFixture {
 protected:
  SavingTest() {
    StoreBootOption(1, {.description = u"One"});
    StoreBootOption(2, {.description = u"Two"});
    StoreBootOption(3, {.description = u"Three", .optional_data = {7}});
    machine_.SetTimeout(5);
  }

  static uint64_t Cached(uint32_t index) { return forms::GetValueNumber(index, 0, 2).ValueOr(999); }
  static OptionOrder Image() { return CachedOrder(BootOptions()); }
};

TEST_F(SavingTest, ThePriorityControlOffersTheOptionsAndItsChoicesAreStored) {
  StoreBootOption(4, {LOAD_OPTION_HIDDEN, u"Hidden"});
  EnterSetup();
  forms::SETUP_CONTROL control = ControlOf(kOrder);
  BuildBootOptionChoices(control, 2);
  EXPECT_THAT(OptionTexts(control), ElementsAre(u"One", u"Two", u"Three", u"Disabled"));
  EXPECT_THAT(control.std_default, ElementsAre(3, 0));

  const std::vector<forms::Option> options = control.generated_options->options;
  Choose(kOrder, 0, options[2].value);
  Choose(kOrder, 2, options[0].value);
  Choose(kOrder, 4, options[3].value);
  EXPECT_THAT(Image(), ElementsAre(3, 1, P, 4));
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(1, 2, 3, 4));

  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(3, 1, 2, 4));
  EXPECT_FALSE(StoredOption(u"Boot0002")->IsActive());
  EXPECT_TRUE(StoredOption(u"Boot0003")->IsActive());
  EXPECT_THAT(StoredOption(u"Boot0003")->optional_data, ElementsAre(7));
  EXPECT_EQ(StoredOption(u"Boot0004")->attributes, LOAD_OPTION_HIDDEN);
  EXPECT_EQ(Signals(BOOT_ORDER_CHANGED_SIGNAL), 1);
  EXPECT_EQ(Signals(AFTER_SAVE_SIGNAL), 2);

  Choose(kOrder, 4, 2);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_TRUE(StoredOption(u"Boot0002")->IsActive());
}

TEST_F(SavingTest, RebuildingAListReusesItsStrings) {
  EnterSetup();
  forms::SETUP_CONTROL first = ControlOf(kOrder);
  forms::SETUP_CONTROL second = first;
  BuildBootOptionChoices(first, 0);
  FindBootOption(2)->description = u"Renamed";
  BuildBootOptionChoices(second, 0);

  EXPECT_EQ(first.generated_options->options, second.generated_options->options);
  EXPECT_THAT(OptionTexts(second), ElementsAre(u"One", u"Renamed", u"Three", u"Disabled"));
}

TEST_F(SavingTest, DriverOptionsAreOrderedDisabledAndDeletedAlike) {
  for (const uint16_t number : {5, 6, 7}) {
    StoreDriverOption(number, {.description = OptionVariableName(u"", number)});
  }
  EnterSetup();
  ASSERT_EQ(DeleteDriverOption(6), EFI_SUCCESS);
  forms::SETUP_CONTROL control = ControlOf(forms::kDriverOrderIndex);
  BuildDriverOptionChoices(control, 0);
  EXPECT_THAT(OptionTexts(control), ElementsAre(u"0005", u"0007", u"Disabled"));
  Choose(forms::kDriverOrderIndex, 0, P);

  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredWords(kDriverOrderVariable), ElementsAre(7, 5));
  EXPECT_FALSE(StoredOption(u"Driver0005")->IsActive());
  EXPECT_FALSE(StoredOption(u"Driver0006"));
  EXPECT_THAT(boxes_, ElementsAre(u"SUCCESS: Driver Deleted Successfully"));
  EXPECT_EQ(Signals(BOOT_ORDER_CHANGED_SIGNAL), 0);
}

TEST_F(SavingTest, ADeletionIsUndoneByDiscardingAndMadeFinalBySaving) {
  StoreBootOption(4, {LOAD_OPTION_HIDDEN});
  EnterSetup();
  Choose(kOrder, 0, P);
  ASSERT_EQ(DeleteBootOption(1), EFI_SUCCESS);
  ASSERT_EQ(DeleteBootOption(3), EFI_SUCCESS);
  EXPECT_EQ(DeleteBootOption(3), EFI_NOT_FOUND);
  EXPECT_THAT(Image(), ElementsAre(2, 4));
  EXPECT_EQ(Cached(forms::kBootOptionCountIndex), 2);
  EXPECT_THAT(boxes_, testing::Each(u"SUCCESS: Boot Option Deleted Successfully"));

  ASSERT_EQ(LoadPreviousValues(), EFI_SUCCESS);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(BootOptions().records[2].description, u"Three");
  EXPECT_TRUE(StoredOption(u"Boot0001"));

  ASSERT_EQ(DeleteBootOption(2), EFI_SUCCESS);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  ASSERT_EQ(LoadPreviousValues(), EFI_SUCCESS);
  EXPECT_EQ(Cached(forms::kBootOptionCountIndex), 3);
  machine_.PowerCycle();
  Enumerate();
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(1, 3, 4));
}

TEST_F(SavingTest, ASaveBeforeTheOptionsAreReadLeavesThemAlone) {
  ASSERT_EQ(machine_.LoadDriver(), EFI_SUCCESS);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(1, 2, 3));
}

TEST_F(SavingTest, ARefusedWriteIsAnErrorOnlyWhenItLosesAnEdit) {
  EnterSetup();
  variables().write_fault(kTimeout).FailAlways(EFI_WRITE_PROTECTED);
  EXPECT_EQ(SaveChanges(), EFI_SUCCESS);

  Choose(forms::kTimeoutIndex, 0, 9);
  Choose(kOrder, 0, 2);
  forms::Edits().reset_required = true;
  EXPECT_EQ(SaveChanges(), EFI_WRITE_PROTECTED);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(2, 1, 3));
  EXPECT_THAT(forms::ReadVariableValue(*forms::FindChangeMarkerVariable()), ElementsAre(1, 0));

  variables().write_fault(kTimeout).Clear();
  variables().write_fault(kBootOrderVariable).FailAlways(EFI_OUT_OF_RESOURCES);
  Choose(kOrder, 0, 3);
  EXPECT_EQ(SaveChanges(), EFI_OUT_OF_RESOURCES);
  EXPECT_THAT(StoredWords(kTimeout), ElementsAre(9));
}

TEST_F(SavingTest, ASaveWritesOnlyWhatStorageLacks) {
  // Only the board's count of saves changes at every save.
  const auto written = [this] {
    std::vector<std::u16string> names = variables().writes();
    std::erase(names, kUpdateCountVariable.name);
    variables().ForgetWrites();
    return names;
  };
  machine_.EraseTimeout();
  EnterSetup();
  written();
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(written(), ElementsAre(u"Timeout"));

  for (int save = 0; save < 3; ++save) ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(written(), IsEmpty());

  Choose(forms::kTimeoutIndex, 0, 9);
  Choose(kOrder, 4, P);
  for (int save = 0; save < 2; ++save) ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(written(), ElementsAre(u"Timeout", u"Boot0003"));
}

TEST_F(SavingTest, DiscardingGoesBackToTheLastSave) {
  EnterSetup();
  forms::SETUP_CONTROL language = ControlOf(forms::kLanguageIndex);
  BuildLanguageOptions(language);
  ASSERT_EQ(OptionTexts(language).size(), LanguageTable().size());
  ASSERT_GE(LanguageTable().size(), 2);
  const std::string first_language = GetPlatformLanguage();
  const uint16_t other = LanguageTable()[0].code == first_language;
  EXPECT_EQ(OptionTexts(language)[other], LanguageTable()[other].name);
  const auto edit = [&](uint16_t timeout) {
    Choose(forms::kTimeoutIndex, 0, timeout);
    Choose(forms::kLanguageIndex, 0, language.generated_options->options[other].value);
    Choose(kOrder, 0, P);
    forms::Edits().reset_required = true;
  };

  edit(9);
  answer_ = 1;
  EXPECT_EQ(LoadPreviousValues(AskFirst::kYes), EFI_ABORTED);
  EXPECT_THAT(boxes_, ElementsAre(u"Load Previous Values: Load Previous Values?"));
  EXPECT_EQ(Cached(forms::kTimeoutIndex), 9);

  ASSERT_EQ(LoadPreviousValues(), EFI_SUCCESS);
  EXPECT_EQ(Cached(forms::kTimeoutIndex), 5);
  EXPECT_THAT(Image(), ElementsAre(1, 2, 3));
  EXPECT_EQ(GetPlatformLanguage(), first_language);
  EXPECT_FALSE(forms::Edits().reset_required);
  EXPECT_EQ(Signals(VALUES_RELOADED_SIGNAL), 1);

  edit(8);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  forms::Edits().exit_requested = true;
  ASSERT_EQ(LoadPreviousValues(), EFI_SUCCESS);
  EXPECT_EQ(Cached(forms::kTimeoutIndex), 8);
  EXPECT_THAT(Image(), ElementsAre(2, 3, P));
  EXPECT_EQ(GetPlatformLanguage(), LanguageTable()[other].code);
  EXPECT_TRUE(forms::Edits().reset_required);
}

TEST_F(SavingTest, DiscardingGivesAVariableThatWasNeverStoredItsDefault) {
  machine_.EraseTimeout();
  EnterSetup();
  Choose(forms::kTimeoutIndex, 0, 3);
  ASSERT_EQ(LoadPreviousValues(), EFI_SUCCESS);
  EXPECT_EQ(Cached(forms::kTimeoutIndex), 10);
}

TEST_F(SavingTest, DefaultsKeepLanguageAndPasswordsAndFitTheOrder) {
  machine_.SetPasswords(u"", u"ADMIN");
  machine_.SetLogoMode(LogoMode::kText);
  StoreWords(kDefaultBootOrderVariable, {9, 3, 8, 1, 7});
  EnterSetup();
  Choose(forms::kLanguageIndex, 0, 1);
  const Bytes language = forms::CopyCachedValue(forms::kLanguageIndex);
  auto passwords = FromBytes<PasswordVariable>(forms::CopyCachedValue(forms::kPasswordIndex));

  answer_ = 1;
  LoadDefaultValues(forms::StdDefaultValues(),
                    &ConfirmMessage(Confirmation::kLoadOptimizedDefaults));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_FALSE(forms::Edits().reset_required);

  LoadDefaultValues(forms::StdDefaultValues());
  EXPECT_TRUE(forms::Edits().reset_required);
  EXPECT_EQ(Signals(DEFAULTS_LOADED_SIGNAL), 1);
  EXPECT_EQ(Cached(forms::kTimeoutIndex), 10);
  EXPECT_THAT(StoredWords(kTimeout), ElementsAre(5));
  EXPECT_EQ(forms::CopyCachedValue(forms::kLanguageIndex), language);
  passwords.logo_mode = LogoMode{1};
  EXPECT_EQ(forms::CopyCachedValue(forms::kPasswordIndex), ToVector(BytesOf(passwords)));

  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(3, 1, 2));
  EXPECT_TRUE(StoredOption(u"Boot0002")->IsActive());
}

}  // namespace
}  // namespace engine
