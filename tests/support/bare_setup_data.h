// Setup data without pages, for tests that bring their own forms.
#pragma once

#include "forms/model/setup_data.h"

inline constexpr EFI_GUID kBareSetupGuid = "0D5B8E21-6C47-4A93-B1F8-92E4A7C3D605"_guid;

// Variable 0 is a UEFI variable "Setup"; the other fixed places are empty.
inline forms::SetupData BareSetupData() {
  constexpr size_t kFixedVariables = 55;
  forms::SetupData data{.pages = {{}}, .formset_keys = {{}}, .formset_lengths = {0}};
  data.variables.resize(kFixedVariables, {.flags = {.not_saved = true, .cache_only = true}});
  data.variables[forms::kSetupIndex] = {
      .guid = kBareSetupGuid, .name = u"Setup", .store_id = 1, .flags = {.efi_store = true}};
  return data;
}
