#include "engine/boot/launch.h"

#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/short_paths.h"
#include "engine/run_state.h"
#include "platform/base/byte_writer.h"
#include "platform/protocols/boot_signals.h"
#include "platform/uefi/event.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/usb_io.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/storage/volume.h"
#include "tests/host/boot/boot_fixture.h"

namespace engine {
namespace {

constexpr uint32_t kMajorError = EFI_ERROR_CODE | EFI_ERROR_MAJOR;
constexpr EFI_GUID kPartition = "11111111-2222-3333-4444-555555555555"_guid;
constexpr EFI_GUID kOtherPartition = "99999999-2222-3333-4444-555555555555"_guid;

// The USB side of a stick whose file system lies on the whole disk.
class UsbStick {
 public:
  UsbStick(fake::Machine& machine, EFI_HANDLE disk, std::u16string serial) : serial_{serial} {
    usb_.Bind<&UsbStick::GetDescriptor>(usb_.UsbGetDeviceDescriptor);
    usb_.Bind<&UsbStick::GetLanguages>(usb_.UsbGetSupportedLanguages);
    usb_.Bind<&UsbStick::GetString>(usb_.UsbGetStringDescriptor);
    machine.handles().Install(usb_.get(), disk);
    void* disk_io = nullptr;
    BootServices().OpenProtocol(disk, &EFI_DISK_IO_PROTOCOL::kGuid, &disk_io, machine.image(), disk,
                                EFI_OPEN_PROTOCOL_BY_DRIVER);
  }

 private:
  EFI_STATUS GetDescriptor(EFI_USB_DEVICE_DESCRIPTOR* descriptor) {
    *descriptor = {.DeviceClass = 8, .IdVendor = 0x1234, .IdProduct = 0x5678};
    descriptor->StrSerialNumber = !serial_.empty();
    return EFI_SUCCESS;
  }
  EFI_STATUS GetLanguages(uint16_t** languages, uint16_t* size) {
    *languages = &language_;
    *size = sizeof language_;
    return EFI_SUCCESS;
  }
  EFI_STATUS GetString(uint16_t, uint8_t, char16_t** text) {
    *text = CopyToPool(serial_);
    return EFI_SUCCESS;
  }

  fake::Interface<EFI_USB_IO_PROTOCOL> usb_{this};
  std::u16string serial_;
  uint16_t language_ = 0x409;
};

class LaunchTest : public BootFixture {
 protected:
  Bytes Program(std::function<void()> body = [] {}, EFI_STATUS status = EFI_SUCCESS) {
    return machine_.images().Add({[=](EFI_HANDLE) { return body(), status; }});
  }

  fake::Volume& AddBootable(const DevicePath& path, const Bytes& program) {
    auto& volume = machine_.Add<fake::Volume>(path);
    volume.AddFile(kRemovableMediaFile, program);
    return volume;
  }

  static EFI_STATUS Launch(const DevicePath& path) {
    return LaunchBootOption(path, {}, FailureCodes::kReport);
  }
};

TEST_F(LaunchTest, AnImageFindsItsSurroundingsPreparedAndLeavesThemRestored) {
  int ready_to_boot = 0;
  const auto listener =
      Event::InGroup(kReadyToBootEventGroup, TPL_CALLBACK, [&] { ++ready_to_boot; });
  const auto check = [&] {
    EXPECT_EQ(variables().Get<uint16_t>(kBootCurrentVariable), 7);
    EXPECT_EQ(GetEngineState(), ENGINE_STATE_BOOTING);
    EXPECT_EQ(CurrentTpl(), TPL_APPLICATION);
    EXPECT_TRUE(IsProtocolInstalled(BOOT_MENU_LAUNCH_MARKER));
    EXPECT_EQ(ready_to_boot, 1);
    EXPECT_EQ(Signals(BEFORE_BOOT_SIGNAL), 1);
    EXPECT_EQ(Signals(AFTER_BOOT_SIGNAL), 0);
  };
  AddBootable(fake::UsbPath(1), Program(check, EFI_ABORTED));
  StoreBootOption(7, {.path = fake::UsbPath(1), .optional_data = {1, 2, 3}});
  Enumerate();

  const RaisedTpl caller{TPL_CALLBACK};
  EXPECT_EQ(BootMenuEntry(0), EFI_ABORTED);
  ASSERT_EQ(machine_.images().started().size(), 1);
  EXPECT_THAT(machine_.images().started()[0].load_options, ElementsAre(1, 2, 3));
  EXPECT_FALSE(variables().Contains(kBootCurrentVariable));
  EXPECT_FALSE(IsProtocolInstalled(BOOT_MENU_LAUNCH_MARKER));
  EXPECT_EQ(GetEngineState(), ENGINE_STATE_POST_AND_BOOT);
  EXPECT_EQ(CurrentTpl(), TPL_CALLBACK);
  EXPECT_EQ(Signals(AFTER_BOOT_SIGNAL), 1);
  EXPECT_TRUE(machine_.status_codes().Reported(EFI_PROGRESS_CODE, 0x03051001));
  EXPECT_TRUE(machine_.status_codes().Reported(kMajorError, 0x03051003));
  EXPECT_EQ(BootOptionByNumber(8), EFI_NOT_FOUND);
}

TEST_F(LaunchTest, AShortPathFindsItsPartitionAndOnlyAPathWithoutAFileFallsBack) {
  const DevicePath partition = fake::PartitionPath(fake::SataPath(2), 1, kPartition);
  AddBootable(fake::PartitionPath(fake::SataPath(0), 1, kOtherPartition), Program());
  AddBootable(partition, Program()).AddFile(u"\\os.efi", Program());
  Enumerate();
  const auto short_path = [](uint32_t number) {
    return fake::PartitionPath({}, number, kPartition);
  };

  EXPECT_EQ(Launch(short_path(1).AppendFile(u"\\os.efi")), EFI_SUCCESS);
  EXPECT_EQ(Launch(short_path(1)), EFI_SUCCESS);
  EXPECT_FALSE(machine_.status_codes().Reported(kMajorError, 0x03051002));
  EXPECT_EQ(Launch(short_path(1).AppendFile(u"\\gone.efi")), EFI_NOT_FOUND);
  EXPECT_EQ(Launch(short_path(2)), EFI_NOT_FOUND);
  EXPECT_EQ(Launch(DevicePath{}.Append(NodeKind::kHardDrive, Bytes{1})), EFI_NOT_FOUND);
  EXPECT_TRUE(machine_.status_codes().Reported(kMajorError, 0x03051002));

  const auto& started = machine_.images().started();
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].path, DevicePath{partition}.AppendFile(u"\\os.efi"));
  EXPECT_EQ(started[1].path, DevicePath{partition}.AppendFile(kRemovableMediaFile));
}

