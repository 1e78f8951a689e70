#include "tests/fake/hii/database.h"

#include <algorithm>
#include <utility>

#include "platform/base/byte_writer.h"
#include "tests/fake/core/copy_out.h"
#include "tests/fake/core/token.h"
#include "tests/fake/core/violation.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

std::optional<PackageList> ParseCallersList(const EFI_HII_PACKAGE_LIST_HEADER* list) {
  if (!list) return std::nullopt;
  const auto header = FromBytes<EFI_HII_PACKAGE_LIST_HEADER>(BytesAt(list, sizeof *list));
  return PackageList::Parse(BytesAt(list, header.PackageLength));
}

bool Holds(const PackageList& list, uint8_t type, const EFI_GUID* guid = nullptr) {
  if (type == EFI_HII_PACKAGE_TYPE_ALL) return true;
  if (type == EFI_HII_PACKAGE_STRINGS) return !list.strings.empty();
  return std::ranges::any_of(list.packages, [&](ByteSpan package) {
    return TypeOf(package) == type &&
           (!guid || FromBytes<EFI_GUID>(package.subspan(sizeof(EFI_HII_PACKAGE_HEADER))) == *guid);
  });
}

}  // namespace

void PackageDatabase::PowerOn() {
  entries_.clear();
  watchers_.clear();
  locked_ = false;
  protocol_.Bind<&PackageDatabase::NewPackageList>(protocol_.NewPackageList);
  protocol_.Bind<&PackageDatabase::RemovePackageList>(protocol_.RemovePackageList);
  protocol_.Bind<&PackageDatabase::UpdatePackageList>(protocol_.UpdatePackageList);
  protocol_.Bind<&PackageDatabase::ListPackageLists>(protocol_.ListPackageLists);
  protocol_.Bind<&PackageDatabase::ExportPackageLists>(protocol_.ExportPackageLists);
  protocol_.Bind<&PackageDatabase::RegisterPackageNotify>(protocol_.RegisterPackageNotify);
  protocol_.Bind<&PackageDatabase::UnregisterPackageNotify>(protocol_.UnregisterPackageNotify);
  protocol_.Bind<&PackageDatabase::GetPackageListHandle>(protocol_.GetPackageListHandle);
  machine().handles().Install(protocol_.get());
}

EFI_HII_HANDLE PackageDatabase::Add(PackageList list, EFI_HANDLE driver) {
  if (const auto path = driver ? DevicePath::OfHandle(driver) : std::nullopt) {
    list.packages.push_back(MakePackage(EFI_HII_PACKAGE_DEVICE_PATH, path->AsBytes()));
  }
  const EFI_HII_HANDLE handle = NewToken();
  entries_.emplace(handle, Entry{std::move(list), driver});
  Notify(handle, EFI_HII_DATABASE_NOTIFY_NEW_PACK);
  return handle;
}

void PackageDatabase::Update(EFI_HII_HANDLE handle, PackageList list) {
  Notify(handle, EFI_HII_DATABASE_NOTIFY_REMOVE_PACK, &list);
  PackageList& stored = entries_.at(handle).list;
  std::erase_if(stored.packages, [&](ByteSpan package) { return Holds(list, TypeOf(package)); });
  stored.packages.insert(stored.packages.begin(), list.packages.begin(), list.packages.end());
  if (!list.strings.empty()) stored.strings = list.strings;
  Notify(handle, EFI_HII_DATABASE_NOTIFY_ADD_PACK, &list);
}

void PackageDatabase::Remove(EFI_HII_HANDLE handle) {
  Notify(handle, EFI_HII_DATABASE_NOTIFY_REMOVE_PACK);
  entries_.erase(handle);
}

PackageList* PackageDatabase::Find(EFI_HII_HANDLE handle) {
  const auto found = entries_.find(handle);
  return found != entries_.end() ? &found->second.list : nullptr;
}

std::optional<std::u16string> PackageDatabase::StringOf(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                                        std::string_view language) {
  const PackageList* list = Find(handle);
  if (!list) return std::nullopt;
  for (const StringPackage& package : list->strings) {
    if (package.primary_language() == language && package.strings.contains(id)) {
      return package.strings.at(id);
    }
  }
  return std::nullopt;
}

std::vector<EFI_HII_HANDLE> PackageDatabase::handles() const {
  std::vector<EFI_HII_HANDLE> all;
  for (const auto& [handle, entry] : entries_) all.push_back(handle);
  return all;
}

