// The variable store. Non-volatile variables survive a power cycle.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/uefi/variable.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

// A new store holds `PlatformLang` "en-US". `PlatformLangCodes` and `OsIndicationsSupported` are
// made at each power-on and are write-protected.
class Variables : public Device, public Service<Variables> {
 public:
  static constexpr size_t kLargestValue = 33'732;

  explicit Variables(Machine& machine);
  void PowerOn() override;

  // The test's own access: no rule and no fault applies, and nothing is logged.
  void Set(const VariableId& id, ByteSpan value, uint32_t attributes = kStoredRuntime);
  void Erase(const VariableId& id);
  bool Contains(const VariableId& id) const { return Get(id).has_value(); }
  std::optional<Bytes> Get(const VariableId& id) const;
  // Zero-extended or cut to the size of T.
  template <typename T>
  std::optional<T> Get(const VariableId& id) const {
    const auto bytes = Get(id);
    return bytes ? std::optional{FromBytes<T>(*bytes)} : std::nullopt;
  }
  // 0 for a missing variable.
  uint32_t AttributesOf(const VariableId& id) const;
  void SetPlatformLang(std::string_view language);

  void WriteProtect(const VariableId& id) { protected_.emplace(id); }
  // Room for the names and values of all non-volatile variables.
  void set_capacity(size_t bytes) { capacity_ = bytes; }
  Fault& write_fault() { return write_fault_; }
  Fault& write_fault(const VariableId& id) { return write_faults_[Key{id}]; }
  Fault& read_fault(const VariableId& id) { return read_faults_[Key{id}]; }

  // The names given to every successful SetVariable since power-on, in order.
  const std::vector<std::u16string>& writes() const { return writes_; }
  void ForgetWrites() { writes_.clear(); }

 private:
  struct Key {
    explicit Key(const VariableId& id) : name{id.name}, guid{id.guid} {}
    auto operator<=>(const Key&) const = default;

    std::u16string name;
    EFI_GUID guid;
  };
  struct Variable {
    Key key;
    uint32_t attributes;
    Bytes value;
  };

  EFI_STATUS GetVariable(const char16_t* name, const EFI_GUID* guid, uint32_t* attributes,
                         size_t* size, void* data);
  EFI_STATUS GetNextVariableName(size_t* name_size, char16_t* name, EFI_GUID* guid);
  EFI_STATUS SetVariable(const char16_t* name, const EFI_GUID* guid, uint32_t attributes,
                         size_t size, const void* data);
  EFI_STATUS QueryVariableInfo(uint32_t attributes, uint64_t* capacity, uint64_t* remaining,
                               uint64_t* largest);

  EFI_STATUS Write(const VariableId& id, uint32_t attributes, ByteSpan value);
  const Variable* Find(const VariableId& id) const;
  size_t StoredSize() const;

  std::vector<Variable> variables_;  // Oldest first, which is the order of enumeration.
  std::set<Key> protected_;
  size_t capacity_ = 256 * 1024;
  Fault write_fault_;
  std::map<Key, Fault> write_faults_;
  std::map<Key, Fault> read_faults_;
  std::vector<std::u16string> writes_;
};

}  // namespace fake
