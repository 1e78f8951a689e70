#include "engine/boot/option_order.h"

#include <zlib.h>

#include "engine/boot/enumeration.h"
#include "engine/boot/key_options.h"
#include "engine/run_state.h"
#include "platform/base/byte_writer.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/storage/volume.h"
#include "tests/host/boot/boot_fixture.h"

namespace engine {
namespace {

constexpr uint32_t kInactive = 0;
constexpr uint32_t kHidden = LOAD_OPTION_ACTIVE | LOAD_OPTION_HIDDEN;

class EnumerationTest : public BootFixture {
 protected:
  static OptionOrder RecordNumbers() {
    OptionOrder numbers;
    for (const BOOT_OPTION& record : BootOptions().records) numbers.push_back(record.number);
    return numbers;
  }

  void StoreKey(std::u16string_view name, uint32_t key_data, uint16_t option, ByteSpan keys) {
    const Bytes value =
        *variables().Get({OptionVariableName(u"Boot", option), kGlobalVariableGuid});
    ByteWriter out;
    out.U32(key_data).U32(crc32(0, value.data(), value.size())).U16(option).U16(0).Append(keys);
    variables().Set({name, kGlobalVariableGuid}, out.View());
  }
};

TEST_F(EnumerationTest, OrdersListEveryOptionOnceActiveFirstAndHiddenLast) {
  StoreBootOption(1, {});
  StoreBootOption(2, {kInactive});
  StoreBootOption(3, {});
  StoreBootOption(4, {kHidden});
  StoreWords(kBootOrderVariable, {3, 9, 3});
  StoreDriverOption(0, {kInactive});
  StoreDriverOption(1, {});
  variables().Erase(kDriverOrderVariable);
  Enumerate();

  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(3, 1, 2, 4));
  EXPECT_THAT(CachedOrder(BootOptions()), ElementsAre(3, 1, 2, 4));
  EXPECT_THAT(StoredWords(kDriverOrderVariable), ElementsAre(1, 0));
  EXPECT_THAT(StoredWords(kBootManagerVariable), ElementsAre(4));
  EXPECT_THAT(StoredWords(kBootNowCountVariable), ElementsAre(4));
  EXPECT_THAT(StoredWords(kDriverManagerVariable), ElementsAre(2));
}

TEST_F(EnumerationTest, TakesOnlyWellNamedAndWellFormedGlobalVariables) {
  const Bytes sound = SerializeLoadOption({.description = u"Disk", .path = fake::SataPath(0)});
  for (const auto* name : {u"Boot0001", u"BOOT000a", u"Boot000A", u"Boot00011", u"Boot000G",
                           u"BootFFFF", u"BootFFFE"}) {
    variables().Set({name, kGlobalVariableGuid}, sound);
  }
  variables().Set({u"Boot0001", kSetupGuid}, sound);
  variables().Set({u"Boot0003", kSetupGuid}, sound);
  for (size_t size = 1; size < sound.size(); ++size) {
    variables().Set({OptionVariableName(u"Boot", 0x100 + size), kGlobalVariableGuid},
                    ByteSpan{sound}.first(size));
  }
  Enumerate();

  EXPECT_THAT(RecordNumbers(), ElementsAre(1, 0xA, 0xFFFF, 0xFFFE));
  EXPECT_EQ(BootDisabledNumber(), 0xFFFD);
  EXPECT_EQ(DriverDisabledNumber(), 0xFFFF);
}

TEST_F(EnumerationTest, ADiskOptionIsNamedWithTheSizeOfTheWholeDisk) {
  const DevicePath partition = fake::PartitionPath(fake::SataPath(0), 1, kSetupGuid);
  machine_.Add<fake::Disk>(fake::SataPath(0), 1024 << 20);
  machine_.Add<fake::Disk>(partition, 100 << 20);
  machine_.Add<fake::Disk>(fake::PciPath(9));
  StoreBootOption(1, {.description = u"Disk   ", .path = partition});
  StoreBootOption(2, {.description = u"Absent ", .path = fake::SataPath(1)});
  StoreBootOption(3, {.description = u"Card", .path = fake::PciPath(9)});
  Enumerate();

  EXPECT_EQ(FindBootOption(1)->description, u"Disk (1024MB) ");
  EXPECT_EQ(FindBootOption(2)->description, u"Absent ");
  EXPECT_EQ(FindBootOption(3)->description, u"Card");
}

TEST_F(EnumerationTest, AFastBootReadsOneOptionAndWritesNothing) {
  StoreBootOption(1, {});
  StoreBootOption(4, {});
  StoreWords(kBootOrderVariable, {4, 9});
  StoreKey(u"Key0000", 0, 4, {});
  variables().Set(kBootFlowVariable, BytesOf(BOOT_FLOW_FIRST_OPTION_ONLY), kVolatile);
  Enumerate();

  EXPECT_THAT(RecordNumbers(), ElementsAre(4));
  EXPECT_THAT(KeyOptionList(), IsEmpty());
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(4, 9));
}

