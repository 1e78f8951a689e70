// The helpers over the boot and runtime services.

#include <gtest/gtest.h>

#include <string>

#include "platform/uefi/controller_name.h"
#include "platform/uefi/event.h"
#include "platform/uefi/hand_off.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/component_name.h"
#include "platform/uefi/protocols/disk_io.h"
#include "platform/uefi/status_report.h"
#include "platform/uefi/variable.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace {

using namespace std::chrono_literals;

constexpr EFI_GUID kGuid = "11111111-2222-3333-4444-555555555555"_guid;

// A driver that has a name for its controllers in one language only.
class NamingDriver {
 public:
  NamingDriver(fake::Machine& machine, const EFI_GUID& protocol, const char* language,
               const char16_t* name)
      : language_{language}, name_{name} {
    names_.Bind<&NamingDriver::GetControllerName>(names_.GetControllerName);
    handle_ = machine.handles().Install(protocol, names_.get());
  }

  // With a child, opens the protocol on that child's behalf.
  void Open(EFI_HANDLE controller, const EFI_GUID& protocol, EFI_HANDLE child = nullptr) const {
    void* interface = nullptr;
    ASSERT_EQ(BootServices().OpenProtocol(
                  controller, &protocol, &interface, handle_, child ? child : controller,
                  child ? EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER : EFI_OPEN_PROTOCOL_BY_DRIVER),
              EFI_SUCCESS);
  }

 private:
  EFI_STATUS GetControllerName(EFI_HANDLE, EFI_HANDLE, const char* language,
                               const char16_t** name) {
    if (language != language_) return EFI_UNSUPPORTED;
    *name = name_;
    return EFI_SUCCESS;
  }

  fake::Interface<EFI_COMPONENT_NAME2_PROTOCOL> names_{this};
  std::string language_;
  const char16_t* name_;
  EFI_HANDLE handle_ = nullptr;
};

class ServicesTest : public testing::Test {
 protected:
  fake::Machine machine_;
};

TEST_F(ServicesTest, ASignalRunsItsNotificationAndLeavesNothingInstalled) {
  int signals = 0;
  auto listener = Event::OnProtocolInstalled(kGuid, TPL_CALLBACK, [&] { ++signals; });
  SignalProtocolGuid(kGuid);
  EXPECT_EQ(signals, 1);
  EXPECT_FALSE(IsProtocolInstalled(kGuid));

  listener->Close();
  SignalProtocolGuid(kGuid);
  EXPECT_EQ(signals, 1);
}

TEST_F(ServicesTest, ATimersCallbackMayCloseItsOwnEvent) {
  const size_t events_before = machine_.events().live_events();
  std::string log;
  Event timer;
  timer = *Event::Create(TPL_CALLBACK, [&, mark = std::string(100, 'x')] {
    if (log.size() == 2) timer.Close();
    log += mark.back();
  });
  timer.SignalEveryMs(500);
  machine_.RunFor(1200ms);
  EXPECT_EQ(log, "xx");
  machine_.RunFor(5s);
  EXPECT_EQ(log, "xxx");
  EXPECT_EQ(machine_.events().live_events(), events_before);
}

TEST_F(ServicesTest, AControllerIsNamedByTheDriverThatManagesIt) {
  fake::Handles& handles = machine_.handles();
  const EFI_HANDLE controller = handles.Install(EFI_DISK_IO_PROTOCOL::kGuid, nullptr);
  handles.Install(kGuid, nullptr, controller);
  const EFI_HANDLE child = handles.Install(kGuid, nullptr);

  const NamingDriver file_system{machine_, EFI_COMPONENT_NAME2_PROTOCOL::kGuid, "en-US", u"FAT"};
  file_system.Open(controller, EFI_DISK_IO_PROTOCOL::kGuid);
  EXPECT_EQ(GetControllerName(controller), std::nullopt);

  const NamingDriver sata{machine_, EFI_COMPONENT_NAME2_PROTOCOL::kGuid, "en", u"SATA"};
  sata.Open(controller, kGuid);
  EXPECT_EQ(GetControllerName(controller), u"SATA");
  EXPECT_EQ(GetControllerName(controller, child), std::nullopt);

  const NamingDriver older{machine_, EFI_COMPONENT_NAME_PROTOCOL::kGuid, "eng", u"Port 1"};
  older.Open(controller, kGuid, child);
  EXPECT_EQ(GetControllerName(controller, child), u"Port 1");
  EXPECT_EQ(machine_.pool().live_blocks(), 0U);
}

