// The compiled setup data: the board's pages, controls and variables as they were when the
// firmware was built. docs/setup-data.md describes the byte format.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/model/page.h"
#include "forms/model/special_item.h"
#include "forms/model/variable.h"
#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/base/result.h"

namespace forms {

// String ids in the driver's own package.
struct SCREEN_TEXTS {
  uint16_t title = 0;
  uint16_t version_line = 0;
};

struct SetupData {
  EFI_GUID root_formset{};
  SCREEN_TEXTS screen_texts;
  std::vector<SETUP_PAGE> pages;  // Unbound; the root page comes first.
  std::vector<SETUP_VARIABLE> variables;
  std::vector<FORMSET_KEY> formset_keys;
  // By key index, the length of the forms package that the pages were compiled from. Key 0 has
  // none, and its entry is 0.
  std::vector<uint32_t> formset_lengths;
  std::vector<SPECIAL_ITEM> special_items;
};

// Gives EFI_VOLUME_CORRUPTED unless every record lies within `bytes` and every page, variable and
// key that a record names exists. Opcode offsets can only be checked against the installed package.
Result<SetupData> ParseSetupData(ByteSpan bytes);

}  // namespace forms
