#include "board/forms/setup_forms.h"
#include "engine/boot/launch.h"
#include "forms/driver_health/boot_device_repair.h"
#include "forms/driver_health/health_pages.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "platform/base/format.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/component_name.h"
#include "platform/variables/boot_variables.h"
#include "tests/fake/storage/volume.h"
#include "tests/host/boot/boot_fixture.h"

namespace engine {
namespace {

using forms::GetDriverHealthControllerText;
using forms::GetDriverHealthDriverText;

// Drives one controller, which has one child that is always healthy.
class HealthDriver {
 public:
  HealthDriver(fake::Machine& machine, const DevicePath& path) : machine_{machine} {
    health_.Bind<&HealthDriver::GetHealthStatus>(health_.GetHealthStatus);
    health_.Bind<&HealthDriver::Repair>(health_.Repair);
    handle = machine.handles().Install(health_.get());
    controller = machine.handles().InstallDevicePath(path);
    child = machine.handles().Install(kSetupGuid, nullptr);
    void* opened = nullptr;
    BootServices().OpenProtocol(controller, &EFI_DEVICE_PATH_PROTOCOL::kGuid, &opened, handle,
                                controller, EFI_OPEN_PROTOCOL_BY_DRIVER);
    strings_ =
        machine.hii().Add({.strings = {{"en-US", {{1, u"English"}, {2, u"Array degraded"}}}}});
  }

  void GiveNames() {
    names_.Bind<&HealthDriver::GetDriverName>(names_.GetDriverName);
    names_.Bind<&HealthDriver::GetControllerName>(names_.GetControllerName);
    names_.SupportedLanguages = "en;fr";
    machine_.handles().Install(names_.get(), handle);
  }

  EFI_HANDLE handle;
  EFI_HANDLE controller;
  EFI_HANDLE child;
  EFI_HII_HANDLE form = nullptr;
  EFI_DRIVER_HEALTH_STATUS status = EfiDriverHealthStatusRepairRequired;
  EFI_DRIVER_HEALTH_STATUS after_repair = EfiDriverHealthStatusHealthy;

 private:
  EFI_STATUS GetHealthStatus(EFI_HANDLE asked, EFI_HANDLE asked_child,
                             EFI_DRIVER_HEALTH_STATUS* health,
                             EFI_DRIVER_HEALTH_HII_MESSAGE** messages, EFI_HII_HANDLE* hii) {
    if ((asked && asked != controller) || (asked_child && asked_child != child)) {
      return EFI_UNSUPPORTED;
    }
    *health = asked_child ? EfiDriverHealthStatusHealthy : status;
    if (hii) *hii = form;
    if (messages && *health != EfiDriverHealthStatusHealthy) {
      const EFI_DRIVER_HEALTH_HII_MESSAGE list[] = {{strings_, 99}, {strings_, 2}, {}};
      *messages = static_cast<EFI_DRIVER_HEALTH_HII_MESSAGE*>(CopyToPool(BytesOf(list)));
    }
    return EFI_SUCCESS;
  }
  EFI_STATUS Repair(EFI_HANDLE, EFI_HANDLE, EFI_DRIVER_HEALTH_PROTOCOL::RepairNotify) {
    status = after_repair;
    return EFI_SUCCESS;
  }
  EFI_STATUS GetDriverName(const char* language, const char16_t** name) {
    *name = u"RAID Driver";
    return language == std::string_view{"en"} ? EFI_SUCCESS : EFI_UNSUPPORTED;
  }
  EFI_STATUS GetControllerName(EFI_HANDLE, EFI_HANDLE asked_child, const char* language,
                               const char16_t** name) {
    *name = u"Array";
    return language == std::string_view{"en"} && !asked_child ? EFI_SUCCESS : EFI_UNSUPPORTED;
  }

  fake::Machine& machine_;
  fake::Interface<EFI_DRIVER_HEALTH_PROTOCOL> health_{this};
  fake::Interface<EFI_COMPONENT_NAME2_PROTOCOL> names_{this};
  EFI_HII_HANDLE strings_;
};

class DriverHealthTest : public BootFixture {
 protected:
  DriverHealthTest() { driver_.GiveNames(); }

  void ChooseController(EFI_DRIVER_HEALTH_STATUS status) {
    driver_.status = status;
    ASSERT_EQ(forms::RefreshDriverHealthControllers(0), EFI_SUCCESS);
    forms::ProcessDriverHealthController(control_, 0);
  }
  static uintptr_t NumberOf(EFI_HANDLE handle) { return reinterpret_cast<uintptr_t>(handle); }

