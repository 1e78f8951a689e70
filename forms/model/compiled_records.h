// The byte layouts of the compiled setup data. docs/setup-data.md tells how they fit together.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/guid.h"

namespace forms::compiled {

// The subtype of the freeform section that holds the data.
inline constexpr EFI_GUID kSectionGuid = "FE612B72-203C-47B1-8560-A66D946EB371"_guid;

// Offsets count from the start of the data.
struct SETUP_DATA_HEADER {
  uint8_t reserved_0[20];
  EFI_GUID root_formset;
  uint32_t reserved_36;
  uint32_t screen_texts;
  uint32_t page_list;
  uint32_t control_block;
  uint32_t variable_list;
  uint32_t formset_lengths;
  uint32_t special_item_list;  // Also the end of the formset lengths.
  uint32_t formset_key_list;
};
static_assert(sizeof(SETUP_DATA_HEADER) == 68);

struct ScreenTexts {
  uint8_t reserved[8];
  uint16_t title;
  uint16_t version_line;
};

// Followed by one 32-bit offset into the control block for each control.
struct Page {
  uint64_t handle;
  uint16_t formset_key;
  uint16_t form_id;
  uint16_t reserved_12;
  uint16_t title;
  uint16_t page_id;
  uint16_t parent_id;
  uint32_t not_listed : 1;
  uint32_t : 3;
  uint32_t modal : 1;
  uint32_t dynamic : 1;
  uint32_t standard_form_map : 1;
  uint32_t reserved_24;
  uint32_t control_count;
};
static_assert(sizeof(Page) == 32);

// Followed by the manufacturing default, the standard default, and for each further default store
// its 16-bit id and its default.
struct Control {
  uint64_t handle;
  uint32_t variable_index;
  uint16_t question_id;
  uint16_t device_path_string;
  uint8_t store_default_count;
  uint16_t target_question_id;
  uint16_t type;
  uint16_t page_id;
  uint16_t destination_page;
  uint16_t reserved_26;
  uint32_t visible : 1;
  uint32_t access : 2;
  uint32_t reset_required : 1;
  uint32_t read_only : 1;
  uint32_t interactive : 1;
  uint32_t expression_default : 1;
  uint32_t : 1;
  uint32_t refresh_period : 8;
  uint32_t refresh_event : 1;
  uint32_t value_expressions : 1;
  uint32_t : 14;
  uint16_t help;
  uint16_t key_group;
  uint16_t key_number;
  uint64_t opcode;    // From the start of the forms package; 0 for none.
  int64_t condition;  // From the opcode; 0 for none.
  uint16_t value_width;
  uint16_t default_width;
  uint16_t prompt;
};
static_assert(sizeof(Control) == 64);
static_assert(offsetof(Control, help) == 32);
static_assert(offsetof(Control, opcode) == 40);

struct Variable {
  EFI_GUID guid;
  char16_t name[40];
  uint32_t attributes;
  uint32_t store_id;
  uint32_t : 1;
  uint32_t not_saved : 1;
  uint32_t cache_only : 1;
  uint32_t : 9;
  uint32_t efi_store : 1;
  uint32_t name_value : 1;
  uint64_t handle;
  uint16_t size;
};
static_assert(sizeof(Variable) == 128);
static_assert(offsetof(Variable, handle) == 112);

struct FormsetLength {
  uint32_t package_length;
  uint32_t reserved;
};

struct SpecialItem {
  EFI_GUID variable_guid;
  char16_t paths[40];
  uint32_t acts_by_kind : 1;
  uint32_t names_firmware_file : 1;
  uint32_t has_paths : 1;
  uint32_t callback_before_listing : 1;
  uint32_t kind;
};
static_assert(sizeof(SpecialItem) == 104);

}  // namespace forms::compiled
