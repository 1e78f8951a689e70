/*
 * Serves a list of firmware files held in memory through the firmware-volume protocol. PowerOn
 * binds the calls and publishes them on a handle with its own device path. ReadFile and
 * ReadSection look files up by GUID and hand the bytes over through Deliver, so both follow the
 * same buffer rules. GetNextFile walks the same list that Add, AddSection and Remove change.
 */
#include "tests/fake/storage/firmware_volume.h"

#include <algorithm>
#include <utility>

#include "tests/fake/machine.h"

namespace fake {

FirmwareVolume::FirmwareVolume(Machine& machine, std::vector<FirmwareFile> files)
    : Device{machine}, files_{std::move(files)} {}

void FirmwareVolume::PowerOn() {
  protocol_.Bind<&FirmwareVolume::ReadFile>(protocol_.ReadFile);
  protocol_.Bind<&FirmwareVolume::ReadSection>(protocol_.ReadSection);
  protocol_.Bind<&FirmwareVolume::GetNextFile>(protocol_.GetNextFile);
  // GetNextFile keeps a size_t in the caller's key, so the caller has to provide this many bytes.
  protocol_.KeySize = sizeof(size_t);

  Handles& handles = machine().handles();
  EFI_GUID name = "F1A3C0DE-0000-4B7E-9C15-6D2E8A40B391"_guid;
  // The number of handles that already carry the protocol goes into the name, so volumes get
  // different paths. With two present, the next one gets 2. The count must come before this
  // volume's own Install.
  name.data2 = static_cast<uint16_t>(handles.With(protocol_.kGuid).size());
  path_ = DevicePath{}.Append(NodeKind::kFirmwareVolume, BytesOf(name));
  handle_ = handles.Install(protocol_.get(), handles.InstallDevicePath(path_));
}

void FirmwareVolume::Add(FirmwareFile file) {
  // Replacing a file moves it to the end of the list.
  Remove(file.name);
  files_.push_back(std::move(file));
}

void FirmwareVolume::AddSection(const EFI_GUID& file, Section section) {
  if (!Find(file)) Add({.name = file});
  // Looked up again, because Add may have moved the files in memory. A file made here has the
  // default freeform type.
  Find(file)->sections.push_back(std::move(section));
}

void FirmwareVolume::Remove(const EFI_GUID& file) {
  // The GUID is captured by value, because the argument may refer to a file in the list being
  // erased.
  std::erase_if(files_, [file](const FirmwareFile& each) { return each.name == file; });
}

DevicePath FirmwareVolume::PathOf(const EFI_GUID& file) const {
  return DevicePath{path_}.Append(NodeKind::kFirmwareFile, BytesOf(file));
}

EFI_STATUS FirmwareVolume::ReadFile(const EFI_GUID* name, void** buffer, size_t* size,
                                    EFI_FV_FILETYPE* type, uint32_t* attributes,
                                    uint32_t* authentication_status) {
  if (!name || !size) return EFI_INVALID_PARAMETER;
  const FirmwareFile* file = Find(*name);
  if (!file) return EFI_NOT_FOUND;
  *type = file->type;
  *attributes = *authentication_status = 0;
  // A null buffer asks for the size alone. A buffer that points to a null pointer asks Deliver to
  // allocate.
  if (buffer) return Deliver(file->Contents(), buffer, size);
  *size = file->Contents().size();
  return EFI_SUCCESS;
}

EFI_STATUS FirmwareVolume::ReadSection(const EFI_GUID* name, EFI_SECTION_TYPE type, size_t instance,
                                       void** buffer, size_t* size,
                                       uint32_t* authentication_status) {
  if (!name || !buffer || !size) return EFI_INVALID_PARAMETER;
  const FirmwareFile* file = Find(*name);
  if (!file || file->type == EFI_FV_FILETYPE_RAW) return EFI_NOT_FOUND;
  *authentication_status = 0;
  // Asking for all sections ignores the instance and gives the same bytes as ReadFile.
  if (type == EFI_SECTION_ALL) return Deliver(file->Contents(), buffer, size);
  const Section* section = file->Find(type, instance);
  return section ? Deliver(section->data, buffer, size) : EFI_NOT_FOUND;
}

EFI_STATUS FirmwareVolume::GetNextFile(void* key, EFI_FV_FILETYPE* type, EFI_GUID* name,
                                       uint32_t* attributes, size_t* size) {
  for (auto& next = *static_cast<size_t*>(key); next < files_.size();) {
    // The key moves on before the filter, so skipped files are not visited again. With a freeform
    // file and then a driver, a search for drivers from key 0 returns the second file and leaves
    // the key at 2. The type is overwritten with the one found, so a caller wanting all types must
    // set it again.
    const FirmwareFile& file = files_[next++];
    if (*type != EFI_FV_FILETYPE_ALL && *type != file.type) continue;
    *type = file.type;
    *name = file.name;
    *attributes = 0;
    *size = file.Contents().size();
    return EFI_SUCCESS;
  }
  return EFI_NOT_FOUND;
}

FirmwareFile* FirmwareVolume::Find(const EFI_GUID& name) {
  const auto found = std::ranges::find(files_, name, &FirmwareFile::name);
  return found != files_.end() ? &*found : nullptr;
}

EFI_STATUS FirmwareVolume::Deliver(ByteSpan data, void** buffer, size_t* size) {
  // The caller learns the full size even when the data does not fit. Ten bytes into room for four
  // copy four, set the size to 10 and return the warning.
  const size_t room = std::exchange(*size, data.size());
  if (!*buffer) {
    *buffer = machine().pool().Copy(data.data(), data.size());
    return *buffer ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
  }
  const size_t copied = CopyBytes({static_cast<uint8_t*>(*buffer), room}, data);
  return copied == data.size() ? EFI_SUCCESS : EFI_WARN_BUFFER_TOO_SMALL;
}

}  // namespace fake
