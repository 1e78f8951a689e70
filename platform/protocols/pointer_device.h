// The platform's pointer driver: an absolute position inside an area, and one
// code for the buttons and the wheel. There is one pointer, so no operation
// takes the interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/types.h"

// Drivers may report further codes; all of them mean that nothing is pressed.
enum class PointerStateCode : int32_t {
  kNeutral = 0,
  kRightButton = 1,
  kThirdButton = 4,
  kLeftButton = 6,
  kWheelUp = 7,
  kWheelDown = 10,
};

struct PointerDeviceProtocol {
  static constexpr EFI_GUID kGuid = "C7A7030C-C3D8-45EE-BED9-5D9E76762953"_guid;

  static constexpr uint32_t kAttachModeSetup = 3;
  static constexpr uint32_t kReportingOff = 0;
  static constexpr uint32_t kReportingOn = 2;

  // Around a boot from setup the order is Suspend, Detach, and afterwards
  // Attach, Resume.
  EFI_STATUS(EFIAPI* Detach)();
  // Takes the next change from the device; GetPosition and GetStateCode then
  // describe it.
  EFI_STATUS(EFIAPI* Update)();
  EFI_STATUS(EFIAPI* SetArea)(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Reporting starts again from the present: the next Update gives the place
  // of the latest change with nothing pressed, and no change from before.
  EFI_STATUS(EFIAPI* Resume)();
  EFI_STATUS(EFIAPI* Suspend)();
  void* unused_5;
  EFI_STATUS(EFIAPI* GetPosition)(int32_t* x, int32_t* y, int32_t* z);
  void* unused_7;
  EFI_STATUS(EFIAPI* Attach)(uint32_t mode);
  EFI_STATUS(EFIAPI* GetStateCode)(PointerStateCode* code);
  void* unused_10_to_11[2];
  // The end of a setup run.
  EFI_STATUS(EFIAPI* Stop)();
  void* unused_13_to_15[3];
  // kReportingOff while a progress popup is open, else kReportingOn.
  EFI_STATUS(EFIAPI* SetReporting)(uint32_t mode);
  void* unused_17_to_18[2];
  // True while the user is working with the pointer; slow refreshes wait for
  // that to end.
  bool(EFIAPI* IsBusy)();
  // Called once in every turn of the main loop, with the caller's
  // pointer-device object.
  EFI_STATUS(EFIAPI* EndTurn)(void* device);
};
static_assert(sizeof(PointerDeviceProtocol) == 21 * sizeof(void*));
static_assert(offsetof(PointerDeviceProtocol, GetPosition) == 0x30);
static_assert(offsetof(PointerDeviceProtocol, Attach) == 0x40);
static_assert(offsetof(PointerDeviceProtocol, GetStateCode) == 0x48);
static_assert(offsetof(PointerDeviceProtocol, Stop) == 0x60);
static_assert(offsetof(PointerDeviceProtocol, SetReporting) == 0x80);
