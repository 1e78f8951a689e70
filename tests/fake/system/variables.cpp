/*
 * Keeps UEFI variables in one vector and answers four runtime services from it. PowerOn drops what
 * is volatile, makes two protected variables anew and binds the services. A SetVariable call
 * passes the argument checks, the write protection and the faults before Write applies the storage
 * rules, and only a success is logged. Set and Erase change the vector directly and skip all of
 * that.
 */
#include "tests/fake/system/variables.h"

#include <algorithm>

#include "platform/base/byte_writer.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/core/copy_out.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr uint64_t kBootToFirmwareUi = 1;

// Counts the name with its terminator: "Boot" with a 2-byte value takes (4 + 1) * 2 + 2 = 12
// bytes.
size_t SizeInStore(std::u16string_view name, size_t value_size) {
  return (name.size() + 1) * sizeof(char16_t) + value_size;
}

}  // namespace

Variables::Variables(Machine& machine) : Device{machine} {
  // Set here and not in PowerOn, so a power cycle does not bring back "en-US" after a test has
  // chosen another language.
  SetPlatformLang("en-US");
  WriteProtect(kPlatformLangCodesVariable);
  WriteProtect(kOsIndicationsSupportedVariable);
}

void Variables::PowerOn() {
  // Faults, capacity and write protection are left as they are; only volatile variables and the
  // log go.
  std::erase_if(variables_, [](const Variable& variable) {
    return !(variable.attributes & EFI_VARIABLE_NON_VOLATILE);
  });
  writes_.clear();
  // Set ignores the write protection, which is how these two can be made again.
  Set(kPlatformLangCodesVariable, ByteWriter{}.TerminatedAscii("en;fr;en-US;fr-FR").View(),
      kVolatileRuntime);
  Set(kOsIndicationsSupportedVariable, BytesOf(kBootToFirmwareUi), kVolatileRuntime);

  EFI_RUNTIME_SERVICES& services = machine().runtime_services();
  Bind<&Variables::GetVariable>(services.GetVariable);
  Bind<&Variables::GetNextVariableName>(services.GetNextVariableName);
  Bind<&Variables::SetVariable>(services.SetVariable);
  Bind<&Variables::QueryVariableInfo>(services.QueryVariableInfo);
}

void Variables::Set(const VariableId& id, ByteSpan value, uint32_t attributes) {
  // As in flash memory, a rewritten variable moves to the end.
  Variable variable{Key{id}, attributes, ToVector(value)};
  // The new value was copied before this, so `value` may point into the variable that is erased
  // here.
  Erase(id);
  variables_.push_back(std::move(variable));
}

void Variables::Erase(const VariableId& id) {
  // The lambda owns a copy of the key, so `id` may refer to the name of a variable being removed.
  // A missing variable is no error.
  std::erase_if(variables_, [key = Key{id}](const Variable& other) { return other.key == key; });
}

std::optional<Bytes> Variables::Get(const VariableId& id) const {
  const Variable* variable = Find(id);
  return variable ? std::optional{variable->value} : std::nullopt;
}

uint32_t Variables::AttributesOf(const VariableId& id) const {
  const Variable* variable = Find(id);
  return variable ? variable->attributes : 0;
}

void Variables::SetPlatformLang(std::string_view language) {
  Set(kPlatformLangVariable, ByteWriter{}.TerminatedAscii(language).View());
}

EFI_STATUS Variables::GetVariable(const char16_t* name, const EFI_GUID* guid, uint32_t* attributes,
                                  size_t* size, void* data) {
  machine().events().RequireTpl(TPL_CALLBACK, "GetVariable");
  if (!name || !guid || !size) return EFI_INVALID_PARAMETER;
  const VariableId id{name, *guid};
  // read_fault() adds a map entry for a name it does not know; the test for empty avoids that
  // until a test has asked for a read fault. The fault comes before the lookup, so it can also hit
  // a missing variable.
  if (!read_faults_.empty()) RETURN_IF_FAILED(read_fault(id).Next());
  const Variable* variable = Find(id);
  if (!variable) return EFI_NOT_FOUND;
  // Filled in before CopyOut, so the caller gets the attributes even if the copy fails.
  if (attributes) *attributes = variable->attributes;
  return CopyOut(ByteSpan{variable->value}, size, data);
}

