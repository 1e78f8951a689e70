// The security feature of a drive, as the platform's storage driver offers it.
#pragma once

#include "platform/uefi/types.h"

// The storage driver installs this on a controller once its drives can be asked for their state.
inline constexpr EFI_GUID kDrivesArrivedGuid = "AD77AE29-4C20-4FDD-8504-8176619B676A"_guid;
// The setup driver answers on the same handle when it has dealt with those drives...
inline constexpr EFI_GUID kDrivesUnlockedGuid = "1FD29BE6-70D0-42A4-A6E7-E5D10E6AC376"_guid;
// ...and installs or reinstalls this after each round.
inline constexpr EFI_GUID kDriveRoundDoneGuid = "6DE538E4-E391-4881-806C-C8F966FBEE35"_guid;

// Bits of the security status.
inline constexpr uint16_t kDriveSecuritySupported = 1 << 0;
inline constexpr uint16_t kDriveSecurityEnabled = 1 << 1;
inline constexpr uint16_t kDriveLocked = 1 << 2;
inline constexpr uint16_t kDriveFrozen = 1 << 3;
inline constexpr uint16_t kDriveTriesExpired = 1 << 4;  // Until the power has been off.

// Bits of the feature word.
inline constexpr uint32_t kDriveMasterPasswordInstalled = 1 << 16;
inline constexpr uint32_t kDriveUserPasswordInstalled = 1 << 17;

enum class DrivePasswordType : uint16_t { kUser = 0, kMaster = 1 };

// Decides how a drive is named.
enum class SecurityDeviceType : uint32_t { kByPosition = 0, kByChannel = 1, kByModel = 2 };

struct DRIVE_SECURITY_PROTOCOL;

// A row of the setup driver's table of drives, which it shares with their drivers.
struct DRIVE_SECURITY_ENTRY {
  DRIVE_SECURITY_PROTOCOL* security;
  EFI_HII_HANDLE string_package;
  EFI_STRING_ID model_string;
  EFI_STRING_ID prompt_string;
  bool locked;
  bool master_used;
  bool prompted;
  char password[33];  // The one that the drive last accepted, kept for clearing it.
  EFI_HANDLE handle;
};
static_assert(sizeof(DRIVE_SECURITY_ENTRY) == 64);

// Passwords are 33 bytes of zero-filled ASCII.
struct DRIVE_SECURITY_PROTOCOL {
  static constexpr EFI_GUID kGuid = "F4F63529-281E-4040-A313-C1D6766384BE"_guid;
  using Self = DRIVE_SECURITY_PROTOCOL;

  EFI_STATUS(EFIAPI* GetSecurityStatus)(Self* self, uint16_t* status);
  EFI_STATUS(EFIAPI* SetPassword)(Self* self, DrivePasswordType type, const char* password,
                                  uint16_t revision);
  EFI_STATUS(EFIAPI* Unlock)(Self* self, DrivePasswordType type, const char* password);
  EFI_STATUS(EFIAPI* DisablePassword)(Self* self, DrivePasswordType type, const char* password);
  EFI_STATUS(EFIAPI* FreezeLock)(Self* self);
  void* reserved;
  EFI_STATUS(EFIAPI* GetFeatureWord)(Self* self, uint32_t* features);
  SecurityDeviceType device_type;
  // Filled in by the setup driver.
  const uint16_t* drive_count;
  DRIVE_SECURITY_ENTRY* const* drive_table;
  // Padded with blanks or zeros.
  char16_t model[40];
};
static_assert(offsetof(DRIVE_SECURITY_PROTOCOL, device_type) == 56);
static_assert(sizeof(DRIVE_SECURITY_PROTOCOL) == 160);