  HealthDriver driver_{machine_, fake::PciPath(7)};
  forms::SETUP_CONTROL control_{.page_id = 2};
};

TEST_F(DriverHealthTest, DriversAreNamedAsWellAsTheyAllow) {
  const HealthDriver nameless{machine_, fake::PciPath(8)};
  const HealthDriver on_a_card{machine_, fake::PciPath(9)};
  machine_.handles().InstallDevicePath(fake::PciPath(0x1F, 2), on_a_card.handle);
  Enumerate();

  EXPECT_EQ(GetDriverHealthDriverText(0), u"RAID Driver     Repair Required");
  EXPECT_EQ(GetDriverHealthDriverText(1),
            FormatString(u"Driver At Handle %x", NumberOf(nameless.handle)));
  EXPECT_EQ(GetDriverHealthDriverText(2), u"PCI(1F|2)\\     Repair Required");
  EXPECT_EQ(GetDriverHealthDriverText(3), std::nullopt);
  driver_.status = EFI_DRIVER_HEALTH_STATUS{6};
  EXPECT_EQ(GetDriverHealthDriverText(0), u"RAID Driver");
}

TEST_F(DriverHealthTest, ChoosingAControllerRepairsIt) {
  EnterSetup();
  ASSERT_EQ(forms::RefreshDriverHealthControllers(0), EFI_SUCCESS);
  const VariableId& count = kHealthControllerCountVariable;
  EXPECT_EQ(variables().Get(count), ToVector(BytesOf(uint64_t{2})));
  EXPECT_EQ(forms::CopyCachedValue(*forms::FindVariable(count.name, count.guid)),
            variables().Get(count));
  EXPECT_EQ(GetDriverHealthControllerText(0), u"Array     Repair Required");
  EXPECT_EQ(GetDriverHealthControllerText(1),
            FormatString(u"Controller %x Child %x     Healthy", NumberOf(driver_.controller),
                         NumberOf(driver_.child)));

  forms::ProcessDriverHealthController(control_, 0);
  EXPECT_EQ(GetDriverHealthControllerText(0), u"Array     Healthy");
  EXPECT_THAT(boxes_, IsEmpty());

  machine_.handles().Remove(driver_.handle);
  EXPECT_EQ(GetDriverHealthControllerText(0), std::nullopt);
  ASSERT_EQ(forms::RefreshDriverHealthControllers(0), EFI_SUCCESS);
  EXPECT_EQ(variables().Get<uint64_t>(count), 0);
}

TEST_F(DriverHealthTest, ARepairThatNeedsConfigurationLeadsToTheDriversForm) {
  EnterSetup();
  driver_.form = board::SetupFormsHandle();
  driver_.after_repair = EfiDriverHealthStatusConfigurationRequired;
  ChooseController(EfiDriverHealthStatusRepairRequired);

  EXPECT_THAT(boxes_, ElementsAre(u"Driver Health: Array degraded\n"));
  const forms::SETUP_PAGE* page = forms::GetPageByIndex(control_.destination_page);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->handle, driver_.form);
  EXPECT_EQ(page->parent_id, control_.page_id);
  EXPECT_FALSE(page->flags.not_listed);
}

TEST_F(DriverHealthTest, ReconnectingAndRebootingWaitForConsent) {
  driver_.controller = machine_.handles().InstallDevicePath(fake::PciPath(6));
  Enumerate();
  answer_ = 1;
  ChooseController(EfiDriverHealthStatusReconnectRequired);
  ChooseController(EfiDriverHealthStatusRebootRequired);
  EXPECT_THAT(boxes_, ElementsAre(u"Driver Health: Proceed with Reconnecting the Controller",
                                  u"Driver Health: Proceed with Sytem Reboot"));
  EXPECT_THAT(machine_.handles().connections(), IsEmpty());
  EXPECT_FALSE(machine_.reset());

  answer_ = 0;
  ChooseController(EfiDriverHealthStatusReconnectRequired);
  EXPECT_THAT(machine_.handles().connections(), ElementsAre(driver_.controller));
  ChooseController(EfiDriverHealthStatusRebootRequired);
  ASSERT_TRUE(machine_.reset());
  EXPECT_EQ(machine_.reset()->type, EfiResetCold);
}

TEST_F(DriverHealthTest, AFailedLoadIsRetriedAfterTheControllerAboveIsRepaired) {
  DevicePath path = fake::PartitionPath(fake::PciPath(7), 1, kSetupGuid);
  machine_.Add<fake::Volume>(path).AddFile(
      u"\\os.efi", machine_.images().Add({[](EFI_HANDLE) { return EFI_SUCCESS; }}));
  StoreBootOption(1, {.path = path.AppendFile(u"\\os.efi")});
  Enumerate();

  machine_.images().load_fault().FailNth(1);
  EXPECT_EQ(BootOptionByNumber(1), EFI_SUCCESS);
  EXPECT_EQ(driver_.status, EfiDriverHealthStatusHealthy);

  driver_.status = EfiDriverHealthStatusRepairRequired;
  EXPECT_EQ(forms::CheckBootDeviceHealth(fake::PciPath(8)), EFI_UNSUPPORTED);
  driver_.after_repair = EfiDriverHealthStatusFailed;
  machine_.images().load_fault().FailNth(1);
  EXPECT_EQ(BootOptionByNumber(1), EFI_NOT_FOUND);
}

}  // namespace
}  // namespace engine