EFI_STATUS PackageDatabase::NewPackageList(const EFI_HII_PACKAGE_LIST_HEADER* list,
                                           EFI_HANDLE driver, EFI_HII_HANDLE* handle) {
  RequireUnlocked("NewPackageList");
  auto parsed = ParseCallersList(list);
  if (!parsed || !handle) return EFI_INVALID_PARAMETER;
  for (const auto& [other, entry] : entries_) {
    if (entry.list.guid == parsed->guid && entry.driver == driver) return EFI_INVALID_PARAMETER;
  }
  *handle = Add(std::move(*parsed), driver);
  return EFI_SUCCESS;
}

EFI_STATUS PackageDatabase::RemovePackageList(EFI_HII_HANDLE handle) {
  RequireUnlocked("RemovePackageList");
  if (!Find(handle)) return EFI_NOT_FOUND;
  Remove(handle);
  return EFI_SUCCESS;
}

EFI_STATUS PackageDatabase::UpdatePackageList(EFI_HII_HANDLE handle,
                                              const EFI_HII_PACKAGE_LIST_HEADER* list) {
  RequireUnlocked("UpdatePackageList");
  auto parsed = ParseCallersList(list);
  if (!parsed) return EFI_INVALID_PARAMETER;
  if (!Find(handle)) return EFI_NOT_FOUND;
  Update(handle, std::move(*parsed));
  return EFI_SUCCESS;
}

EFI_STATUS PackageDatabase::ListPackageLists(uint8_t package_type, const EFI_GUID* package_guid,
                                             size_t* size, EFI_HII_HANDLE* handles) {
  if ((package_type == EFI_HII_PACKAGE_TYPE_GUID) != (package_guid != nullptr)) {
    return EFI_INVALID_PARAMETER;
  }
  std::vector<EFI_HII_HANDLE> found;
  for (const auto& [handle, entry] : entries_) {
    if (Holds(entry.list, package_type, package_guid)) found.push_back(handle);
  }
  return found.empty() ? EFI_NOT_FOUND : CopyOut(std::span{found}, size, handles);
}

EFI_STATUS PackageDatabase::ExportPackageLists(EFI_HII_HANDLE handle, size_t* size,
                                               EFI_HII_PACKAGE_LIST_HEADER* buffer) {
  if (handle && !Find(handle)) return EFI_NOT_FOUND;
  ByteWriter out;
  for (const auto& [each, entry] : entries_) {
    if (!handle || each == handle) out.Append(entry.list.Serialize());
  }
  return CopyOut(out.View(), size, buffer);
}

EFI_STATUS PackageDatabase::RegisterPackageNotify(uint8_t package_type,
                                                  const EFI_GUID* package_guid,
                                                  EFI_HII_DATABASE_NOTIFY notify,
                                                  size_t notify_type, EFI_HANDLE* registration) {
  if (!notify || !registration ||
      (package_type == EFI_HII_PACKAGE_TYPE_GUID) != (package_guid != nullptr)) {
    return EFI_INVALID_PARAMETER;
  }
  *registration = NewToken();
  watchers_.emplace(*registration, Watcher{package_type, notify_type, notify});
  return EFI_SUCCESS;
}

EFI_STATUS PackageDatabase::UnregisterPackageNotify(EFI_HANDLE registration) {
  return watchers_.erase(registration) != 0 ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_STATUS PackageDatabase::GetPackageListHandle(EFI_HII_HANDLE handle, EFI_HANDLE* driver) {
  if (!driver || !Find(handle)) return EFI_INVALID_PARAMETER;
  *driver = entries_.at(handle).driver;
  return EFI_SUCCESS;
}

void PackageDatabase::Notify(EFI_HII_HANDLE handle, size_t notify_type,
                             const PackageList* only_types) {
  if (watchers_.empty()) return;
  machine().events().RunAtTpl(TPL_NOTIFY, [&] {
    locked_ = true;
    for (const Bytes& package : entries_.at(handle).list.AllPackages()) {
      const EFI_HII_PACKAGE_TYPE type = TypeOf(package);
      if (only_types && !Holds(*only_types, type)) continue;
      const auto* header = reinterpret_cast<const EFI_HII_PACKAGE_HEADER*>(package.data());
      for (const auto& [registration, watcher] : std::map{watchers_}) {
        if (watcher.package_type != type || watcher.notify_type != notify_type) continue;
        watcher.notify(type, nullptr, header, handle, notify_type);
      }
    }
    locked_ = false;
  });
}

void PackageDatabase::RequireUnlocked(std::string_view service) const {
  machine().events().RequireTpl(TPL_NOTIFY, service);
  if (locked_) ReportViolation(std::string{service} + " called from a package notification");
}

}  // namespace fake
