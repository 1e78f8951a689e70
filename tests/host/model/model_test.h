// A machine whose driver has loaded the virtual board's setup data, with nothing bound yet.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "tests/fake/machine.h"
#include "tests/support/board_setup_data.h"
#include "tests/support/fake_forms_host.h"
#include "tests/support/printers.h"

namespace forms {

// Option 2 is the disabled one, and a changed order tells what was asked for.
class ModelHost : public FakeFormsHost {
 public:
  EFI_STATUS ShowInfoBox(const std::u16string& title, const std::u16string& text,
                         size_t seconds) override {
    return can_show_boxes ? FakeFormsHost::ShowInfoBox(title, text, seconds) : EFI_UNSUPPORTED;
  }
  bool IsOptionDisabled(VariableIndex, uint16_t number) override { return number == 2; }
  Bytes ChangeOrderEntry(VariableIndex order, uint16_t value, size_t offset) override {
    return {static_cast<uint8_t>(order), static_cast<uint8_t>(value), static_cast<uint8_t>(offset)};
  }
  void OnValueChanged() override { ++value_changes; }

  bool can_show_boxes = true;
  int value_changes = 0;
};

class ModelTest : public testing::Test {
 protected:
  ModelTest() { StartDriver(); }

  void StartDriver() {
    ConnectHost(host_);
    IndexSetupData(*ParseSetupData(BoardSetupData()));
  }

  void PowerCycle() {
    machine_.PowerCycle();
    StartDriver();
  }

  static VariableId IdOf(uint32_t index) {
    return {VariableList()[index].name, VariableList()[index].guid};
  }
  void Store(uint32_t index, const Bytes& value) { machine_.variables().Set(IdOf(index), value); }
  Bytes Stored(uint32_t index) { return machine_.variables().Get(IdOf(index)).value_or(Bytes{}); }

  fake::Machine machine_;
  ModelHost host_;
};

}  // namespace forms
