#include "engine/passwords/drive_table.h"

#include <algorithm>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/base/secret.h"
#include "platform/hii/strings.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/disk_info.h"
#include "platform/variables/drive_security_variable.h"
#include "resources/strings/text_dialogs.h"

namespace engine {
namespace {

constexpr size_t kMaxDisplayNameLength = 59;

class DriveTable {
 public:
  ~DriveTable() { Replace({}); }

  std::span<DRIVE_SECURITY_ENTRY> Entries() { return entries_; }

  void Replace(std::vector<DRIVE_SECURITY_ENTRY> entries) {
    for (DRIVE_SECURITY_ENTRY& old : entries_) Wipe(MutableBytesOf(old.password));
    entries_ = std::move(entries);
    shared_table_ = entries_.data();
    shared_count_ = static_cast<uint16_t>(entries_.size());
  }

  void ShareWith(DRIVE_SECURITY_PROTOCOL& security) const {
    security.drive_count = &shared_count_;
    security.drive_table = &shared_table_;
  }

 private:
  std::vector<DRIVE_SECURITY_ENTRY> entries_;
  DRIVE_SECURITY_ENTRY* shared_table_ = nullptr;
  uint16_t shared_count_ = 0;
};

struct AsciiPassword {
  explicit AsciiPassword(std::u16string_view text) {
    text = text.substr(0, kMaxDrivePasswordLength);
    std::transform(text.begin(), text.end(), bytes,
                   [](char16_t c) { return static_cast<char>(ToUpper(c)); });
  }
  ~AsciiPassword() { Wipe(MutableBytesOf(bytes)); }

  char bytes[sizeof DRIVE_SECURITY_ENTRY::password] = {};
};

std::u16string GetDriveModelName(const DRIVE_SECURITY_PROTOCOL& security) {
  std::u16string model = Ucs2FromBytes(BytesOf(security.model));
  model.erase(model.find_last_not_of(u' ') + 1);
  return model;
}

std::optional<std::u16string> DisplayName(EFI_HANDLE handle,
                                          const DRIVE_SECURITY_PROTOCOL& security,
                                          size_t position) {
  const std::u16string model = GetDriveModelName(security);
  if (security.device_type == SecurityDeviceType::kByModel) return model;
  if (security.device_type != SecurityDeviceType::kByChannel) {
    return FormatString(u"%s%d:%s", GetLocalizedString(str::HardDisk), position, model);
  }
  auto* disk = HandleProtocol<EFI_DISK_INFO_PROTOCOL>(handle);
  if (!disk) return std::nullopt;
  uint32_t channel = 0;
  uint32_t device = 0;
  disk->WhichIde(disk, &channel, &device);
  return FormatString(u"%s%d:%s", u"P", channel, model);
}

std::optional<DRIVE_SECURITY_ENTRY> DescribeDrive(EFI_HANDLE handle, size_t position) {
  auto* security = HandleProtocol<DRIVE_SECURITY_PROTOCOL>(handle);
  if (!security) return std::nullopt;
  Instance<DriveTable>().ShareWith(*security);

  const auto path = DevicePath::OfHandle(handle);
  const auto name = DisplayName(handle, *security, position);
  uint16_t status = 0;
  if (!path || !path->Contains(NodeKind::kPci) || !name) return std::nullopt;
  if (Failed(security->GetSecurityStatus(security, &status))) return std::nullopt;

  EFI_HII_HANDLE strings = EngineHiiHandle();
  return DRIVE_SECURITY_ENTRY{
      .security = security,
      .string_package = strings,
      .model_string = NewStringAllLanguages(strings, GetDriveModelName(*security)),
      .prompt_string = NewStringAllLanguages(strings, name->substr(0, kMaxDisplayNameLength)),
      .locked = (status & kDriveLocked) != 0,
      .handle = handle,
  };
}

}  // namespace

std::span<DRIVE_SECURITY_ENTRY> EnumerateSecurityDrives() {
  DriveTable& table = Instance<DriveTable>();
  const auto old = table.Entries();
  const auto handles = LocateHandles<DRIVE_SECURITY_PROTOCOL>();
  std::vector<DRIVE_SECURITY_ENTRY> entries;
  entries.reserve(handles.size());  // Growing would leave copies of the passwords behind.
  for (EFI_HANDLE handle : handles) {
    const auto known = std::find_if(old.begin(), old.end(), [&](const DRIVE_SECURITY_ENTRY& entry) {
      return entry.handle == handle &&
             entry.security == HandleProtocol<DRIVE_SECURITY_PROTOCOL>(handle);
    });
    if (known != old.end()) {
      entries.push_back(*known);
    } else if (const auto entry = DescribeDrive(handle, entries.size())) {
      entries.push_back(*entry);
    }
  }
  table.Replace(std::move(entries));
  return table.Entries();
}

DRIVE_SECURITY_ENTRY* GetDriveEntry(size_t index) {
  auto entries = Instance<DriveTable>().Entries();
  if (entries.empty()) entries = EnumerateSecurityDrives();
  return index < entries.size() ? &entries[index] : nullptr;
}

uint16_t ReadSecurityStatus(const DRIVE_SECURITY_ENTRY& drive) {
  uint16_t status = 0;
  return Failed(drive.security->GetSecurityStatus(drive.security, &status)) ? 0 : status;
}

EFI_STATUS UnlockDrive(std::u16string_view password, DRIVE_SECURITY_ENTRY& drive,
                       DrivePasswordType type) {
  const AsciiPassword ascii{password};
  if (Failed(drive.security->Unlock(drive.security, type, ascii.bytes))) return EFI_ACCESS_DENIED;
  std::memcpy(drive.password, ascii.bytes, sizeof drive.password);
  drive.locked = false;
  if (type == DrivePasswordType::kMaster) drive.master_used = true;
  return EFI_SUCCESS;
}

EFI_STATUS ChangeDrivePassword(DRIVE_SECURITY_ENTRY& drive, std::u16string_view password,
                               DrivePasswordType type) {
  DRIVE_SECURITY_PROTOCOL* security = drive.security;
  uint16_t status = 0;
  RETURN_IF_FAILED(security->GetSecurityStatus(security, &status));
  if (status & kDriveLocked) return EFI_ACCESS_DENIED;
  if (password.empty()) return security->DisablePassword(security, type, drive.password);
  return security->SetPassword(security, type, AsciiPassword{password}.bytes, 0);
}

}  // namespace engine
