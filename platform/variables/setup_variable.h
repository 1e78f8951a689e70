// `Setup`: the platform's own settings. Only the bytes that the driver acts on have names here;
// the rest belong to the board's forms.
#pragma once

#include "platform/uefi/variable.h"

inline constexpr EFI_GUID kSetupGuid = "EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9"_guid;
inline constexpr VariableId kSetupVariable{u"Setup", kSetupGuid};

inline constexpr uint8_t kCsmOn = 1;
inline constexpr uint8_t kCsmOff = 2;

inline constexpr uint8_t kSataModeRaid = 1;

struct SetupVariable {
  uint8_t other_0[4];
  uint8_t usb_in_fast_boot;
  uint8_t other_5[8];
  uint8_t tpm_enabled;
  uint8_t other_14[4];
  uint8_t tpm_missing;
  uint8_t other_19[9];
  uint8_t tpm_pcr_banks[5];
  uint8_t tpm_supported_banks[5];
  uint8_t other_38[2];
  uint8_t tpm_selected;
  uint8_t other_41[204];
  uint8_t sata_mode;  // 0 AHCI, 1 RAID
  uint8_t other_246[115];
  uint8_t post_notice_code;
  uint8_t post_notice_pending;
  uint8_t other_363[69];
  uint8_t csm_choice;  // 0 until the user has chosen
  uint8_t csm_state;   // Whether the compatibility module runs: kCsmOn or kCsmOff
  uint8_t other_434[4];
  uint8_t boot_device_filter;
  uint8_t network_boot_policy;
  uint8_t storage_boot_policy;
  uint8_t video_boot_policy;
  uint8_t other_device_boot_policy;
  uint8_t other_443[3];
  uint8_t start_in_easy_mode;
  uint8_t performance_mode;
  uint8_t page_animation_disabled;
  uint8_t other_449;
  uint8_t tuning_scenario;
  uint8_t tuning_cooler;
  uint8_t other_452[10];
  uint8_t boot_menu_disabled;
  uint8_t other_463[5];
  uint8_t show_setup_prompt;
  uint8_t other_469[5];
  uint8_t brand_logo_hidden;
  uint8_t other_475;
};
static_assert(sizeof(SetupVariable) == 476);
static_assert(offsetof(SetupVariable, tpm_pcr_banks) == 28);
static_assert(offsetof(SetupVariable, sata_mode) == 245);
static_assert(offsetof(SetupVariable, post_notice_code) == 361);
static_assert(offsetof(SetupVariable, csm_choice) == 432);
static_assert(offsetof(SetupVariable, network_boot_policy) == 439);
static_assert(offsetof(SetupVariable, start_in_easy_mode) == 446);
static_assert(offsetof(SetupVariable, tuning_scenario) == 450);
static_assert(offsetof(SetupVariable, boot_menu_disabled) == 462);
static_assert(offsetof(SetupVariable, show_setup_prompt) == 468);
static_assert(offsetof(SetupVariable, brand_logo_hidden) == 474);

inline Result<SetupVariable> ReadSetupVariable() {
  return ReadVariable<SetupVariable>(kSetupVariable);
}
