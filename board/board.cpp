/*
 * Takes the machine through a fixed order of start-up steps and then repeats the boot phase for
 * ever.
 */
#include "board/board.h"

#include "board/boot/boot_manager.h"
#include "board/boot/disk_options.h"
#include "board/boot/post_messages.h"
#include "board/boot/stock_leftovers.h"
#include "board/devices.h"
#include "board/devices/console_control.h"
#include "board/dialog_demo/dialog_demo.h"
#include "board/image.h"
#include "platform/uefi/protocol.h"

namespace board {

void PowerOn(EFI_HANDLE image, const DriverDispatcher& dispatch_drivers) {
  SetBoardImage(image);
  // A timeout of 0 turns the watchdog off, which would otherwise reset the machine while setup
  // stays open.
  BootServices().SetWatchdogTimer(0, 0, 0, nullptr);
  ConnectAllControllers();
  InstallDevices();
  RemoveStockOptions();
  RemoveStockLogoTable();
  // After the stock menu's option is gone, as this publishes a default order made from all stored
  // options.
  RefreshDiskOptions();
  dispatch_drivers();
  ShowPostMessages();
  InstallConsoleControl();
}

void Main(EFI_HANDLE image, const DriverDispatcher& dispatch_drivers) {
  PowerOn(image, dispatch_drivers);
  OpenDialogDemoIfAsked();
  for (;;) RunBootPhase();
}

}  // namespace board
