#include "board/devices.h"

#include "board/boot/fast_boot.h"
#include "board/chips/chip_bus.h"
#include "board/chips/fan_chip.h"
#include "board/chips/processor_model.h"
#include "board/devices/image_source.h"
#include "board/devices/keyboard.h"
#include "board/devices/languages.h"
#include "board/devices/monitor.h"
#include "board/devices/platform_data.h"
#include "board/devices/pointer.h"
#include "board/devices/sensors.h"
#include "board/devices/tuning.h"
#include "board/dialog_demo/dialog_demo.h"
#include "board/drives/nvme_controllers.h"
#include "board/drives/sata_drives.h"
#include "board/flash/boot_mode.h"
#include "board/flash/signature.h"
#include "board/forms/setup_forms.h"
#include "board/input_panel/panel_driver.h"
#include "board/network/network_cards.h"
#include "board/raid_driver/raid_driver.h"
#include "board/sample_driver/sample_driver.h"
#include "platform/base/format.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

namespace board {
namespace {

struct Device {
  const char* name;
  EFI_STATUS (*install)();
};

// In this order, and all before the driver starts.
// clang-format off
constexpr Device kDevices[] = {
    {"chip models", InstallChipBus},
    {"languages", InstallLanguages},
    {"keyboard", InstallKeyboard},
    {"pointer", InstallPointer},
    {"monitor", InstallMonitor},
    {"image source", InstallImageSource},
    {"fast boot", InstallFastBoot},
    {"processor", InstallProcessorModel},
    {"fan chip", InstallFanChip},
    {"sensors", InstallSensors},
    {"network cards", InstallNetworkCards},
    {"SATA drives", InstallSataDrives},
    {"NVMe controllers", MarkNvmeControllers},
    {"input panel", InstallInputPanel},
    {"image verifier", InstallImageVerifier},
    {"boot mode", ApplyBootMode},
    {"platform data", InstallPlatformData},
    {"factory settings", CreateSetupVariables},
    {"forms", InstallSetupForms},  // After the devices that they report on.
    {"sample card", InstallSampleDriver},
    {"RAID driver", InstallRaidDriver},
    {"tuning", InstallTuning},
    {"dialog demo", InstallDialogDemo},
};
// clang-format on

}  // namespace

void InstallDevices() {
  for (const Device& device : kDevices) {
    const EFI_STATUS status = device.install();
    if (auto* console = SystemTable().ConOut; console && Failed(status)) {
      console->OutputString(console,
                            FormatString(u"Board: no %a (%r)\r\n", device.name, status).c_str());
    }
  }
}

}  // namespace board
