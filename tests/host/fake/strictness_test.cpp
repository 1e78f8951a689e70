// The fake firmware has to refuse what a real one refuses, or tests pass on code that cannot run.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/base/text.h"
#include "tests/fake/machine.h"
#include "tests/fake/storage/volume.h"
#include "tests/support/printers.h"

namespace fake {
namespace {

constexpr VariableId kVariable{u"Test", "11111111-2222-3333-4444-555555555555"_guid};

// The event holds a raw pointer to this object, so a Ticker must stay at one address while its
// timer can fire. The log is a reference, which lets Tick append through a const Ticker.
struct Ticker {
  Ticker(std::string& log, char name, EFI_TPL level, Duration period) : log{log}, name{name} {
    BootServices().CreateEvent(EVT_TIMER | EVT_NOTIFY_SIGNAL, level, &Tick, this, &event);
    // SetTimer counts in units of 100 ns, so 10ms becomes 100'000.
    BootServices().SetTimer(event, TimerPeriodic, period / 100ns);
  }
  static void EFIAPI Tick(EFI_EVENT, void* context) {
    const auto& self = *static_cast<Ticker*>(context);
    self.log += self.name;
  }

  std::string& log;
  char name;
  EFI_EVENT event = nullptr;
};

TEST(StrictnessTest, NotificationsWaitForTheLevelToDropAndRunMostUrgentFirst) {
  Machine machine;
  std::string log;
  const Ticker callback{log, 'c', TPL_CALLBACK, 10ms};
  const Ticker notify{log, 'N', TPL_NOTIFY, 25ms};

  // A notification runs once the level is below its own, so TPL_NOTIFY holds both tickers back.
  // During the 30 ms stall the callback timer expires three times and the other once, at 25 ms.
  // The log still gains a single 'c', because an event already waiting is not queued again, and
  // 'N' comes first for its higher level.
  const EFI_TPL before = BootServices().RaiseTPL(TPL_NOTIFY);
  BootServices().Stall(30'000);
  EXPECT_EQ(log, "");
  BootServices().RestoreTPL(before);
  EXPECT_EQ(log, "Nc");

  // With the 25 ms ticker gone, the expiries at 40, 50 and 60 ms add three more 'c'.
  BootServices().CloseEvent(notify.event);
  machine.RunFor(30ms);
  EXPECT_EQ(log, "Ncccc");
}

TEST(StrictnessTest, MisuseFailsTheTest) {
  Machine machine;
  void* block = nullptr;
  BootServices().AllocatePool(EfiBootServicesData, 8, &block);
  BootServices().FreePool(block);
  EXPECT_NONFATAL_FAILURE(BootServices().FreePool(block), "not a live pool block");

  EFI_EVENT event = nullptr;
  BootServices().CreateEvent(EVT_TIMER, 0, nullptr, nullptr, &event);
  // The level stays raised for the rest of the test. WaitForEvent needs the application level and
  // answers with a status, while GetVariable above TPL_CALLBACK and a raise to a lower level are
  // reported as test failures.
  BootServices().RaiseTPL(TPL_NOTIFY);
  size_t index = 0;
  EXPECT_EQ(BootServices().WaitForEvent(1, &event, &index), EFI_UNSUPPORTED);
  EXPECT_NONFATAL_FAILURE(VariableExists(kVariable), "GetVariable called at TPL 16");
  EXPECT_NONFATAL_FAILURE(BootServices().RaiseTPL(TPL_CALLBACK), "RaiseTPL");
  BootServices().CloseEvent(event);
  EXPECT_NONFATAL_FAILURE(BootServices().CloseEvent(event), "does not exist");
}

TEST(StrictnessTest, ARefusedVariableWriteKeepsTheOldValue) {
  Machine machine;
  Variables& variables = machine.variables();
  const Bytes old{1, 2};
  ASSERT_EQ(WriteVariable(kVariable, kStored, old), EFI_SUCCESS);

  // A stored variable keeps its attributes, so a write with different ones is refused.
  EXPECT_EQ(WriteVariable(kVariable, kStoredRuntime, Bytes{3}), EFI_INVALID_PARAMETER);
  EXPECT_EQ(WriteVariable(kVariable, kStored, Bytes(Variables::kLargestValue + 1)),
            EFI_INVALID_PARAMETER);
  variables.set_capacity(100);
  EXPECT_EQ(WriteVariable(kVariable, kStored, Bytes(100)), EFI_OUT_OF_RESOURCES);
  variables.write_fault(kVariable).FailNth(1);
  EXPECT_EQ(WriteVariable(kVariable, kStored, Bytes{3}), EFI_DEVICE_ERROR);
  variables.WriteProtect(kVariable);
  EXPECT_EQ(DeleteVariable(kVariable), EFI_WRITE_PROTECTED);
  // One check covers the five refusals above: had one gone through, the value would be changed or
  // gone.
  EXPECT_EQ(variables.Get(kVariable), old);
}

TEST(StrictnessTest, AVolumeBehavesLikeFat) {
  Machine machine;
  auto& stick = machine.Add<Volume>(UsbPath(1));
  stick.AddFile(u"\\Saved\\Old.txt", Bytes{1, 2, 3});
  stick.set_capacity(5);
  auto* file_system = machine.handles().Find<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(stick.handle());
  EFI_FILE_PROTOCOL* root = nullptr;
  ASSERT_EQ(file_system->OpenVolume(file_system, &root), EFI_SUCCESS);

  constexpr uint64_t kCreate = EFI_FILE_MODE_READ | EFI_FILE_MODE_WRITE | EFI_FILE_MODE_CREATE;
  EFI_FILE_PROTOCOL* file = nullptr;
  EXPECT_EQ(root->Open(root, &file, u"a:b", kCreate, 0), EFI_INVALID_PARAMETER);
  // Creating makes the last part of a path, not the folders missing before it.
  EXPECT_EQ(root->Open(root, &file, u"missing\\new", kCreate, 0), EFI_NOT_FOUND);

  // Creating a file that exists does not empty it.
  ASSERT_EQ(root->Open(root, &file, u"SAVED\\old.TXT", kCreate, 0), EFI_SUCCESS);
  const Bytes nines(8, 9);
  size_t size = 1;
  EXPECT_EQ(file->Write(file, &size, nines.data()), EFI_SUCCESS);
  // The first write left the position at 1, so 5 more bytes would end at 6, past the capacity of
  // 5. None of them is stored, as the check after Close shows.
  size = 5;
  EXPECT_EQ(file->Write(file, &size, nines.data()), EFI_VOLUME_FULL);
  file->Close(file);
  EXPECT_EQ(stick.ReadFile(u"\\Saved\\Old.txt"), (Bytes{9, 2, 3}));

  ASSERT_EQ(root->Open(root, &file, u"Saved", EFI_FILE_MODE_READ, 0), EFI_SUCCESS);
  std::u16string listing;
  // Each Read of a folder yields one EFI_FILE_INFO with the name behind its fixed part, and size 0
  // at the end. Read overwrites size, so it must be set back to the buffer's length before each
  // call.
  for (Bytes entry(256);
       size = entry.size(), Succeeded(file->Read(file, &size, entry.data())) && size != 0;) {
    listing += Ucs2FromBytes(ByteSpan{entry}.subspan(SIZE_OF_EFI_FILE_INFO)) + u'|';
  }
  EXPECT_EQ(listing, u".|..|Old.txt|");
  EXPECT_EQ(stick.open_files(), 2U);
}

TEST(StrictnessTest, AnImageLoadsFromAFileByItsDevicePath) {
  Machine machine;
  auto& disk = machine.Add<Volume>(PartitionPath(SataPath(0), 1, kVariable.guid));
  // The entry point's unusual status, seen again from StartImage, shows that the image really ran.
  disk.AddFile(u"\\loader.efi", machine.images().Add({[](EFI_HANDLE) { return EFI_TIMEOUT; }}));
  disk.AddFile(u"\\text.efi", Bytes{1, 2, 3});
  machine.PowerCycle();

  EFI_HANDLE image = nullptr;
  const auto load = [&](std::u16string_view name) {
    const DevicePath path = BuildFilePathDevicePath(disk.handle(), name);
    return BootServices().LoadImage(true, machine.image(), path.Get(), nullptr, 0, &image);
  };
  EXPECT_EQ(load(u"\\absent.efi"), EFI_NOT_FOUND);
  EXPECT_EQ(load(u"\\text.efi"), EFI_UNSUPPORTED);
  ASSERT_EQ(load(u"\\loader.efi"), EFI_SUCCESS);
  EXPECT_EQ(machine.handles().Find<EFI_LOADED_IMAGE_PROTOCOL>(image)->DeviceHandle, disk.handle());
  EXPECT_EQ(BootServices().StartImage(image, nullptr, nullptr), EFI_TIMEOUT);
  // Failed loads must close their files too.
  EXPECT_EQ(disk.open_files(), 0U);
}

}  // namespace
}  // namespace fake
