#include "engine/boot/key_options.h"

#include "platform/base/byte_reader.h"
#include "platform/base/instance.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/tables.h"
#include "platform/variables/global_variables.h"

namespace engine {
namespace {

constexpr uint32_t EFI_BOOT_OPTION_SUPPORT_KEY = 0x1;
constexpr unsigned kKeyCountShift = 30;

struct Modifier {
  uint32_t key_data_bit;
  uint32_t shift_state;
};
constexpr Modifier kModifiers[] = {
    {1 << 8, EFI_LEFT_SHIFT_PRESSED | EFI_RIGHT_SHIFT_PRESSED},
    {1 << 9, EFI_LEFT_CONTROL_PRESSED | EFI_RIGHT_CONTROL_PRESSED},
    {1 << 10, EFI_LEFT_ALT_PRESSED | EFI_RIGHT_ALT_PRESSED},
    {1 << 11, EFI_LEFT_LOGO_PRESSED | EFI_RIGHT_LOGO_PRESSED},
    {1 << 12, EFI_MENU_KEY_PRESSED},
    {1 << 13, EFI_SYS_REQ_PRESSED},
};

struct KeyOptions {
  std::vector<KEY_OPTION_ENTRY> entries;
};

// 0 when there is no such option.
uint32_t BootOptionCrc(uint16_t number) {
  const Result<Bytes> option =
      ReadVariableAlloc({OptionVariableName(u"Boot", number), kGlobalVariableGuid});
  return option ? Crc32(*option) : 0;
}

void AnnounceKeySupport() {
  uint32_t attributes = kVolatileRuntime;
  const uint32_t support =
      ReadVariable<uint32_t>(kBootOptionSupportVariable, &attributes).ValueOr(0);
  WriteVariable(kBootOptionSupportVariable, attributes,
                BytesOf(support | EFI_BOOT_OPTION_SUPPORT_KEY));
}

}  // namespace

std::optional<KEY_OPTION_ENTRY> ParseKeyOption(ByteSpan bytes) {
  ByteReader in{bytes};
  const uint32_t key_data = in.U32();
  KEY_OPTION_ENTRY entry{.shift_state = EFI_SHIFT_STATE_VALID};
  entry.crc = in.U32();
  entry.boot_option = in.U16();
  in.Skip(sizeof(uint16_t));  // This platform pads the header to a multiple of four bytes.

  for (uint32_t keys = key_data >> kKeyCountShift; keys > 0; --keys) {
    entry.scan_code |= in.U16();
    entry.character |= in.U16();
  }
  if (!in.Ok()) return std::nullopt;

  for (const Modifier& modifier : kModifiers) {
    if (key_data & modifier.key_data_bit) entry.shift_state |= modifier.shift_state;
  }
  return entry;
}

std::vector<KEY_OPTION_ENTRY>& KeyOptionList() { return Instance<KeyOptions>().entries; }

void LoadKeyOptions() {
  KeyOptionList().clear();
  AnnounceKeySupport();
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) AddKeyOption(name);
}

void AddKeyOption(std::u16string_view variable_name) {
  if (!ParseOptionVariableName(u"Key", variable_name)) return;
  const std::optional<KEY_OPTION_ENTRY> entry =
      ParseKeyOption(ReadVariableAlloc({variable_name, kGlobalVariableGuid}).ValueOr({}));
  if (entry && entry->crc != 0 && entry->crc == BootOptionCrc(entry->boot_option)) {
    KeyOptionList().push_back(*entry);
  }
}

}  // namespace engine
