// A control: one line of a settings page, made from one IFR statement or question.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "forms/ifr/opcode.h"
#include "platform/base/bytes.h"
#include "platform/uefi/types.h"

namespace forms {

enum CONTROL_TYPE : uint16_t {
  CONTROL_TYPE_NONE = 0,
  CONTROL_TYPE_SUBMENU = 1,
  CONTROL_TYPE_LABEL = 2,
  CONTROL_TYPE_TEXT = 3,
  CONTROL_TYPE_DATE = 4,
  CONTROL_TYPE_TIME = 5,
  CONTROL_TYPE_ONE_OF = 6,
  CONTROL_TYPE_SUBTITLE = 8,
  CONTROL_TYPE_INCONSISTENT = 9,
  CONTROL_TYPE_CHECKBOX = 10,
  CONTROL_TYPE_NUMERIC = 11,
  CONTROL_TYPE_PASSWORD = 13,
  CONTROL_TYPE_MENU = 14,
  CONTROL_TYPE_ORDERED_LIST = 15,
  CONTROL_TYPE_STRING = 19,
  CONTROL_TYPE_NO_SUBMIT = 22,
  CONTROL_TYPE_ACTION = 27,
  CONTROL_TYPE_RESET_BUTTON = 28,
  CONTROL_TYPE_RULE = 29,
  CONTROL_TYPE_SUBMENU_ALT = 30,
  CONTROL_TYPE_CHECKBOX_GUID = 31,
};

// What a person who entered only the user password gets. Any mode but the first replaces the
// control's conditions.
enum class AccessMode : uint8_t { kByConditions, kAlwaysShown, kGreyForUser, kHiddenFromUser };

struct ControlFlags {
  bool visible = true;  // Cleared on the entries of the root page.
  AccessMode access = AccessMode::kByConditions;
  bool reset_required = false;
  bool read_only = false;
  bool interactive = false;         // Changes go through the owning driver's callback.
  bool expression_default = false;  // Loading defaults leaves the control alone.
  uint8_t refresh_period = 0;       // In fifths of a second; 0 for none.
  bool refresh_event = false;       // The question's scope holds a REFRESH_ID.
  bool value_expressions = false;   // MAP, READ or WRITE on a FORM_MAP page.
};

// A question's default in one default store.
struct StoreDefault {
  uint16_t store_id = 0;
  Bytes value;
};

struct Option {
  bool operator==(const Option&) const = default;

  uint16_t text = 0;  // A string id.
  uint64_t value = 0;
};

struct OptionList {
  EFI_HII_HANDLE handle = nullptr;  // Whose strings the texts are.
  std::vector<Option> options;
};

// The destination of a control that leads nowhere.
inline constexpr uint16_t kNoPage = 0xFFFF;

// The storage offset of a question that keeps its value nowhere.
inline constexpr uint16_t kNoStorage = 0xFFFF;

// Copies are cheap and stay valid by themselves, since they share the forms package.
struct SETUP_CONTROL {
  bool IsSubmenu() const {
    return type == CONTROL_TYPE_SUBMENU || type == CONTROL_TYPE_SUBMENU_ALT;
  }

  EFI_HII_HANDLE handle = nullptr;  // Null while not bound.
  CONTROL_TYPE type = CONTROL_TYPE_NONE;
  ControlFlags flags;
  uint32_t variable_index = 0;
  uint16_t question_id = 0;  // For a rule, the rule id.
  uint16_t page_id = 0;
  uint16_t destination_page = kNoPage;
  uint16_t target_question_id = 0;

  uint16_t prompt = 0;
  uint16_t help = 0;
  uint16_t device_path_string = 0;

  // The pair by which favourites find the control again after a restart.
  uint16_t key_group = 0;   // 0 in controls parsed at run time.
  uint16_t key_number = 0;  // The control's running number in its form.

  // Views into `package`, which keeps them alive. All three are null while the control is not
  // bound.
  std::shared_ptr<const Bytes> package;
  Opcode opcode;     // Null for the records of INCONSISTENT_IF and NO_SUBMIT_IF checks.
  Opcode condition;  // The outermost condition whose scope holds the control, if any.

  // Where binding finds the two opcodes of a compiled control, counted from the first byte of the
  // package's header; 0 for none.
  uint32_t opcode_offset = 0;
  uint32_t condition_offset = 0;

  uint16_t value_width = 0;  // The size of each default below.
  Bytes mfg_default;
  Bytes std_default;
  std::vector<StoreDefault> store_defaults;

  // These stand in for what the opcodes say, chiefly in the copies of a list's template.
  std::optional<uint16_t> list_entry;
  std::optional<uint16_t> entry_offset;
  std::optional<OptionList> generated_options;
};

}  // namespace forms
