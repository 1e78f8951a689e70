// Turns the statements of one form into the controls of its page.
#pragma once

#include <cstdint>
#include <span>

#include "forms/ifr/form_map.h"
#include "forms/ifr/forms_package.h"
#include "forms/ifr/varstore_map.h"
#include "forms/model/page.h"

namespace forms {

// What the forms of one formset share while it is parsed.
struct FormsetContext {
  const FormsPackage& package;
  const FormMap& form_map;
  std::span<const uint16_t> page_ids;  // By position in the form map.
  VarstoreMap& stores;
};

// `page` must have its handle, id and flags.
void ParseFormControls(const FormMap::Form& form, const FormsetContext& formset, SETUP_PAGE& page);

}  // namespace forms
