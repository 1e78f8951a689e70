#include "forms/ifr/form_map.h"

namespace forms {

FormMap::FormMap(Opcode formset) {
  CollectForms(formset);
  FollowLinks(formset.As<EFI_IFR_FORM_SET>().Guid);
  BreakLoops();
}

std::optional<size_t> FormMap::Find(uint16_t form_id) const {
  const auto found = positions_.find(form_id);
  if (found == positions_.end()) return std::nullopt;
  return found->second;
}

void FormMap::CollectForms(Opcode formset) {
  // For each open scope, the outermost condition in force there.
  std::vector<Opcode> conditions{Opcode{}};
  Opcode opcode = formset.Next();
  while (!conditions.empty()) {
    const Opcode condition = conditions.back();
    if (IsForm(opcode.Code())) {
      positions_[opcode.As<EFI_IFR_FORM>().FormId] = forms_.size();
      forms_.push_back({.opcode = opcode, .condition = condition});
      opcode = opcode.ScopeEnd();
    } else if (opcode.Code() == Op::kEnd) {
      conditions.pop_back();
    } else if (opcode.HasScope()) {
      conditions.push_back(!condition && IsDisplayCondition(opcode.Code()) ? opcode : condition);
    }
    opcode = opcode.Next();
  }
}

void FormMap::FollowLinks(const EFI_GUID& formset_guid) {
  for (size_t source = 0; source < forms_.size(); ++source) {
    for (const Opcode opcode : forms_[source].opcode.Scope()) {
      if (opcode.Code() != Op::kRef) continue;
      const auto ref = opcode.As<EFI_IFR_REF4>();
      const EFI_GUID target_formset = ref.FormSetId;
      if (target_formset != EFI_GUID{} && target_formset != formset_guid) continue;
      const std::optional<size_t> target = Find(ref.FormId);
      if (target && *target != 0 && *target != source) forms_[*target].parent = source;
    }
  }
}

// Links back and forth can make a form its own ancestor; it then hangs below the root form.
void FormMap::BreakLoops() {
  // The walk that first came by each form. Earlier walks are known to end at the root form.
  constexpr size_t kNone = 0;
  std::vector<size_t> reached_by(forms_.size(), kNone);
  for (size_t start = 1; start < forms_.size(); ++start) {
    size_t form = start;
    for (; form != 0 && reached_by[form] == kNone; form = forms_[form].parent) {
      reached_by[form] = start;
    }
    if (reached_by[form] == start) forms_[form].parent = 0;
  }
}

}  // namespace forms
