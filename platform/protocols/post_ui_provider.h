// An optional driver that takes over the POST dialogs and the password prompts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/protocols/post_screen_services.h"
#include "platform/uefi/tables.h"

// The engine's values that a provider is told about.
enum class ProviderValueId : uint32_t {
  kEngineHiiHandle = 0,
  kLanguageTable = 3,
  kGraphicsOutput = 4,
  kEngineState = 5,
  kGraphicsLogoFlag = 6,
  kReservedWord = 7,
  kBootDisabledNumber = 8,
  kDriverDisabledNumber = 9,
  kBootLogoTable = 12,
  kBootLogoTableKey = 13,
};

// A row of the table shared as kLanguageTable.
struct PROVIDER_LANGUAGE {
  const char* code;
  const char16_t* wide_code;
  const char16_t* name;
  uint16_t name_id;
};
static_assert(sizeof(PROVIDER_LANGUAGE) == 32);

enum class PasswordOccasion : uint32_t { kBoot = 0, kSetupEntry = 1 };

struct POST_UI_PROVIDER_PROTOCOL {
  static constexpr EFI_GUID kGuid = "113FD31A-BE8B-418B-B034-7EAFE5C60C99"_guid;
  using Services = POST_SCREEN_SERVICES_PROTOCOL;

  decltype(Services::ShowMessageBox) ProviderMessageBox;
  decltype(Services::BeginProgressBar) ProviderBeginProgress;
  decltype(Services::AdvanceProgressBar) ProviderAdvanceProgress;
  decltype(Services::QueryEngineState) ProviderQueryState;
  decltype(Services::ShowInfoBox) ProviderInfoBox;
  decltype(Services::ShowPostMenu) ProviderMenu;
  decltype(Services::ShowMessageBoxEx) ProviderMessageBoxEx;
  decltype(Services::ShowProgressPopup) ProviderProgressPopup;
  decltype(Services::ShowTextBox) ProviderTextBox;
  EFI_STATUS(EFIAPI* ProviderReadPasswordKey)(char16_t* buffer, uint64_t max_length,
                                              uint64_t column, uint64_t row);
  void(EFIAPI* ProviderDrawPasswordBox)(uint16_t title, uint64_t field_width, uint64_t* column,
                                        uint64_t* row);
  void(EFIAPI* ProviderPasswordMessage)(uint64_t width, uint16_t message, uint64_t column,
                                        uint64_t row, bool wait_for_enter);
  EFI_STATUS(EFIAPI* ProviderInitialize)(EFI_HANDLE image, EFI_SYSTEM_TABLE* system_table);
  void* reserved;
  EFI_STATUS(EFIAPI* ProviderShareValue)(ProviderValueId id, bool set, void* table, void* value);
  // Returns 0 for a failed prompt, 1 for the user and 2 for the administrator password.
  uint32_t(EFIAPI* ProviderPromptPassword)(PasswordOccasion occasion, uint64_t* tries,
                                           uint64_t reserved);
};
static_assert(offsetof(POST_UI_PROVIDER_PROTOCOL, ProviderReadPasswordKey) == 0x48);
static_assert(offsetof(POST_UI_PROVIDER_PROTOCOL, ProviderShareValue) == 0x70);
static_assert(sizeof(POST_UI_PROVIDER_PROTOCOL) == 0x80);
