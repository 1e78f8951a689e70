// Setup on a board with three bootable drives, a hidden boot option and an inactive one.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/uefi/load_option.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/setup_variable.h"
#include "tests/fake/core/paths.h"
#include "tests/support/setup_machine.h"

namespace setup {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class BootOptionsTest : public testing::Test {
 protected:
  static constexpr uint16_t kAlpha = 0;
  static constexpr uint16_t kHidden = 1;
  static constexpr uint16_t kInactive = 2;
  static constexpr uint16_t kBeta = 3;
  static constexpr uint16_t kGamma = 4;

  BootOptionsTest() {
    AddOption(kAlpha, u"Alpha", fake::SataPath(4));
    AddOption(kHidden, u"Hidden", fake::UsbPath(1), LOAD_OPTION_ACTIVE | LOAD_OPTION_HIDDEN);
    AddOption(kInactive, u"Inactive", fake::UsbPath(2), 0);
    AddOption(kBeta, u"Beta", fake::UsbPath(3));
    AddOption(kGamma, u"Gamma", fake::UsbPath(4).Append(NodeKind::kCdRom, Bytes(20)));
    const OptionOrder order{kAlpha, kBeta, kGamma, kInactive, kHidden};
    machine_.variables().Set(kBootOrderVariable, BytesOfElements(order), kStoredRuntime);
  }

  // It notes its name, wipes the screen and gives control back.
  fake::Program ReturningProgram(const std::u16string& name) {
    return {[this, name](EFI_HANDLE) {
      started_.push_back(name);
      SystemTable().ConOut->ClearScreen(SystemTable().ConOut);
      return EFI_SUCCESS;
    }};
  }

  void AddOption(uint16_t number, const std::u16string& name, DevicePath drive,
                 uint32_t attributes = LOAD_OPTION_ACTIVE) {
    machine_.Add<fake::Volume>(drive, name)
        .AddFile(u"\\loader.efi", machine_.images().Add(ReturningProgram(name)));
    LoadOption option;
    option.attributes = attributes;
    option.description = name;
    option.path = drive.AppendFile(u"\\loader.efi");
    machine_.variables().Set({OptionVariableName(u"Boot", number), kGlobalVariableGuid},
                             SerializeLoadOption(option), kStoredRuntime);
  }

  OptionOrder StoredWords(const VariableId& id) {
    return ElementsFromBytes<uint16_t>(machine_.variables().Get(id).value_or(Bytes{}));
  }

  static gfx::Point PlaceOf(std::u16string_view text) {
    EXPECT_TRUE(fake::SetupMachine::Shows(text));
    const auto shown = fake::SetupMachine::Find(text);
    if (!shown) return {};
    return {(shown->place.left + shown->place.right) / 2,
            (shown->place.top + shown->place.bottom) / 2};
  }

  void DragText(std::u16string_view text, gfx::Point to) {
    machine_.PointAt(text);
    machine_.PressButton();
    machine_.MovePointer(to.x, to.y);
    machine_.ReleaseButton();
  }

  void SaveAndReset() {
    machine_.Press(SCAN_F10);
    machine_.ClickText(u"Ok");
    ASSERT_TRUE(machine_.RunUntil([this] { return machine_.reset().has_value(); }));
  }

  fake::SetupMachine machine_;
  std::vector<std::u16string> started_;
};

}  // namespace setup
