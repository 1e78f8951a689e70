#include "forms/values/value_fields.h"
#include "platform/hii/language.h"
#include "tests/host/model/model_test.h"

namespace forms {
namespace {

using ValueCacheTest = ModelTest;

Bytes Words(std::vector<uint16_t> words) { return ToVector(BytesOfElements(words)); }

Bytes Read(uint32_t index, size_t offset, size_t width) {
  Bytes field(width, 0xEE);
  EXPECT_EQ(GetValueField(index, offset, field), EFI_SUCCESS);
  return field;
}

TEST_F(ValueCacheTest, FieldsReadAsZeroBeyondTheEndAndGrowTheValue) {
  Store(kSetupIndex, {1, 2, 3, 4});
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  EXPECT_EQ(Read(kSetupIndex, 2, 4), (Bytes{3, 4, 0, 0}));
  EXPECT_EQ(Read(kSetupIndex, 4, 2), (Bytes{0, 0}));

  EXPECT_EQ(SetValueNumber(kSetupIndex, 6, 2, 0x0807), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kSetupIndex), (Bytes{1, 2, 3, 4, 0, 0, 7, 8}));
  EXPECT_EQ(Stored(kSetupIndex), (Bytes{1, 2, 3, 4}));

  EXPECT_EQ(GetValueNumber(kTimeoutIndex, 0, 2).Status(), EFI_INVALID_PARAMETER);
  EXPECT_EQ(SetValueNumber(55, 0, 1, 1), EFI_INVALID_PARAMETER);
  EXPECT_EQ(SetValueNumber(kSetupIndex, kNoStorage, 1, 1), EFI_INVALID_PARAMETER);
}

TEST_F(ValueCacheTest, FirstWriteKeepsWhatWasStoredSinceTheCacheWasBuilt) {
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  Store(kSetupIndex, {1, 2, 3});
  EXPECT_EQ(SetValueNumber(kSetupIndex, 0, 1, 9), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kSetupIndex), (Bytes{9, 2, 3}));
}

TEST_F(ValueCacheTest, OnlySettingsMarkTheValuesAsChanged) {
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  SetValueNumber(kDeleteBootOptionIndex, 0, 2, 1);
  SetValueFieldQuiet(kSetupIndex, 0, Bytes{1});
  EXPECT_FALSE(Edits().values_changed);
  EXPECT_EQ(host_.value_changes, 0);

  SetValueNumber(16, 0, 1, 1);
  EXPECT_TRUE(Edits().values_changed);
  EXPECT_EQ(host_.value_changes, 1);
}

TEST_F(ValueCacheTest, DefaultsFillGapsAndStandInForAMissingCache) {
  Store(kSetupIndex, {1});
  StdDefaultValues() = {{5}, {}, {10, 0}};
  EXPECT_EQ(*GetValueNumber(kSetupIndex, 0, 1), 5u);

  ASSERT_EQ(LoadValueCache(&StdDefaultValues()), EFI_SUCCESS);
  EXPECT_EQ(*GetValueNumber(kSetupIndex, 0, 1), 1u);
  EXPECT_EQ(*GetValueNumber(kSetupIndex, 0, 1, ValueSource::kDefaults), 5u);
  EXPECT_EQ(*GetValueNumber(kTimeoutIndex, 0, 2), 10u);
}

TEST_F(ValueCacheTest, ReloadDropsEditsButKeepsBuffersInPlace) {
  Store(kSetupIndex, {1, 2});
  host_.setup_running = true;
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  const uint8_t* buffer = CurrentValues()[kSetupIndex].data();
  SetValueNumber(kSetupIndex, 0, 1, 9);
  SetValueNumber(kLegacyMemberCountIndex, 0, 2, 3);
  Store(kSetupIndex, {1, 7});

  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kSetupIndex), (Bytes{1, 7}));
  EXPECT_EQ(CurrentValues()[kSetupIndex].data(), buffer);
  EXPECT_EQ(CopyCachedValue(kLegacyMemberCountIndex), Bytes{});
}

