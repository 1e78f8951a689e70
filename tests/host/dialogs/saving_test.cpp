// The review of changes, the exit actions, and saves that storage refuses.

#include <algorithm>
#include <functional>

#include "board/sample_driver/untested_forms.h"
#include "engine/passwords/setup_passwords.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "gui/setup/saving/change_log.h"
#include "gui/setup/saving/kept_settings.h"
#include "gui/setup/saving/save_setup.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/byte_writer.h"
#include "platform/base/text.h"
#include "platform/hii/language.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/change_log_variable.h"
#include "tests/fake/system/legacy_bios.h"
#include "tests/formsets/attempts.h"
#include "tests/host/dialogs/setup_fixture.h"
#include "tests/support/form_drivers.h"

namespace {

using namespace std::chrono_literals;

using Lines = std::vector<std::u16string>;

class SavingTest : public SetupFixture {
 protected:
  void SetUp() override { machine_.EnterSetup(); }

  void ReviewAndSave() { machine_.Press({SCAN_F10, fake::kEnter}); }
};

TEST_F(SavingTest, EachKindOfSettingIsListedAsTheUserReadsIt) {
  EXPECT_EQ(setup::CollectChanges(), Lines{});
  SetupStore& edited = Edited();
  CopyBytes({reinterpret_cast<uint8_t*>(&edited.asset_tag), sizeof edited.asset_tag},
            BytesOf(u"A1"));
  edited.serial_port = 0;
  edited.serial_address = 0x2F8;  // Greyed now.
  edited.temperature_offset = -5;
  edited.alarm_hour = 9;  // Suppressed.
  edited.primary_display = 1;
  EXPECT_EQ(setup::CollectChanges(), (Lines{
                                         u"Asset Tag []->[A1]",
                                         u"Serial Port [Enabled]->[Disabled]",
                                         u"Serial Port Address [3f8]->[2f8]",
                                         u"Primary Display [Auto]->[Graphics Card]",
                                         u"Temperature Offset [0]->[-5]",
                                     }));
}

TEST_F(SavingTest, AnotherDriversFormIsListedAfterTheSetupsOwnAsItsSaveWritesIt) {
  Edited().lighting = 0;
  machine_.OpenTab(u"Advanced");
  machine_.OpenRow(u"Driver Settings");
  machine_.OpenRow(u"TAVO Cache Card");
  // The card switches Read Ahead off itself: that is no change of the user's.
  machine_.Choose(u"Cache Mode", u"Off");
  // It counts its unwritten data itself too, and the save hands none of that back.
  machine_.OpenRow(u"Flush Cache");
  const Lines changes{
      u"RGB Lighting [Enabled]->[Disabled]",
      u"Cache Mode [Write-Through]->[Off]",
  };
  EXPECT_EQ(setup::CollectChanges(), changes);

  machine_.Press(SCAN_F10);
  EXPECT_TRUE(machine_.Shows(changes[1]));
  machine_.Press(fake::kEnter);
  ASSERT_TRUE(ResetsInTheEnd());
  machine_.EnterSetup();
  EXPECT_EQ(Edited<board::sample::CacheStore>().mode, 0);
  const Lines log = setup::ReadChangeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(Lines(log.begin() + 1, log.end()), changes);
}

// Fills its form's store with an attempt as the user picks one, as a network driver does, and
// answers a save with success without keeping any of the attempt: only its own command on the form
// does. It takes an attempt's address as soon as it changes and keeps it in memory alone, and the
// initiator's name for good. A boot entry that a save hands it, it makes an option of and forgets;
// a new route, it forgets.
struct AttemptDriver {
  using Self = EFI_HII_CONFIG_ACCESS_PROTOCOL;
  using Store = attempts_formset::AttemptStore;

  static EFI_STATUS EFIAPI Extract(Self* /*self*/, const char16_t* request,
                                   const char16_t** progress, char16_t** results) {
    Store answer = shown;
    CopyText(answer.initiator, name);
    return fake::AnswerFromStore(BytesOf(answer), request, progress, results);
  }
  static EFI_STATUS EFIAPI Route(Self* /*self*/, const char16_t* configuration,
                                 const char16_t** progress) {
    Store handed{};
    const EFI_STATUS status = fake::TakeIntoStore(MutableBytesOf(handed), configuration, progress);
    // As a boot driver does, it makes an option of the entry.
    if (handed.entry[0] != 0) {
      acted_on = ViewOf(handed.entry);
      WriteVariable({OptionVariableName(u"Boot", kEntryOption), kGlobalVariableGuid},
                    kStoredRuntime,
                    SerializeLoadOption({.description = acted_on, .path = fake::UsbPath(7)}));
    }
    if (Succeeded(status) && route_refused) return EFI_INVALID_PARAMETER;
    // Some drivers show no attempt after a save until one is picked again.
    if (forgets_pick_on_save) shown = {};
    return status;
  }
  static EFI_STATUS EFIAPI Callback(Self* /*self*/, EFI_BROWSER_ACTION action, uint16_t question,
                                    uint8_t /*type*/, EFI_IFR_TYPE_VALUE* /*value*/,
                                    EFI_BROWSER_ACTION_REQUEST* /*request*/) {
    if (action == EFI_BROWSER_ACTION_CHANGED) {
      if (question == attempts_formset::kAddressQuestion) shown.address = BrowsersCopy().address;
      if (question == attempts_formset::kNameQuestion) name = ViewOf(BrowsersCopy().initiator);
      return EFI_SUCCESS;
    }
    if (action != EFI_BROWSER_ACTION_CHANGING) return EFI_UNSUPPORTED;
    if (question == attempts_formset::kPickQuestion) {
      ++picks;
      shown = kept;
    }
    if (question == attempts_formset::kNewQuestion) shown = {.timeout = 1000};
    if (question == attempts_formset::kReturnQuestion) {
      ++returns;
      kept = BrowsersCopy();
    }
    if (question == attempts_formset::kKeepQuestion) shown = kept = BrowsersCopy();
    return EFI_SUCCESS;
  }

  static Store BrowsersCopy() {
    auto* const browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
    std::u16string results(800, u'\0');
    size_t size = results.size() * sizeof(char16_t);
    browser->BrowserCallback(browser, &size, results.data(), true, &Store::kGuid, Store::kName);
    // The browser's answer has no routing header, which a block is made from.
    const std::u16string configuration =
        u"GUID=&NAME=&PATH=&" + std::u16string{ViewOf(results.c_str())};
    Store copy{};
    const char16_t* progress = nullptr;
    fake::TakeIntoStore(MutableBytesOf(copy), configuration.c_str(), &progress);
    return copy;
  }

  static EFI_STATUS Install() {
    static Self access{Extract, Route, Callback};
    return fake::InstallFormsDriver(access, Store::kGuid, attempts_formset::PackageList());
  }

  static constexpr uint16_t kEntryOption = 7;