TEST_F(EnumerationTest, ARefusedOrderIsReportedAndTheRestIsStillDone) {
  Enumerate();
  StoreBootOption(1, {});
  StoreDriverOption(5, {});
  StoreWords(kBootOrderVariable, {9, 1});
  variables().Erase(kDriverOrderVariable);
  variables().write_fault(kBootOrderVariable).FailAlways(EFI_OUT_OF_RESOURCES);

  EXPECT_EQ(EnumerateBootOptions(), EFI_OUT_OF_RESOURCES);
  EXPECT_THAT(RecordNumbers(), ElementsAre(1));
  EXPECT_THAT(StoredWords(kDriverOrderVariable), ElementsAre(5));
}

TEST_F(EnumerationTest, AKeyHoldsOnlyWhileItsOptionIsUnchanged) {
  const OptionOrder f1{SCAN_F1, 0};
  StoreBootOption(3, {.description = u"Old"});
  StoreKey(u"Key0000", 0x40000200, 3, BytesOfElements(f1));
  StoreKey(u"Key0001", 0x80000200, 3, BytesOfElements(f1));  // Announces two keys.
  variables().Set(kBootOptionSupportVariable, BytesOf(uint32_t{2}), kVolatileRuntime);

  LoadKeyOptions();
  EXPECT_THAT(KeyOptionList(),
              ElementsAre(testing::FieldsAre(SCAN_F1, 0, 0x8000000C, 3, testing::_)));
  EXPECT_EQ(variables().Get<uint32_t>(kBootOptionSupportVariable), 3);

  StoreBootOption(3, {.description = u"New"});
  LoadKeyOptions();
  EXPECT_THAT(KeyOptionList(), IsEmpty());
}

TEST(OrderRulesTest, ChoosingAnEntryRearrangesTheOthers) {
  const struct {
    OptionOrder before;
    size_t position;
    uint16_t value;
    OptionOrder after;
  } cases[] = {
      {{1, 2, 3, P}, 0, P, {2, 3, P, P}},
      {{2, 3, P, P}, 3, 1, {2, 3, 1, P}},
      {{1, 2, 3, P}, 3, 1, {2, 3, 1, P}},
      {{1, 2, 3}, 0, 3, {3, 2, 1}},
      {{1, 2, P}, 0, 3, {3, 2, P}},
      {{1, 2, P}, 2, P, {1, 2, P}},
      {{1, 2}, 2, 1, {1, 2}},
  };
  for (auto [order, position, value, after] : cases) {
    ChangeOrderEntry(order, position, value, P);
    EXPECT_EQ(order, after) << value << " at " << position;
  }
}

TEST(OrderRulesTest, AnImageIsFittedToThePresentOptions) {
  LoadOptionList list;
  list.records = {{{}, 1}, {{kInactive}, 2}, {{}, 3}, {{kHidden}, 4}};
  const struct {
    OptionOrder image, fitted, stored;
  } cases[] = {
      {{3, 1, P, 4}, {3, 1, P, 4}, {3, 1, 2, 4}},          {{9, 3, 3}, {3, 1, 2, 4}, {3, 1, 2, 4}},
      {{4, 9, 8, 2, 7, 1, 3}, {2, 1, 3, 4}, {2, 1, 3, 4}}, {{1, P}, {1, 3, P, 4}, {1, 3, 2, 4}},
      {{P, P, P, P, P}, {P, P, P, 4}, {1, 2, 3, 4}},
  };
  for (const auto& [image, fitted, stored] : cases) {
    EXPECT_EQ(FitOrderToOptions(list, image), fitted);
    EXPECT_EQ(ResolvePlaceholders(list, image), stored);
  }
}

}  // namespace
}  // namespace engine
