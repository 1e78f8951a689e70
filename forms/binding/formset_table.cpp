#include "forms/binding/formset_table.h"

#include <algorithm>

#include "forms/ifr/formset_parser.h"
#include "forms/model/variable.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/uefi/variable.h"

namespace forms {
namespace {

constexpr VariableId kDynamicPageCount{u"DynamicPageCount",
                                       "B63BF800-F267-4F55-9217-E97FB3B69846"_guid};

struct Formsets {
  FORMSET_TABLE table;
  std::optional<SendFormRequest> send_form;
};

}  // namespace

FORMSET_TABLE& FormsetTable() { return Instance<Formsets>().table; }

std::optional<SendFormRequest>& ActiveSendForm() { return Instance<Formsets>().send_form; }

InstalledFormset* FindFormset(EFI_HII_HANDLE handle) {
  for (InstalledFormset& formset : FormsetTable()) {
    if (formset.handle == handle) return &formset;
  }
  return nullptr;
}

Result<FormsetTexts> GetHandleClass(EFI_HII_HANDLE handle) {
  const InstalledFormset* const formset = FindFormset(handle);
  if (formset == nullptr) return EFI_INVALID_PARAMETER;
  const auto fields = formset->package.Formset().As<EFI_IFR_FORM_SET>();
  return FormsetTexts{fields.FormSetTitle, fields.Help};
}

EFI_STATUS ParseInstalledFormset(InstalledFormset& formset) {
  TopPagePolicy policy;
  if (ActiveSendForm()) policy = {true, ActiveSendForm()->formset};
  const EFI_STATUS status = ParseFormset(formset.package, formset.handle, policy);
  formset.parsed = true;
  formset.dynamic = status == EFI_SUCCESS && !IsCompiledFormset(formset.package.Key().guid);
  return status;
}

uint64_t DynamicPageCount() {
  return std::count_if(FormsetTable().begin(), FormsetTable().end(),
                       [](const InstalledFormset& formset) { return formset.dynamic; });
}

void PublishDynamicPageCount() {
  WriteVariable(kDynamicPageCount, kVolatile, BytesOf(DynamicPageCount()));
  RefreshCachedValue(kDynamicPageCountIndex);
}

}  // namespace forms