EFI_STATUS Variables::GetNextVariableName(size_t* name_size, char16_t* name, EFI_GUID* guid) {
  machine().events().RequireTpl(TPL_CALLBACK, "GetNextVariableName");
  if (!name_size || !name || !guid) return EFI_INVALID_PARAMETER;
  const std::u16string_view previous_name{name};
  // The name's terminator has to fit too: "Boot" needs a size of at least 10.
  if (SizeInStore(previous_name, 0) > *name_size) return EFI_INVALID_PARAMETER;

  size_t next = 0;
  // An empty name starts the enumeration, and the GUID is then ignored.
  if (!previous_name.empty()) {
    const Variable* previous = Find({previous_name, *guid});
    if (!previous) return EFI_INVALID_PARAMETER;
    // Find points into the vector, so the difference is an index. After the last of 4 variables it
    // gives 3 + 1 = 4, the vector's size, which ends the enumeration.
    next = previous - variables_.data() + 1;
  }
  if (next == variables_.size()) return EFI_NOT_FOUND;
  // The GUID changes only after the name was copied, so a failure leaves the caller's old one in
  // place.
  RETURN_IF_FAILED(CopyTextOut(variables_[next].key.name, name_size, name));
  *guid = variables_[next].key.guid;
  return EFI_SUCCESS;
}

EFI_STATUS Variables::SetVariable(const char16_t* name, const EFI_GUID* guid, uint32_t attributes,
                                  size_t size, const void* data) {
  machine().events().RequireTpl(TPL_CALLBACK, "SetVariable");
  if (!name || !*name || !guid || (size != 0 && !data)) return EFI_INVALID_PARAMETER;
  // Zero passes, as it asks for deletion.
  if (attributes != 0 && !(attributes & EFI_VARIABLE_BOOTSERVICE_ACCESS)) {
    return EFI_INVALID_PARAMETER;
  }
  const VariableId id{name, *guid};
  // A protected variable is refused before any fault is consulted.
  if (protected_.contains(Key{id})) return EFI_WRITE_PROTECTED;
  RETURN_IF_FAILED(write_fault_.Next());
  RETURN_IF_FAILED(write_fault(id).Next());
  RETURN_IF_FAILED(Write(id, attributes, BytesAt(data, size)));
  // Deletions and writes that changed nothing are logged as well.
  writes_.emplace_back(name);
  return EFI_SUCCESS;
}

EFI_STATUS Variables::QueryVariableInfo(uint32_t, uint64_t* capacity, uint64_t* remaining,
                                        uint64_t* largest) {
  // The minimum below keeps the unsigned subtraction from wrapping when a test's Set or a lowered
  // capacity leaves more stored than fits: capacity 100 with 120 stored gives 0.
  if (!capacity || !remaining || !largest) return EFI_INVALID_PARAMETER;
  *capacity = capacity_;
  *remaining = capacity_ - std::min(capacity_, StoredSize());
  *largest = kLargestValue;
  return EFI_SUCCESS;
}

EFI_STATUS Variables::Write(const VariableId& id, uint32_t attributes, ByteSpan value) {
  const bool append = attributes & EFI_VARIABLE_APPEND_WRITE;
  // Appending is a way to write and not a property of the variable, so it must not take part in
  // the comparison or be stored.
  attributes &= ~EFI_VARIABLE_APPEND_WRITE;
  const Variable* old = Find(id);
  if (old && attributes != 0 && attributes != old->attributes) return EFI_INVALID_PARAMETER;
  // Has to come before the deletion below, or an empty append would delete the variable.
  if (append && value.empty()) return EFI_SUCCESS;
  if (attributes == 0 || value.empty()) {
    if (!old) return EFI_NOT_FOUND;
    Erase(id);
    return EFI_SUCCESS;
  }

  ByteWriter whole;
  if (append && old) whole.Append(old->value);
  whole.Append(value);
  // The limit holds for the joined value, not just for the part appended.
  if (whole.Size() > kLargestValue) return EFI_INVALID_PARAMETER;
  if (attributes & EFI_VARIABLE_NON_VOLATILE) {
    // The old value makes room for the new one. Its attributes equal the new ones here, so
    // StoredSize has counted it and the subtraction cannot wrap.
    const size_t freed = old ? SizeInStore(id.name, old->value.size()) : 0;
    if (StoredSize() - freed + SizeInStore(id.name, whole.Size()) > capacity_) {
      return EFI_OUT_OF_RESOURCES;
    }
  }
  // An unchanged value is not set again, so the variable keeps its place in the enumeration.
  if (!old || !SameBytes(old->value, whole.View())) Set(id, whole.View(), attributes);
  return EFI_SUCCESS;
}

// The pointer leads into the vector and must not be used after a Set or Erase.
const Variables::Variable* Variables::Find(const VariableId& id) const {
  for (const Variable& variable : variables_) {
    if (variable.key.name == id.name && variable.key.guid == id.guid) return &variable;
  }
  return nullptr;
}

size_t Variables::StoredSize() const {
  size_t size = 0;
  for (const Variable& variable : variables_) {
    if (variable.attributes & EFI_VARIABLE_NON_VOLATILE) {
      size += SizeInStore(variable.key.name, variable.value.size());
    }
  }
  return size;
}

}  // namespace fake
