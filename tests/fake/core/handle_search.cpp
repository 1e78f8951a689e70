// The look-ups of the handle database.

#include <algorithm>
#include <set>

#include "tests/fake/core/copy_out.h"
#include "tests/fake/core/handles.h"
#include "tests/fake/core/paths.h"
#include "tests/fake/machine.h"

namespace fake {

void Handles::BindSearch(EFI_BOOT_SERVICES& services) {
  Bind<&Handles::HandleProtocol>(services.HandleProtocol);
  Bind<&Handles::LocateProtocol>(services.LocateProtocol);
  Bind<&Handles::LocateHandle>(services.LocateHandle);
  Bind<&Handles::LocateHandleBuffer>(services.LocateHandleBuffer);
  Bind<&Handles::LocateDevicePath>(services.LocateDevicePath);
  Bind<&Handles::ProtocolsPerHandle>(services.ProtocolsPerHandle);
}

void* Handles::Find(const EFI_GUID& guid, EFI_HANDLE handle) const {
  for (const Entry& entry : entries_) {
    // Add appends to `entries_`, so the first match is the oldest. An interface that was installed
    // as null looks the same to the caller as a missing protocol.
    if (entry.guid == guid && (!handle || entry.handle == handle)) return entry.interface;
  }
  return nullptr;
}

std::vector<EFI_HANDLE> Handles::With(const EFI_GUID& guid) const {
  std::vector<EFI_HANDLE> handles;
  for (const Entry& entry : entries_) {
    if (entry.guid == guid) handles.push_back(entry.handle);
  }
  return handles;
}

// A handle has no record of its own. It exists while at least one entry names it and ends with its
// last protocol.
bool Handles::Exists(EFI_HANDLE handle) const {
  return std::ranges::find(entries_, handle, &Entry::handle) != entries_.end();
}

EFI_STATUS Handles::HandleProtocol(EFI_HANDLE handle, const EFI_GUID* guid, void** interface) {
  machine().events().RequireTpl(TPL_NOTIFY, "HandleProtocol");
  if (!guid || !interface || !Exists(handle)) return EFI_INVALID_PARAMETER;
  // A known handle without the protocol gives EFI_UNSUPPORTED and a null interface, while an
  // unknown handle was already rejected as invalid.
  const Entry* entry = FindEntry(handle, *guid);
  *interface = entry ? entry->interface : nullptr;
  return entry ? EFI_SUCCESS : EFI_UNSUPPORTED;
}

EFI_STATUS Handles::LocateProtocol(const EFI_GUID* guid, void* registration, void** interface) {
  machine().events().RequireTpl(TPL_NOTIFY, "LocateProtocol");
  if (!guid || !interface) return EFI_INVALID_PARAMETER;
  const Entry* entry = nullptr;
  if (registration) {
    // Each call moves the registration on by one installation. The GUID that was registered
    // decides the match; `guid` must be given but is not compared.
    entry = NextUnseen(registration, /*mark_as_seen=*/true);
  } else if (const auto oldest = std::ranges::find(entries_, *guid, &Entry::guid);
             oldest != entries_.end()) {
    entry = &*oldest;
  }
  *interface = entry ? entry->interface : nullptr;
  return entry ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_STATUS Handles::LocateHandle(EFI_LOCATE_SEARCH_TYPE search, const EFI_GUID* guid,
                                 void* registration, size_t* size, EFI_HANDLE* handles) {
  machine().events().RequireTpl(TPL_NOTIFY, "LocateHandle");
  if (!size || (search == ByProtocol && !guid)) return EFI_INVALID_PARAMETER;
  const std::vector<EFI_HANDLE> found = Search(search, guid, registration);
  if (found.empty()) return EFI_NOT_FOUND;
  const EFI_STATUS status = CopyOut(std::span{found}, size, handles);
  // Marked as seen only once the handle has been delivered. A call that merely asks for the size
  // must find the same handle again, as LocateHandleBuffer relies on.
  if (!Failed(status) && search == ByRegisterNotify) NextUnseen(registration, true);
  return status;
}

EFI_STATUS Handles::LocateHandleBuffer(EFI_LOCATE_SEARCH_TYPE search, const EFI_GUID* guid,
                                       void* registration, size_t* count, EFI_HANDLE** handles) {
  if (!count || !handles) return EFI_INVALID_PARAMETER;
  *count = 0;
  *handles = nullptr;
  size_t size = 0;
  // An empty buffer makes this a query for the size, so EFI_BUFFER_TOO_SMALL is the result that
  // lets the work go on. Any other status is returned with a count of 0 and a null buffer.
  const EFI_STATUS status = LocateHandle(search, guid, registration, &size, nullptr);
  if (status != EFI_BUFFER_TOO_SMALL) return status;
  *handles = static_cast<EFI_HANDLE*>(machine().pool().Allocate(size));
  if (!*handles) return EFI_OUT_OF_RESOURCES;
  *count = size / sizeof(EFI_HANDLE);
  return LocateHandle(search, guid, registration, &size, *handles);
}

EFI_STATUS Handles::LocateDevicePath(const EFI_GUID* guid, const EFI_DEVICE_PATH_PROTOCOL** path,
                                     EFI_HANDLE* handle) {
  machine().events().RequireTpl(TPL_NOTIFY, "LocateDevicePath");
  if (!guid || !path || !*path || !handle) return EFI_INVALID_PARAMETER;
  const ByteSpan wanted = NodesOf(*path);
  EFI_HANDLE best = nullptr;
  size_t best_size = 0;
  // Looks for the longest device path that is a prefix of the wanted one. If 30 bytes are wanted
  // and paths of 12 and 22 bytes match, the second wins and `*path` moves on by 22 bytes to the
  // unmatched rest.
  for (EFI_HANDLE candidate : With(*guid)) {
    const auto* own_path = Find<EFI_DEVICE_PATH_PROTOCOL>(candidate);
    if (!own_path) continue;
    const ByteSpan own = NodesOf(own_path);
    // On equal length the earlier candidate stays. Testing `best` lets a path without nodes be the
    // first match, since its size of 0 would not exceed the initial `best_size`.
    if (own.size() > wanted.size() || (best && own.size() <= best_size)) continue;
    if (!std::ranges::equal(own, wanted.first(own.size()))) continue;
    best = candidate;
    best_size = own.size();
  }
  if (!best) return EFI_NOT_FOUND;
  *handle = best;
  *path = reinterpret_cast<const EFI_DEVICE_PATH_PROTOCOL*>(wanted.data() + best_size);
  return EFI_SUCCESS;
}

EFI_STATUS Handles::ProtocolsPerHandle(EFI_HANDLE handle, EFI_GUID*** guids, size_t* count) {
  machine().events().RequireTpl(TPL_NOTIFY, "ProtocolsPerHandle");
  if (!guids || !count || !Exists(handle)) return EFI_INVALID_PARAMETER;
  std::vector<EFI_GUID*> found;
  for (Entry& entry : entries_) {
    // These point into the database itself. The list keeps entries in place, so each pointer holds
    // until its protocol is removed.
    if (entry.handle == handle) found.push_back(&entry.guid);
  }
  *guids = machine().pool().CopyArray(found);
  *count = found.size();
  return *guids ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

std::vector<EFI_HANDLE> Handles::Search(EFI_LOCATE_SEARCH_TYPE search, const EFI_GUID* guid,
                                        void* registration) {
  if (search == ByProtocol) return With(*guid);
  if (search == ByRegisterNotify) {
    // Yields at most one handle per call, and leaves the marking to LocateHandle.
    const Entry* entry = NextUnseen(registration, /*mark_as_seen=*/false);
    return entry ? std::vector{entry->handle} : std::vector<EFI_HANDLE>{};
  }
  // A handle with several protocols has several entries, and the set reduces them to one. The
  // result is ordered by handle value, not by installation.
  std::set<EFI_HANDLE> all;
  for (const Entry& entry : entries_) all.insert(entry.handle);
  return {all.begin(), all.end()};
}

const Handles::Entry* Handles::NextUnseen(void* registration, bool mark_as_seen) {
  const auto found = registrations_.find(registration);
  if (found == registrations_.end()) return nullptr;
  Registration& watcher = found->second;
  for (const Entry& entry : entries_) {
    // Serials rise along `entries_`, so the first match is the oldest unseen one. With
    // `last_seen_serial` at 4 and matching serials 3, 6 and 9, this gives 6, and 9 once 6 is
    // marked. A new registration starts at 0 and therefore also finds protocols installed before
    // it.
    if (entry.guid != watcher.guid || entry.serial <= watcher.last_seen_serial) continue;
    if (mark_as_seen) watcher.last_seen_serial = entry.serial;
    return &entry;
  }
  return nullptr;
}

}  // namespace fake
