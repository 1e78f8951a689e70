#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/launch.h"
#include "engine/boot/option_deletion.h"
#include "engine/legacy/device_names.h"
#include "engine/legacy/legacy_editing.h"
#include "engine/legacy/legacy_groups.h"
#include "engine/option_lists/generated_options.h"
#include "engine/saving/restore_values.h"
#include "engine/saving/save_changes.h"
#include "forms/model/variable.h"
#include "forms/questions/control_value.h"
#include "platform/base/byte_writer.h"
#include "platform/protocols/boot_signals.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/storage/volume.h"
#include "tests/fake/system/legacy_bios.h"
#include "tests/host/boot/boot_fixture.h"

namespace engine {
namespace {

constexpr uint16_t kDisabled = 0xFF00;
constexpr uint16_t kUnranked = BBS_UNPRIORITIZED_ENTRY;
constexpr uint16_t kBarred = BBS_DO_NOT_BOOT_FROM;
constexpr uint32_t kDeviceOrder = forms::kLegacyDevOrderIndex;

// The devices of the BBS table.
enum : uint16_t { kA, kB, kC, kD, kDvd, kNet };

struct Group {
  uint16_t type;
  OptionOrder entries;
};

OptionOrder Groups(std::initializer_list<Group> groups) {
  OptionOrder words;
  for (const auto& [type, entries] : groups) {
    words.insert(words.end(), {type, 0, static_cast<uint16_t>(2 + 2 * entries.size())});
    words.insert(words.end(), entries.begin(), entries.end());
  }
  return words;
}

class LegacyTest : public BootFixture {
 protected:
  LegacyTest() {
    for (const uint16_t disk : {kA, kB, kC, kD}) {
      bios_.AddDevice(BBS_HARDDISK, std::string(1, 'a' + disk), fake::SataPath(disk));
    }
    bios_.AddDevice(BBS_CDROM, "dvd", fake::SataPath(kDvd));
    bios_.AddDevice(BBS_EMBED_NETWORK, "net");
  }

  void StoreLegacyOption(uint16_t number, uint16_t type, ByteSpan first_device = {}) {
    StoreBootOption(number, {.description = u"Group",
                             .path = fake::LegacyBios::OptionPath(type),
                             .other_paths = ToVector(first_device)});
  }
  void StoreGroups(std::initializer_list<Group> groups) {
    StoreWords(kLegacyDevOrderVariable, Groups(groups));
  }
  OptionOrder StoredGroups() { return StoredWords(kLegacyDevOrderVariable); }
  void Disable(uint16_t disk) {
    variables().Set(kDisabledDevsVariable, fake::SataPath(disk).AsBytes(), kStored);
  }

  // The control for one position of the n-th legacy option's group.
  static forms::SETUP_CONTROL DeviceControl(size_t n, uint16_t position) {
    SelectLegacyBootOverride(n);
    forms::SETUP_CONTROL control = ControlOf(kDeviceOrder);
    control.entry_offset = position * sizeof(uint16_t);
    BuildLegacyDeviceChoices(control, position);
    return control;
  }
  static void ChooseDevice(size_t n, uint16_t position, uint16_t value) {
    Choose(kDeviceOrder, forms::GetQuestionOffset(DeviceControl(n, position)), value);
  }

  fake::LegacyBios& bios_ = machine_.Add<fake::LegacyBios>();
};

TEST_F(LegacyTest, EachOptionTakesOneGroupAndThoseWithoutLeaveTheOrder) {
  StoreLegacyOption(1, BBS_HARDDISK, fake::SataPath(kC).AsBytes());
  StoreBootOption(2, {});
  StoreLegacyOption(3, BBS_CDROM);
  StoreLegacyOption(4, BBS_HARDDISK);
  StoreLegacyOption(5, BBS_HARDDISK);
  StoreGroups({{BBS_FLOPPY, {9}}, {BBS_HARDDISK, {kA, kB}}, {BBS_HARDDISK, {kC}}});
  EnterSetup();

  const OptionOrder groups = Groups({{BBS_HARDDISK, {kC}}, {BBS_HARDDISK, {kA, kB}}});
  EXPECT_EQ(StoredGroups(), groups);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(1, 2, 4));
  EXPECT_THAT(StoredWords(kLegacyDevVariable), ElementsAre(2));
  EXPECT_EQ(DeleteBootOption(1), EFI_UNSUPPORTED);
  EXPECT_THAT(boxes_, IsEmpty());

