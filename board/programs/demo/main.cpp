// What the demo disk boots in place of an operating system: it says how it was reached, and
// restarts the machine on a key.

#include "board/programs/demo/boot_graphics.h"
#include "platform/base/format.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/variables/global_variables.h"

namespace {

void ShowLine(EFI_TEXT_COLOR color, std::u16string_view text) {
  auto* console = SystemTable().ConOut;
  console->SetAttribute(console, TextAttribute(color, EFI_BLACK));
  console->OutputString(console, FormatString(u"\r\n    %s\r\n", text).c_str());
}

std::u16string DescribeCurrentOption() {
  const auto number = ReadVariable<uint16_t>(kBootCurrentVariable);
  if (!number) return u"Started without a boot option";
  const std::u16string name = OptionVariableName(u"Boot", *number);
  const auto option = ParseLoadOption(ReadVariableAlloc({name, kGlobalVariableGuid}).ValueOr({}));
  return FormatString(u"Started from %s: %s", name, option ? option->description : u"(unreadable)");
}

void WaitForKey() {
  auto* keyboard = SystemTable().ConIn;
  size_t index = 0;
  for (EFI_INPUT_KEY key; Failed(keyboard->ReadKeyStroke(keyboard, &key));) {
    BootServices().WaitForEvent(1, &keyboard->WaitForKey, &index);
  }
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  SystemTable().ConIn->Reset(SystemTable().ConIn, false);
  SystemTable().ConOut->ClearScreen(SystemTable().ConOut);
  ShowLine(EFI_LIGHTCYAN, u"The demo disk has booted.");
  ShowLine(EFI_LIGHTGRAY, DescribeCurrentOption());
  ShowLine(EFI_LIGHTGRAY, DescribeBootGraphics());
  ShowLine(EFI_WHITE, u"Press any key to restart, then DEL or F2 at the logo for setup.");
  WaitForKey();
  RuntimeServices().ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
  return EFI_SUCCESS;
}
