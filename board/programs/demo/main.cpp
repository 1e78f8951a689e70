// What the demo disk boots in place of an operating system: it says how it was reached, and
// restarts the machine on a key.

#include "board/programs/console.h"
#include "board/programs/demo/boot_graphics.h"
#include "platform/base/format.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/load_option.h"
#include "platform/variables/global_variables.h"

namespace {

std::u16string DescribeCurrentOption() {
  const auto number = ReadVariable<uint16_t>(kBootCurrentVariable);
  if (!number) return u"Started without a boot option";
  const std::u16string name = OptionVariableName(u"Boot", *number);
  const auto option = ParseLoadOption(ReadVariableAlloc({name, kGlobalVariableGuid}).ValueOr({}));
  return FormatString(u"Started from %s: %s", name, option ? option->description : u"(unreadable)");
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  board::ClearConsole();
  board::ShowLine(EFI_LIGHTCYAN, u"The demo disk has booted.");
  board::ShowLine(EFI_LIGHTGRAY, DescribeCurrentOption());
  board::ShowLine(EFI_LIGHTGRAY, DescribeBootGraphics());
  board::ShowLine(EFI_WHITE, u"Press any key to restart, then DEL or F2 at the logo for setup.");
  board::WaitForAnyKey();
  RuntimeServices().ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
  return EFI_SUCCESS;
}