  Choose(forms::kBootOrderIndex, 0, 2);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(StoredGroups(), groups);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(2, 1, 4));
  EXPECT_TRUE(StoredOption(u"Boot0003")->IsActive());
}

TEST_F(LegacyTest, ADeviceStaysDisabledOnlyWhileItsPathIsListed) {
  StoreLegacyOption(1, BBS_HARDDISK);
  StoreLegacyOption(2, BBS_EMBED_NETWORK);
  StoreGroups({{BBS_HARDDISK, {kC | kDisabled, kB | kDisabled, kA, 200}},
               {BBS_EMBED_NETWORK, {kNet | kDisabled}}});
  Disable(kC);
  Enumerate();

  EXPECT_EQ(StoredGroups(),
            Groups({{BBS_HARDDISK, {kB, kA, 200, kC | kDisabled}}, {BBS_EMBED_NETWORK, {kNet}}}));
  EXPECT_EQ(GetBootMenuEntryName(2), u"Unknown Unknown");
  EXPECT_EQ(BootMenuEntry(2), EFI_UNSUPPORTED);
}

TEST_F(LegacyTest, DisablingADeviceStoresItLastWithItsPath) {
  StoreLegacyOption(1, BBS_CDROM);
  StoreLegacyOption(2, BBS_HARDDISK);
  StoreGroups({{BBS_CDROM, {kDvd}}, {BBS_HARDDISK, {kA, kB, kC}}});
  EnterSetup();
  EXPECT_THAT(OptionTexts(DeviceControl(1, 0)), ElementsAre(u"a", u"b", u"c", u"Disabled"));

  ChooseDevice(1, 0, P);
  EXPECT_EQ(GetBootOptionName(*FindBootOption(2)), u"b");
  EXPECT_TRUE(IsBootMenuEntryDisabled(1, EntryOrder::kByRecord, EntryState::kEdited));
  EXPECT_FALSE(IsBootMenuEntryDisabled(1));
  Choose(forms::kBootOrderIndex, 0, 2);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);

  EXPECT_EQ(StoredGroups(),
            Groups({{BBS_HARDDISK, {kB, kC, kA | kDisabled}}, {BBS_CDROM, {kDvd}}}));
  EXPECT_EQ(variables().Get(kDisabledDevsVariable), ToVector(fake::SataPath(kA).AsBytes()));
  EXPECT_TRUE(IsBootMenuEntryDisabled(1));
  EXPECT_FALSE(IsBootMenuEntryDisabled(3));

  ChooseDevice(1, 2, kA);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(StoredGroups(), Groups({{BBS_HARDDISK, {kB, kC, kA}}, {BBS_CDROM, {kDvd}}}));
  EXPECT_FALSE(variables().Contains(kDisabledDevsVariable));

  ChooseDevice(0, 0, P);
  EXPECT_EQ(GetBootOptionName(*FindBootOption(1)), u"Disabled in BBS Order");
  EXPECT_FALSE(HasBootableLegacyDevice(*FindBootOption(1)));
  variables().write_fault(kLegacyDevOrderVariable).FailAlways(EFI_WRITE_PROTECTED);
  EXPECT_EQ(SaveChanges(), EFI_WRITE_PROTECTED);
  EXPECT_FALSE(variables().Contains(kDisabledDevsVariable));
}

