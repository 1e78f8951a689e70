#include "forms/binding/package_queue.h"

#include <algorithm>
#include <utility>

#include "platform/base/instance.h"
#include "platform/hii/hii_protocols.h"
#include "platform/uefi/event.h"

namespace forms {
namespace {

struct PackageNotifyQueue {
  ~PackageNotifyQueue() {
    for (const EFI_HANDLE registration : registrations) {
      database->UnregisterPackageNotify(database, registration);
    }
  }

  EFI_HII_DATABASE_PROTOCOL* database = nullptr;
  std::vector<EFI_HANDLE> registrations;
  std::vector<PackageChange> changes;
};

EFI_STATUS EFIAPI OnPackageNotify(uint8_t /*package_type*/, const EFI_GUID* /*package_guid*/,
                                  const EFI_HII_PACKAGE_HEADER* /*package*/, EFI_HII_HANDLE handle,
                                  size_t notify_type) {
  const RaisedTpl undisturbed{TPL_NOTIFY};
  std::vector<PackageChange>& changes = Instance<PackageNotifyQueue>().changes;
  auto change = std::find_if(changes.begin(), changes.end(),
                             [&](const PackageChange& queued) { return queued.handle == handle; });
  if (change == changes.end()) change = changes.insert(change, {.handle = handle});
  if (notify_type == EFI_HII_DATABASE_NOTIFY_NEW_PACK) change->is_new_list = true;
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS RegisterPackageNotifications() {
  auto& queue = Instance<PackageNotifyQueue>();
  queue.database = HiiDatabase();
  if (queue.database == nullptr) return EFI_NOT_FOUND;
  for (const size_t type : {EFI_HII_DATABASE_NOTIFY_NEW_PACK, EFI_HII_DATABASE_NOTIFY_REMOVE_PACK,
                            EFI_HII_DATABASE_NOTIFY_ADD_PACK}) {
    EFI_HANDLE registration = nullptr;
    RETURN_IF_FAILED(queue.database->RegisterPackageNotify(
        queue.database, EFI_HII_PACKAGE_FORMS, nullptr, OnPackageNotify, type, &registration));
    queue.registrations.push_back(registration);
  }
  return EFI_SUCCESS;
}

void UnregisterPackageNotifications() { DestroyInstance<PackageNotifyQueue>(); }

std::vector<PackageChange> TakePackageChanges() {
  const RaisedTpl undisturbed{TPL_NOTIFY};
  return std::exchange(Instance<PackageNotifyQueue>().changes, {});
}

}  // namespace forms