TEST_F(ServicesTest, AReadChangesThePresetAttributesOnlyWhenItSucceeds) {
  const VariableId id{u"Value", kGuid};
  uint32_t attributes = kStoredRuntime;
  EXPECT_EQ(ReadVariableAlloc(id, &attributes).Status(), EFI_NOT_FOUND);

  const Bytes value(5000, 7);
  machine_.variables().Set(id, value, kVolatile);
  machine_.variables().read_fault(id).FailNth(2);
  EXPECT_EQ(ReadVariableAlloc(id, &attributes).Status(), EFI_DEVICE_ERROR);
  EXPECT_EQ(attributes, kStoredRuntime);

  EXPECT_EQ(ReadVariableAlloc(id, &attributes).ValueOr({}), value);
  EXPECT_EQ(attributes, kVolatile);
  EXPECT_EQ(ReadVariable<uint32_t>(id).Status(), EFI_BUFFER_TOO_SMALL);
}

TEST_F(ServicesTest, VariablesAreListedByGuidHoweverLongTheirNames) {
  const std::vector<std::u16string> names{u"A", std::u16string(600, u'B'), u"C"};
  for (const auto& name : names) machine_.variables().Set({name, kGuid}, Bytes{1});
  EXPECT_EQ(ListVariableNames(kGuid), names);
}

TEST_F(ServicesTest, CapsulesAreFoundOneAfterAnotherInTheHandOffList) {
  EXPECT_EQ(GetBootMode(), std::nullopt);
  static constexpr EFI_HOB_GENERIC_HEADER kCapsule{EFI_HOB_TYPE_UEFI_CAPSULE,
                                                   sizeof(EFI_HOB_UEFI_CAPSULE)};
  struct {
    EFI_HOB_HANDOFF_INFO_TABLE start{{EFI_HOB_TYPE_HANDOFF, sizeof start}, 0, BOOT_ON_FLASH_UPDATE};
    EFI_HOB_UEFI_CAPSULE first{kCapsule};
    EFI_HOB_GENERIC_HEADER other{EFI_HOB_TYPE{4}, sizeof other};
    EFI_HOB_UEFI_CAPSULE second{kCapsule};
    EFI_HOB_GENERIC_HEADER end{EFI_HOB_TYPE_END_OF_HOB_LIST, sizeof end};
  } list;
  BootServices().InstallConfigurationTable(&kHandOffListGuid, &list);

  EXPECT_EQ(GetBootMode(), BOOT_ON_FLASH_UPDATE);
  EXPECT_EQ(FindFirstCapsuleRecord(&HandOffList()->Header), &list.first);
  EXPECT_EQ(FindFirstCapsuleRecord(&list.first.Header), &list.second);
  EXPECT_EQ(FindFirstCapsuleRecord(&list.second.Header), nullptr);
  list.other.HobLength = 0;
  EXPECT_EQ(FindFirstCapsuleRecord(&list.first.Header), nullptr);
}

TEST_F(ServicesTest, AMissingProtocolIsLookedForAgainOnTheNextCall) {
  fake::Handles& handles = machine_.handles();
  auto* protocol = handles.Find<EFI_STATUS_CODE_PROTOCOL>();
  handles.Remove(handles.With(protocol->kGuid).front());
  EXPECT_EQ(ReportStatusCodeValue(EFI_PROGRESS_CODE, 1), EFI_NOT_FOUND);

  handles.Install(protocol);
  ReportMajorError(2);
  EXPECT_TRUE(machine_.status_codes().Reported(0x80000002, 2));
}

}  // namespace
