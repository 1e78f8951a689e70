// The form browser on the fake firmware, with a front end and a driver that note what they are
// told.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/binding/binding.h"
#include "forms/binding/form_changes.h"
#include "forms/front_end.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/values/value_cache.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "tests/fake/machine.h"
#include "tests/support/fake_forms_host.h"
#include "tests/support/ifr_builder.h"
#include "tests/support/printers.h"

class NotingFrontEnd final : public forms::FrontEnd {
 public:
  std::optional<uint16_t> CurrentFormPage() override { return open_page; }
  void OpenFormPage(uint16_t page_id) override { open_page = page_id; }
  void ExitCurrentForm() override { open_page.reset(); }
  void RetireFormPage(uint16_t page_id) override { retired.push_back(page_id); }
  void ShowSaveError(EFI_STATUS status) override { save_error = status; }

  std::optional<uint16_t> open_page;
  std::vector<uint16_t> retired;
  EFI_STATUS save_error = EFI_SUCCESS;
};

// Serves one buffer store, whatever its name.
struct TestDriver : EFI_HII_CONFIG_ACCESS_PROTOCOL {
  struct Call {
    EFI_BROWSER_ACTION action;
    uint16_t question;
    uint8_t type;
    EFI_IFR_TYPE_VALUE& value;
    EFI_BROWSER_ACTION_REQUEST& request;
  };

  TestDriver();

  Bytes stored = Bytes(3);
  std::vector<std::u16string> routed;
  EFI_STATUS extract_status = EFI_SUCCESS;  // What a driver that cannot answer yet says.
  EFI_STATUS route_status = EFI_SUCCESS;
  // What the driver makes of what it is handed, once it has taken it.
  std::function<void(Bytes&)> on_route = [](Bytes&) {};
  std::function<EFI_STATUS(const Call&)> on_callback = [](const Call&) { return EFI_UNSUPPORTED; };
  DevicePath path;
  EFI_HII_HANDLE handle = nullptr;
};

class BrowserTest : public testing::Test {
 protected:
  static constexpr EFI_GUID kGuid = "C1E07A54-93B2-4D6F-8A15-3E7D0B92F4C8"_guid;
  static constexpr EFI_GUID kOtherGuid = "5B8D2F90-47A1-4C3E-B6D7-E0294A81C5F3"_guid;
  static constexpr uint8_t kInteractive = forms::EFI_IFR_FLAG_CALLBACK;
  inline static const forms::SETUP_CONTROL kNoControl{};
  // The strings of every test driver.
  enum : uint16_t { kHello = 2, kMessage };

  // With setup data that has no pages, and a stored "Setup" of four bytes.
  BrowserTest();

  void Install(TestDriver& driver, const Bytes& package);
  // Installs `driver_` with the buffer store 1 and these forms, and enters setup.
  void EnterSetupWith(const ifr::Items& forms);
  // Binds the pages and builds the caches.
  static void EnterSetup();

  static forms::SETUP_PAGE& Page(uint16_t form_id, const EFI_GUID& formset = kGuid);
  static const forms::SETUP_CONTROL& Control(uint16_t question_id, const EFI_GUID& formset = kGuid);
  static Bytes ValueOf(const forms::SETUP_CONTROL& control);
  // As the graphical setup does it. An ACTION takes no value.
  static EFI_STATUS Edit(const forms::SETUP_CONTROL& control, const Bytes& value = {});

  fake::Machine machine_;
  FakeFormsHost host_;
  NotingFrontEnd front_end_;
  TestDriver driver_;
  TestDriver other_driver_;

 private:
  InstalledProtocol strings_;
  uint8_t installed_drivers_ = 0;
};
