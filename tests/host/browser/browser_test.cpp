/*
 * Sets up the world these tests run in: a driver that keeps one block of bytes, and a fixture that
 * puts the form browser on a fake machine. The driver's functions turn the block into
 * configuration text and back, and note what it is handed. A driver has to be installed, and its
 * block sized, before setup is entered, because entering binds the pages and fills the caches that
 * the lookups and edits work on.
 */
#include "tests/host/browser/browser_test.h"

#include "forms/browser/form_browser.h"
#include "forms/questions/lookup.h"
#include "forms/values/defaults.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "resources/string_package.h"
#include "tests/support/bare_setup_data.h"

using namespace forms;

TestDriver::TestDriver() {
  struct Operations {
    static EFI_STATUS EFIAPI Extract(Self* self, const char16_t* request, const char16_t** progress,
                                     char16_t** results) {
      const auto& driver = *static_cast<TestDriver*>(self);
      RETURN_IF_FAILED(driver.extract_status);
      const Bytes& stored = driver.stored;
      return HiiConfigRouting()->BlockToConfig(HiiConfigRouting(), request, stored.data(),
                                               stored.size(), results, progress);
    }
    static EFI_STATUS EFIAPI Route(Self* self, const char16_t* text, const char16_t** progress) {
      auto& driver = *static_cast<TestDriver*>(self);
      // Noted ahead of the status check, so that a refused write counts in `routed` too while
      // `stored` stays as it was.
      driver.routed.emplace_back(text);
      RETURN_IF_FAILED(driver.route_status);
      // ConfigToBlock writes to the size it is given, so it gets a local.
      size_t size = driver.stored.size();
      RETURN_IF_FAILED(HiiConfigRouting()->ConfigToBlock(HiiConfigRouting(), text,
                                                         driver.stored.data(), &size, progress));
      // Runs once the block holds the new bytes, so that a test can change what the driver keeps
      // of them.
      driver.on_route(driver.stored);
      return EFI_SUCCESS;
    }
    static EFI_STATUS EFIAPI Call(Self* self, EFI_BROWSER_ACTION action, uint16_t question,
                                  uint8_t type, EFI_IFR_TYPE_VALUE* value,
                                  EFI_BROWSER_ACTION_REQUEST* request) {
      return static_cast<TestDriver*>(self)->on_callback(
          {action, question, type, *value, *request});
    }
  };
  ExtractConfig = Operations::Extract;
  RouteConfig = Operations::Route;
  Callback = Operations::Call;
}

BrowserTest::BrowserTest() : strings_{*resources::PublishStringPackage(machine_.image())} {
  EXPECT_EQ(RegisterEngineStrings(machine_.image()), EFI_SUCCESS);
  machine_.variables().Set({u"Setup", kBareSetupGuid}, Bytes{9, 9, 9, 9});
  IndexSetupData(BareSetupData());
  ConnectFrontEnd(&front_end_);
  RemoveOtherFormBrowsers();
  machine_.handles().Install(&FormBrowserInterface());
}

void BrowserTest::Install(TestDriver& driver, const Bytes& package) {
  driver.path = DevicePath{}.Append(NodeKind::kPci, Bytes{0, ++installed_drivers_});
  const EFI_HANDLE device = machine_.handles().InstallDevicePath(driver.path);
  machine_.handles().Install<EFI_HII_CONFIG_ACCESS_PROTOCOL>(&driver, device);
  driver.handle = machine_.hii().Add(
      {.strings = {{"en-US", {{1, u"English"}, {kHello, u"Hello"}, {kMessage, u"Too large"}}}},
       .packages = {package}},
      device);
}

void BrowserTest::EnterSetupWith(const ifr::Items& forms) {
  // The store is declared as long as `stored` is now: resize it before this call, not after.
  const Bytes store = ifr::VarStore(1, kGuid, "Store", driver_.stored.size());
  Install(driver_, ifr::Formset(kGuid, {store, ifr::Join(forms)}));
  EnterSetup();
}

void BrowserTest::EnterSetup() {
  ASSERT_EQ(BindSetupPages(), EFI_SUCCESS);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(PrepareDefaultCaches(), EFI_SUCCESS);
  ASSERT_EQ(LoadValueCache(&StdDefaultValues()), EFI_SUCCESS);
}

SETUP_PAGE& BrowserTest::Page(uint16_t form_id, const EFI_GUID& formset) {
  SETUP_PAGE* const page = FindPageByFormsetAndForm(formset, form_id);
  EXPECT_NE(page, nullptr) << "form " << form_id;
  return page != nullptr ? *page : PageList().front();
}

const SETUP_CONTROL& BrowserTest::Control(uint16_t question_id, const EFI_GUID& formset) {
  // Form 1 serves only as the way into the formset: questions on its other forms are found from
  // here too. A formset under test therefore needs a form 1.
  const SETUP_CONTROL* const control = FindQuestion(Page(1, formset).page_id, question_id);
  EXPECT_NE(control, nullptr) << "question " << question_id;
  return control != nullptr ? *control : kNoControl;
}

Bytes BrowserTest::ValueOf(const SETUP_CONTROL& control) {
  return ReadControlValue(control).ValueOr({});
}

EFI_STATUS BrowserTest::Edit(const SETUP_CONTROL& control, const Bytes& value) {
  // Has to come before the write: a driver that denies the change gets the earlier value back.
  SnapshotControlValue(&control);
  if (!value.empty()) RETURN_IF_FAILED(WriteControlValue(control, value));
  if (!control.flags.interactive) return EFI_SUCCESS;
  // CHANGED is not sent from here; it follows inside this call when the driver accepts.
  return InvokeControlCallback(control, BrowserAction::kChanging);
}
