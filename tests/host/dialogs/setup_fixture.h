// The whole system with a disk to boot, and short ways to the settings that the tests edit.
#pragma once

#include <gtest/gtest.h>

#include "board/forms/formset.h"
#include "platform/protocols/setup_service.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/setup_variable.h"
#include "tests/support/setup_machine.h"

// Gives each test a machine with one bootable disk and direct access to the setup data at two
// levels. Edited() hands out a live reference to the buffer the forms work on, while Stored()
// copies what the variable store holds, so a test can tell an unsaved edit from a saved one. The
// remaining helpers drive the Exit page, run setup to its end and set the clock. All of them act
// on the same machine_.
class SetupFixture : public testing::Test {
 protected:
  using SetupStore = board::formset::SetupStore;
  static constexpr VariableId kSetupId{SetupStore::kName, SetupStore::kGuid};

  static SETUP_SERVICE_PROTOCOL& Service() { return *LocateProtocol<SETUP_SERVICE_PROTOCOL>(); }

  // The very bytes that the forms edit.
  template <typename Store = SetupStore>
  static Store& Edited() {
    void* data = nullptr;
    // ASSERT_EQ needs a void function, so a failed lookup is recorded here with EXPECT_EQ.
    EXPECT_EQ(Service().FindSetupDataEntry(Store::kName, &Store::kGuid, &data, nullptr),
              EFI_SUCCESS);
    return *static_cast<Store*>(data);
  }

  SetupStore Stored() { return *machine_.variables().Get<SetupStore>(kSetupId); }

  // Once setup has ended, whether it reset the machine.
  bool ResetsInTheEnd() { return machine_.RunToEnd() && machine_.reset().has_value(); }

  void RunExitAction(std::u16string_view prompt, std::u16string_view question) {
    machine_.OpenTab(u"Exit");
    machine_.OpenRow(prompt);
    // Stops before Enter is pressed, so that Enter cannot answer some other question.
    ASSERT_TRUE(machine_.Shows(question));
    machine_.Press(fake::kEnter);
  }

  void SetClock(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                uint8_t second) {
    machine_.real_time_clock().Set({.Year = year,
                                    .Month = month,
                                    .Day = day,
                                    .Hour = hour,
                                    .Minute = minute,
                                    .Second = second});
  }

  fake::SetupMachine machine_;
  // Must stay below machine_, because members are initialised in declaration order and this one
  // calls it.
  fake::Volume& disk_ = machine_.AddBootableVolume(
      fake::PartitionPath(fake::SataPath(0), 1, kGlobalVariableGuid), u"DISK");
};