TEST_F(ValueCacheTest, SnapshotSparesStorageExceptForTheFormsetCount) {
  Store(kSetupIndex, {1});
  Store(kDynamicPageCountIndex, {1, 0});
  host_.setup_running = true;
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  Store(kSetupIndex, {2});
  Store(kDynamicPageCountIndex, {2, 0});

  CurrentValues().clear();
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kSetupIndex), Bytes{1});
  EXPECT_EQ(CopyCachedValue(kDynamicPageCountIndex), (Bytes{2, 0}));
}

TEST_F(ValueCacheTest, WritesKeepStoredAttributesAndReportFailure) {
  VariableList()[kTimeoutIndex].attributes = 0;
  EXPECT_EQ(WriteVariableValue(kTimeoutIndex, Words({3})), EFI_SUCCESS);
  EXPECT_EQ(machine_.variables().AttributesOf(IdOf(kTimeoutIndex)), kStoredRuntime);
  EXPECT_EQ(CopyCachedValue(kTimeoutIndex), Words({3}));

  machine_.variables().Set(IdOf(kSetupIndex), Bytes{1}, kStored);
  RefreshCachedValue(kSetupIndex);
  EXPECT_EQ(WriteVariableValue(kSetupIndex, Bytes{2}), EFI_SUCCESS);

  machine_.variables().write_fault().FailAlways();
  EXPECT_EQ(WriteVariableValue(kSetupIndex, Bytes{3}), EFI_DEVICE_ERROR);
  EXPECT_EQ(CopyCachedValue(kSetupIndex), Bytes{2});
  EXPECT_EQ(WriteVariableValue(kBootOptionCountIndex, Words({1})), EFI_SUCCESS);  // Not saved.
  EXPECT_EQ(WriteVariableValue(kSetupIndex, {}), EFI_INVALID_PARAMETER);
}

TEST_F(ValueCacheTest, LanguageIsARowToControlsAndIsStoredAtOnce) {
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  ASSERT_GE(LanguageTable().size(), 2u);
  const size_t last = LanguageTable().size() - 1;
  ASSERT_NE(LanguageTable()[last].code, GetPlatformLanguage());

  EXPECT_EQ(SetValueNumber(kLanguageIndex, 0, 2, last), EFI_SUCCESS);
  EXPECT_EQ(GetPlatformLanguage(), LanguageTable()[last].code);
  EXPECT_EQ(*GetValueNumber(kLanguageIndex, 0, 4), last);

  EXPECT_EQ(SetValueNumber(kLanguageIndex, 0, 2, last + 1), EFI_INVALID_PARAMETER);
  EXPECT_EQ(*GetValueNumber(kLanguageIndex, 0, 2), last);
  EXPECT_EQ(Stored(kLanguageIndex), CopyCachedValue(kLanguageIndex));
}

TEST_F(ValueCacheTest, OrdersShowPlaceholdersAndChangeAsAWhole) {
  const uint16_t off = host_.DisabledNumber(kBootOrderIndex);
  Store(kBootOrderIndex, Words({3, 2, 9}));
  Store(kDriverOrderIndex, Words({2}));
  // Two groups, then one that claims more entries than there are.
  Store(kLegacyDevOrderIndex, Words({2, 0, 6, 1, 0xFF00, 3, 0, 4, 0xFF02, 1, 0, 8, 0xFF03}));
  ASSERT_EQ(LoadValueCache(), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kBootOrderIndex), Words({3, off, 9}));
  EXPECT_EQ(CopyCachedValue(kDriverOrderIndex), Words({off}));
  EXPECT_EQ(CopyCachedValue(kLegacyDevOrderIndex),
            Words({2, 0, 6, 1, off, 3, 0, 4, off, 1, 0, 8, 0xFF03}));

  EXPECT_EQ(SetValueNumber(kBootOrderIndex, 4, 2, 5), EFI_SUCCESS);
  EXPECT_EQ(CopyCachedValue(kBootOrderIndex), (Bytes{kBootOrderIndex, 5, 4}));
}

}  // namespace
}  // namespace forms
