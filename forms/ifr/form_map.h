// The forms of a formset, and the tree that their REFs make of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "forms/ifr/opcode.h"

namespace forms {

// Forms are named by their position in the formset. The first is the root form.
class FormMap {
 public:
  struct Form {
    Opcode opcode;
    Opcode condition;   // The outermost condition around the whole form, if any.
    size_t parent = 0;  // The last form that links to it, or else the root form.
  };

  // `formset` must be well formed.
  explicit FormMap(Opcode formset);

  const std::vector<Form>& Forms() const { return forms_; }
  std::optional<size_t> Find(uint16_t form_id) const;

 private:
  void CollectForms(Opcode formset);
  void FollowLinks(const EFI_GUID& formset_guid);
  void BreakLoops();

  std::vector<Form> forms_;
  std::unordered_map<uint16_t, size_t> positions_;
};

}  // namespace forms
