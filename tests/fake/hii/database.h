// The HII database.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/uefi/protocols/hii_database.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/hii/package_list.h"

namespace fake {

class PackageDatabase : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  // These three do what a driver would, notifications included:
  //   Add({.strings = {{"en-US", {{1, u"English"}, {2, u"Boot"}}}}, .packages = {form_package}})
  EFI_HII_HANDLE Add(PackageList list, EFI_HANDLE driver = nullptr);
  // Replaces all packages of the types that `list` holds.
  void Update(EFI_HII_HANDLE handle, PackageList list);
  void Remove(EFI_HII_HANDLE handle);

  // Null for a handle that is not in the database.
  PackageList* Find(EFI_HII_HANDLE handle);
  std::optional<std::u16string> StringOf(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                         std::string_view language = "en-US");
  std::vector<EFI_HII_HANDLE> handles() const;
  size_t live_registrations() const { return watchers_.size(); }

 private:
  struct Entry {
    PackageList list;
    EFI_HANDLE driver;
  };
  struct Watcher {
    uint8_t package_type;
    size_t notify_type;
    EFI_HII_DATABASE_NOTIFY notify;
  };

  EFI_STATUS NewPackageList(const EFI_HII_PACKAGE_LIST_HEADER* list, EFI_HANDLE driver,
                            EFI_HII_HANDLE* handle);
  EFI_STATUS RemovePackageList(EFI_HII_HANDLE handle);
  EFI_STATUS UpdatePackageList(EFI_HII_HANDLE handle, const EFI_HII_PACKAGE_LIST_HEADER* list);
  EFI_STATUS ListPackageLists(uint8_t package_type, const EFI_GUID* package_guid, size_t* size,
                              EFI_HII_HANDLE* handles);
  EFI_STATUS ExportPackageLists(EFI_HII_HANDLE handle, size_t* size,
                                EFI_HII_PACKAGE_LIST_HEADER* buffer);
  EFI_STATUS RegisterPackageNotify(uint8_t package_type, const EFI_GUID* package_guid,
                                   EFI_HII_DATABASE_NOTIFY notify, size_t notify_type,
                                   EFI_HANDLE* registration);
  EFI_STATUS UnregisterPackageNotify(EFI_HANDLE registration);
  EFI_STATUS GetPackageListHandle(EFI_HII_HANDLE handle, EFI_HANDLE* driver);

  // A null `only_types` stands for all of the list's packages.
  void Notify(EFI_HII_HANDLE handle, size_t notify_type, const PackageList* only_types = nullptr);
  // A real database holds its lock while it notifies, and stops when it is changed meanwhile.
  void RequireUnlocked(std::string_view service) const;

  Interface<EFI_HII_DATABASE_PROTOCOL> protocol_{this};
  std::map<EFI_HII_HANDLE, Entry> entries_;
  std::map<EFI_HANDLE, Watcher> watchers_;
  bool locked_ = false;
};

}  // namespace fake