TEST_F(LegacyTest, DefaultsBringBackThePlatformsOrderOfEachGroup) {
  StoreLegacyOption(1, BBS_CDROM);
  StoreLegacyOption(2, BBS_HARDDISK);
  StoreGroups({{BBS_CDROM, {kDvd}}, {BBS_HARDDISK, {kC, kB, kA | kDisabled}}});
  Disable(kA);
  StoreWords(kDefaultLegacyDevOrderVariable,
             Groups({{BBS_HARDDISK, {kA, kB, kC}}, {BBS_CDROM, {kDvd}}}));
  EnterSetup();

  LoadDefaultValues(forms::StdDefaultValues());
  EXPECT_GT(Signals(BOOT_ORDER_CHANGED_SIGNAL), 0);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(StoredGroups(), Groups({{BBS_CDROM, {kDvd}}, {BBS_HARDDISK, {kA, kB, kC}}}));
  EXPECT_FALSE(variables().Contains(kDisabledDevsVariable));
}

TEST_F(LegacyTest, ADamagedOrderStaysAsStored) {
  StoreLegacyOption(1, BBS_HARDDISK);
  StoreLegacyOption(2, BBS_CDROM);
  OptionOrder damaged = Groups({{BBS_HARDDISK, {kA, kB, kC}}, {BBS_CDROM, {kDvd, kNet}}});
  damaged.pop_back();
  StoreWords(kLegacyDevOrderVariable, damaged);
  Disable(kA);
  EnterSetup();

  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(StoredGroups(), damaged);
  EXPECT_THAT(StoredWords(kBootOrderVariable), ElementsAre(1, 2));
  EXPECT_TRUE(variables().Contains(kDisabledDevsVariable));
}

TEST_F(LegacyTest, WithoutTheModuleNothingIsRewrittenAndTheOptionFails) {
  StoreLegacyOption(1, BBS_HARDDISK);
  StoreGroups({{BBS_HARDDISK, {kA | kDisabled, kB}}});
  Disable(kA);
  machine_.handles().Remove(machine_.handles().With(EFI_LEGACY_BIOS_PROTOCOL::kGuid).at(0));
  EnterSetup();

  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(StoredGroups(), Groups({{BBS_HARDDISK, {kA | kDisabled, kB}}}));
  EXPECT_TRUE(variables().Contains(kDisabledDevsVariable));
  EXPECT_EQ(BootOptionByNumber(1), EFI_NOT_FOUND);
}

TEST_F(LegacyTest, PostRanksTheGroupsAsBootOrderHasThemAndTriesEachDevice) {
  StoreLegacyOption(1, BBS_HARDDISK);
  machine_.AddBootOption(2);
  StoreLegacyOption(3, BBS_CDROM);
  StoreGroups({{BBS_CDROM, {kDvd}}, {BBS_HARDDISK, {3, 1, kA | kDisabled}}});
  Disable(kA);
  machine_.SetTimeout(0);
  machine_.StartPost();
  ASSERT_TRUE(machine_.RunToEnd());

  EXPECT_EQ(bios_.attempts().size(), 3);
  EXPECT_THAT(bios_.attempts(), testing::Each(ElementsAre(kBarred, 1, kUnranked, 0, 2, kUnranked)));
  EXPECT_THAT(machine_.booted(), ElementsAre(2));
}

