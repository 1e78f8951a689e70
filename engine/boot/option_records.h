// The engine's picture of the platform's boot and driver options: one record for each Boot####
// and Driver#### variable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uefi/load_option.h"
#include "platform/uefi/variable.h"

namespace engine {

// One device of a legacy option's group.
struct LEGACY_MEMBER {
  uint16_t bbs_index = 0;
  std::u16string name;
};

struct BOOT_OPTION : LoadOption {
  // A legacy option names a type of device, which the compatibility module boots.
  bool IsLegacy() const;
  uint16_t LegacyDeviceType() const;

  uint16_t number = 0;
  std::u16string variable_name;  // As stored, in whichever case its maker chose.

  size_t group_offset = 0;  // Where a legacy option's group starts in LegacyDevOrder.
  std::vector<LEGACY_MEMBER> members;
  bool without_group = false;  // None of its devices is present, so BootOrder leaves it out.
};

bool IsLegacyPath(const DevicePath& path);

// The boot options or the driver options, which follow the same rules.
struct LoadOptionList {
  // Null when no record has the number.
  BOOT_OPTION* Find(uint16_t number);
  const BOOT_OPTION* Find(uint16_t number) const;
  bool IsHidden(uint16_t number) const;

  // Takes a record out, but keeps it until the deletion is saved or discarded.
  void Delete(uint16_t number);
  void RestoreDeleted();

  std::u16string_view prefix;  // Of the options' variables.

  // The variables that hold the options' order and their number, and the places of the two among
  // the setup variables.
  VariableId order_variable;
  VariableId count_variable;
  uint32_t order_index = 0;
  uint32_t count_index = 0;

  std::vector<BOOT_OPTION> records;  // In the order of the variable store.

  // Whether `records` holds every option. If not, no order may be made from them.
  bool complete = false;

  // A number that no option uses. It stands for a disabled entry in the cached order.
  uint16_t disabled_number = 0xFFFF;

  struct DeletedRecord {
    size_t position;
    BOOT_OPTION record;
  };
  std::vector<DeletedRecord> deleted;
};

LoadOptionList& BootOptions();
LoadOptionList& DriverOptions();

inline BOOT_OPTION* FindBootOption(uint16_t number) { return BootOptions().Find(number); }
inline BOOT_OPTION* FindDriverOption(uint16_t number) { return DriverOptions().Find(number); }
inline uint16_t& BootDisabledNumber() { return BootOptions().disabled_number; }
inline uint16_t& DriverDisabledNumber() { return DriverOptions().disabled_number; }

}  // namespace engine
