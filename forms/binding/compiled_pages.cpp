#include "forms/binding/compiled_pages.h"

#include <deque>
#include <vector>

#include "forms/binding/formset_table.h"
#include "forms/ifr/question_scope.h"
#include "forms/model/setup_model.h"

namespace forms {
namespace {

InstalledFormset* FindFormsetOf(const SETUP_PAGE& page) {
  for (InstalledFormset& formset : FormsetTable()) {
    if (formset.package.Key() == FormsetKeyOf(page) && formset.package.HasForm(page.form_id)) {
      return &formset;
    }
  }
  return nullptr;
}

// The compiled offsets hold only for a package of the same length.
bool IsAsCompiled(const FormsPackage& package) {
  const SetupData& data = CompiledSetupData();
  for (size_t key = 1; key < data.formset_keys.size(); ++key) {
    if (data.formset_keys[key] == package.Key() &&
        data.formset_lengths[key] != package.SharedBytes()->size()) {
      return false;
    }
  }
  return true;
}

void BindControl(const InstalledFormset& formset, SETUP_CONTROL& control) {
  control.handle = formset.handle;
  control.package = formset.package.SharedBytes();
  control.opcode = formset.package.OpcodeAt(control.opcode_offset);
  control.condition = formset.package.OpcodeAt(control.condition_offset);
  if (control.opcode.Code() == Op::kCheckbox) control.type = GetCheckboxType(control.opcode);
  SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
  if (variable != nullptr && variable->handle == nullptr) variable->handle = formset.handle;
}

// Page ids must stay equal to positions in the list, and links to a dropped page lead nowhere.
void DropPages(const std::vector<bool>& is_dropped) {
  std::deque<SETUP_PAGE> kept;
  std::vector<uint16_t> new_ids(is_dropped.size(), kRootPage);
  for (size_t id = 0; id < is_dropped.size(); ++id) {
    if (is_dropped[id]) continue;
    new_ids[id] = static_cast<uint16_t>(kept.size());
    kept.push_back(std::move(PageList()[id]));
  }
  const auto renumber = [&](uint16_t& id) {
    if (id < new_ids.size()) id = new_ids[id];
  };
  for (SETUP_PAGE& page : kept) {
    renumber(page.page_id);
    renumber(page.parent_id);
    for (SETUP_CONTROL& control : page.controls) {
      control.page_id = page.page_id;
      renumber(control.destination_page);
    }
  }
  PageList() = std::move(kept);
}

}  // namespace

void BindCompiledPages() {
  std::vector<bool> is_dropped(PageList().size());
  std::vector<InstalledFormset*> changed;
  for (size_t id = kRootPage + 1; id < PageList().size(); ++id) {
    SETUP_PAGE& page = PageList()[id];
    InstalledFormset* const formset = FindFormsetOf(page);
    if (formset == nullptr) continue;
    if (IsAsCompiled(formset->package)) {
      page.handle = formset->handle;
      for (SETUP_CONTROL& control : page.controls) BindControl(*formset, control);
    } else {
      is_dropped[id] = true;
      if (!formset->parsed) changed.push_back(formset);
    }
    formset->parsed = true;
  }
  if (changed.empty()) return;
  DropPages(is_dropped);
  for (InstalledFormset* const formset : changed) ParseInstalledFormset(*formset);
}

}  // namespace forms
