// The compiled setup data. Whatever is accepted must only name records that exist.

#include "forms/model/setup_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parsed = forms::ParseSetupData({data, size});
  if (!parsed) return 0;
  for (const forms::SETUP_PAGE& page : parsed->pages) {
    static_cast<void>(parsed->pages.at(page.parent_id));
    static_cast<void>(parsed->formset_lengths.at(page.formset_key));
    for (const forms::SETUP_CONTROL& control : page.controls) {
      static_cast<void>(parsed->variables.at(control.variable_index));
      static_cast<void>(parsed->pages.at(control.page_id));
    }
  }
  return 0;
}