  // What it holds in memory, which a restart empties.
  static inline Store shown;  // Nothing until an attempt is picked.
  // And for good.
  static inline Store kept;
  static inline std::u16string name;
  static inline std::u16string acted_on;
  static inline bool route_refused = false;
  static inline bool forgets_pick_on_save = false;
  static inline int picks = 0;
  static inline int returns = 0;
};

// The driver is there when setup starts, as the network drivers are.
class DriverSavingTest : public SetupFixture {
 protected:
  void SetUp() override {
    AttemptDriver::kept = {.retries = 9, .timeout = 4000};
    AttemptDriver::name.clear();
    AttemptDriver::acted_on.clear();
    AttemptDriver::route_refused = false;
    machine_.Boot();
    StartWithDriver();
  }

  // After a power-on: the driver's memory is empty.
  void StartWithDriver() {
    AttemptDriver::shown = {};
    ASSERT_EQ(machine_.Call(AttemptDriver::Install), EFI_SUCCESS);
    machine_.Press(SCAN_DELETE);
    machine_.WaitForSetup();
  }

  void RestartWithDriver() {
    ASSERT_TRUE(ResetsInTheEnd());
    machine_.Reboot();
    StartWithDriver();
  }

  void ReviewAndSave() { machine_.Press({SCAN_F10, fake::kEnter}); }

  void OpenAttempt() {
    machine_.OpenTab(u"Advanced");
    machine_.OpenRow(u"Driver Settings");
    machine_.OpenRow(u"Attempts");
    machine_.OpenRow(u"Attempt 1");
  }
};

TEST_F(DriverSavingTest, ADriversFormListsTheUsersChangesAloneAndTellsWhatItsDriverDidNotKeep) {
  Edited().lighting = 0;
  machine_.OpenTab(u"Advanced");
  machine_.OpenRow(u"Driver Settings");
  machine_.OpenRow(u"Attempts");
  machine_.OpenRow(u"Attempt 1");
  ASSERT_TRUE(machine_.Shows(u"4000"));
  machine_.Enter(u"Establishing Timeout", u"5000");
  const Lines changes{
      u"RGB Lighting [Enabled]->[Disabled]",
      u"Establishing Timeout [4000]->[5000]",
  };
  EXPECT_EQ(setup::CollectChanges(), changes);

  machine_.Press(SCAN_F10);
  EXPECT_TRUE(machine_.Shows(changes[1]));
  machine_.Press(fake::kEnter);
  EXPECT_TRUE(machine_.Shows(u"Settings not kept"));
  EXPECT_TRUE(
      machine_.Shows(u"The driver of \"Attempt Settings\" did not keep Establishing "
                     u"Timeout. The form's own save command keeps them."));
  machine_.Press(fake::kEnter);
  ASSERT_TRUE(ResetsInTheEnd());
  EXPECT_EQ(AttemptDriver::kept.timeout, 4000);
  EXPECT_EQ(Stored().lighting, 0);
  machine_.EnterSetup();
  const Lines log = setup::ReadChangeLog();
  ASSERT_EQ(log.size(), 2U);
  EXPECT_EQ(log[1], changes[0]);
}

// A change of a driver's setting is listed whether the save hands it over or the driver took it
// already, and the log keeps only what the driver still holds after the restart; the user is told
// of the rest, at the save where the driver's answer tells already, else when setup starts again.
TEST_F(DriverSavingTest, EveryChangeIsListedAndOnlyWhatItsDriverHoldsAfterTheRestartIsLogged) {
  using Machine = fake::SetupMachine;
  const auto open_attempts = [](Machine& machine) {
    machine.OpenTab(u"Advanced");
    machine.OpenRow(u"Driver Settings");
    machine.OpenRow(u"Attempts");
  };
  const auto address = [](Machine& machine) { machine.Enter(u"Initiator Address", u"1234"); };
  const auto name = [](Machine& machine) { machine.Enter(u"Initiator Name", u"iqn.host"); };
  const auto timeout = [](Machine& machine) { machine.Enter(u"Establishing Timeout", u"5000"); };
  const std::u16string address_line = u"Initiator Address [0]->[1234]";
  const std::u16string name_line = u"Initiator Name []->[iqn.host]";
  const std::u16string timeout_line = u"Establishing Timeout [4000]->[5000]";
  const std::u16string taken = u" (taken by its driver already)";
  struct Case {
    const char* name;
    std::function<void(Machine&)> edit;
    Lines review;
    std::u16string told_at_save;  // The prompts of the settings, as the message names them.
    std::u16string told_after_restart;
    Lines logged;
    std::u16string acted_on = {};        // What the driver did with a text that a save handed it.
    std::u16string not_shown_back = {};  // Texts that it took, and shows back no more, at the save.
  };
  const Case cases[] = {
      {"taken and lost",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.OpenRow(u"Attempt 1");
         address(machine);
       },
       {address_line + taken},
       u"",
       u"Initiator Address",
       {}},
      {"taken and lost, with a change that the save hands over",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.OpenRow(u"Attempt 1");
         timeout(machine);
         address(machine);
       },
       {timeout_line, address_line + taken},
       u"Establishing Timeout",
       u"Initiator Address",
       {}},
      {"stored at once",
       [&](Machine& machine) {
         open_attempts(machine);
         name(machine);
       },
       {name_line + taken},
       u"",
       u"",
       {name_line}},
      {"stored at once, with a change that the save hands over",
       [&](Machine& machine) {
         open_attempts(machine);
         name(machine);
         machine.OpenRow(u"Attempt 1");
         timeout(machine);
       },
       {name_line + taken, timeout_line},
       u"Establishing Timeout",
       u"",
       {name_line}},
      {"kept by the form's own command, and read through the attempt",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.OpenRow(u"Attempt 1");
         timeout(machine);
         machine.OpenRow(u"Save Attempt");
       },
       {timeout_line + taken},
       u"",
       u"",
       {timeout_line}},
      {"a text that the driver acts on and forgets",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.Enter(u"Boot Entry", u"disk");
       },
       {u"Boot Entry []->[disk]"},
       u"",
       u"",
       {u"Boot Entry []->[disk]"},
       u"disk"},
      // It forgets the route as it forgets the entry, and the form tells the two apart in no way:
      // what the save made of them does.
      {"a text that the driver drops",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.Enter(u"New Route", u"10.1.0.0/16");
       },
       {u"New Route []->[10.1.0.0/16]"},
       u"",
       u"",
       {},
       u"",
       u"New Route"},
      {"a text that the driver acts on, and one that it drops",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.Enter(u"Boot Entry", u"disk");
         machine.Enter(u"New Route", u"10.1.0.0/16");
       },
       {u"Boot Entry []->[disk]", u"New Route []->[10.1.0.0/16]"},
       u"",
       u"",
       {u"Boot Entry []->[disk]"},
       u"disk",
       u"New Route"},
      // The option holds a text whole, or not at all: not a letter of its description, and once
      // only, for the first text that it stands for.
      {"a text that the driver drops, one letter of the option's description",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.Enter(u"Boot Entry", u"disk");
         machine.Enter(u"New Route", u"d");
       },
       {u"Boot Entry []->[disk]", u"New Route []->[d]"},
       u"",
       u"",
       {u"Boot Entry []->[disk]"},
       u"disk",
       u"New Route"},
      {"a text that the driver drops, equal to the option's description",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.Enter(u"Boot Entry", u"disk");
         machine.Enter(u"New Route", u"disk");
       },
       {u"Boot Entry []->[disk]", u"New Route []->[disk]"},
       u"",
       u"",
       {u"Boot Entry []->[disk]"},
       u"disk",
       u"New Route"},
      // Once the save has handed it the store, it reads as listed through the link to the attempt
      // that it became alone, which the user did not follow.
      {"a new attempt kept by the form's own command, read through the attempt that it became",
       [&](Machine& machine) {
         AttemptDriver::forgets_pick_on_save = true;
         open_attempts(machine);
         machine.OpenRow(u"Add an Attempt");
         machine.Enter(u"Establishing Timeout", u"5000");
         machine.OpenRow(u"Save Attempt");
         machine.Press(SCAN_ESC);
         machine.Enter(u"New Route", u"10.1.0.0/16");
       },
       {u"New Route []->[10.1.0.0/16]", u"Establishing Timeout [1000]->[5000]" + taken},
       u"",
       u"",
       {u"Establishing Timeout [1000]->[5000]"},
       u"",
       u"New Route"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    AttemptDriver::kept = {.retries = 9, .timeout = 4000};
    AttemptDriver::name.clear();
    AttemptDriver::forgets_pick_on_save = false;
    AttemptDriver::returns = 0;
    machine_.variables().Erase(kBiosEventLogVariable);
    const std::u16string entry_option = OptionVariableName(u"Boot", AttemptDriver::kEntryOption);
    machine_.variables().Erase({entry_option, kGlobalVariableGuid});
    test.edit(machine_);
    machine_.Press(SCAN_F10);
    for (const std::u16string& row : test.review) EXPECT_TRUE(machine_.Shows(row));
    std::vector<std::u16string> collected;
    for (const setup::ReviewedChange& change : setup::CollectReviewedChanges()) {
      collected.push_back(change.taken_by_driver ? change.line + taken : change.line);
    }
    EXPECT_EQ(collected, test.review);

    machine_.Press(fake::kEnter);
    if (test.told_at_save.empty()) {
      EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
    } else {
      EXPECT_TRUE(machine_.Shows(u"did not keep " + test.told_at_save + u"."));
      machine_.Press(fake::kEnter);
    }
    if (test.not_shown_back.empty()) {
      EXPECT_FALSE(machine_.Shows(u"Settings not read back"));
    } else {
      EXPECT_TRUE(machine_.Shows(u"took " + test.not_shown_back + u" and does not show it back"));
      machine_.Press(fake::kEnter);
    }
    RestartWithDriver();
    EXPECT_FALSE(machine_.Shows(u"Settings not read back"));
    if (test.told_after_restart.empty()) {
      EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
    } else {
      EXPECT_TRUE(machine_.Shows(u"The last save was read back after the restart."));
      EXPECT_TRUE(machine_.Shows(u"did not keep " + test.told_after_restart + u"."));
      machine_.Press(fake::kEnter);
    }
    const Lines log = setup::ReadChangeLog();
    EXPECT_EQ(log.empty() ? log : Lines(log.begin() + 1, log.end()), test.logged);
    EXPECT_FALSE(machine_.variables().Contains(kChangeLogToConfirmVariable));
    EXPECT_EQ(AttemptDriver::acted_on, test.acted_on);
    AttemptDriver::acted_on.clear();
    EXPECT_EQ(AttemptDriver::returns, 0) << "a link back up was told";
  }
}

