#include <gtest/gtest.h>

#include "platform/hii/strings.h"
#include "platform/protocols/boot_logo_invalidate.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/global_variables.h"
#include "resources/strings/post.h"
#include "tests/support/driver_machine.h"
#include "tests/support/printers.h"

namespace {

// What a failed load must leave as it found it.
struct Footprint {
  explicit Footprint(fake::Machine& machine)
      : events{machine.events().live_events()},
        image_protocols{ProtocolsOnHandle(machine.image()).size()},
        handles{LocateAllHandles().size()},
        form_browser{machine.handles().Find<EFI_FORM_BROWSER2_PROTOCOL>()},
        strings{EngineHiiHandle()} {}
  bool operator==(const Footprint&) const = default;

  size_t events;
  size_t image_protocols;
  size_t handles;
  void* form_browser;
  EFI_HII_HANDLE strings;
};

void ExpectCleanFailure(fake::DriverMachine& machine) {
  const Footprint before{machine};
  EXPECT_TRUE(Failed(machine.LoadDriver()));
  EXPECT_EQ(Footprint{machine}, before);
}

TEST(Startup, InstallsItsProtocolsInPlaceOfTheOtherFormBrowser) {
  fake::DriverMachine machine;
  ASSERT_EQ(machine.LoadDriver(), EFI_SUCCESS);

  const auto handles = machine.handles().With(POST_SCREEN_SERVICES_PROTOCOL::kGuid);
  ASSERT_EQ(handles.size(), 1U);
  EXPECT_EQ(machine.handles().With(EFI_FORM_BROWSER2_PROTOCOL::kGuid), handles);
  EXPECT_EQ(machine.handles().With(BOOT_LOGO_INVALIDATE_PROTOCOL::kGuid), handles);

  machine.StartPost();
  const std::u16string version = GetLocalizedString(str::VersionLine);
  const std::u16string expected = u"Version 2.17.1246, built in ";
  EXPECT_EQ(version.substr(0, expected.size()), expected);
  EXPECT_EQ(version.find(u'%'), std::u16string::npos);
}

TEST(Startup, WithoutSetupDataNothingStaysInstalled) {
  fake::DriverMachine machine;
  machine.firmware().main().Remove(fake::Machine::kImageFile);
  ExpectCleanFailure(machine);
}

TEST(Startup, WithoutAnHiiProtocolNothingStaysInstalled) {
  fake::DriverMachine machine{{.without = {EFI_HII_FONT_PROTOCOL::kGuid}}};
  ExpectCleanFailure(machine);
}

TEST(Startup, WithoutConsoleNotificationsNothingStaysAndTheSystemsRequestIsKept) {
  fake::DriverMachine machine;
  machine.variables().Set(kOsIndicationsVariable, BytesOf(uint64_t{1}));
  machine.events().creation_fault().FailNth(3);
  ExpectCleanFailure(machine);
  EXPECT_EQ(machine.variables().Get<uint64_t>(kOsIndicationsVariable), 1U);
}

TEST(Startup, TheSystemsRequestForSetupIsConsumedAndOtherIndicationsStay) {
  fake::DriverMachine machine;
  machine.variables().Set(kOsIndicationsVariable, BytesOf(uint64_t{0x05}));
  machine.LoadDriver();
  EXPECT_EQ(machine.variables().Get<uint64_t>(kOsIndicationsVariable), 0x04U);
  EXPECT_EQ(machine.variables().Get<uint32_t>(kBootFlowVariable), 4U);
}

}  // namespace
