// The whole driver on the board's forms, brought to the point where the options have been read or
// setup has been entered. Message boxes are recorded and answered at once.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/boot/option_records.h"
#include "forms/model/control.h"
#include "tests/support/driver_machine.h"
#include "tests/support/printers.h"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;
using Loader = fake::DriverMachine::Loader;

// The placeholder, as long as no option has that number.
inline constexpr uint16_t P = 0xFFFF;

class BootFixture : public testing::Test, public fake::Service<BootFixture> {
 protected:
  void Enumerate();
  // Does what the graphical setup does before it shows a page.
  void EnterSetup();

  // Both append the option to its order.
  void StoreBootOption(uint16_t number, const LoadOption& option);
  void StoreDriverOption(uint16_t number, const LoadOption& option);
  void StoreWords(const VariableId& id, const OptionOrder& words);
  OptionOrder StoredWords(const VariableId& id);
  std::optional<LoadOption> StoredOption(std::u16string_view name);

  // The board's control for the first entry of an order.
  static forms::SETUP_CONTROL ControlOf(uint32_t variable_index);
  static void Choose(uint32_t variable_index, size_t offset, uint16_t value);
  static std::vector<std::u16string> OptionTexts(const forms::SETUP_CONTROL& control);

  size_t Signals(const EFI_GUID& signal);
  fake::Variables& variables() { return machine_.variables(); }

  fake::DriverMachine machine_;
  std::vector<std::u16string> boxes_;  // "title: text"
  uint8_t answer_ = 0;

 private:
  EFI_STATUS RecordBox(const char16_t* title, const char16_t* text, uint32_t, uint8_t* choice);
  void Store(const VariableId& order, std::u16string_view prefix, uint16_t number,
             const LoadOption& option);
};

}  // namespace engine