// A review left with Esc stays in the log only for what took effect: a line of it whose change the
// save wrote, or whose value its driver took at once. A setting that two reviews listed is named
// once when it was not kept.
TEST_F(DriverSavingTest, AReviewLeftWithEscIsLoggedOnlyForWhatTookEffect) {
  using Machine = fake::SetupMachine;
  using Edit = std::function<void(Machine&)>;
  const auto own = [](std::function<void(SetupStore&)> edit) {
    return [edit](Machine&) { edit(Edited()); };
  };
  const Edit open_card = [](Machine& machine) {
    machine.OpenTab(u"Advanced");
    machine.OpenRow(u"Driver Settings");
    machine.OpenRow(u"TAVO Cache Card");
  };
  const Edit open_attempts = [](Machine& machine) {
    machine.OpenTab(u"Advanced");
    machine.OpenRow(u"Driver Settings");
    machine.OpenRow(u"Attempts");
  };
  const auto cache_mode = [](std::u16string_view mode) {
    return [mode](Machine& machine) { machine.Choose(u"Cache Mode", mode); };
  };
  const auto initiator_name = [](std::u16string_view name) {
    return [name](Machine& machine) { machine.Enter(u"Initiator Name", name); };
  };
  const struct {
    const char* name;
    Edit open;
    Edit first;
    std::u16string first_line;  // As the review that is left lists it.
    Edit second;
    Lines logged;
    std::u16string told_after_restart = {};
  } cases[] = {
      {"an own setting changed back, and another saved",
       [](Machine&) {},
       own([](SetupStore& store) { store.lighting = 0; }),
       u"RGB Lighting [Enabled]->[Disabled]",
       own([](SetupStore& store) {
         store.lighting = 1;
         store.serial_port = 0;
       }),
       {u"Serial Port [Enabled]->[Disabled]"}},
      {"an own setting changed again",
       [](Machine&) {},
       own([](SetupStore& store) { store.temperature_offset = -5; }),
       u"Temperature Offset [0]->[-5]",
       own([](SetupStore& store) { store.temperature_offset = -7; }),
       {u"Temperature Offset [0]->[-7]"}},
      // Switching the alarm off again hides its hour, whose new value the save still writes.
      {"an own setting hidden after the review, its value saved",
       [](Machine&) {},
       own([](SetupStore& store) {
         store.wake_on_alarm = 1;
         store.alarm_hour = 9;
       }),
       u"Alarm Hour [7]->[9]",
       own([](SetupStore& store) { store.wake_on_alarm = 0; }),
       {u"Alarm Hour [7]->[9]"}},
      {"a setting that the save hands over, changed back",
       open_card,
       cache_mode(u"Write-Back"),
       u"Cache Mode [Write-Through]->[Write-Back]",
       cache_mode(u"Write-Through"),
       {}},
      {"a setting that the save hands over, changed again",
       open_card,
       cache_mode(u"Write-Back"),
       u"Cache Mode [Write-Through]->[Write-Back]",
       cache_mode(u"Off"),
       {u"Cache Mode [Write-Through]->[Off]"}},
      // The driver stored the first name at once, so both changes happened.
      {"a value that its driver took at once, changed again",
       open_attempts,
       initiator_name(u"iqn.aa"),
       u"Initiator Name []->[iqn.aa]",
       initiator_name(u"iqn.bb"),
       {u"Initiator Name []->[iqn.aa]", u"Initiator Name []->[iqn.bb]"}},
      // The driver keeps the address in memory alone, and both reviews list it.
      {"a value that its driver took and lost, listed twice",
       [&](Machine& machine) {
         open_attempts(machine);
         machine.OpenRow(u"Attempt 1");
       },
       [](Machine& machine) { machine.Enter(u"Initiator Address", u"1234"); },
       u"Initiator Address [0]->[1234]",
       [](Machine&) {},
       {},
       u"Initiator Address"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    machine_.variables().Erase(kBiosEventLogVariable);
    test.open(machine_);
    test.first(machine_);
    machine_.Press(SCAN_F10);
    ASSERT_TRUE(machine_.Shows(test.first_line));
    machine_.Press(SCAN_ESC);
    test.second(machine_);
    ReviewAndSave();
    EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
    RestartWithDriver();
    if (test.told_after_restart.empty()) {
      EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
    } else {
      EXPECT_TRUE(machine_.Shows(u"did not keep " + test.told_after_restart + u"."));
      machine_.Press(fake::kEnter);
    }
    EXPECT_FALSE(machine_.Shows(u"Settings not read back"));
    Lines logged = setup::ReadChangeLog();
    std::erase_if(logged, [](const std::u16string& line) { return line.starts_with(u"["); });
    EXPECT_EQ(logged, test.logged);
  }
  EXPECT_EQ(AttemptDriver::name, u"iqn.bb");
  EXPECT_EQ(Edited<board::sample::CacheStore>().mode, 0);
  EXPECT_EQ(static_cast<int8_t>(Stored().temperature_offset), -7);
  EXPECT_EQ(Stored().alarm_hour, 9);
}

// What the driver took cannot be discarded: it stays listed, marked, and what the discard did take
// back is listed no more.
TEST_F(DriverSavingTest, AValueThatItsDriverTookOutlastsADiscardAndIsListedAgain) {
  OpenAttempt();
  machine_.Enter(u"Establishing Timeout", u"5000");
  machine_.Press(SCAN_ESC);
  machine_.Enter(u"Initiator Name", u"iqn.host");
  machine_.Press({SCAN_F2, fake::kEnter});
  const std::u16string line = u"Initiator Name []->[iqn.host]";
  EXPECT_EQ(setup::CollectChanges(), Lines{line});
  machine_.Press(SCAN_F10);
  EXPECT_TRUE(machine_.Shows(line + u" (taken by its driver already)"));
  EXPECT_FALSE(machine_.Shows(u"You have not made any changes to the BIOS settings."));
  machine_.Press(fake::kEnter);
  RestartWithDriver();
  EXPECT_EQ(AttemptDriver::name, u"iqn.host");
  const Lines log = setup::ReadChangeLog();
  ASSERT_EQ(log.size(), 2U);
  EXPECT_EQ(log[1], line);
}

// A setting whose form is not there when setup starts again cannot be read: it is named as such,
// and neither logged nor called not kept.
TEST_F(DriverSavingTest, ASettingWhoseFormIsGoneAfterTheRestartIsToldAsNotReadBack) {
  OpenAttempt();
  machine_.Enter(u"Initiator Address", u"1234");
  ReviewAndSave();
  ASSERT_TRUE(ResetsInTheEnd());
  machine_.Reboot();
  machine_.Press(SCAN_DELETE);
  machine_.WaitForSetup();
  EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
  EXPECT_TRUE(
      machine_.Shows(u"Whether the driver of \"Attempt Settings\" kept Initiator Address could not "
                     u"be read back after the restart."));
  machine_.Press(fake::kEnter);
  EXPECT_EQ(setup::ReadChangeLog(), Lines{});
  EXPECT_FALSE(machine_.variables().Contains(kChangeLogToConfirmVariable));
}

// A power cut after any write of the save, or of the reading back when setup starts again, loses
// no line of a setting that was kept, unless it names it as not read back, and logs none twice or
// of a setting that was not kept. No driver is told of a link twice.
TEST_F(DriverSavingTest, APowerCutAnywhereInTheSaveOrTheReadingBackLosesNoKeptLine) {
  fake::Fault& cut = machine_.variables().write_fault();
  const std::u16string timeout_line = u"Establishing Timeout [4000]->[5000]";
  for (const bool in_reading_back : {false, true}) {
    // Only a cut while drivers are told of links leaves what they would have told unknown.
    int times_unknown = 0;
    for (size_t nth = 1;; ++nth) {
      SCOPED_TRACE(testing::Message() << (in_reading_back ? "reading back" : "saving") << ", cut "
                                      << "before write " << nth);
      machine_.variables().Erase(kBiosEventLogVariable);
      AttemptDriver::kept = {.retries = 9, .timeout = 4000};
      // A setting of the setup's own, one that the save hands over, and one that a form's own
      // command keeps and that reads only through the link into its form.
      const bool lighting = !Edited().lighting;
      const auto lighting_line = [](bool now) {
        return now ? u"RGB Lighting [Disabled]->[Enabled]" : u"RGB Lighting [Enabled]->[Disabled]";
      };
      Edited().lighting = lighting;
      machine_.OpenTab(u"Advanced");
      machine_.OpenRow(u"Driver Settings");
      machine_.OpenRow(u"TAVO Cache Card");
      const bool write_back = Edited<board::sample::CacheStore>().mode != 2;
      machine_.Choose(u"Cache Mode", write_back ? u"Write-Back" : u"Write-Through");
      const std::u16string cache_line = write_back ? u"Cache Mode [Write-Through]->[Write-Back]"
                                                   : u"Cache Mode [Write-Back]->[Write-Through]";
      machine_.Press(SCAN_ESC);
      machine_.OpenRow(u"Attempts");
      machine_.OpenRow(u"Attempt 1");
      machine_.Enter(u"Establishing Timeout", u"5000");
      machine_.OpenRow(u"Save Attempt");
      machine_.Press(SCAN_F10);

      if (!in_reading_back) cut.FailFrom(nth);
      machine_.Press(fake::kEnter);
      if (in_reading_back) {
        ASSERT_TRUE(ResetsInTheEnd());
        machine_.Reboot();
        AttemptDriver::picks = 0;
        cut.FailFrom(nth);
        StartWithDriver();
      }
      const bool struck = cut.struck();
      cut.Clear();
      // The power is cut: whatever setup shows goes with it.
      machine_.Reboot();
      StartWithDriver();
      if (in_reading_back) EXPECT_LE(AttemptDriver::picks, 1);

      // A save that did not get to its first write did not start.
      const bool started = in_reading_back || nth > 1;
      Lines kept;
      if (started && Stored().lighting == lighting) kept.push_back(lighting_line(lighting));
      if (started && (Edited<board::sample::CacheStore>().mode == 2) == write_back) {
        kept.push_back(cache_line);
      }
      if (started) kept.push_back(timeout_line);
      Lines logged = setup::ReadChangeLog();
      std::erase_if(logged, [](const std::u16string& line) { return line.starts_with(u"["); });
      const bool timeout_unknown = machine_.Shows(u"kept Establishing Timeout could not be read");
      if (timeout_unknown) {
        std::erase(kept, timeout_line);
        ++times_unknown;
      }
      EXPECT_EQ(logged, kept);
      EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
      EXPECT_FALSE(machine_.variables().Contains(kChangeLogToConfirmVariable));
      if (timeout_unknown) machine_.Press(fake::kEnter);
      if (!struck) break;
    }
    EXPECT_EQ(times_unknown, in_reading_back ? 1 : 0);
  }
}

// The driver makes its option of a handed text during the save: a power cut after that, before
// the record is written again, still logs the text and the other settings of its store, and a cut
// before it logs nothing. An option that held a text before the save stands for nothing.
TEST_F(DriverSavingTest, ATextActedOnIsLoggedAfterAPowerCutWhereverItsOptionWasMade) {
  using Machine = fake::SetupMachine;
  fake::Fault& cut = machine_.variables().write_fault();
  const std::u16string entry_name = OptionVariableName(u"Boot", AttemptDriver::kEntryOption);
  const VariableId entry{entry_name, kGlobalVariableGuid};
  const std::u16string older_name = OptionVariableName(u"Boot", 3);
  const VariableId older{older_name, kGlobalVariableGuid};
  const struct {
    const char* name;
    std::function<void(Machine&)> edit;
    bool an_option_holds_the_text_before = false;
  } cases[] = {
      {"a text acted on, with another setting of its store",
       [](Machine& machine) {
         machine.Enter(u"Boot Entry", u"disk");
         machine.OpenRow(u"Attempt 1");
         machine.Enter(u"Establishing Timeout", u"5000");
       }},
      {"a text dropped, which an option held before the save",
       [](Machine& machine) { machine.Enter(u"New Route", u"disk"); }, true},
  };
  for (const auto& test : cases) {
    int times_made = 0;
    for (size_t nth = 1;; ++nth) {
      SCOPED_TRACE(testing::Message() << test.name << ", cut before write " << nth);
      machine_.variables().Erase(kBiosEventLogVariable);
      machine_.variables().Erase(entry);
      if (test.an_option_holds_the_text_before) {
        machine_.variables().Set(
            older, SerializeLoadOption({.description = u"disk", .path = fake::UsbPath(3)}));
      }
      AttemptDriver::kept = {.retries = 9, .timeout = 4000};
      machine_.OpenTab(u"Advanced");
      machine_.OpenRow(u"Driver Settings");
      machine_.OpenRow(u"Attempts");
      test.edit(machine_);
      const Lines review = setup::CollectChanges();
      machine_.Press(SCAN_F10);
      cut.FailFrom(nth);
      machine_.Press(fake::kEnter);
      const bool struck = cut.struck();
      cut.Clear();
      machine_.Reboot();
      StartWithDriver();

      const bool made = machine_.variables().Contains(entry);
      times_made += made;
      Lines logged = setup::ReadChangeLog();
      std::erase_if(logged, [](const std::u16string& text) { return text.starts_with(u"["); });
      EXPECT_EQ(logged, made ? review : Lines{});
      EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
      EXPECT_FALSE(machine_.Shows(u"Settings not read back"));
      EXPECT_FALSE(machine_.variables().Contains(kChangeLogToConfirmVariable));
      machine_.variables().Erase(older);
      if (!struck) break;
    }
    EXPECT_EQ(times_made > 1, !test.an_option_holds_the_text_before);
  }
}

// The record of what is still to be read back has boot-service access alone: one that an operating
// system could have written, or one that is damaged, is dropped unread.
TEST_F(DriverSavingTest, AForgedOrDamagedRecordOfTheLastSaveIsDroppedUnread) {
  for (const bool forged : {true, false}) {
    SCOPED_TRACE(forged ? "forged" : "damaged");
    OpenAttempt();
    machine_.Enter(u"Initiator Address", u"1234");
    machine_.Press({SCAN_F10, fake::kEnter});
    ASSERT_EQ(machine_.variables().AttributesOf(kChangeLogToConfirmVariable), kStored);
    Bytes record = *machine_.variables().Get(kChangeLogToConfirmVariable);
    if (forged) {
      machine_.variables().Set(kChangeLogToConfirmVariable, record, kStoredRuntime);
    } else {
      record.resize(record.size() - 3);
      machine_.variables().Set(kChangeLogToConfirmVariable, record, kStored);
    }
    RestartWithDriver();
    EXPECT_FALSE(machine_.Shows(u"Settings not kept"));
    EXPECT_FALSE(machine_.variables().Contains(kChangeLogToConfirmVariable));
  }
}

// What the failed save did not store stays out of the log, though the next save's review lists it
// again; a review with no change logs nothing either way.
TEST_F(DriverSavingTest, ASaveThatFailedLogsNothingThenOrLater) {
  SetClock(2019, 3, 5, 14, 25, 10);
  Edited().lighting = 0;
  AttemptDriver::route_refused = true;
  OpenAttempt();
  machine_.Enter(u"Establishing Timeout", u"5000");
  machine_.Press({SCAN_F10, fake::kEnter});
  ASSERT_TRUE(machine_.Shows(u"ERROR"));
  machine_.Press(fake::kEnter);

  AttemptDriver::route_refused = false;
  SetClock(2019, 3, 5, 14, 30, 0);
  machine_.Press({SCAN_F10, fake::kEnter});
  ASSERT_TRUE(machine_.Shows(u"Settings not kept"));
  machine_.Press(fake::kEnter);
  RestartWithDriver();
  EXPECT_EQ(setup::ReadChangeLog(),
            (Lines{u"[2019/03/05 14:30:00]", u"RGB Lighting [Enabled]->[Disabled]"}));
}

// A driver's setting that loading defaults changed, and then the user, was before either what the
// form showed when it opened.
TEST_F(DriverSavingTest, AChangeByHandAfterTheDefaultsIsListedFromWhatTheFormShowedBeforeThem) {
  OpenAttempt();
  ASSERT_TRUE(machine_.Shows(u"4000"));
  machine_.Press({SCAN_F5, fake::kEnter});
  ASSERT_TRUE(machine_.Shows(u"1000"));
  machine_.Enter(u"Establishing Timeout", u"5000");
  EXPECT_EQ(setup::CollectChanges(),
            (Lines{u"Retry Count [9]->[0]", u"Establishing Timeout [4000]->[5000]"}));
}

TEST_F(SavingTest, EveryReviewWithChangesIsLoggedAndShownAfterTheReset) {
  machine_.Press(SCAN_F10);
  EXPECT_TRUE(machine_.Shows(u"You have not made any changes to the BIOS settings."));
  machine_.Press(SCAN_ESC);

  Edited().lighting = 0;
  SetClock(2019, 3, 5, 14, 25, 10);
  machine_.Press(SCAN_F10);
  EXPECT_TRUE(machine_.Shows(u"RGB Lighting [Enabled]->[Disabled]"));
  machine_.ClickText(u"Cancel");
  EXPECT_EQ(Stored().lighting, 1);
  ReviewAndSave();
  ASSERT_TRUE(ResetsInTheEnd());
  EXPECT_EQ(Stored().lighting, 0);

  machine_.EnterSetup();
  const Lines log = setup::ReadChangeLog();
  ASSERT_EQ(log.size(), 4U);
  EXPECT_EQ(log[0], u"[2019/03/05 14:25:10]");
  EXPECT_EQ(log[3], u"RGB Lighting [Enabled]->[Disabled]");
  machine_.ClickText(u"Last Modified");
  EXPECT_TRUE(machine_.Shows(log[0]));
  machine_.Press(SCAN_ESC);

  ReviewAndSave();
  ASSERT_TRUE(ResetsInTheEnd());
  EXPECT_EQ(setup::ReadChangeLog(), log);
}

TEST_F(SavingTest, ChangesReviewedAndThenDiscardedAreNotLogged) {
  Edited().lighting = 0;
  machine_.Press(SCAN_F10);
  machine_.ClickText(u"Cancel");
  machine_.Press({SCAN_F2, fake::kEnter});
  ASSERT_EQ(Edited().lighting, 1);

  ReviewAndSave();
  ASSERT_TRUE(ResetsInTheEnd());
  machine_.EnterSetup();
  EXPECT_EQ(setup::ReadChangeLog(), Lines{});
}

TEST_F(SavingTest, AnUnterminatedLogEndsWithItsVariable) {
  machine_.variables().Set(kBiosEventLogVariable, Bytes{'a', 0, 0, 0, 'b', 0, 'c'});
  EXPECT_EQ(setup::ReadChangeLog(), (Lines{u"a", u"b"}));
}

TEST_F(SavingTest, DefaultsPreviousValuesAndUserDefaultsReplaceTheEdits) {
  RunExitAction(u"Restore User Defaults", u"Restore User Defaults?");
  EXPECT_TRUE(machine_.Shows(u"No user defaults have been saved."));
  machine_.Press(fake::kEnter);

  Edited().lighting = 0;
  RunExitAction(u"Save as User Defaults", u"Save configuration?");
  machine_.Press({SCAN_F5, SCAN_ESC});
  EXPECT_EQ(Edited().lighting, 0);
  machine_.Press(SCAN_F5);
  EXPECT_TRUE(machine_.Shows(u"Load Optimized Defaults?"));
  machine_.Press(fake::kEnter);
  EXPECT_EQ(Edited().lighting, 1);
  RunExitAction(u"Restore User Defaults", u"Restore User Defaults?");
  EXPECT_EQ(Edited().lighting, 0);

  machine_.OpenTab(u"Main");
  machine_.Enter(u"Asset Tag", u"Rack 7");
  machine_.Press(SCAN_F2);
  EXPECT_TRUE(machine_.Shows(u"Load Previous Values?"));
  machine_.Press(fake::kEnter);
  EXPECT_EQ(Edited().lighting, 1);
  EXPECT_FALSE(machine_.Shows(u"Rack 7"));
}

TEST_F(SavingTest, SavingUserDefaultsLeavesTheLanguageToBeDiscardedWithTheOtherEdits) {
  const std::string first_language = GetPlatformLanguage();
  ASSERT_GE(LanguageTable().size(), 2U);
  const uint16_t other = LanguageTable()[0].code == first_language;
  machine_.OpenTab(u"Exit");
  machine_.FocusRow(u"Save as User Defaults");
  ASSERT_EQ(forms::SetValueNumber(forms::kLanguageIndex, 0, 2, other), EFI_SUCCESS);
  ASSERT_EQ(GetPlatformLanguage(), LanguageTable()[other].code);

  machine_.Press({fake::kEnter, fake::kEnter});
  machine_.Press({SCAN_F2, fake::kEnter});
  EXPECT_EQ(GetPlatformLanguage(), first_language);
  EXPECT_TRUE(forms::CopyCachedValue(forms::kUserDefaultsIndex).size() > 0);
}

TEST_F(SavingTest, LeavingResetsOnlyForWhatWasSavedOrWhenAsked) {
  const struct {
    bool saves_first;
    std::u16string_view action;
    std::u16string_view question;
    bool resets;
    bool is_stored;
  } cases[] = {
      {false, u"Discard Changes & Exit", u"Quit without saving?", false, false},
      {false, u"Discard Changes & Reset", u"Reset without saving?", true, false},
      {false, u"Save Changes & Exit", u"Save configuration and exit?", true, true},
      {true, u"Discard Changes & Exit", u"Quit without saving?", true, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Utf8(test.action));
    const uint8_t before = Stored().audio;
    Edited().audio = !before;
    forms::Edits().reset_required = true;
    if (test.saves_first) RunExitAction(u"Save Changes", u"Save configuration?");
    RunExitAction(test.action, test.question);
    EXPECT_EQ(ResetsInTheEnd(), test.resets);
    EXPECT_EQ(Stored().audio != before, test.is_stored);
    machine_.EnterSetup();
  }
}

TEST_F(SavingTest, AFormThatRefusesStopsEveryWriteAndAScreensFailureIsReported) {
  setup::RegisterSaveParticipant({.store = [] { return EFI_WRITE_PROTECTED; }});
  ReviewAndSave();
  EXPECT_TRUE(machine_.Shows(u"Not all settings could be saved"));
  machine_.Press(fake::kEnter);

  const auto cache = forms::FindVariable(u"Cache", board::sample::kFormsetGuid);
  ASSERT_TRUE(cache);
  forms::CurrentValues()[*cache][offsetof(board::sample::CacheStore, megabytes)] = 1;
  machine_.variables().ForgetWrites();
  ReviewAndSave();
  EXPECT_TRUE(machine_.Shows(u"Submit error"));
  machine_.Press(fake::kEnter);
  EXPECT_FALSE(machine_.Shows(u"ERROR"));
  EXPECT_EQ(machine_.variables().writes(), Lines{});
  EXPECT_TRUE(machine_.InSetup());
}

class PriorityReviewTest : public SetupFixture {
 protected:
  void StoreOption(std::u16string_view prefix, uint16_t number, std::u16string name) {
    machine_.variables().Set({OptionVariableName(prefix, number), kGlobalVariableGuid},
                             SerializeLoadOption({.attributes = LOAD_OPTION_ACTIVE,
                                                  .description = std::move(name),
                                                  .path = fake::UsbPath(number)}));
  }
  void StoreOptions() {
    StoreOption(u"Boot", 1, u"Alpha");
    StoreOption(u"Boot", 2, u"Beta");
    StoreOption(u"Boot", 3, u"Gamma");
    machine_.variables().Set(kBootOrderVariable, BytesOfElements(OptionOrder{1, 2, 3}));
    StoreOption(u"Driver", 1, u"Network");
    StoreOption(u"Driver", 2, u"Storage");
    machine_.variables().Set(kDriverOrderVariable, BytesOfElements(OptionOrder{1, 2}));
  }
  OptionOrder Stored(const VariableId& order) {
    return ElementsFromBytes<uint16_t>(machine_.variables().Get(order).value_or(Bytes{}));
  }
};

TEST_F(PriorityReviewTest, EachPositionThatTheSaveChangesIsListedAndLogged) {
  const struct {
    std::u16string_view page;
    std::u16string_view row;
    std::u16string_view choice;
    Lines lines;
    VariableId order;
    OptionOrder stored;
  } cases[] = {
      // The disk of the fixture is the fourth option.
      {{},
       u"Boot Option #1",
       u"Disabled",
       {u"Boot Option #1 [Alpha]->[Beta]", u"Boot Option #2 [Beta]->[Gamma]",
        u"Boot Option #3 [Gamma]->[Hard Disk DISK]",
        u"Boot Option #4 [Hard Disk DISK]->[Disabled]"},
       kBootOrderVariable,
       {2, 3, 4, 1}},
      {{},
       u"Boot Option #1",
       u"Gamma",
       {u"Boot Option #1 [Alpha]->[Gamma]", u"Boot Option #3 [Gamma]->[Alpha]"},
       kBootOrderVariable,
       {3, 2, 1, 4}},
      {u"Delete Options",
       u"Delete Boot Option",
       u"Gamma",
       {u"Boot Option #3 [Gamma]->[Hard Disk DISK]", u"Boot Option #4 [Hard Disk DISK]->[Deleted]"},
       kBootOrderVariable,
       {1, 2, 4}},
      {u"Driver Priorities",
       u"Driver Option #1",
       u"Storage",
       {u"Driver Option #1 [Network]->[Storage]", u"Driver Option #2 [Storage]->[Network]"},
       kDriverOrderVariable,
       {2, 1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Utf8(test.lines.front()));
    StoreOptions();
    machine_.EnterSetup();
    machine_.OpenTab(u"Boot");
    EXPECT_EQ(setup::CollectChanges(), Lines{});
    if (!test.page.empty()) machine_.OpenRow(test.page);
    machine_.Choose(test.row, test.choice);
    if (test.page == u"Delete Options") machine_.ClickText(u"Ok");
    EXPECT_EQ(setup::CollectChanges(), test.lines);

    machine_.Press(SCAN_F10);
    EXPECT_TRUE(machine_.Shows(test.lines.front()));
    machine_.Press(fake::kEnter);
    ASSERT_TRUE(machine_.RunToEnd() && machine_.reset().has_value());
    EXPECT_EQ(Stored(test.order), test.stored);
    machine_.EnterSetup();
    const Lines log = setup::ReadChangeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(Lines(log.begin() + 1, log.end()), test.lines);
  }
}

// Disabling an option writes its record's attributes, and leaves the boot order as it was: a power
// cut before any write of the save keeps the option's line where the option was disabled, and
// logs none where it was not.
TEST_F(PriorityReviewTest, ADisabledOptionsLineOutlastsAPowerCutWhereverTheOptionWasDisabled) {
  fake::Fault& cut = machine_.variables().write_fault();
  const std::u16string disk_name = OptionVariableName(u"Boot", 4);
  const VariableId disk{disk_name, kGlobalVariableGuid};
  const auto disk_option = [&] { return *ParseLoadOption(*machine_.variables().Get(disk)); };
  const std::u16string disabled_line = u"Boot Option #4 [Hard Disk DISK]->[Disabled]";
  StoreOptions();
  int times_disabled = 0;
  for (size_t nth = 1;; ++nth) {
    SCOPED_TRACE(testing::Message() << "cut before write " << nth);
    machine_.variables().Erase(kBiosEventLogVariable);
    machine_.EnterSetup();
    ASSERT_TRUE(disk_option().IsActive());
    const OptionOrder order = Stored(kBootOrderVariable);
    const bool lighting = !SetupFixture::Stored().lighting;
    Edited().lighting = lighting;
    const std::u16string lighting_line =
        lighting ? u"RGB Lighting [Disabled]->[Enabled]" : u"RGB Lighting [Enabled]->[Disabled]";
    machine_.OpenTab(u"Boot");
    machine_.Choose(u"Boot Option #4", u"Disabled");
    ASSERT_EQ(setup::CollectChanges(), (Lines{lighting_line, disabled_line}));

    machine_.Press(SCAN_F10);
    cut.FailFrom(nth);
    machine_.Press(fake::kEnter);
    const bool struck = cut.struck();
    cut.Clear();
    machine_.Reboot();
    machine_.EnterSetup();

    EXPECT_EQ(Stored(kBootOrderVariable), order);
    Lines kept;
    if (SetupFixture::Stored().lighting == lighting) kept.push_back(lighting_line);
    if (!disk_option().IsActive()) {
      kept.push_back(disabled_line);
      ++times_disabled;
    }
    Lines logged = setup::ReadChangeLog();
    std::erase_if(logged, [](const std::u16string& line) { return line.starts_with(u"["); });
    EXPECT_EQ(logged, kept);
    EXPECT_FALSE(machine_.variables().Contains(kChangeLogToConfirmVariable));

    LoadOption enabled = disk_option();
    enabled.attributes |= LOAD_OPTION_ACTIVE;
    machine_.variables().Set(disk, SerializeLoadOption(enabled));
    if (!struck) break;
  }
  EXPECT_GT(times_disabled, 1);
}

// An option holds a text as its description, or as the whole of a node that holds texts: never a
// part of either, nor the bytes of a node that holds numbers.
TEST(OptionHoldsTextTest, OnlyADescriptionOrAWholeTextNodeHoldsIt) {
  constexpr std::string_view kUri = "http://10.0.2.2/boot.efi";
  const auto option = [](std::u16string description, DevicePath path) {
    return SerializeLoadOption({.description = std::move(description), .path = std::move(path)});
  };
  const Bytes web =
      option(u"Net Install", DevicePath{}.Append(NodeKind::kUri, BytesOfElements(kUri)));
  const Bytes file = option(u"Loader", DevicePath{}.AppendFile(u"\\EFI\\x.efi"));
  // A USB node's port and interface, whose bytes read as the UCS-2 letter "d".
  const uint8_t port_and_interface[] = {'d', 0};
  const Bytes usb = option(u"Stick", DevicePath{}.Append(NodeKind::kUsb, port_and_interface));
  const struct {
    const Bytes& option;
    std::u16string_view text;
    bool holds;
  } cases[] = {
      {web, u"Net Install", true}, {web, u"Net", false}, {web, u"http://10.0.2.2/boot.efi", true},
      {web, u"10.0.2.2", false},   {web, u"d", false},   {file, u"\\EFI\\x.efi", true},
      {file, u"x.efi", false},     {usb, u"d", false},   {usb, u"  ", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Utf8(test.text));
    EXPECT_EQ(setup::OptionHoldsText(test.option, test.text), test.holds);
  }
}

TEST(ChangeLineTest, ALongTextIsShortenedInsideItsBracketsAndBothValuesAreSeen) {
  const std::u16string long_name(204, u'n');
  const std::u16string long_prompt(120, u'p');
  // Characters outside the basic plane take two code units each.
  const auto faces = [](size_t count) {
    std::u16string text;
    for (size_t i = 0; i < count; ++i) text.append(u"\U0001F600");
    return text;
  };
  const std::u16string hundred_faces = faces(100);
  const struct {
    std::u16string_view prompt;
    std::u16string_view before;
    std::u16string_view now;
    std::u16string line;
  } cases[] = {
      {u"Boot Option #1", u"Alpha", u"Beta", u"Boot Option #1 [Alpha]->[Beta]"},
      // The short value stays whole, and the long one takes the rest of the line.
      {u"Boot Option #1", long_name, u"Beta",
       u"Boot Option #1 [" + std::u16string(71, u'n') + u"...]->[Beta]"},
      {u"Boot Option #6", u"Beta", long_name,
       u"Boot Option #6 [Beta]->[" + std::u16string(71, u'n') + u"...]"},
      {u"Name", long_name, long_name,
       u"Name [" + std::u16string(41, u'n') + u"...]->[" + std::u16string(41, u'n') + u"...]"},
      // A prompt keeps a third of the line when the values need the rest.
      {long_prompt, long_name, u"x",
       std::u16string(27, u'p') + u"... [" + std::u16string(58, u'n') + u"...]->[x]"},
      {long_prompt, u"a", u"b", std::u16string(87, u'p') + u"... [a]->[b]"},
      // A pair is never cut in two, wherever the room ends.
      {u"Name", hundred_faces, u"x", u"Name [" + faces(42) + u"...]->[x]"},
      {u"Names", hundred_faces, u"x", u"Names [" + faces(41) + u"...]->[x]"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Utf8(test.line));
    const std::u16string line = setup::ChangeLine(test.prompt, test.before, test.now);
    EXPECT_EQ(line, test.line);
    EXPECT_LE(line.size(), setup::kMaxSettingLineLength);
  }
}

TEST_F(PriorityReviewTest, ALegacyGroupsNewOrderAloneIsListedAndLoggedWithItsPagesTitle) {
  auto& bios = machine_.Add<fake::LegacyBios>();
  bios.AddDevice(BBS_HARDDISK, "Disk A");
  bios.AddDevice(BBS_HARDDISK, "Disk B");
  bios.AddDevice(BBS_HARDDISK, "Disk C");
  bios.AddDevice(BBS_CDROM, "Disc");
  const auto store_legacy_option = [this](uint16_t number, uint16_t type) {
    machine_.variables().Set({OptionVariableName(u"Boot", number), kGlobalVariableGuid},
                             SerializeLoadOption({.attributes = LOAD_OPTION_ACTIVE,
                                                  .description = u"Group",
                                                  .path = fake::LegacyBios::OptionPath(type)}));
  };
  store_legacy_option(1, BBS_HARDDISK);
  store_legacy_option(2, BBS_CDROM);
  machine_.variables().Set(kBootOrderVariable, BytesOfElements(OptionOrder{1, 2}));
  const auto groups = [](std::initializer_list<uint16_t> disks) {
    ByteWriter image;
    image.U32(BBS_HARDDISK).U16(2 + 2 * disks.size());
    for (const uint16_t disk : disks) image.U16(disk);
    image.U32(BBS_CDROM).U16(4).U16(3);
    return ToVector(image.View());
  };
  constexpr uint16_t kDisabled = 0xFF00;

  const struct {
    std::u16string_view choice;
    Lines lines;
    Bytes stored;
  } cases[] = {
      {u"Disk B",
       {u"Hard Drive BBS Priorities: Boot Option #1 [Disk A]->[Disk B]",
        u"Hard Drive BBS Priorities: Boot Option #2 [Disk B]->[Disk A]"},
       groups({1, 0, 2})},
      // The rows after a disabled device move up, and it stands last.
      {u"Disabled",
       {u"Hard Drive BBS Priorities: Boot Option #1 [Disk A]->[Disk B]",
        u"Hard Drive BBS Priorities: Boot Option #2 [Disk B]->[Disk C]",
        u"Hard Drive BBS Priorities: Boot Option #3 [Disk C]->[Disabled]"},
       groups({1, 2, 0 | kDisabled})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Utf8(test.choice));
    machine_.variables().Set(kLegacyDevOrderVariable, groups({0, 1, 2}));
    machine_.variables().Erase(kDisabledDevsVariable);
    machine_.EnterSetup();
    machine_.OpenTab(u"Boot");
    machine_.OpenRow(u"Hard Drive BBS Priorities");
    machine_.Choose(u"Boot Option #1", test.choice);
    EXPECT_EQ(setup::CollectChanges(), test.lines);

    machine_.Press(SCAN_F10);
    EXPECT_FALSE(machine_.Shows(u"You have not made any changes to the BIOS settings."));
    EXPECT_TRUE(machine_.Shows(test.lines.back()));
    machine_.Press(fake::kEnter);
    ASSERT_TRUE(machine_.RunToEnd() && machine_.reset().has_value());
    EXPECT_EQ(machine_.variables().Get(kLegacyDevOrderVariable), test.stored);
    machine_.EnterSetup();
    const Lines log = setup::ReadChangeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(Lines(log.begin() + 1, log.end()), test.lines);
  }
}

class FailingSaveTest : public SetupFixture {
 protected:
  using Passwords = board::formset::ORVZELSetupStore;
  static constexpr VariableId kPasswordsId{Passwords::kName, Passwords::kGuid};

  OptionOrder StoredOrder() {
    return ElementsFromBytes<uint16_t>(*machine_.variables().Get(kBootOrderVariable));
  }

  std::vector<std::optional<Bytes>> StoredOptions() {
    OptionOrder numbers = StoredOrder();
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::optional<Bytes>> options;
    for (const uint16_t number : numbers) {
      options.push_back(
          machine_.variables().Get({OptionVariableName(u"Boot", number), kGlobalVariableGuid}));
    }
    return options;
  }

  void EnterWithPassword() {
    machine_.Reboot();
    machine_.Press(SCAN_DELETE);
    machine_.RunFor(1s);
    machine_.Type(u"secret\r");
    machine_.WaitForSetup();
  }

  // A setting, a byte beside the passwords, and the boot order.
  void Edit() {
    Edited().lighting = !Stored().lighting;
    Edited<Passwords>().logo_mode = 3 - Edited<Passwords>().logo_mode;
    Bytes& order = forms::CurrentValues()[forms::kBootOrderIndex];
    std::swap_ranges(order.begin(), order.begin() + 2, order.begin() + 2);
  }
};

TEST_F(FailingSaveTest, WhicheverWriteFailsTheUserIsToldOrNothingIsLost) {
  machine_.AddBootableVolume(fake::UsbPath(1), u"STICK");
  machine_.Boot();
  auto passwords = *machine_.variables().Get<PasswordVariable>(kPasswordsId);
  CopyBytes(MutableBytesOf(passwords.administrator),
            engine::EncodePasswordCopy(u"secret", sizeof(PasswordSlot)));
  machine_.variables().Set(kPasswordsId, BytesOf(passwords));
  const auto options = StoredOptions();
  ASSERT_EQ(options.size(), 2U);

  fake::Fault& fault = machine_.variables().write_fault();
  size_t times_told = 0;
  for (size_t nth = 1; !HasFailure(); ++nth) {
    SCOPED_TRACE(testing::Message() << "write " << nth);
    EnterWithPassword();
    Edit();
    const uint8_t lighting = Edited().lighting;
    const uint8_t logo_mode = Edited<Passwords>().logo_mode;
    const OptionOrder order_before = StoredOrder();

    machine_.Press(SCAN_F10);
    fault.FailNth(nth);
    machine_.Press(fake::kEnter);
    const bool struck = fault.struck();
    fault.Clear();
    if (!machine_.reset()) {
      EXPECT_TRUE(machine_.Shows(u"ERROR"));
      ++times_told;
    } else {
      EXPECT_EQ(Stored().lighting, lighting);
      EXPECT_EQ(machine_.variables().Get<Passwords>(kPasswordsId)->logo_mode, logo_mode);
      EXPECT_NE(StoredOrder(), order_before);
    }
    EXPECT_EQ(machine_.variables().Get<PasswordVariable>(kPasswordsId)->administrator,
              passwords.administrator);
    EXPECT_EQ(StoredOptions(), options);

    const size_t boots = machine_.booted().size();
    machine_.Reboot();
    EXPECT_TRUE(machine_.RunToEnd());
    EXPECT_EQ(machine_.booted().size(), boots + 1);
    if (!struck) break;
  }
  // The three edited variables, and the log.
  EXPECT_GE(times_told, 4U);
}

}  // namespace