TEST_F(LegacyTest, TheBootMenuHasAnEntryForEachDevice) {
  StoreBootOption(1, {0, u"First"});
  StoreLegacyOption(2, BBS_HARDDISK);
  StoreBootOption(3, {.description = u"Last"});
  StoreGroups({{BBS_HARDDISK, {kA, kB, kC}}});
  EnterSetup();
  const auto names = [](EntryOrder order) {
    std::u16string text;
    for (size_t i = 0; i < 6; ++i) text += GetBootMenuEntryName(i, order).value_or(u"-") + u' ';
    return text;
  };

  EXPECT_THAT(StoredWords(kBootNowCountVariable), ElementsAre(5));
  EXPECT_EQ(names(EntryOrder::kByRecord), u"First a b c Last - ");
  EXPECT_EQ(names(EntryOrder::kByPriority), u"a b c Last First - ");
  EXPECT_TRUE(IsBootMenuEntryDisabled(0));
  EXPECT_FALSE(IsBootMenuEntryDisabled(0, EntryOrder::kByPriority));
  EXPECT_FALSE(IsBootMenuEntryDisabled(5));
  EXPECT_EQ(BootMenuEntry(5), EFI_OUT_OF_RESOURCES);

  EXPECT_EQ(BootMenuEntry(2), EFI_DEVICE_ERROR);
  EXPECT_THAT(bios_.attempts().at(0), ElementsAre(1, 0, 2, kUnranked, kUnranked, kUnranked));
  EXPECT_EQ(machine_.console_control().mode(), EfiConsoleControlScreenText);
}

TEST_F(LegacyTest, ADeviceWithoutADescriptionIsNamedByItsAttachmentTypeAndSize) {
  machine_.Add<fake::Disk>(fake::UsbPath(3), 64 << 20);
  bios_.AddDevice(BBS_HARDDISK, "", fake::UsbPath(3));
  bios_.AddDevice(BBS_BEV_DEVICE, "");
  bios_.AddDevice(BBS_FLOPPY, std::string(80, 'x'));
  Enumerate();

  EXPECT_EQ(GetLegacyDeviceName(*GetBbsInfo(), 6), u"USB 3 HDD  (64MB)  ");
  EXPECT_EQ(GetLegacyDeviceName(*GetBbsInfo(), 7), u"Unknown BEV");
  EXPECT_EQ(GetLegacyDeviceName(*GetBbsInfo(), 8), std::u16string(50, u'x'));
}

TEST_F(LegacyTest, TheLastMessagingNodeThatFitsDescribesADevice) {
  Enumerate();
  std::vector<HDD_INFO> channels(2);
  channels[0].IdentifyDrive[1][76] = 0xFFFF;
  channels[1].IdentifyDrive[0][76] = 0b100;
  const struct {
    NodeKind kind;
    Bytes payload;
    size_t bbs_index;
    std::u16string_view text;
  } cases[] = {
      {NodeKind::kUsbClass, {0, 0, 0, 0, 8, 0, 0}, 0, u"USB 8h - Mass Storage Device"},
      {NodeKind::kUsbClass, {0, 0, 0, 0, 3, 0, 0}, 0, u"USB 3h - Class Device"},
      {NodeKind::kMacAddress, {0x52, 0x54, 0, 0x12, 0xAB, 6, 0, 0}, 0, u"Mac: 52540012AB06"},
      {NodeKind::kScsi, {2, 1, 4, 0}, 0, u"SCSI 258 LUN 4"},
      {NodeKind::kAtapi, {1, 0, 0, 0}, 3, u"SATA 2"},
      {NodeKind::kAtapi, {0, 1, 0, 0}, 2, u"Primary Slave"},
      {NodeKind::kAtapi, {1, 1, 0, 0}, 40, u"Secondary Slave"},
      {NodeKind::kAtapi, {0, 0, 0, 0}, 0, u"Primary Master"},
      {NodeKind::kAtapi, {2, 0, 0, 0}, 1, u"USB 3"},
      {NodeKind::kUsbWwid, Bytes(8), 0, u"USB 3"},
      {NodeKind::kInfiniBand, Bytes(43), 0, u"USB 3"},
  };
  for (const auto& [kind, payload, bbs_index, text] : cases) {
    EXPECT_EQ(
        GetLegacyDeviceDescription(fake::UsbPath(3).Append(kind, payload), bbs_index, channels),
        text);
  }
  EXPECT_EQ(GetLegacyDeviceDescription(fake::PciPath(1), 0, channels), std::nullopt);
}

}  // namespace
}  // namespace engine
