// Reading and writing UEFI variables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/uefi/tables.h"

// The usual sets of attributes.
inline constexpr uint32_t kVolatile = EFI_VARIABLE_BOOTSERVICE_ACCESS;
inline constexpr uint32_t kVolatileRuntime = kVolatile | EFI_VARIABLE_RUNTIME_ACCESS;
inline constexpr uint32_t kStored = kVolatile | EFI_VARIABLE_NON_VOLATILE;
inline constexpr uint32_t kStoredRuntime = kStored | EFI_VARIABLE_RUNTIME_ACCESS;

// Names a variable. It only borrows the name.
struct VariableId {
  std::u16string_view name;
  EFI_GUID guid;

  bool operator==(const VariableId&) const = default;
};

// The whole value. `attributes` is changed only when the read succeeds, so the caller can preset
// those that a missing variable should get.
Result<Bytes> ReadVariableAlloc(const VariableId& id, uint32_t* attributes = nullptr);

// A number or record. A shorter value is zero-extended; a longer one is EFI_BUFFER_TOO_SMALL.
template <typename T>
Result<T> ReadVariable(const VariableId& id, uint32_t* attributes = nullptr) {
  const auto bytes = ReadVariableAlloc(id, attributes);
  if (!bytes) return bytes.Status();
  if (bytes->size() > sizeof(T)) return EFI_BUFFER_TOO_SMALL;
  return FromBytes<T>(*bytes);
}

bool VariableExists(const VariableId& id);

// All of the driver's writes go through these two, so that they can keep the language current.
EFI_STATUS WriteVariable(const VariableId& id, uint32_t attributes, ByteSpan value);
EFI_STATUS DeleteVariable(const VariableId& id);

// Leaves the variable holding `value`, where an empty one means no variable, and spares the flash
// when it does so already.
EFI_STATUS UpdateVariable(const VariableId& id, uint32_t attributes, ByteSpan value);

// The names of all variables under a GUID, in the store's order.
std::vector<std::u16string> ListVariableNames(const EFI_GUID& guid);
