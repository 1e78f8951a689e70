// An HII forms package whose opcode lengths and scopes have been checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "forms/ifr/opcode.h"
#include "forms/model/page.h"
#include "platform/base/bytes.h"
#include "platform/base/guid.h"

namespace forms {

// Copies share the bytes.
class FormsPackage {
 public:
  // `bytes` starts with the package header. The package must begin with a well-formed FORM_SET;
  // whatever follows that formset is ignored.
  static std::optional<FormsPackage> Parse(ByteSpan bytes);

  // The whole package, header included.
  const std::shared_ptr<const Bytes>& SharedBytes() const { return bytes_; }
  const FORMSET_KEY& Key() const { return key_; }
  Opcode Formset() const;

  // Null for offset 0, and for one that leads to no opcode.
  Opcode OpcodeAt(size_t offset) const;

  bool HasClassGuid(const EFI_GUID& guid) const;
  bool HasForm(uint16_t form_id) const;

 private:
  FormsPackage() = default;

  std::shared_ptr<const Bytes> bytes_;
  FORMSET_KEY key_;
  std::vector<uint16_t> form_ids_;  // Sorted.
};

}  // namespace forms
