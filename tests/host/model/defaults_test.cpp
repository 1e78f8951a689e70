#include "forms/values/defaults.h"

#include "board/forms/formset.h"
#include "board/forms/setup_forms.h"
#include "forms/binding/binding.h"
#include "forms/values/user_defaults.h"
#include "forms/values/user_defaults_blob.h"
#include "forms/values/value_fields.h"
#include "platform/base/byte_writer.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/defaults_stores.h"
#include "tests/host/model/model_test.h"

namespace forms {
namespace {

using board::formset::SetupStore;

constexpr size_t kLogoMode = 80;

Bytes Passwords(uint8_t slots, uint8_t logo_mode) {
  return ByteWriter{}.Fill(kLogoMode, slots).U8(logo_mode).Take();
}

Bytes NvarStore(const VariableId& id, const Bytes& value) {
  const Bytes body = ByteWriter{}.Guid(id.guid).TerminatedUcs2(id.name).Append(value).Take();
  return ByteWriter{}
      .Ascii("NVAR")
      .U16(10 + body.size())
      .U24(0xFFFFFF)
      .U8(0x84)
      .Append(body)
      .Take();
}

class DefaultsTest : public ModelTest {
 protected:
  void EnterSetup() {
    ASSERT_EQ(board::InstallSetupForms(), EFI_SUCCESS);
    ASSERT_EQ(BindSetupPages(), EFI_SUCCESS);
    ASSERT_EQ(PrepareDefaultCaches(), EFI_SUCCESS);
    ASSERT_EQ(LoadValueCache(&StdDefaultValues()), EFI_SUCCESS);
  }
};

TEST_F(DefaultsTest, ControlsOverlayStorageAndTheStoresOverlayBoth) {
  Store(kSetupIndex, Bytes(sizeof(SetupStore), 0xAA));
  machine_.variables().Set(kMfgDefaultsVariable, NvarStore(IdOf(kSetupIndex), {0x11}));
  EnterSetup();

  const auto standard = FromBytes<SetupStore>(StdDefaultValues()[kSetupIndex]);
  const auto factory = FromBytes<SetupStore>(MfgDefaultValues()[kSetupIndex]);
  EXPECT_EQ(standard.reserved_0[0], 0xAA);
  EXPECT_EQ(standard.performance_mode, 2);
  EXPECT_EQ(factory.reserved_0[0], 0x11);
  EXPECT_EQ(factory.reserved_0[1], 0xAA);
  EXPECT_EQ(factory.performance_mode, 1);
  // The date, the time and the buttons name this variable without keeping anything in it.
  EXPECT_EQ(StdDefaultValues()[kSetupIndex].size(), sizeof(SetupStore));
  EXPECT_EQ(StdDefaultValues()[kLanguageIndex], Stored(kLanguageIndex));
  EXPECT_EQ(Edits().saved_language, Stored(kLanguageIndex));
}

TEST_F(DefaultsTest, NoDefaultReplacesAPassword) {
  Store(kPasswordIndex, Passwords(7, 0));
  machine_.variables().Set(kStdDefaultsVariable, NvarStore(IdOf(kPasswordIndex), Passwords(9, 2)));
  EnterSetup();
  EXPECT_EQ(StdDefaultValues()[kPasswordIndex], Passwords(7, 2));
  EXPECT_EQ(MfgDefaultValues()[kPasswordIndex], Passwords(7, 1));
}

TEST_F(DefaultsTest, AShortStoredValueTakesTheBytesThatItLacksFromTheDefaults) {
  Store(kSetupIndex, Bytes(16, 0xAA));
  Bytes passwords = Passwords(7, 0);
  passwords.resize(60);  // Cut within the administrator's slot.
  Store(kPasswordIndex, passwords);
  EnterSetup();

  // As first loaded, and as read again once its driver may have changed it.
  for (const bool read_again : {false, true}) {
    SCOPED_TRACE(read_again ? "read again" : "loaded");
    if (read_again) ReloadAllDriverStores();
    const CACHED_VALUE& setup = CurrentValues()[kSetupIndex];
    ASSERT_EQ(setup.size(), sizeof(SetupStore));
    EXPECT_EQ(Bytes(setup.begin(), setup.begin() + 16), Bytes(16, 0xAA));
    const CACHED_VALUE& defaults = StdDefaultValues()[kSetupIndex];
    ASSERT_LE(defaults.size(), setup.size());
    EXPECT_EQ(Bytes(setup.begin() + 16, setup.begin() + defaults.size()),
              Bytes(defaults.begin() + 16, defaults.end()));
    const auto edited = FromBytes<SetupStore>(setup);
    EXPECT_EQ(edited.base_clock, 100);
    EXPECT_EQ(edited.core_ratio, 36);
    EXPECT_EQ(edited.performance_mode, 2);
  }
  // What is left of a password is no password, and the logo mode is the default one.
  EXPECT_EQ(CurrentValues()[kPasswordIndex],
            ByteWriter{}
                .Fill(40, 7)
                .Fill(40, 0)
                .U8(StdDefaultValues()[kPasswordIndex].at(kLogoMode))
                .Take());
  EXPECT_NE(CurrentValues()[kPasswordIndex].back(), 0);
  EXPECT_EQ(Stored(kSetupIndex), Bytes(16, 0xAA));
}

TEST_F(DefaultsTest, OrdersHaveADefaultOnlyWhenThePlatformStoredOne) {
  Store(kBootOrderIndex, {1, 0});
  Store(kDriverOrderIndex, {1, 0});
  machine_.variables().Set(kDefaultBootOrderVariable, Bytes{2, 0, 1, 0});
  EnterSetup();
  EXPECT_EQ(StdDefaultValues()[kBootOrderIndex], (Bytes{2, 0, 1, 0}));
  EXPECT_EQ(MfgDefaultValues()[kBootOrderIndex], Bytes{});
  EXPECT_EQ(StdDefaultValues()[kDriverOrderIndex], Bytes{});
}

TEST_F(DefaultsTest, UserDefaultsSurviveAPowerCycleWithoutPasswordsOrStatus) {
  Store(kPasswordIndex, Passwords(7, 2));
  Store(kDriverOptionCountIndex, {5, 0});
  EnterSetup();
  EXPECT_EQ(RestoreUserDefaults(), EFI_NOT_FOUND);
  SetValueNumber(kTimeoutIndex, 0, 2, 3);
  ASSERT_EQ(SaveUserDefaults(), EFI_SUCCESS);
  const Bytes slots(40, 7);
  const Bytes blob = Stored(kUserDefaultsIndex);
  EXPECT_EQ(std::search(blob.begin(), blob.end(), slots.begin(), slots.end()), blob.end());

  PowerCycle();
  Store(kPasswordIndex, Passwords(8, 0));
  Store(kDriverOptionCountIndex, {1, 0});
  EnterSetup();
  ASSERT_EQ(RestoreUserDefaults(), EFI_SUCCESS);
  EXPECT_EQ(*GetValueNumber(kTimeoutIndex, 0, 2), 3u);
  EXPECT_EQ(CopyCachedValue(kPasswordIndex), Passwords(8, 2));
  EXPECT_EQ(*GetValueNumber(kDriverOptionCountIndex, 0, 2), 1u);
  EXPECT_TRUE(Edits().reset_required);
}

TEST_F(DefaultsTest, UserDefaultsFindMovedVariablesAndRefuseADamagedBlob) {
  const SETUP_VARIABLE& timeout = VariableList()[kTimeoutIndex];
  const UserDefault entries[] = {{40, timeout.guid, timeout.name, {4, 0}},
                                 {kTimeoutIndex, timeout.guid, timeout.name, {9, 9, 9}},
                                 {kTimeoutIndex, timeout.guid, u"Gone", {8, 8}}};
  const Bytes blob = SerializeUserDefaults(entries);
  EXPECT_EQ(blob.size(), 4u + 3 * 102 + 7);

  Store(kUserDefaultsIndex, Bytes(blob.begin(), blob.end() - 1));
  EnterSetup();
  EXPECT_EQ(RestoreUserDefaults(), EFI_VOLUME_CORRUPTED);
  EXPECT_EQ(*GetValueNumber(kTimeoutIndex, 0, 2), 10u);

  ASSERT_EQ(WriteVariableValue(kUserDefaultsIndex, blob), EFI_SUCCESS);
  EXPECT_EQ(RestoreUserDefaults(), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kTimeoutIndex), (Bytes{4, 0}));

  machine_.variables().write_fault().FailAlways();
  EXPECT_EQ(SaveUserDefaults(), EFI_DEVICE_ERROR);
  EXPECT_EQ(CopyCachedValue(kUserDefaultsIndex), blob);
}

}  // namespace
}  // namespace forms
