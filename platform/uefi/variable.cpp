#include "platform/uefi/variable.h"

#include "platform/hii/language.h"
#include "platform/variables/global_variables.h"

namespace {

EFI_STATUS GetVariable(const VariableId& id, uint32_t* attributes, size_t* size, void* data) {
  return RuntimeServices().GetVariable(std::u16string{id.name}.c_str(), &id.guid, attributes, size,
                                       data);
}

}  // namespace

Result<Bytes> ReadVariableAlloc(const VariableId& id, uint32_t* attributes) {
  size_t size = 0;
  const EFI_STATUS probe = GetVariable(id, nullptr, &size, nullptr);
  if (probe != EFI_BUFFER_TOO_SMALL) return Failed(probe) ? probe : EFI_NOT_FOUND;

  Bytes value(size);
  uint32_t stored_attributes = 0;
  RETURN_IF_FAILED(GetVariable(id, &stored_attributes, &size, value.data()));
  value.resize(size);
  if (attributes) *attributes = stored_attributes;
  return value;
}

bool VariableExists(const VariableId& id) {
  size_t size = 0;
  return GetVariable(id, nullptr, &size, nullptr) == EFI_BUFFER_TOO_SMALL;
}

EFI_STATUS WriteVariable(const VariableId& id, uint32_t attributes, ByteSpan value) {
  const EFI_STATUS status = RuntimeServices().SetVariable(std::u16string{id.name}.c_str(), &id.guid,
                                                          attributes, value.size(), value.data());
  if (id == kPlatformLangVariable) RefreshPlatformLanguage();
  return status;
}

EFI_STATUS DeleteVariable(const VariableId& id) { return WriteVariable(id, 0, {}); }

EFI_STATUS UpdateVariable(const VariableId& id, uint32_t attributes, ByteSpan value) {
  uint32_t stored_attributes = attributes;
  const Bytes stored = ReadVariableAlloc(id, &stored_attributes).ValueOr({});
  if (SameBytes(stored, value) && stored_attributes == attributes) return EFI_SUCCESS;
  return WriteVariable(id, attributes, value);
}

std::vector<std::u16string> ListVariableNames(const EFI_GUID& guid) {
  std::vector<std::u16string> names;
  std::vector<char16_t> name(64);
  EFI_GUID vendor{};
  for (;;) {
    const size_t capacity = name.size() * sizeof(char16_t);
    size_t size = capacity;
    const EFI_STATUS status = RuntimeServices().GetNextVariableName(&size, name.data(), &vendor);
    if (status == EFI_BUFFER_TOO_SMALL && size > capacity) {
      name.resize(size / sizeof(char16_t) + 1);
    } else if (Failed(status)) {
      return names;
    } else if (vendor == guid) {
      names.emplace_back(name.data());
    }
  }
}
