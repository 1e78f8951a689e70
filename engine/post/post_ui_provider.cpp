#include "engine/post/post_ui_provider.h"

#include <vector>

#include "engine/boot/option_records.h"
#include "engine/post/boot_logo_table.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/post_screen.h"
#include "engine/run_state.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

// What the provider holds pointers to. These are copies, renewed before every call into it.
struct SharedValues {
  void Renew() {
    engine_hii_handle = EngineHiiHandle();
    languages = LanguageTable();
    wide_codes.resize(languages.size());
    language_rows.clear();
    for (size_t i = 0; i < languages.size(); ++i) {
      wide_codes[i] = ToUcs2(languages[i].code);
      language_rows.push_back({languages[i].code.c_str(), wide_codes[i].c_str(),
                               languages[i].name.c_str(), languages[i].name_id});
    }
    language_table = language_rows.data();
    language_count = language_rows.size();
    graphics_output = GraphicsOutput();
    engine_state = GetEngineState();
    graphics_logo_flag = GraphicsLogoFlag();
    boot_logo_table = BootLogoTable();
    boot_logo_table_key = BootLogoTableKey();
  }

  EFI_HII_HANDLE engine_hii_handle = nullptr;
  std::vector<Language> languages;
  std::vector<std::u16string> wide_codes;
  std::vector<PROVIDER_LANGUAGE> language_rows;
  PROVIDER_LANGUAGE* language_table = nullptr;
  uint64_t language_count = 0;
  EFI_GRAPHICS_OUTPUT_PROTOCOL* graphics_output = nullptr;
  uint64_t engine_state = 0;
  bool graphics_logo_flag = false;
  uint32_t reserved_word = 0;
  void* boot_logo_table = nullptr;
  size_t boot_logo_table_key = 0;
};

struct Share {
  ProviderValueId id;
  void* table;
  void* value;
};

}  // namespace

POST_UI_PROVIDER_PROTOCOL* ConnectPostUiProvider() {
  auto* provider = LocateProtocol<POST_UI_PROVIDER_PROTOCOL>();
  if (provider == nullptr) return nullptr;

  SharedValues& values = Instance<SharedValues>();
  values.Renew();
  using enum ProviderValueId;
  const Share shares[] = {
      {kEngineHiiHandle, &values.engine_hii_handle, nullptr},
      {kLanguageTable, &values.language_table, &values.language_count},
      {kGraphicsOutput, &values.graphics_output, nullptr},
      {kEngineState, nullptr, &values.engine_state},
      {kGraphicsLogoFlag, nullptr, &values.graphics_logo_flag},
      {kReservedWord, nullptr, &values.reserved_word},
      {kBootDisabledNumber, nullptr, &BootDisabledNumber()},
      {kDriverDisabledNumber, nullptr, &DriverDisabledNumber()},
      {kBootLogoTable, nullptr, &values.boot_logo_table},
      {kBootLogoTableKey, nullptr, &values.boot_logo_table_key},
  };
  EFI_STATUS last_status = EFI_SUCCESS;
  for (const Share& share : shares) {
    last_status = provider->ProviderShareValue(share.id, true, share.table, share.value);
  }
  provider->ProviderInitialize(DriverImage(), &SystemTable());
  return Succeeded(last_status) ? provider : nullptr;
}

}  // namespace engine