TEST_F(LaunchTest, UsbSticksAreFoundByClassOrBySerialNumber) {
  const EFI_HANDLE named = AddBootable(fake::UsbPath(1), Program()).handle();
  const EFI_HANDLE nameless = AddBootable(fake::UsbPath(2), Program()).handle();
  const UsbStick sticks[] = {{machine_, named, u"S1"}, {machine_, nameless, u""}};
  Enumerate();
  const auto by_class = [](uint16_t vendor, uint8_t device_class) {
    return DevicePath{}.Append(
        NodeKind::kUsbClass,
        ByteWriter{}.U16(vendor).U16(0xFFFF).U8(device_class).U8(0xFF).U8(0xFF).View());
  };
  const auto by_serial = [](std::u16string_view serial) {
    return DevicePath{}.Append(NodeKind::kUsbWwid,
                               ByteWriter{}.U16(0).U16(0x1234).U16(0x5678).Ucs2(serial).View());
  };
  const size_t images = machine_.images().live_images();

  EXPECT_EQ(FindUsbBootFileSystem(by_class(0xFFFF, 8)), named);
  EXPECT_EQ(FindUsbBootFileSystem(by_class(0x1234, 3)), nullptr);
  EXPECT_EQ(FindUsbBootFileSystem(by_class(0x4321, 0xFF)), nullptr);
  EXPECT_EQ(FindUsbBootFileSystem(by_serial(u"S1")), named);
  EXPECT_EQ(FindUsbBootFileSystem(by_serial(u"")), nameless);
  EXPECT_EQ(FindUsbBootFileSystem(by_serial(u"S2")), nullptr);
  EXPECT_EQ(FindUsbBootFileSystem(DevicePath{}.Append(NodeKind::kUsbClass, Bytes{})), nullptr);
  EXPECT_EQ(machine_.images().live_images(), images);
  EXPECT_EQ(Launch(by_serial(u"S1")), EFI_SUCCESS);
}

TEST_F(LaunchTest, AFileIsTriedOnEachVolumeUntilOneLaunchSucceeds) {
  Enumerate();
  EXPECT_EQ(BootRemovableFile(kRemovableMediaFile), EFI_UNSUPPORTED);
  machine_.Add<fake::Volume>(fake::UsbPath(1));
  AddBootable(fake::UsbPath(2), Program([] {}, EFI_LOAD_ERROR));
  AddBootable(fake::UsbPath(3), Program());
  AddBootable(fake::UsbPath(4), Program());
  EXPECT_EQ(BootRemovableFile(kRemovableMediaFile), EFI_SUCCESS);
  EXPECT_EQ(machine_.images().started().size(), 2);

  EXPECT_EQ(BootFirmwareFile(kPartition), EFI_NOT_FOUND);
  machine_.firmware().main().AddSection(kPartition, {EFI_SECTION_PE32, Program()});
  EXPECT_EQ(BootFirmwareFile(kPartition), EFI_SUCCESS);
  EXPECT_FALSE(machine_.status_codes().Reported(kMajorError, 0x03051002));
}

TEST_F(LaunchTest, AShellGetsATextConsoleWithACursor) {
  constexpr EFI_GUID kShell = "6302D008-7F9B-4F30-87AC-60C9FEF5DA4E"_guid;
  AddBootable(fake::UsbPath(1), Program());
  AddBootable(fake::UsbPath(2), Program([&] { SignalProtocolGuid(kShell); }));
  Enumerate();

  ASSERT_EQ(Launch(fake::UsbPath(1)), EFI_SUCCESS);
  SignalProtocolGuid(kShell);
  EXPECT_NE(machine_.console().mode().Mode, 3);

  ASSERT_EQ(Launch(fake::UsbPath(2)), EFI_SUCCESS);
  EXPECT_EQ(machine_.console().mode().Mode, 3);
  EXPECT_TRUE(machine_.console().mode().CursorVisible);
}

TEST_F(LaunchTest, AnImageThatSecureBootRefusesIsAnnouncedAndTheNextOneBoots) {
  machine_.AddBootOption(1);
  machine_.AddBootOption(2);
  machine_.SetTimeout(0);
  machine_.images().load_fault().FailNth(1, EFI_ACCESS_DENIED);
  machine_.StartPost();
  ASSERT_TRUE(
      machine_.RunUntil([&] { return machine_.console().Shows(u"Secure Boot Violation"); }));
  EXPECT_THAT(machine_.booted(), IsEmpty());

  machine_.Press(fake::kEnter);
  ASSERT_TRUE(machine_.RunToEnd());
  EXPECT_THAT(machine_.booted(), ElementsAre(2));
}

}  // namespace
}  // namespace engine
