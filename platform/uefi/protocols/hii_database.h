// The database of the drivers' package lists: their forms, strings, fonts and images.
#pragma once

#include "platform/uefi/types.h"

enum EFI_HII_PACKAGE_TYPE : uint8_t {
  EFI_HII_PACKAGE_TYPE_ALL = 0x00,
  EFI_HII_PACKAGE_TYPE_GUID = 0x01,
  EFI_HII_PACKAGE_FORMS = 0x02,
  EFI_HII_PACKAGE_STRINGS = 0x04,
  EFI_HII_PACKAGE_FONTS = 0x05,
  EFI_HII_PACKAGE_IMAGES = 0x06,
  EFI_HII_PACKAGE_SIMPLE_FONTS = 0x07,
  EFI_HII_PACKAGE_DEVICE_PATH = 0x08,
  EFI_HII_PACKAGE_END = 0xDF,
};

struct EFI_HII_PACKAGE_HEADER {
  uint32_t Length : 24;
  uint32_t Type : 8;
};
static_assert(sizeof(EFI_HII_PACKAGE_HEADER) == 4);

struct EFI_HII_PACKAGE_LIST_HEADER {
  // The protocol under which an image's handle carries the image's own package list.
  static constexpr EFI_GUID kGuid = "6A1EE763-D47A-43B4-AABE-EF1DE2AB56FC"_guid;

  EFI_GUID PackageListGuid;
  uint32_t PackageLength;
};
static_assert(sizeof(EFI_HII_PACKAGE_LIST_HEADER) == 20);

inline constexpr size_t EFI_HII_DATABASE_NOTIFY_NEW_PACK = 1;
inline constexpr size_t EFI_HII_DATABASE_NOTIFY_REMOVE_PACK = 2;
inline constexpr size_t EFI_HII_DATABASE_NOTIFY_EXPORT_PACK = 4;
inline constexpr size_t EFI_HII_DATABASE_NOTIFY_ADD_PACK = 8;

using EFI_HII_DATABASE_NOTIFY = EFI_STATUS(EFIAPI*)(uint8_t package_type,
                                                    const EFI_GUID* package_guid,
                                                    const EFI_HII_PACKAGE_HEADER* package,
                                                    EFI_HII_HANDLE handle, size_t notify_type);

struct EFI_HII_DATABASE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "EF9FC172-A1B2-4693-B327-6D32FC416042"_guid;
  using Self = EFI_HII_DATABASE_PROTOCOL;

  EFI_STATUS(EFIAPI* NewPackageList)(Self* self, const EFI_HII_PACKAGE_LIST_HEADER* list,
                                     EFI_HANDLE driver, EFI_HII_HANDLE* handle);
  EFI_STATUS(EFIAPI* RemovePackageList)(Self* self, EFI_HII_HANDLE handle);
  EFI_STATUS(EFIAPI* UpdatePackageList)(Self* self, EFI_HII_HANDLE handle,
                                        const EFI_HII_PACKAGE_LIST_HEADER* list);
  EFI_STATUS(EFIAPI* ListPackageLists)(Self* self, uint8_t package_type,
                                       const EFI_GUID* package_guid, size_t* size,
                                       EFI_HII_HANDLE* handles);
  EFI_STATUS(EFIAPI* ExportPackageLists)(Self* self, EFI_HII_HANDLE handle, size_t* size,
                                         EFI_HII_PACKAGE_LIST_HEADER* buffer);
  EFI_STATUS(EFIAPI* RegisterPackageNotify)(Self* self, uint8_t package_type,
                                            const EFI_GUID* package_guid,
                                            EFI_HII_DATABASE_NOTIFY notify, size_t notify_type,
                                            EFI_HANDLE* registration);
  EFI_STATUS(EFIAPI* UnregisterPackageNotify)(Self* self, EFI_HANDLE registration);
  void* FindKeyboardLayouts;
  void* GetKeyboardLayout;
  void* SetKeyboardLayout;
  EFI_STATUS(EFIAPI* GetPackageListHandle)(Self* self, EFI_HII_HANDLE handle, EFI_HANDLE* driver);
};
static_assert(sizeof(EFI_HII_DATABASE_PROTOCOL) == 88);
